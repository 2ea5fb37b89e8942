#include "CommonArchives.h"

#include "DBImage.h"
#include "DenseArchives.h"
#include "ExtractFiles.h"
#include "Globals.h"
#include "Paths.h"
#include "SharedImageStore.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace runtime {

namespace {

// The names matching "*.dat" in the folder, in byte order so that a later archive's keys win the same way
// on every machine. A folder of such a name is listed too: it then fails as an unreadable archive.
std::vector<std::string> sharedArchiveNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name.size() >= 4 && CDBImage::LowerName(name.substr(name.size() - 4)) == ".dat")
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void LoadSharedArchives(CSharedImageStore& store)
{
    const std::string folder = paths::resolvePath(Globals::AppFilePath("dat/common"));
    for (const std::string& name : sharedArchiveNames(folder)) {
        CExtractFiles extractor(folder + "/" + name);
        std::vector<FileInfo> list;
        if (!extractor.ReadFileList(list)) {
            CExtractFiles::s_pfnMessageBox("读取文件列表失败，请与技术支持联系！");
            return;
        }
        extractor.m_bShared = 1;
        extractor.m_pSharedImages = &store;
        if (!extractor.ExtractAll(list, "notused"))
            CExtractFiles::s_pfnMessageBox("Extra files error .");
    }
    if (!WantsDensePictures())
        return;
    const std::string denseFolder = DenseTwinPath("dat/common");
    std::vector<std::string> twins = sharedArchiveNames(denseFolder);
    if (twins.empty())
        Globals::WriteLog((denseFolder + " 中没有 2x 图片，显示 1x 图片").c_str());
    for (const std::string& name : twins)
        ReadDenseTwins(denseFolder + "/" + name, store);
}

void InstallArchiveReader()
{
    CSharedImageStore::s_pfnLoadCommonArchives = &LoadSharedArchives;
}

}  // namespace runtime
