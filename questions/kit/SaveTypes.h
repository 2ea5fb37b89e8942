#pragma once
// The entries of the save-type list of the simulated save dialogs, in index order (entry 5 lacks its
// closing parenthesis, as the program's list shows it).
#include <array>

namespace kit {

inline constexpr std::array<const char*, 13> kSaveTypes {
    "PowerPoint 演示文稿(*.pptx)",
    "启用宏的 PowerPoint 演示文稿(*.pptm)",
    "PowerPoint 97-2003 演示文稿(*.ppt)",
    "PowerPoint 模板 (*.potx)",
    "PowerPoint 启用宏的模板(*.potm)",
    "PowerPoint 97-2003 模板(*.pot",
    "PowerPoint 放映 (*.ppsx)",
    "启用宏的 PowerPoint 放映(*.ppsm)",
    "PowerPoint 97-2003 放映(*.pps)",
    "PowerPoint XML 演示文稿 (*.xml)",
    "单个文件网页 (*.mht; *.mhtml)",
    "网页(*.htm; *.html)",
    "所有网页 (*.htm; *.html; *.mht; *.mhtml)",
};

}  // namespace kit
