#pragma once
// How the program's allocator treats large blocks (pictures above all).
namespace runtime {

// Every block of at least `kOwnMappingBytes` gets a mapping of its own, handed back to the system when it is
// freed. Start-up calls it once, before anything large is allocated.
void KeepLargeBlocksOutOfTheHeap();

inline constexpr int kOwnMappingBytes = 128 * 1024;

}  // namespace runtime
