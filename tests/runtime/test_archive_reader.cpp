/*
 * Builds archives in memory with CArchiveWriter, damages some at positions found by EntryFields,
 * writes them to the temporary folder and reads them back through CExtractFiles. Extraction works
 * on the list that ReadFileList filled, so listing comes first. The outcome shows in the return
 * value, the script files in the content folder, the pictures in the image store and the recorded
 * message boxes. Scripts on disk and pictures in the store outlive a single extraction, so loops
 * over cases empty the store between rounds. Two test groups need no archive: they hold CDBImage's
 * own JPEG size and pixel reading against a second reader of the same bytes.
 */
#include "ArchiveFixture.h"
#include "ArchiveWriter.h"
#include "DBImage.h"
#include "ExtractFiles.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

using Tag = CArchiveWriter::Tag;

// Both helpers write to the same archive path and use an extractor that lives only for the call.
// What a test can examine afterwards is therefore the list, the files in the content folder and
// m_images.
class ArchiveReader : public ArchiveTest {
protected:
    // Reads the list and extracts it in question mode into `m_images`.
    BOOL extract(const std::string& archive, std::vector<FileInfo>* listOut = nullptr)
    {
        const std::string file = write("dat/tmdb/3001.dat", archive);
        CExtractFiles extractor(file);
        std::vector<FileInfo> list;
        // Neither TRUE nor FALSE, so a test that expects extraction to fail with FALSE does not
        // pass merely because the directory could not be read.
        if (!extractor.ReadFileList(list))
            return -1;
        if (listOut)
            *listOut = list;
        // Question mode needs this store before ExtractAll starts, as extraction is refused
        // without one. The destination must be non-empty for the same reason, although nothing is
        // written under it.
        extractor.m_pQuestionImages = &m_images;
        return extractor.ExtractAll(list, "notused");
    }
    BOOL readList(const std::string& archive, std::vector<FileInfo>& list)
    {
        CExtractFiles extractor(write("dat/tmdb/3001.dat", archive));
        return extractor.ReadFileList(list);
    }

    // New for each test, because GoogleTest builds a fixture object per test, but shared by all
    // extract calls inside one test.
    CQuestionImageStore m_images;
};

// Pins the format byte by byte, so that a writer and a reader sharing the same mistake cannot
// agree with each other unnoticed. The archive is 66 bytes: 10 of data, 23 for the entry, 8 for
// base and count, and 25 for the tag and its length.
TEST_F(ArchiveReader, WorkedExampleHasTheDocumentedLayout)
{
    const std::string archive = CArchiveWriter().AddFile("course.ini", "0123456789").Build();
    std::string expected = "0123456789";
    // The entry follows the data: offset 0, size 10, one flags byte, then the name without a
    // terminator. The explicit length 9 (4 + 4 + 1) is needed because the literal holds zero
    // bytes, at which a plain conversion to a string would stop.
    expected += std::string("\x00\x00\x00\x00" "\x0A\x00\x00\x00" "\x00", 9) + "course.ini";
    // Name length 10, base 0 and count 1, each a little-endian 32-bit number. The name length
    // stands after the name because the directory is walked backwards from the end of the file.
    expected += std::string("\x0A\x00\x00\x00" "\x00\x00\x00\x00" "\x01\x00\x00\x00", 12);
    expected += std::string("This is a file list .") + std::string("\x15\x00\x00\x00", 4);
    EXPECT_EQ(archive, expected);

    std::vector<FileInfo> list;
    ASSERT_TRUE(readList(archive, list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].m_strName, "course.ini");
    EXPECT_EQ(list[0].m_nOffset, 0u);
    EXPECT_EQ(list[0].m_nSize, 10u);
    EXPECT_EQ(list[0].m_byFlags, 0);
}

TEST_F(ArchiveReader, BothTagsGiveTheListInOrderWithAbsoluteOffsets)
{
    for (Tag tag : {Tag::FileList, Tag::Alternate}) {
        // A base above the data makes every stored offset wrap below zero; the sum wraps back.
        CArchiveWriter writer(1000);
        // The data lengths 4, 6 and 0 give the absolute offsets 0, 4 and 10. With base 1000 the
        // first offset is stored as 0 - 1000, which is 0xFFFFFC18 in 32 bits, and adding the base
        // gives 0 again. The empty member still gets an entry, placed where the data ends.
        writer.AddFile("One.jpg", "aaaa").AddFile("图片二.JPG", "bbbbbb").AddFile("three", "");
        std::vector<FileInfo> list;
        ASSERT_TRUE(readList(writer.Build(tag), list));
        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].m_strName, "One.jpg");
        EXPECT_EQ(list[1].m_strName, "图片二.JPG");  // GBK on disk, UTF-8 here
        EXPECT_EQ(list[2].m_strName, "three");
        EXPECT_EQ(list[0].m_nOffset, 0u);
        EXPECT_EQ(list[1].m_nOffset, 4u);
        EXPECT_EQ(list[1].m_nSize, 6u);
        EXPECT_EQ(list[2].m_nOffset, 10u);
    }
}

TEST_F(ArchiveReader, DamagedArchivesGiveNoList)
{
    const std::string good = CArchiveWriter().AddFile("course.ini", "0123456789").Build();
    // In this 66-byte archive the count is at byte 37 and the name length at byte 29. The name
    // starts at byte 19 and the entry itself at byte 10, right after the data.
    const EntryFields at(good, 0);
    // Changes a copy, so each case differs from the good archive in one field only.
    auto patched = [&](std::size_t position, std::uint32_t value) {
        std::string bytes = good;
        patchU32(bytes, position, value);
        return bytes;
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Several cases depend on the 66-byte size. A tag length of 200 exceeds the whole file, and a
    // name length of 250 exceeds the 29 bytes in front of that field. A count of two makes the
    // walk go on into the data, where "6789" would be taken as a name length of 0x39383736. The
    // last 40 bytes keep just "ini" of a name still said to be 10 long, and the last 25 hold the
    // tag and its length but no count.
    const Case cases[] = {
        {"empty file", ""},
        {"shorter than the tag length", "\x15\x00"},
        {"tag length 260", patched(good.size() - 4, 260)},
        {"tag length larger than the file", patched(good.size() - 4, 200)},
        {"unknown tag", good.substr(0, good.size() - 25) + "This is a file list !" + good.substr(good.size() - 4)},
        {"tag of another case", good.substr(0, good.size() - 25) + "THIS IS A FILE LIST ." + good.substr(good.size() - 4)},
        {"count larger than the bytes before it", patched(at.count, 0xFFFFFFFF)},
        {"count of two with one entry", patched(at.count, 2)},
        {"name length 260", patched(at.nameLength, 260)},
        {"name length reaching before the file", patched(at.nameLength, 250)},
        {"entries cut off at the start", good.substr(good.size() - 40)},
        {"trailer only", good.substr(good.size() - 25)},
    };
    for (const Case& c : cases) {
        std::vector<FileInfo> list;
        EXPECT_FALSE(readList(c.bytes, list)) << c.name;
    }
    // An archive that is not there gives the same answer as a damaged one.
    CExtractFiles missing(path("dat/tmdb/9999.dat"));
    std::vector<FileInfo> list;
    EXPECT_FALSE(missing.ReadFileList(list));
}

TEST_F(ArchiveReader, EmptyDirectoryExtractsNothing)
{
    // Starts with one entry in it, so the check below shows that ReadFileList empties the caller's
    // list instead of appending to it.
    std::vector<FileInfo> list { FileInfo() };
    EXPECT_TRUE(readList(CArchiveWriter().Build(Tag::Alternate), list));
    EXPECT_TRUE(list.empty());
    // Having nothing to extract counts as success, and neither script file is created for it.
    EXPECT_EQ(extract(CArchiveWriter().Build()), TRUE);
    EXPECT_TRUE(m_images.m_arImages.empty());
    EXPECT_FALSE(exists(contentFile(".course.dat")));
    EXPECT_FALSE(exists(contentFile(".slide.dat")));
}

// A name containing ".jpg" selects decoding even when something follows it, as in "x.jpg.bak",
// whereas ".jpeg", ".png" and ".bmp" do not. The members holding "not decoded" would make
// extraction fail if they were tried as pictures, so the TRUE result shows they were passed over.
TEST_F(ArchiveReader, MembersAreChosenByTheirLowerCasedName)
{
    CArchiveWriter writer;
    writer.AddFile("Slide.SCR", "slide")
        .AddFile("COURSE.INI", "[Course]")
        .AddFile("Bk_1.JPG", imageBytes(qRgb(255, 0, 0)))
        .AddFile("x.jpg.bak", imageBytes(qRgb(0, 255, 0)))
        .AddFile("photo.jpg", imageBytes(qRgb(0, 0, 255), 16, 8, "JPG"))
        .AddFile("y.jpeg", "not decoded")
        .AddFile("z.png", "not decoded")
        .AddFile("w.bmp", "not decoded")
        .AddFile("notes.txt", "skipped");
    EXPECT_EQ(extract(writer.Build()), TRUE);
    EXPECT_EQ(read(contentFile(".slide.dat")), "slide");
    EXPECT_EQ(read(contentFile(".course.dat")), "[Course]");
    ASSERT_EQ(m_images.m_arImages.size(), 3u);
    // The store keeps the lower-cased name, and FindImage accepts any case, as the lookup of
    // "BK_1.jpg" below shows.
    EXPECT_EQ(m_images.m_arImages[0]->m_strName, "bk_1.jpg");
    // Only the size is compared here, since JPEG is lossy and its pixels need not come back
    // exactly.
    EXPECT_EQ(m_images.FindImage("photo.jpg").size(), QSize(16, 8));
    EXPECT_EQ(m_images.FindImage("BK_1.jpg").pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(m_images.FindImage("x.jpg.bak").pixel(0, 0), qRgb(0, 255, 0));
    EXPECT_TRUE(recordedMessages().empty());
    EXPECT_FALSE(std::filesystem::exists("notused"));  // the destination is never written under
}

TEST_F(ArchiveReader, ScriptLineFeedsReachTheDiskAsCrLf)
{
    EXPECT_EQ(extract(CArchiveWriter().AddFile("course.ini", "a\nb\r\nc").Build()), TRUE);
    // A carriage return is put before every line feed without looking at what precedes it, so a
    // line that already ends in CR LF reaches the disk as CR CR LF.
    EXPECT_EQ(read(contentFile(".course.dat")), "a\r\nb\r\r\nc");
}

TEST_F(ArchiveReader, SubDirectoriesUseTheirOwnBaseAndNest)
{
    // The three levels have different bases (7, 123456 and 50), so resolving a member with the
    // base of another level would land on the wrong bytes.
    CArchiveWriter inner(7);
    inner.AddFile("slide.scr", "deep slide").AddFile("deep.jpg", imageBytes(qRgb(0, 0, 255)));
    CArchiveWriter middle(123456);
    middle.AddFile("mid.jpg", imageBytes(qRgb(1, 2, 3))).AddDirectory("inner", inner);
    CArchiveWriter top(50);
    top.AddFile("top.jpg", imageBytes(qRgb(9, 9, 9))).AddDirectory("middle", middle);

    std::vector<FileInfo> list;
    EXPECT_EQ(extract(top.Build(), &list), TRUE);
    // The list holds the top level only; sub-directories are opened during extraction, in entry
    // order, which gives top, mid, deep below. A script found in a nested directory still goes to
    // the one content folder.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[1].IsDirectory());
    EXPECT_EQ(read(contentFile(".slide.dat")), "deep slide");
    ASSERT_EQ(m_images.m_arImages.size(), 3u);
    EXPECT_EQ(m_images.m_arImages[0]->m_strName, "top.jpg");
    EXPECT_EQ(m_images.m_arImages[1]->m_strName, "mid.jpg");
    EXPECT_EQ(m_images.m_arImages[2]->m_strName, "deep.jpg");  // stored without its folders' names
    EXPECT_EQ(m_images.FindImage("deep.jpg").pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(ArchiveReader, DuplicateNamesLastHandledWins)
{
    CArchiveWriter writer;
    writer.AddFile("course.ini", "first")
        .AddFile("p.jpg", imageBytes(qRgb(10, 10, 10)))
        .AddFile("COURSE.ini", "second")
        .AddFile("P.JPG", imageBytes(qRgb(20, 20, 20)));
    EXPECT_EQ(extract(writer.Build()), TRUE);
    EXPECT_EQ(read(contentFile(".course.dat")), "second");
    // Both pictures stay in the array, but the two names are one key once lower-cased, so the map
    // has a single entry and a lookup gives the later picture.
    EXPECT_EQ(m_images.m_arImages.size(), 2u);
    EXPECT_EQ(m_images.m_mapImages.size(), 1u);
    EXPECT_EQ(m_images.FindImage("p.jpg").pixel(0, 0), qRgb(20, 20, 20));
}

TEST_F(ArchiveReader, FailingMemberEndsExtractionAndKeepsWhatWasDone)
{
    // Stands for the script of an earlier question. It must survive all the cases, including the
    // one where slide.scr itself cannot be read, so the old file may not be emptied before the new
    // bytes are in hand.
    write(contentFile(".slide.dat"), "previous");
    const std::string okImage = imageBytes(qRgb(5, 5, 5));
    auto archiveWith = [&](const std::string& failingName, const std::string& failingBytes) {
        return CArchiveWriter()
            .AddFile("course.ini", "script")
            .AddFile("a.jpg", okImage)
            .AddFile(failingName, failingBytes)
            .AddFile("b.jpg", okImage)
            .Build();
    };
    struct Case {
        const char* name;
        std::string archive;
        std::vector<std::string> messages;
    };
    std::string pastEnd = archiveWith("slide.scr", "0123");
    // Entry 2 is the failing member, after course.ini (0) and a.jpg (1). Its four bytes are now
    // said to be 0x7FFFFFFF long, far beyond the end of the archive.
    patchU32(pastEnd, EntryFields(pastEnd, 2).size, 0x7FFFFFFF);
    // Only a script that cannot be read brings up a message box; a picture that fails ends the
    // extraction silently.
    const Case cases[] = {
        {"image that does not decode", archiveWith("bad.jpg", "not a picture"), {}},
        {"empty image", archiveWith("empty.jpg", ""), {}},
        {"script reaching past the end", pastEnd, {"读取slide失败，请与技术支持联系！"}},
    };
    for (const Case& c : cases) {
        // Pictures and messages of the previous case would otherwise be counted again in this one.
        m_images.FreeImages();
        recordedMessages().clear();
        EXPECT_EQ(extract(c.archive), FALSE) << c.name;
        EXPECT_EQ(recordedMessages(), c.messages) << c.name;
        EXPECT_EQ(read(contentFile(".course.dat")), "script") << c.name;
        EXPECT_EQ(read(contentFile(".slide.dat")), "previous") << c.name;
        ASSERT_EQ(m_images.m_arImages.size(), 1u) << c.name;  // b.jpg after the failure is not reached
        EXPECT_EQ(m_images.m_arImages[0]->m_strName, "a.jpg") << c.name;
    }
}

TEST_F(ArchiveReader, ScriptTargetThatCannotBeCreatedIsReported)
{
    // Takes away the content folder made in SetUp, so the script is readable but its target file
    // cannot be opened.
    std::filesystem::remove_all(path(g_strSkin));
    EXPECT_EQ(extract(CArchiveWriter().AddFile("course.ini", "x").Build()), FALSE);
    EXPECT_EQ(recordedMessages(), std::vector<std::string>{"创建course.dat失败，请与技术支持联系！"});
}

TEST_F(ArchiveReader, DamagedMembersAndDirectoriesFailWithoutCrashing)
{
    const std::string image = imageBytes(qRgb(1, 1, 1));
    struct Case {
        const char* name;
        std::string archive;
    };
    std::string hugeImage = CArchiveWriter().AddFile("big.jpg", image).Build();
    // 16 bytes short of 4 GiB; the size has to be checked against the archive before anything of
    // that length is allocated or read.
    patchU32(hugeImage, EntryFields(hugeImage, 0).size, 0xFFFFFFF0);
    std::string imageOffsetPastEnd = CArchiveWriter().AddFile("far.jpg", image).Build();
    patchU32(imageOffsetPastEnd, EntryFields(imageOffsetPastEnd, 0).offset, 0x10000000);
    // A sub-directory whose region is the top directory itself would list itself forever.
    std::string selfContaining = CArchiveWriter().AddDirectory("loop", CArchiveWriter()).Build();
    {
        const EntryFields at(selfContaining, 0);
        patchU32(selfContaining, at.offset, 0);
        // Leaves out the 25 bytes of tag and tag length, so the region ends with the top
        // directory's own count. Reading it as a sub-directory finds the entry "loop" once more,
        // at every level.
        patchU32(selfContaining, at.size, std::uint32_t(selfContaining.size() - 25));
    }
    std::string directoryPastEnd = CArchiveWriter().AddDirectory("d", CArchiveWriter().AddFile("a.jpg", image)).Build();
    patchU32(directoryPastEnd, EntryFields(directoryPastEnd, 0).size, 0x00FFFFFF);
    const Case cases[] = {
        {"image size of four gigabytes", hugeImage},
        {"image offset past the end", imageOffsetPastEnd},
        {"sub-directory containing its own entry", selfContaining},
        {"sub-directory region past the end", directoryPastEnd},
        // Read before anything else of the archive: no byte of it is held yet (found by fuzzing).
        {"empty image at the archive's start", CArchiveWriter().AddFile("empty.jpg", "").Build()},
    };
    for (const Case& c : cases) {
        // The store must be empty at the start of each case for the check below to mean that this
        // archive stored nothing.
        m_images.FreeImages();
        EXPECT_EQ(extract(c.archive), FALSE) << c.name;
        EXPECT_TRUE(m_images.m_arImages.empty()) << c.name;
    }
}

TEST_F(ArchiveReader, NestingDeeperThanTheLimitIsRefused)
{
    // Wraps the leaf picture in `depth` directories: nested(0) holds it at the top and nested(1)
    // inside one directory. The limit therefore counts the directories below the top, and
    // kMaxDepth itself is still accepted.
    auto nested = [](int depth) {
        CArchiveWriter level;
        level.AddFile("leaf.jpg", imageBytes(qRgb(3, 3, 3)));
        for (int i = 0; i < depth; ++i) {
            CArchiveWriter outer;
            outer.AddDirectory("d", level);
            level = outer;
        }
        return level.Build();
    };
    EXPECT_EQ(extract(nested(CExtractFiles::kMaxDepth)), TRUE);
    EXPECT_EQ(m_images.m_arImages.size(), 1u);
    EXPECT_EQ(extract(nested(CExtractFiles::kMaxDepth + 1)), FALSE);
}

TEST_F(ArchiveReader, ExtractAllRefusesMissingArchiveOrDestinationOrStore)
{
    const std::string archive = CArchiveWriter().AddFile("a.jpg", imageBytes(qRgb(1, 1, 1))).Build();
    const std::string file = write("dat/tmdb/3002.dat", archive);
    std::vector<FileInfo> list;
    ASSERT_TRUE(CExtractFiles(file).ReadFileList(list));

    CExtractFiles noPath("");
    EXPECT_FALSE(noPath.ExtractAll(list, "notused"));
    CExtractFiles missing(path("dat/tmdb/none.dat"));
    EXPECT_FALSE(missing.ExtractAll(list, "notused"));
    // This extractor has a valid archive, list and store, so the empty destination is the only
    // reason to refuse. The next one has all but the store.
    CExtractFiles noDestination(file);
    noDestination.m_pQuestionImages = &m_images;
    EXPECT_FALSE(noDestination.ExtractAll(list, ""));
    CExtractFiles noStore(file);
    EXPECT_FALSE(noStore.ExtractAll(list, "notused"));
    EXPECT_TRUE(m_images.m_arImages.empty());
}

// A BMP header alone, claiming the given size; nothing after it.
std::string bmpHeader(std::int32_t width, std::int32_t height)
{
    std::string bytes = "BM";
    auto u32 = [&bytes](std::uint32_t value) {
        // Writes the lowest byte first, as BMP fields are little-endian: 54 becomes 36 00 00 00 in
        // hexadecimal.
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((value >> shift) & 0xFF);
    };
    auto u16 = [&bytes](std::uint16_t value) {
        bytes += char(value & 0xFF);
        bytes += char(value >> 8);
    };
    // Claims 3126 bytes although the string ends after the 54 bytes of headers, 14 for the file
    // header and 40 for the info header.
    u32(54 + 3 * 1024);  // file size
    u32(0);
    u32(54);  // pixel data offset
    u32(40);  // info header size
    u32(std::uint32_t(width));
    u32(std::uint32_t(height));
    // One colour plane and, on the next line, 24 bits per pixel. The six zero fields after them
    // include the compression, where zero means uncompressed.
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i)
        u32(0);
    return bytes;
}

// A picture is accepted by its content and its dimensions, with kMaxPictureSide itself still
// allowed. The 60000 x 60000 header has to be turned down on its claim alone, as 32-bit pixels of
// that size would take 14.4 GB. PPM shows that a valid picture is still refused when its format is
// not one of the accepted ones.
TEST_F(ArchiveReader, OnlyArchivePicturesOfScreenSizeAreDecoded)
{
    struct Case {
        const char* name;
        std::string bytes;
        BOOL extracted;
    } const cases[] = {
        {"JPEG", imageBytes(qRgb(1, 2, 3), 8, 8, "JPEG"), TRUE},
        {"PNG", imageBytes(qRgb(1, 2, 3)), TRUE},
        {"BMP", imageBytes(qRgb(1, 2, 3), 4, 3, "BMP"), TRUE},
        {"largest side allowed", imageBytes(qRgb(1, 2, 3), CDBImage::kMaxPictureSide, 1), TRUE},
        {"one pixel wider than allowed", imageBytes(qRgb(1, 2, 3), CDBImage::kMaxPictureSide + 1, 1), FALSE},
        {"header claiming 60000 x 60000", bmpHeader(60000, 60000), FALSE},
        {"a format the archives do not use", imageBytes(qRgb(1, 2, 3), 4, 3, "PPM"), FALSE},
        {"text named .jpg", "<html>not a picture</html>", FALSE},
    };
    for (const Case& c : cases) {
        m_images.FreeImages();
        EXPECT_EQ(extract(CArchiveWriter().AddFile("shot.jpg", c.bytes).Build()), c.extracted) << c.name;
        EXPECT_EQ(m_images.m_arImages.size(), c.extracted ? 1u : 0u) << c.name;
        // PictureSize must give a valid size exactly for the pictures that extraction accepts.
        EXPECT_EQ(CDBImage::PictureSize(QByteArray::fromStdString(c.bytes)).isValid(), bool(c.extracted)) << c.name;
    }
}

// The image written as a JPEG; quality -1 is the writer's default.
QByteArray jpegOf(const QImage& image, int quality, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The shared archives' members are sized from their markers: every picture must get the size the decoder's
// header reading gives, damaged and unusual ones included.
TEST(PictureSizeFromMarkers, GivesWhatTheDecoderReads)
{
    auto encoded = [](const QImage& image, bool progressive) { return jpegOf(image, -1, progressive); };
    QImage grey(33, 17, QImage::Format_Grayscale8);
    grey.fill(90);
    const QByteArray jpeg = QByteArray::fromStdString(imageBytes(qRgb(1, 2, 3), 1024, 600, "JPEG"));
    QByteArray corruptFrame = jpeg;
    // FF C0 is the marker of a baseline frame header. After it come two bytes of segment length,
    // one of precision, two of height, two of width and, at marker + 9, the number of components.
    const qsizetype frame = corruptFrame.indexOf("\xFF\xC0");
    ASSERT_GT(frame, 0);
    corruptFrame[frame + 9] = char(2);   // two components: a frame header the decoder refuses
    // Ends after the first of the two height bytes, so the marker is present but the size cannot
    // be read in full.
    QByteArray shortSegment = jpeg.left(frame + 6);
    // The progressive picture matters because its frame header has a different marker, FF C2, from
    // the baseline one. Its pixels are never set, as only the dimensions are compared.
    const struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "baseline", jpeg },
        { "one pixel", QByteArray::fromStdString(imageBytes(qRgb(1, 2, 3), 1, 1, "JPEG")) },
        { "progressive", encoded(QImage(640, 480, QImage::Format_RGB32), true) },
        { "grey", encoded(grey, false) },
        { "wider than allowed", QByteArray::fromStdString(imageBytes(qRgb(1, 2, 3), CDBImage::kMaxPictureSide + 1, 1, "JPEG")) },
        { "frame header refused", corruptFrame },
        { "cut inside the frame header", shortSegment },
        { "start of image alone", QByteArray("\xFF\xD8\xFF\xD9", 4) },
        { "PNG", QByteArray::fromStdString(imageBytes(qRgb(1, 2, 3), 5, 4, "PNG")) },
        { "BMP", QByteArray::fromStdString(imageBytes(qRgb(1, 2, 3), 4, 3, "BMP")) },
        { "text", QByteArray("<html>not a picture</html>") },
    };
    // No sizes are written down: PictureSize is the reference, so the two must also agree on the
    // pictures it gives no valid size for.
    for (const Case& c : cases)
        EXPECT_EQ(CDBImage::PictureSizeFromMarkers(c.bytes), CDBImage::PictureSize(c.bytes)) << c.name;
}

// Colour JPEGs are decoded without the generic reader; every picture must come out as that reader gives it,
// pixel for pixel, damaged ones included.
TEST(PictureDecoding, GivesThePixelsOfTheGenericReader)
{
    // Colours change sharply between neighbours but are the same on every run: pixel (0,0) is (0,
    // 0, 0) and pixel (1,0) is (37, 1, 5). A plain area could hide differences in how two decoders
    // rebuild colour between pixels.
    auto noise = [](int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * x + y * 3) % 256, (x ^ y) * 5 % 256));
        return image;
    };
    auto genericRead = [](const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "jpeg");
        QImage image;
        // The result of the read is deliberately left to the image: a cut or damaged file may give
        // a partial picture or none, and either is the answer to match.
        reader.read(&image);
        return image;
    };
    QImage profiled = noise(40, 30);
    profiled.setColorSpace(QColorSpace::SRgb);
    QImage grey(33, 17, QImage::Format_Grayscale8);
    grey.fill(90);
    const QByteArray screen = jpegOf(noise(1024, 600), 100, false);
    QByteArray damagedScan = screen;
    // Overwrites 64 bytes halfway through the file, well behind the headers, so the size stays
    // readable and the damage falls on the compressed pixels.
    for (qsizetype at = damagedScan.size() / 2; at < damagedScan.size() / 2 + 64; ++at)
        damagedScan[at] = char(0x5A);
    const struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "screen at quality 100", screen },
        { "quality 75", jpegOf(noise(64, 48), 75, false) },
        { "quality 30", jpegOf(noise(64, 48), 30, false) },
        { "progressive", jpegOf(noise(100, 60), 90, true) },
        { "one pixel", jpegOf(noise(1, 1), 100, false) },
        { "odd size", jpegOf(noise(33, 17), 95, false) },
        { "with a colour profile", jpegOf(profiled, 90, false) },
        { "grey", jpegOf(grey, 90, false) },
        { "cut inside the scan", screen.left(screen.size() / 3) },
        { "damaged scan", damagedScan },
    };
    for (const Case& c : cases) {
        CDBImage::ForgetRecentPictures();
        const QImage ours = CDBImage::Decode(c.bytes);
        const QImage theirs = genericRead(c.bytes);
        // Both readers giving no picture counts as agreement. If only one does, the comparisons
        // after this would say nothing more, so the test stops here.
        ASSERT_EQ(ours.isNull(), theirs.isNull()) << c.name;
        EXPECT_EQ(ours.format(), theirs.format()) << c.name;
        EXPECT_EQ(ours.colorSpace(), theirs.colorSpace()) << c.name;
        EXPECT_EQ(ours, theirs) << c.name;
    }
    CDBImage::ForgetRecentPictures();
}

TEST_F(ArchiveReader, EntriesRepeatingOneLargePictureStopAtTheBudget)
{
    // A few kilobytes of JPEG that decode to 64 MB, listed a hundred times: without a budget, gigabytes.
    const std::string picture = imageBytes(qRgb(9, 9, 9), CDBImage::kMaxPictureSide, CDBImage::kMaxPictureSide, "JPEG");
    const std::string file = write("dat/tmdb/3003.dat", CArchiveWriter().AddFile("a.jpg", picture).Build());
    std::vector<FileInfo> one;
    ASSERT_TRUE(CExtractFiles(file).ReadFileList(one));
    // The hundred entries all point to the same bytes, so the archive stays small while the work
    // asked for grows with the list.
    std::vector<FileInfo> repeated(100, one[0]);
    // Each copy is charged for the archive bytes read and for the decoded pixels. The division
    // below rounds down, because a copy that fits only in part is refused.
    const std::uint64_t perCopy = picture.size() + std::uint64_t(CDBImage::kMaxDecodedBytes);
    const std::size_t affordable = std::size_t(CExtractFiles::kBudgetFloor / perCopy);

    CExtractFiles question(file);
    question.m_pQuestionImages = &m_images;
    // Running out of budget is a failure, yet the pictures stored before that point are kept.
    EXPECT_FALSE(question.ExtractAll(repeated, "notused"));
    EXPECT_EQ(m_images.m_arImages.size(), affordable);

    // Shared mode fills a different store but must stop after the same number of copies, so its
    // members are charged at the same rate.
    CSharedImageStore shared;
    CExtractFiles common(file);
    common.m_bShared = 1;
    common.m_pSharedImages = &shared;
    EXPECT_FALSE(common.ExtractAll(repeated, "notused"));
    EXPECT_EQ(shared.m_arRawImages.size(), affordable);
}

TEST_F(ArchiveReader, AScriptCutByAFullDiskFailsAndLeavesATraceNotACutFile)
{
    // The fixture does not restore this global, so the test does it at its end. The checks in
    // between are EXPECTs, which do not return early and skip that step.
    const std::string savedSession = g_strSessionID;
    g_strSessionID = "run1";  // names the trace file
    // On Linux every write to /dev/full fails as if the disk had no space left, while opening it
    // succeeds. The link puts that device in the place of the script file.
    std::filesystem::create_symlink("/dev/full", path(contentFile(".course.dat")));
    EXPECT_EQ(extract(CArchiveWriter().AddFile("course.ini", std::string(100000, 'x')).Build()), FALSE);
    // symlink_status examines the link itself. A plain exists would follow it to /dev/full, which
    // is always there, and could not show that the file was removed.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path(contentFile(".course.dat")))));
    EXPECT_NE(read(contentFile("run1.txt")).find(".course.dat"), std::string::npos);
    g_strSessionID = savedSession;
}

}  // namespace
