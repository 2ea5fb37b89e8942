// Writes the seed corpus of every harness: small files of each format as the program's own writers make
// them (the archive writer of the course build, the record-file writer, GBK conversion), and the course
// sources that are already in a reader's format (catalogue lines, pages).
//
//   make_seeds CONTENT_FOLDER OUT_FOLDER
#include "ArchiveWriter.h"
#include "Gbk.h"
#include "ItemNames.h"
#include "Paths.h"
#include "TextModeFile.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Makes the folder with its parents and replaces a file of the same name, so the tool can run
// again over an old corpus. Binary mode keeps CR LF and picture bytes as they are.
void writeSeed(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Encodes a small picture in memory with Qt's writer for the named format. One white corner pixel
// keeps it from being a single flat colour.
std::string picture(const char* format, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 120, 40));
    image.setPixel(0, 0, qRgb(255, 255, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 50);
    return bytes.toStdString();
}

// UTF-8 lines as GBK with CR LF, the way the course ships its text files.
std::string gbkLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    // Every line gets its CR LF, the last one too: {"a", "b"} becomes the six bytes a CR LF b CR
    // LF, and an empty list gives an empty string.
    for (const std::string& line : lines)
        bytes += gbk::fromUtf8(line) + "\r\n";
    return bytes;
}

// Two frames, held as UTF-8 until gbkLines converts them. In a focus figure the number after the
// name says how many numbers follow: 4, then 10,20,110,60. TISHI_1_LC must match the count of
// TISHI_1_LINE_ keys for the harness to reach them all.
const std::vector<std::string> kFrameScript = {
    "[Course]",
    "backG_1=bk_1.jpg",
    "BGPos_1=0,0",
    "focus_1=<(255,0,0)按钮,4,10,20,110,60><(0,0,255)线,6,1,2,3,4,5,6>",
    "TISHI_1=100,100,300,200",
    "TISHI_1_TRANS=1",
    "TISHI_1_LC=2",
    "TISHI_1_LINE_1=(255,0,0)提示,单击“开始”按钮",
    "TISHI_1_LINE_2=(0,0,0),第二行, 带逗号",
    "backG_2=bk_2.png",
    "ViceG_2=vice_2.bmp",
    "VGPos_2=-5, 12",
    "focus_2=<(0,255,0)区域,4,0,0,1024,600>",
};

// The last MoveTo goes past 32767 on purpose: the slide script harness aborts if such a coordinate
// comes out of the parser, so this seed starts right at that rule.
const std::vector<std::string> kSlideScript = {
    "Delay 500",       "MoveTo 120,45",   "LeftDown 0",        "LeftUp 0",          "RightDown 0",
    "RightUp 0",       "KeyDown [Ctrl],0", "KeyDown [A],0",    "KeyUp [Ctrl],0",    "InputFocus \"标题文字\"",
    "Goto 2",          "LeftClick 0",     "RightClick 0",      "LeftDoubleClick 0", "MoveTo -3,99999",
};

void archiveSeeds(const fs::path& out)
{
    const std::string script = gbkLines(kFrameScript);
    const std::string slide = gbkLines(kSlideScript);
    const std::string jpeg = picture("JPEG", 16, 12);
    const std::string png = picture("PNG", 8, 8);
    const std::string bmp = picture("BMP", 4, 4);

    CArchiveWriter question;
    question.AddFile("course.ini", script).AddFile("slide.scr", slide).AddFile("bk_1.jpg", jpeg).AddFile("bk_2.png", png);
    writeSeed(out / "archive", "question.dat", question.Build());
    // The same members again under the other tag, so the two seeds differ only in how the archive
    // is marked.
    writeSeed(out / "archive", "alternate.dat", question.Build(CArchiveWriter::Tag::Alternate));

    // The inner directory gets its files before AddDirectory takes it; one name is not ASCII, so
    // member names with GBK bytes are covered as well.
    CArchiveWriter nested(4096);
    nested.AddFile("vice_2.bmp", bmp).AddFile("其他.txt", "x");
    CArchiveWriter shared;
    shared.AddFile("a.jpg", jpeg).AddDirectory("pics", nested);
    writeSeed(out / "archive", "shared.dat", shared.Build());
    writeSeed(out / "archive", "empty.dat", CArchiveWriter().Build());

    writeSeed(out / "picture", "a.jpg", jpeg);
    writeSeed(out / "picture", "a.png", png);
    writeSeed(out / "picture", "a.bmp", bmp);
    // The same colours as the other PNG, only smaller: 3 by 2 pixels.
    writeSeed(out / "picture", "gray.png", picture("PNG", 3, 2));
}

void scriptSeeds(const fs::path& out, const fs::path& content)
{
    writeSeed(out / "frame_script", "course.dat", gbkLines(kFrameScript));
    // A bare value without section or key, for the harness's pass of the raw bytes through the
    // grammars. The second figure has an odd count of numbers, 3.
    writeSeed(out / "frame_script", "focus.txt", gbk::fromUtf8("<(255,0,0)a,4,1,2,3,4><(1,2,3)b,3,5,6,7>"));
    writeSeed(out / "slide_script", "slide.dat", gbkLines(kSlideScript));
    // The frame script serves here too, since its [Course] section holds backG_1 and focus_1,
    // which the profile harness asks for.
    writeSeed(out / "profile", "course.dat", gbkLines(kFrameScript));
    std::string contact;
    // This seed is optional: when the file cannot be read, it is left out and the rest are still
    // written.
    if (paths::readWholeFile((content / "install" / "contact.ini").string(), contact))
        writeSeed(out / "profile", "contact.ini", gbk::fromUtf8(contact));
    // The header must come first, or the table gives no names. The lines after it mix CR LF with
    // LF and include one with nothing after the tab and one with nothing before it.
    writeSeed(out / "item_names", "names.txt",
              std::string(runtime::ItemNames::kHeader) + "\nmenu_PPT07main\\btn_03_01_0101\t沉稳\r\nmenu_art\\btn_10_03\t\n\tx\n");
    // Covers a comment line, spaces around key and value, both kinds of quotes, and a section and
    // key whose case differs from the names the harness asks for.
    writeSeed(out / "profile", "quoted.ini",
              gbkLines({"; comment", "[Setting]", " Name = \"引号\" ", "Key='x'", "[course]", "BACKG_1 = a.jpg"}));
}

void catalogueSeeds(const fs::path& out, const fs::path& content)
{
    std::vector<fs::path> files;
    // The content folder must have a catalogue folder: the iterator throws when it cannot open
    // one, and main does not catch that.
    for (const auto& entry : fs::directory_iterator(content / "catalogue")) {
        if (entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    // A directory is listed in no fixed order; sorting makes the joined 0000.dat come out the same
    // on each run.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const fs::path& file : files) {
        std::string text;
        if (!paths::readWholeFile(file.string(), text))
            continue;
        // A few lines of each kind keep the seeds small; the reader sees every kind.
        std::vector<std::string> lines;
        std::size_t pos = 0;
        while (pos < text.size() && lines.size() < 4) {
            // A last line without a line feed makes find return npos, which min turns into the
            // text's size. For "ab\ncd" the ends are 2 and 5; pos then becomes 6 and the loop
            // stops.
            std::size_t end = std::min(text.find('\n', pos), text.size());
            std::string line = text.substr(pos, end - pos);
            pos = end + 1;
            // gbkLines adds its own CR LF, so a CR left here would be doubled. Taking it off first
            // also lets a line of CR alone count as empty below.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Empty lines and # lines do not count towards the four.
            if (!line.empty() && line[0] != '#')
                lines.push_back(line);
        }
        const std::string bytes = gbkLines(lines);
        writeSeed(out / "catalogue", file.stem().string() + ".dat", bytes);
        writeSeed(out / "gbk", file.stem().string() + ".txt", bytes);
        all += bytes;
    }
    // The joined file puts lines of all the catalogue sources in one input, so that lines of
    // different kinds can meet in one run.
    writeSeed(out / "catalogue", "0000.dat", all);
}

void recordSeeds(const fs::path& out)
{
    const fs::path folder = out / "record_files";
    // writeLines is called directly here, not through writeSeed, so the folder has to be made
    // first.
    fs::create_directories(folder);
    // The ids 3001 and 3002, and v.mp4 below, are the ones in the record harness's built-in
    // catalogue, so these records have something there to match.
    textfile::writeLines((folder / "tm.st").string(), {"<tmid:3001><status:1>", "<tmid:3002><status:2>"});
    textfile::writeLines((folder / "test.st").string(), {"<id:1><lastchange:1700000000><timeused:300><score:80>"});
    textfile::writeLines((folder / "video.st").string(),
                         {"<filename:v.mp4><startpos:0><endpos:60><status:1>", "<filename: 课程.mp4 ><startpos:-1>"});
    textfile::writeLines((folder / "favorite.dat").string(), {"3001", "3002"});
}

void pageSeeds(const fs::path& out, const fs::path& content)
{
    for (const auto& entry : fs::directory_iterator(content / "pf_blue")) {
        // Only pages under 2048 bytes are taken, to keep the seeds small.
        if (entry.path().extension() == ".htm" && entry.file_size() < 2048) {
            std::string page;
            if (paths::readWholeFile(entry.path().string(), page))
                writeSeed(out / "legacy_page", entry.path().filename().string(), gbk::fromUtf8(page));
        }
    }
    // One conditional block for newer engines, one for old ones and a plain comment: the cases the
    // page transform has to tell apart.
    writeSeed(out / "legacy_page", "blocks.htm",
              "<html><!--[if gte IE 7]><link href=\"a.css\"><![endif]-->"
              "<!--[if lte IE 6]><p>old</p><![endif]--><!-- plain --></html>");
    writeSeed(out / "gbk", "mixed.txt", gbk::fromUtf8("ASCII 与 中文 ‘’ “” —— 。"));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds CONTENT_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Must be set before the application is constructed, because Qt picks its platform plugin
    // there; offscreen lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const fs::path content = argv[1];
    const fs::path out = argv[2];
    // Each step writes its own files and reads none of another's, so their order is free.
    archiveSeeds(out);
    scriptSeeds(out, content);
    catalogueSeeds(out, content);
    recordSeeds(out);
    pageSeeds(out, content);
    return 0;
}
