#pragma once
// Window texts are UTF-8 inside the program; the Qt widgets behind the controls take QString.
#include <QString>

#include <string>

namespace platform {

inline QString qText(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace platform
