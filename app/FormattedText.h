#pragma once
// printf-style formatting into a string of the needed length: catalogue texts can be longer than any fixed
// line.
#include <cstdio>
#include <string>

template <typename... Values>
std::string formatted(const char* format, Values... values)
{
    const int size = std::snprintf(nullptr, 0, format, values...);
    if (size <= 0)
        return {};
    std::string text(std::size_t(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(std::size_t(size));
    return text;
}
