#pragma once
// The check of a dense run's twins (TwinCheck.h) over a course folder: the last step of a dense run, and
// `coursegen --check-twins DIR` on its own.
#include <filesystem>
#include <string>

namespace coursegen {

// Every twin archive in `out`'s "dat/2x" checked against its ordinary archive; false with every picture that
// differs named in `error`, and listed in "dense-check.txt" of `out`.
bool checkDenseTwins(const std::filesystem::path& out, std::string& error);

}  // namespace coursegen
