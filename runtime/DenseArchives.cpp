/*
 * Reads a twin archive into a temporary store of the caller's kind and hands the pictures over
 * only once the whole archive has been extracted. A failure halfway therefore costs the temporary
 * store alone.
 */
#include "DenseArchives.h"

#include "ExtractFiles.h"
#include "Globals.h"
#include "Paths.h"
#include "PictureScale.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"

#include <string_view>
#include <type_traits>
#include <vector>

namespace runtime {

namespace {

// Extracts the twin archive into `twins`, a store of its own kind; the trace says why when it cannot.
template <class Store>
bool extractTwins(const std::string& path, Store& twins)
{
    if (!paths::fileExists(path)) {
        Globals::WriteLog((path + " 不存在，显示 1x 图片").c_str());
        return false;
    }
    CExtractFiles extractor(path);
    // Dense extraction takes the .jpg members and skips the rest, so a twin can't overwrite the
    // script files written from the ordinary archive.
    extractor.m_bDense = 1;
    if constexpr (std::is_same_v<Store, CSharedImageStore>) {
        extractor.m_bShared = 1;
        extractor.m_pSharedImages = &twins;
    } else {
        extractor.m_pQuestionImages = &twins;
    }
    std::vector<FileInfo> list;
    // ExtractAll stops at the first bad member, with earlier pictures already stored. The
    // destination is never written to but must not be empty, or extraction fails.
    if (!extractor.ReadFileList(list) || !extractor.ExtractAll(list, "notused")) {
        Globals::WriteLog((path + " 无法读取，显示 1x 图片").c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WantsDensePictures()
{
    return platform::screenPictureScale() > 1;
}

std::string DenseTwinPath(const std::string& relative)
{
    constexpr std::string_view kCourseFolder = "dat/";
    // "dat/common" loses its "dat/" and becomes "dat/2x/common"; a path without that prefix is
    // appended whole.
    const std::string inCourse = relative.starts_with(kCourseFolder) ? relative.substr(kCourseFolder.size()) : relative;
    return paths::resolvePath(Globals::AppFilePath(kDenseTwinFolder + inCourse));
}

bool ReadDenseTwins(const std::string& path, CQuestionImageStore& store)
{
    CQuestionImageStore twins;
    if (!extractTwins(path, twins))
        return false;
    store.AdoptDenseTwins(twins);
    return true;
}

bool ReadDenseTwins(const std::string& path, CSharedImageStore& store)
{
    CSharedImageStore twins;
    if (!extractTwins(path, twins))
        return false;
    store.AdoptDenseTwins(twins);
    return true;
}

}  // namespace runtime
