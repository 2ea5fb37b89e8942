#pragma once
// Conversion between the program's UTF-8 text and GBK (code page 936), used only at the file formats
// that are GBK on disk.
#include <string>
#include <string_view>

namespace gbk {

// GBK bytes to UTF-8. A byte sequence that is not valid GBK becomes U+FFFD and conversion goes on;
// `ok` (when given) is set to false in that case.
std::string toUtf8(std::string_view gbkBytes, bool* ok = nullptr);

// UTF-8 to GBK bytes. A character GBK cannot hold (or invalid UTF-8) becomes '?'; `ok` is set to false.
std::string fromUtf8(std::string_view utf8, bool* ok = nullptr);

}  // namespace gbk
