// The archive reader on an in-memory file: the top directory, then every member in both modes (a question's
// images and scripts, and the shared store's encoded images). A damaged archive must come back as FALSE.
#include "FuzzSupport.h"

#include "ExtractFiles.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"

#include <vector>

PELORIN_FUZZ_INITIALIZE_QT

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzzsupport::MemoryFile file;
    fuzzsupport::appFolder();
    CExtractFiles::s_pfnMessageBox = [](const std::string&) {};
    file.write(data, size);

    for (int shared = 0; shared <= 1; ++shared) {
        CQuestionImageStore questionImages;
        CSharedImageStore sharedImages;
        CExtractFiles extractor(file.path());
        extractor.m_bShared = shared;
        extractor.m_pQuestionImages = &questionImages;
        extractor.m_pSharedImages = &sharedImages;
        std::vector<FileInfo> list;
        if (extractor.ReadFileList(list))
            extractor.ExtractAll(list, "notused");
    }
    return 0;
}
