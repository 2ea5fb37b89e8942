#include "FuzzSupport.h"

#include "Globals.h"
#include "MessageBox.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iconv.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>

namespace fuzzsupport {

void keepConvertersLoaded()
{
    static const bool opened = [] {
        iconv_open("UTF-8", "GBK");  // never closed: they live as long as the process
        iconv_open("GBK", "UTF-8");
        return true;
    }();
    (void)opened;
}

void startQt(int* argc, char*** argv)
{
    keepConvertersLoaded();
    // The decoders' complaints about damaged pictures would fill the log and slow every run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Message boxes answer at once: a reader's complaint is an answer, not a hang.
    setMessageBoxResponder([](const MessageBoxRequest&) { return IDOK; });
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);  // lives as long as the process
    (void)app;
}

const std::string& appFolder()
{
    static const std::string folder = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        std::string pattern = (base / "pelorin-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        std::filesystem::create_directories(std::filesystem::path(pattern) / "pf_blue");
        std::filesystem::create_directories(std::filesystem::path(pattern) / "dat" / "tmdb");
        g_strAppPath = pattern;
        // The folder goes with the process.
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(g_strAppPath, ec);
        });
        return pattern;
    }();
    return folder;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

MemoryFile::MemoryFile() : m_fd(::memfd_create("pelorin-fuzz", 0))
{
    if (m_fd < 0)
        throw std::runtime_error("memfd_create failed");
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
}

MemoryFile::~MemoryFile()
{
    ::close(m_fd);
}

void MemoryFile::write(const std::uint8_t* data, std::size_t size)
{
    if (::ftruncate(m_fd, 0) != 0 || ::pwrite(m_fd, data, size, 0) != ssize_t(size))
        throw std::runtime_error("cannot fill the memory file");
}

}  // namespace fuzzsupport
