#include "HtmlScheme.h"

#include "HtmlSchemeHandler.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace html {

namespace {

std::function<std::vector<std::string>()>& foldersSource()
{
    static std::function<std::vector<std::string>()> source;
    return source;
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// The markers are pure ASCII and every GBK lead byte is above 0x80, so a byte search can only find a marker
// where the page really has one, never inside a double-byte character.
size_t findIgnoringCase(std::string_view text, std::string_view needle, size_t from)
{
    auto it = std::search(text.begin() + std::min(from, text.size()), text.end(), needle.begin(), needle.end(),
                          [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
    return it == text.end() ? std::string_view::npos : size_t(it - text.begin());
}

enum class LegacyBlock { NewerEngines, OlderEngines, Other };

LegacyBlock classify(std::string_view condition)
{
    std::string words;
    for (char c : condition) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
        } else {
            words += lowerAscii(c);
        }
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    if (words == "gte ie 7")
        return LegacyBlock::NewerEngines;
    if (words == "lte ie 6")
        return LegacyBlock::OlderEngines;
    return LegacyBlock::Other;
}

struct ConditionalBlock {
    LegacyBlock kind { LegacyBlock::Other };
    size_t contentBegin { 0 };
    size_t contentEnd { 0 };
    size_t end { 0 };
};

constexpr std::string_view kOpen = "<!--[if";
constexpr std::string_view kClose = "<![endif]-->";

// A block opened at `open`; Other when it is not one of the two forms or never ends, so that it stays as
// written (a comment to the engine, as before).
ConditionalBlock parseBlock(std::string_view page, size_t open)
{
    ConditionalBlock block;
    size_t conditionBegin = open + kOpen.size();
    size_t conditionEnd = page.find("]>", conditionBegin);
    if (conditionEnd == std::string_view::npos)
        return block;
    block.contentBegin = conditionEnd + 2;
    // "<!--[if ...]><!-->" already shows its content to engines that ignore the condition.
    if (page.substr(block.contentBegin, 5) == "<!-->")
        return block;
    block.contentEnd = findIgnoringCase(page, kClose, block.contentBegin);
    if (block.contentEnd == std::string_view::npos)
        return block;
    block.end = block.contentEnd + kClose.size();
    block.kind = classify(page.substr(conditionBegin, conditionEnd - conditionBegin));
    return block;
}

bool isInside(const fs::path& file, const fs::path& folder)
{
    auto [folderEnd, fileIt] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return folderEnd == folder.end() && fileIt != file.end();
}

std::string toSlashes(std::string_view text)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && findIgnoringCase(text.substr(0, prefix.size()), prefix, 0) == 0;
}

// Every page of ours is of one site in one profile: one renderer process serves them all, where the engine
// would otherwise start one per page. The limit holds within a profile only, so the advert pages' profile
// keeps a process of its own. No page of the program ever goes back in its history, so the engine keeps no
// earlier documents alive for that. The script engine offers the program a way to have the renderer collect
// the documents pages have left behind (see HtmlView), and keeps its heap lean: our pages' scripts are small
// and short, and a young generation grown for a busy site stays grown: over a day of pages shown, let go
// and loaded again, that was half the renderer's growth. Flags given in the environment stand; a feature
// list given there is extended.
void setEngineFlags()
{
    // The engine hands the script engine its flags separated by commas.
    constexpr const char* kLeanScriptHeap = ",--max-semi-space-size=1,--optimize-for-size";
    constexpr const char* kFlags = "QTWEBENGINE_CHROMIUM_FLAGS";
    QList<QByteArray> flags = qgetenv(kFlags).split(' ');
    flags.removeAll(QByteArray());
    auto named = [&flags](const QByteArray& name) {
        return std::find_if(flags.begin(), flags.end(), [&](const QByteArray& flag) { return flag.startsWith(name); });
    };
    if (named("--renderer-process-limit") == flags.end())
        flags.append("--renderer-process-limit=1");
    if (named("--js-flags") == flags.end())
        flags.append(QByteArray("--js-flags=--expose-gc-as=") + kCollectGarbageFunction + kLeanScriptHeap);
    const auto disabled = named("--disable-features=");
    if (disabled == flags.end())
        flags.append("--disable-features=BackForwardCache");
    else if (!disabled->contains("BackForwardCache"))
        disabled->append(",BackForwardCache");
    qputenv(kFlags, flags.join(' '));
}

// Pages are drawn by the processor, not through OpenGL. Ours are text and still pictures that gain nothing
// from a graphics processor, and where there is none to drive (a virtual screen, a machine without its
// graphics driver) OpenGL is itself emulated on the processor by a driver that brings a compiler with it:
// about 85 MB of every run, before any page is shown. Without an OpenGL platform the engine composes its
// pages in software too. A drawing choice given in the environment stands.
void chooseSoftwareDrawing()
{
    constexpr const char* kQuickBackend = "QT_QUICK_BACKEND";
    if (qEnvironmentVariableIsSet(kQuickBackend) || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return;
    qputenv(kQuickBackend, "software");
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

}  // namespace

void registerHtmlScheme()
{
    if (QWebEngineUrlScheme::schemeByName(kSchemeName).name() == kSchemeName)
        return;
    QWebEngineUrlScheme scheme(kSchemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Pages reach their pictures, styles and scripts through this scheme alone and none reads a file://
    // address, so the scheme is not local content: the engine refuses its pages any local file.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void prepareHtmlEngine()
{
    registerHtmlScheme();
    setEngineFlags();
    chooseSoftwareDrawing();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void setPageFoldersSource(std::function<std::vector<std::string>()> source)
{
    foldersSource() = std::move(source);
}

void setApplicationFolderSource(std::function<std::string()> source)
{
    if (!source) {
        foldersSource() = nullptr;
        return;
    }
    foldersSource() = [source = std::move(source)] { return std::vector<std::string> { source() }; };
}

std::vector<std::string> pageFolders()
{
    return foldersSource() ? foldersSource()() : std::vector<std::string> { paths::executableFolder() };
}

std::optional<std::string> resolveInsideFolders(const std::vector<std::string>& folders,
                                                std::string_view relativePath)
{
    for (const std::string& folder : folders)
        if (std::optional<std::string> file = resolveInsideFolder(folder, relativePath))
            return file;
    return std::nullopt;
}

QWebEngineProfile* engineProfile()
{
    // Parented to the application so that it goes before the engine shuts down; views must be gone by then.
    static QWebEngineProfile* profile = [] {
        auto* created = new QWebEngineProfile(QCoreApplication::instance());
        created->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        created->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        created->settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
        created->installUrlSchemeHandler(kSchemeName, new HtmlSchemeHandler(created));
        return created;
    }();
    return profile;
}

std::string transformLegacyPage(std::string_view page)
{
    std::string result;
    result.reserve(page.size());
    size_t copied = 0;
    size_t search = 0;
    while (true) {
        size_t open = findIgnoringCase(page, kOpen, search);
        if (open == std::string_view::npos)
            break;
        ConditionalBlock block = parseBlock(page, open);
        if (block.kind == LegacyBlock::Other) {
            search = open + kOpen.size();
            continue;
        }
        result.append(page.substr(copied, open - copied));
        if (block.kind == LegacyBlock::NewerEngines)
            result.append(page.substr(block.contentBegin, block.contentEnd - block.contentBegin));
        copied = search = block.end;
    }
    result.append(page.substr(copied));
    return result;
}

std::optional<std::string> resolveInsideFolder(const std::string& folder, std::string_view relativePath)
{
    if (folder.empty() || relativePath.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string joined = folder;
    std::string relative = toSlashes(relativePath);
    size_t begin = 0;
    while (begin <= relative.size()) {
        size_t end = std::min(relative.find('/', begin), relative.size());
        std::string_view part = std::string_view(relative).substr(begin, end - begin);
        if (part == "..")
            return std::nullopt;
        if (!part.empty() && part != ".")
            joined.append("/").append(part);
        begin = end + 1;
    }
    std::error_code ec;
    fs::path root = fs::canonical(folder, ec);
    if (ec)
        return std::nullopt;
    fs::path file = fs::canonical(paths::resolvePath(joined), ec);
    if (ec || !isInside(file, root) || !fs::is_regular_file(file, ec))
        return std::nullopt;
    return file.string();
}

std::string mimeTypeFor(std::string_view fileName)
{
    struct TextType {
        std::string_view extension;
        std::string_view type;
    };
    static constexpr TextType kTextTypes[] = {
        { ".htm", "text/html; charset=GBK" }, { ".html", "text/html; charset=GBK" },
        { ".css", "text/css; charset=GBK" },  { ".js", "text/javascript; charset=GBK" },
        { ".txt", "text/plain; charset=GBK" },
    };
    size_t dot = fileName.rfind('.');
    std::string_view extension = dot == std::string_view::npos ? std::string_view() : fileName.substr(dot);
    for (const TextType& text : kTextTypes)
        if (extension.size() == text.extension.size() && startsWithIgnoringCase(extension, text.extension))
            return std::string(text.type);
    static const QMimeDatabase database;
    QMimeType type = database.mimeTypeForFile(QString::fromStdString(std::string(fileName)),
                                              QMimeDatabase::MatchExtension);
    return type.isValid() ? type.name().toStdString() : "application/octet-stream";
}

QUrl navigationUrl(std::string_view target, const std::vector<std::string>& folders)
{
    std::string path;
    if (startsWithIgnoringCase(target, "file://"))
        path = QUrl::fromPercentEncoding(QByteArray(target.data() + 7, qsizetype(target.size() - 7))).toStdString();
    else if (!target.empty() && (target.front() == '/' || target.front() == '\\'))
        path = std::string(target);
    else
        return QUrl(QString::fromStdString(std::string(target)));

    path = toSlashes(path);
    fs::path normalised = fs::path(path).lexically_normal();
    for (const std::string& folder : folders) {
        std::string root = toSlashes(folder);
        while (root.size() > 1 && root.back() == '/')
            root.pop_back();
        if (root.empty() || !isInside(normalised, fs::path(root).lexically_normal()))
            continue;
        std::string relative = normalised.lexically_relative(fs::path(root).lexically_normal()).generic_string();
        QUrl url;
        url.setScheme(kSchemeName);
        url.setPath(QString::fromStdString("/" + relative));
        return url;
    }
    return QUrl::fromLocalFile(QString::fromStdString(normalised.string()));
}

bool isOwnPage(const QUrl& url)
{
    return url.scheme() == QLatin1String(kSchemeName);
}

}  // namespace html
