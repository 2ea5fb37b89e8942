// GBK conversion both ways: valid GBK comes back byte for byte through UTF-8.
#include "FuzzSupport.h"

#include "Gbk.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::keepConvertersLoaded();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    bool gbkOk = true;
    const std::string utf8 = gbk::toUtf8(bytes, &gbkOk);
    bool backOk = true;
    const std::string back = gbk::fromUtf8(utf8, &backOk);
    if (gbkOk && (!backOk || back != bytes))
        std::abort();
    bool utf8Ok = true;
    gbk::fromUtf8(bytes, &utf8Ok);
    return 0;
}
