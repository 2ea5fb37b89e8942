// The demonstration script: every line parsed into its replay event; coordinates stay in the range the
// replay can add to a window position.
#include "FuzzSupport.h"

#include "RecEvent.h"
#include "SlideScript.h"

#include <cstdlib>

PELORIN_FUZZ_INITIALIZE_QT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const auto& event : slidescript::parse(fuzzsupport::bytesOf(data, size))) {
        if (event->m_nType == CRecEvent::MoveTo &&
            (std::abs(event->m_nParam1) > 32767 || std::abs(event->m_nParam2) > 32767))
            std::abort();
    }
    return 0;
}
