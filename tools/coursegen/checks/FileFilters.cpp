/*
 * Checks each file dialog of a question's frames by turning the words of its type box into a set
 * of extensions and comparing the listed entries with that set. Patterns written in the words are
 * read first; words without any are looked up in a fixed table of named types. The result has
 * three cases that callers must keep apart: no value for an unknown type, an empty set that passes
 * only folders, and a set holding "*" that passes everything.
 */
#include "FileFilters.h"

#include "DBImage.h"
#include "DialogDefinitions.h"

#include <map>
#include <regex>

namespace coursegen {

namespace {

const std::set<std::string> kPresentationFiles {"pptx", "ppt", "pptm", "ppsx", "pps", "ppsm", "potx", "pot", "potm"};
const std::set<std::string> kPictureFiles {"emf", "wmf", "jpg", "jpeg", "jfif", "jpe", "png", "bmp", "dib", "rle", "gif",
                                           "emz", "wmz", "pcz", "tif", "tiff", "eps", "pct", "pict", "wpg"};
const std::set<std::string> kSoundFiles {"aif", "aifc", "aiff", "au", "snd", "mid", "midi", "rmi", "mp3", "m3u", "wav", "wma"};
const std::set<std::string> kMovieFiles {"asf", "asx", "wpl", "wm", "wmx", "wmd", "avi", "mpeg", "mpg", "mpe", "m1v",
                                         "mp2", "mpv2", "mp2v", "mpa", "wmv", "wvx"};
const std::set<std::string> kThemeFiles {"thmx"};

std::set<std::string> joined(std::initializer_list<const std::set<std::string>*> sets)
{
    std::set<std::string> all;
    for (const std::set<std::string>* one : sets)
        all.insert(one->begin(), one->end());
    return all;
}

// The types the dialogs name without listing their patterns, by the files the program gathers under each.
const std::map<std::string, std::set<std::string>>& namedFilters()
{
    // Built once, on the first call. A key must equal the type box's whole text, spaces included,
    // for the lookup to find it.
    static const std::map<std::string, std::set<std::string>> filters {
        {"所有 PowerPoint 演示文稿", kPresentationFiles},
        {"所有图片", kPictureFiles},
        {"声音文件", kSoundFiles},
        {"影片文件", kMovieFiles},
        {"所有媒体文件", joined({&kPictureFiles, &kSoundFiles, &kMovieFiles})},
        {"所有大纲", {"txt", "rtf", "doc", "docx", "docm", "htm", "html", "mht", "mhtml", "xml", "wpd", "wps"}},
        {"所有文件夹", {}},
        {"Office 主题和 PowerPoint 演示文稿", joined({&kPresentationFiles, &kThemeFiles})},
    };
    return filters;
}

// A listed entry's extension, lower case; none for a folder (a name without one).
std::optional<std::string> extensionOf(const std::string& entry)
{
    // The last dot counts, so "a.b.pptx" gives "pptx"; a name ending in its dot gives none and
    // passes as a folder does.
    const std::size_t dot = entry.rfind('.');
    if (dot == std::string::npos || dot + 1 == entry.size())
        return std::nullopt;
    return CDBImage::LowerName(entry.substr(dot + 1));
}

// Joins the words with single spaces, so "所有", "PowerPoint", "演示文稿" become the key the table
// holds.
std::string wordsOf(const SceneStatement& s)
{
    std::string words;
    for (const std::string& word : s.words)
        words += (words.empty() ? "" : " ") + word;
    return words;
}

}  // namespace

std::optional<std::set<std::string>> extensionsOfFilter(const std::string& filter)
{
    // The second alternative catches "*.*", which yields "*"; "(*.potx; *.pot)" yields "potx" and
    // "pot".
    static const std::regex pattern(R"(\*\.([A-Za-z0-9]+|\*))");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(filter.begin(), filter.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert(CDBImage::LowerName((*it)[1].str()));
    // Patterns win over the table: a named type that also lists patterns passes only those.
    if (!found.empty())
        return found;
    if (const auto named = namedFilters().find(filter); named != namedFilters().end())
        return named->second;
    return std::nullopt;
}

std::vector<std::string> checkFilesUnderTheirFilter(const QuestionSource& source)
{
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < source.frames.size(); ++k) {
        const SourceFrame& frame = source.frames[k];
        // The window test also guards the dereference in the loop below.
        if (frame.dialog.empty() || !frame.window)
            continue;
        const SceneStatement* filter = nullptr;
        std::vector<const SceneStatement*> lists;
        for (const SceneStatement& s : frame.scene) {
            // Statements are taken by their top left corner, so those of a pane beside the dialog
            // stay out.
            if (!frame.window->PtInRect(s.place().TopLeft()))
                continue;
            // If several visible type boxes match, the last one stated is used, while file lists
            // are all kept.
            if (s.kind == "field" && dialogs::definedName(s) == "文件类型" && !s.words.empty() && !s.flag("hidden"))
                filter = &s;
            else if (s.kind == "files")
                lists.push_back(&s);
        }
        if (!filter || lists.empty())
            continue;
        const std::string where = "frame " + std::to_string(k + 1) + ": ";
        const std::string words = wordsOf(*filter);
        const std::optional<std::set<std::string>> passed = extensionsOfFilter(words);
        // An unknown type gives one problem for the box, and its files are not judged.
        if (!passed) {
            problems.push_back(where + "the type box reads \"" + words + "\", a type whose files the build does not know");
            continue;
        }
        if (passed->contains("*"))
            continue;
        // Under "*.potx" an entry "a.pptx" is reported, while "a" has no extension and passes.
        for (const SceneStatement* list : lists)
            for (const std::string& entry : list->words)
                if (const std::optional<std::string> extension = extensionOf(entry); extension && !passed->contains(*extension))
                    problems.push_back(where + "the file list shows \"" + entry + "\", which the type box \"" + words +
                                       "\" leaves out: list only folders and files of that type");
    }
    return problems;
}

}  // namespace coursegen
