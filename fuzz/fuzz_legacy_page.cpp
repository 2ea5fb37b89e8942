// The app scheme's transform of legacy pages: markers go, blocks for old engines go, nothing is added.
#include "FuzzSupport.h"

#include "HtmlScheme.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string page = html::transformLegacyPage(fuzzsupport::bytesOf(data, size));
    if (page.size() > size)
        std::abort();
    return 0;
}
