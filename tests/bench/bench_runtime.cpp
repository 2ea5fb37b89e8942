// Costs of starting a question that the archives decide: reading an archive's list, extracting a
// question archive (screenshots decoded at once) and decoding a shared image at lookup.
#include "ArchiveWriter.h"
#include "BenchSupport.h"
#include "ExtractFiles.h"
#include "Globals.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Draws bands 10 rows high, one every 20 rows, on white, so the JPEG holds edges and several
// colours instead of one flat area. The red part wraps at 256: the band at y = 40 gets 280 % 256 =
// 24.
std::string jpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < height; y += 20)
        painter.fillRect(0, y, width, 10, QColor((y * 7) % 256, 90, 200));
    // Painting has to be finished before the image is encoded: the painter's destructor would run
    // only after the return value is made.
    painter.end();
    return bench::jpegBytes(image);
}

// A question archive of its usual shape: both scripts and `frames` screenshots of 1024 x 768.
CArchiveWriter questionArchive(int frames)
{
    CArchiveWriter writer;
    writer.AddFile("course.ini", std::string(2000, 'x')).AddFile("slide.scr", std::string(500, 'y'));
    // Encoded once and stored under each name, so the frames differ in name only.
    const std::string screenshot = jpeg(1024, 768);
    for (int i = 1; i <= frames; ++i)
        writer.AddFile("bk_" + std::to_string(i) + ".jpg", screenshot);
    return writer;
}

void BM_ReadFileList(benchmark::State& state)
{
    bench::AppFolder folder("pelorin-bench");
    CArchiveWriter writer;
    for (int i = 0; i < state.range(0); ++i)
        writer.AddFile("btn_" + std::to_string(i) + "_out.jpg", std::string(64, 'j'));
    const std::string path = folder.path("common.dat");
    writer.WriteFile(path);
    for (auto _ : state) {
        // List and extractor are new in each pass, so the time includes constructing the extractor
        // and growing the list from empty.
        std::vector<FileInfo> list;
        CExtractFiles extractor(path);
        benchmark::DoNotOptimize(extractor.ReadFileList(list));
    }
    // Counts archive entries, not passes, so the rates for 100 and 2000 entries can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadFileList)->Arg(100)->Arg(2000);

void BM_ExtractQuestionArchive(benchmark::State& state)
{
    bench::AppFolder folder("pelorin-bench");
    const std::string path = folder.path("3001.dat");
    questionArchive(int(state.range(0))).WriteFile(path);
    for (auto _ : state) {
        // A new store for each pass keeps pictures from piling up across passes. Declared before
        // the extractor that points to it, it is also destroyed after it.
        CQuestionImageStore images;
        CExtractFiles extractor(path);
        std::vector<FileInfo> list;
        extractor.ReadFileList(list);
        extractor.m_pQuestionImages = &images;
        benchmark::DoNotOptimize(extractor.ExtractAll(list, "notused"));
    }
}
BENCHMARK(BM_ExtractQuestionArchive)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_SharedImageLookup(benchmark::State& state)
{
    CSharedImageStore store;
    store.AddRawImage("gjl_ppt07\\btn_xiaoguo_ck_out.jpg", QByteArray::fromStdString(jpeg(80, 60)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.GetSharedImage("Gjl_PPT07\\btn_xiaoguo_ck_out.jpg"));
        // Bounds the memory of a long run: the list is emptied once it holds 101 pictures. This
        // happens inside the timed loop, so its cost is part of the result.
        if (store.m_arDecodedImages.size() > 100)
            store.FreeDecodedImages();
    }
}
BENCHMARK(BM_SharedImageLookup);

}  // namespace
