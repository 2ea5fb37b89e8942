#pragma once
// The choices a frame's slide holds now, which the program marks where a menu, gallery or ribbon button
// offers them: the vertical alignment of the selected text (对齐文本), whether objects are aligned to the slide
// or to one another (对齐幻灯片 / 对齐所选对象, by how many are selected), the bullets and numbering of the
// selected text, and a SmartArt graphic laid out from right to left (从右向左).
#include "Scene.h"

#include <string>
#include <vector>

namespace coursegen {

// The picture stems ("menu_ppt07main\\btn_01_30_01", lower case) of the entries, cells and buttons that show
// the scene's current choices; none where nothing selected holds one.
std::vector<std::string> currentChoices(const Scene& scene);

}  // namespace coursegen
