// The items' names table on arbitrary bytes: read from a file as the runtime reads it, it holds what its bytes
// hold, and a file that does not start with the header gives no names.
#include "FuzzSupport.h"

#include "ItemNames.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzsupport::MemoryFile file;
    file.write(data, size);
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    const runtime::ItemNames names = runtime::ItemNames::load(file.path());
    if (names.size() != runtime::ItemNames::parse(bytes).size())
        std::abort();
    if (!bytes.starts_with(runtime::ItemNames::kHeader) && !names.empty())
        std::abort();
    return 0;
}
