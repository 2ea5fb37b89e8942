#pragma once
// The tables of every class the questions build, for the course build and the checks that walk them all.
#include <span>

namespace popups {
struct PopupSpec;
std::span<const PopupSpec* const> AllPopupSpecs();
}

namespace tools {
struct ToolSpec;
std::span<const ToolSpec* const> AllToolSpecs();
}
