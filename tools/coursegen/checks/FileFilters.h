#pragma once
// Whether a file dialog lists only what its type box lets through. The program lists the folders and the files
// of the type chosen, nothing else: a presentation under a template filter, or a document under the
// presentations', tells the learner the dialog is not the program's, or that the filter was never chosen.
#include "QuestionSource.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace coursegen {

// The extensions (lower case, no dot) a type box's words let through: its patterns ("PowerPoint 模板
// (*.potx)"), or the files a named type gathers ("所有图片"); an empty set lets only folders through, a set
// holding "*" lets every file through. Nothing for words that name no type known here.
std::optional<std::set<std::string>> extensionsOfFilter(const std::string& filter);

// One problem "frame K: …" for each file the frame's dialog lists that its 文件类型 box does not let through,
// and for a type box whose words name no type known here.
std::vector<std::string> checkFilesUnderTheirFilter(const QuestionSource& source);

}  // namespace coursegen
