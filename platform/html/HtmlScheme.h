#pragma once
// Pages of the application folder reach the web engine through our own URL scheme, so that the files stay
// byte-exact as the program writes them (GBK, legacy conditional comments) while the engine sees what it
// can show.
//
// Call order at start-up (the program's main and the test support alike):
//   1. prepareHtmlEngine()   -- registers the scheme, chooses software drawing; BEFORE the QApplication
//                               exists, because the engine fixes its scheme list and drawing when it starts;
//   2. construct the QApplication;
//   3. create HtmlView widgets (the engine profile and the scheme handler are made on first use).
// The folders the scheme serves are asked for at each request (setPageFoldersSource), so a test may change
// them between pages.
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QWebEnginePage;
class QWebEngineProfile;

namespace html {

inline constexpr const char* kSchemeName = "app";
// The script function that has the renderer collect its garbage at once. It exists when the environment's
// engine flags give no script engine flags of their own.
inline constexpr const char* kCollectGarbageFunction = "__pelorinCollectGarbage";

// Registers the scheme with the engine. Must run before the QApplication is constructed; a second call does
// nothing.
void registerHtmlScheme();

// Everything the engine needs before the QApplication exists: the scheme, the engine's flags (one renderer
// for our pages, the garbage collection function), drawing in software rather than through OpenGL unless the
// environment chooses, and the sandbox switched off when running as root (the engine's sandbox refuses to
// start as root).
void prepareHtmlEngine();

// Where the scheme's files come from: a path is looked for in each folder in turn, so pages a program writes
// in a folder of its own may stand beside the pictures and styles of the folder it was installed in, and
// one address names either. By default the executable's folder. The source is asked at every request, so it
// may follow a global that changes. The one-folder form serves that folder alone.
void setPageFoldersSource(std::function<std::vector<std::string>()> source);
void setApplicationFolderSource(std::function<std::string()> source);
std::vector<std::string> pageFolders();

// The file of `relativePath` in the first of `folders` that has it (see resolveInsideFolder).
std::optional<std::string> resolveInsideFolders(const std::vector<std::string>& folders,
                                                std::string_view relativePath);

// The one profile every view uses: in memory only, with the scheme handler installed and GBK as the
// default encoding of pages that declare none. Needs the QApplication.
QWebEngineProfile* engineProfile();

// A page as the engine gets it: blocks "<!--[if gte IE 7]> ... <![endif]-->" lose their markers and show,
// blocks "<!--[if lte IE 6]> ... <![endif]-->" are dropped; every other byte stays as it is.
std::string transformLegacyPage(std::string_view page);

// The file of `relativePath` inside `folder`: each component matched without regard to case when the exact
// name is missing. Nothing when the path climbs ("..") or leads outside the folder (links included), or no
// regular file is there.
std::optional<std::string> resolveInsideFolder(const std::string& folder, std::string_view relativePath);

// The content type the scheme declares for a file name: pages, style sheets and scripts as GBK text.
std::string mimeTypeFor(std::string_view fileName);

// What the engine is navigated to for a target written the program's way: a plain path or a "file://" URL
// (either separator) inside one of the served folders becomes a scheme URL; other URLs ("about:blank",
// "http://...") go as they are; a file outside them goes as a file URL.
QUrl navigationUrl(std::string_view target, const std::vector<std::string>& folders);

// A page of our own (served by the scheme): only these get the bridge.
bool isOwnPage(const QUrl& url);

// A page for web servers' pages only (adverts), in a profile of its own that keeps nothing: it loads http and
// https (and the blank and inline first pages), never a local file or the program's own scheme; it opens no
// windows and downloads nothing. Owned by `parent`.
QWebEnginePage* makeRemoteOnlyPage(QObject* parent);
// Whether such a page goes to `url`.
bool remotePageMayLoad(const QUrl& url);

}  // namespace html
