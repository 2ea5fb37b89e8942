#pragma once
// What every harness shares: a Qt application made once (Qt's readers want one), a scratch application
// folder that the readers' global paths point at, and files the readers open by path.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsupport {

// Makes the offscreen QGuiApplication once; call from LLVMFuzzerInitialize. Keeps the GBK converters loaded too.
void startQt(int* argc, char*** argv);

// Holds one converter of each direction open for the process, so that the conversion library does not load
// and unload its GBK module at every conversion (which costs milliseconds under the sanitizers).
void keepConvertersLoaded();

// An application folder (with its content folder and catalogue folder) under /dev/shm or the temporary
// folder, made once for the process; g_strAppPath points at it from then on.
const std::string& appFolder();

// Replaces the file's bytes.
void writeFile(const std::string& path, std::string_view bytes);

// A file that lives in memory only (memfd), reached through a path that fopen accepts; its bytes are
// replaced at each call of write().
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    void write(const std::uint8_t* data, std::size_t size);
    const std::string& path() const { return m_path; }

private:
    int m_fd { -1 };
    std::string m_path;
};

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return { reinterpret_cast<const char*>(data), size };
}

}  // namespace fuzzsupport

#define PELORIN_FUZZ_INITIALIZE_QT                                 \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)   \
    {                                                              \
        fuzzsupport::startQt(argc, argv);                          \
        return 0;                                                  \
    }
