// The study-record files of the content folder (question status, exam papers, lessons, favourites), read
// without the record database against a small catalogue, as a start without the database reads them.
#include "FuzzSupport.h"

#include "Globals.h"

namespace {

// One subject with a chapter, a point, two questions, a lesson and a paper item.
constexpr std::string_view kCatalogue =
    "<type:km><id:1><name:s><version:1>\r\n"
    "<type:zj><kmid:1><zjid:1><name:c>\r\n"
    "<type:zsd><kmid:1><zjid:1><id:1><require:1><desc:p>\r\n"
    "<type:tm><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:p><tmdesc:q>\r\n"
    "<type:tm><tmid:3002><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:p><tmdesc:q>\r\n"
    "<type:video><kmid:1><zjid:1><filename:v.mp4><length:60><jifen:1><desc:v>\r\n"
    "<type:test><kmid:1><testid:1><tmindex:1><tmid:3001>\r\n";

constexpr const char* kRecordFiles[] = { ".tm.st", ".test.st", ".video.st", ".favorite.dat" };

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQt(argc, argv);
    fuzzsupport::writeFile(fuzzsupport::appFolder() + "/dat/tmdb/0000.dat", kCatalogue);
    Globals::LoadKMFromXML();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_pConnection.reset();
    for (const char* name : kRecordFiles)
        fuzzsupport::writeFile(Globals::ContentPath(name), fuzzsupport::bytesOf(data, size));
    Globals::loadTMStatus();
    Globals::loadTestStatus();
    Globals::loadVideoStatus();
    Globals::loadFavorites();
    return 0;
}
