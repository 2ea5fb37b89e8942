// What a sample advert server publishes, for running the program against a server on this machine and for
// the tests: "server/adver" with the configuration line, the start and end pages and every panel page the
// rotation may ask for (left and right pages for each width, bottom pages for each height), written as GBK
// from the one page template in content/server/adver.
#include "CourseStep.h"
#include "Gbk.h"

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

constexpr int kSidePages = 3;
constexpr int kBottomPages = 2;
constexpr int kSideWidths[] = { 120, 160, 180, 200, 250, 300 };
constexpr int kBottomHeights[] = { 100, 140 };

std::string readText(const fs::path& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        error = "cannot read " + path.string();
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string replaced(std::string text, const std::string& key, const std::string& value)
{
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

bool writePage(const fs::path& folder, const std::string& name, const std::string& page, const std::string& title,
               const std::string& text, std::string& error)
{
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << gbk::fromUtf8(replaced(replaced(page, "%TITLE%", title), "%TEXT%", text));
    if (!out)
        error = "cannot write " + (folder / name).string();
    return bool(out);
}

bool buildAdvertServer(const coursegen::Options& options, std::string& error)
{
    const fs::path source = options.content / "server" / "adver";
    const fs::path folder = options.out / "server" / "adver";
    fs::create_directories(folder);
    const std::string page = readText(source / "page.htm", error);
    if (!error.empty())
        return false;
    std::error_code ec;
    fs::copy_file(source / "adconf.txt", folder / "adconf.txt", fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy adconf.txt: " + ec.message();
        return false;
    }
    if (!writePage(folder, "adstart.htm", page, "欢迎使用 Pelorin", "示例课程的开始页", error) ||
        !writePage(folder, "adend.htm", page, "谢谢使用 Pelorin", "示例课程的结束页", error))
        return false;
    for (const char* side : { "left", "right" })
        for (int width : kSideWidths)
            for (int n = 1; n <= kSidePages; ++n) {
                const std::string name = "ad" + std::string(side) + std::to_string(width) + "_" + std::to_string(n) + ".htm";
                if (!writePage(folder, name, page, "示例广告 " + std::to_string(n), name, error))
                    return false;
            }
    for (int height : kBottomHeights)
        for (int n = 1; n <= kBottomPages; ++n) {
            const std::string name = "adbottom" + std::to_string(height) + "_" + std::to_string(n) + ".htm";
            if (!writePage(folder, name, page, "示例广告 " + std::to_string(n), name, error))
                return false;
        }
    return true;
}

COURSEGEN_STEP(91, "sample advert server", buildAdvertServer);

}  // namespace
