// The tagged course catalogue "dat/tmdb/0000.dat": read into the subject trees and the question list, then
// freed, as at every start.
#include "FuzzSupport.h"

#include "Globals.h"
#include "GlobalsCatalogue.h"

PELORIN_FUZZ_INITIALIZE_QT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzzsupport::appFolder() + "/dat/tmdb/0000.dat";
    fuzzsupport::writeFile(path, fuzzsupport::bytesOf(data, size));
    Globals::LoadKMFromXML();
    FreeCatalogue();
    return 0;
}
