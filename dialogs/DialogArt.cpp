/*
 * Hashes words byte by byte, wrapping at 32 bits.
 */
#include "DialogArt.h"

namespace dialogs {

std::uint32_t hashOf(const std::string& words)
{
    // Empty words return this.
    std::uint32_t hash = 2166136261u;
    for (char c : words)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

}  // namespace dialogs
