#pragma once
// A C stream that closes itself when its owner goes.
#include <cstdio>
#include <memory>

namespace paths {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OwnedFile = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace paths
