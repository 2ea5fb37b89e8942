#include "LargeBlocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace runtime {

// A question's pictures are megabytes each and all go when it ends. Left to itself the allocator raises its
// threshold for own mappings to the size of every large block freed, after which the next questions'
// pictures are carved from the heap, and the space they leave stays with the program in holes among what
// lives on: over a day of study the program grows by pictures long gone. A fixed threshold keeps them apart.
void KeepLargeBlocksOutOfTheHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

}  // namespace runtime
