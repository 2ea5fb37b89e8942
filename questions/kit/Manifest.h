#pragma once
// What a question asks of its content, filled while its frames are set up: per frame the methods its
// judges record, the hot-spot figures it tests, the pictures it loads, the sizes of its drag images and
// the frames its judges jump to. The course build writes a question's sample content from it, and the
// tests compare a question's roads with it.
#include "WinTypes.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kit {

struct FrameManifest {
    std::set<int> methods;
    std::set<int> figures;                 // hot-spot figure indexes of the frame script
    std::vector<std::string> pictures;     // question images, in the order they are asked for
    std::vector<CSize> dragSizes;
    std::set<int> jumps;                   // explicit frames shown by a judge (not the next one)

    bool operator==(const FrameManifest&) const = default;
};

struct Manifest {
    std::map<int, FrameManifest> frames;

    // The largest method of the frame's judges: the number of hint lines its step needs.
    int methodCount(int frame) const
    {
        const auto found = frames.find(frame);
        return found == frames.end() || found->second.methods.empty() ? 0 : *found->second.methods.rbegin();
    }
};

}  // namespace kit
