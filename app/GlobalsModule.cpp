#include "Globals.h"

#include <QImageReader>
#include <QFile>
#include <cstring>

namespace {

struct ModuleRow {
    int id;
    const char* name;
    const char* key;
};

// This build serves one module; the key is the folder of this module on the update server.
constexpr ModuleRow kModules[] = {
    {32, "PowerPoint 2007", "ppt2007"},
};

const ModuleRow* currentModule()
{
    for (const ModuleRow& row : kModules)
        if (row.id == g_nModuleID)
            return &row;
    return nullptr;
}

// Each function answers in a buffer of its own that the next call overwrites; a module without a row
// leaves the buffer as it was.
const char* answerIn(char (&buffer)[256], const char* value)
{
    if (value) {
        std::strncpy(buffer, value, sizeof buffer - 1);
        buffer[sizeof buffer - 1] = '\0';
    }
    return buffer;
}

constexpr int kPictureAllocationLimitMb = 256;

}  // namespace

const char* Globals::GetModuleName()
{
    static char buffer[256] = {};
    const ModuleRow* row = currentModule();
    return answerIn(buffer, row ? row->name : nullptr);
}

const char* Globals::GetModuleKey()
{
    static char buffer[256] = {};
    const ModuleRow* row = currentModule();
    return answerIn(buffer, row ? row->key : nullptr);
}

QImage Globals::LoadPictureFile(const char* path)
{
    if (!path)
        return {};
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}
