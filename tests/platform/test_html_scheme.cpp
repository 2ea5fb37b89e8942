/*
 * Checks the helpers that a page view rests on, without starting a web engine: the rewriting of
 * legacy conditional comments, the lookup of a requested path in one folder or several, the
 * mapping of navigation targets to addresses, content types, and the mirror of element values.
 * Most tests walk a table of named cases and put the name or input in the failure message, so one
 * failing row doesn't hide the rest. The lookup tests share a fixture that builds real folders,
 * files and links on disk. The mirror test is one sequence instead, where each step relies on the
 * state the steps before it left.
 */
#include "HtmlMirror.h"
#include "HtmlScheme.h"
#include "Paths.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using testsupport::TempFolder;

struct TransformCase {
    const char* name;
    // Strings that own their bytes, since the GBK rows are joined at run time from several pieces.
    std::string page;
    std::string expected;
};

TEST(HtmlSchemeTransform, LegacyBlocksAreUnwrappedOrDropped)
{
    // GBK double-byte characters whose trail bytes are '[' (0x5B), ']' (0x5D) and '-' never look like markers.
    const std::string gbk = "\x81\x5B\x81\x5D\xB0\xA1\x81\x7E";
    // Only the two exact conditions are acted on: "gte IE 7" loses its markers and keeps its
    // content, "lte IE 6" goes with its content. In the nesting row the dropped block runs to the
    // first end marker, taking a, the inner opening marker and b with it; c and the second end
    // marker are left as ordinary text.
    const TransformCase cases[] = {
        { "newer-engine block shows", "a<!--[if gte IE 7]>B<![endif]-->c", "aBc" },
        { "older-engine block goes", "a<!--[if lte IE 6]>B<![endif]-->c", "ac" },
        { "the home page's pair keeps only the png block",
          "<td><!--[if lte IE 6]><img src=\"a.jpg\"><![endif]-->\r\n<!--[if gte IE 7]><img src=\"a.png\"><![endif]-->"
          "</td>",
          "<td>\r\n<img src=\"a.png\"></td>" },
        { "case and blanks of the marker do not matter", "<!--[IF  GTE ie\t7 ]>x<![ENDIF]-->", "x" },
        { "several blocks", "<!--[if gte IE 7]>1<![endif]--><!--[if lte IE 6]>2<![endif]--><!--[if gte IE 7]>3<![endif]-->",
          "13" },
        { "other conditions stay comments", "<!--[if IE]>x<![endif]--><!--[if lt IE 9]>y<![endif]-->",
          "<!--[if IE]>x<![endif]--><!--[if lt IE 9]>y<![endif]-->" },
        { "already revealed block stays", "<!--[if gte IE 7]><!-->x<!--<![endif]-->",
          "<!--[if gte IE 7]><!-->x<!--<![endif]-->" },
        { "unterminated block stays", "a<!--[if gte IE 7]>b", "a<!--[if gte IE 7]>b" },
        { "the first end closes: blocks do not nest",
          "<!--[if lte IE 6]>a<!--[if gte IE 7]>b<![endif]-->c<![endif]-->", "c<![endif]-->" },
        { "plain comments untouched", "<!-- [if gte IE 7]> --><p>", "<!-- [if gte IE 7]> --><p>" },
        { "GBK text inside and around blocks is byte-exact",
          gbk + "<!--[if gte IE 7]>" + gbk + "<![endif]-->" + gbk + "<!--[if lte IE 6]>" + gbk + "<![endif]-->" + gbk,
          gbk + gbk + gbk + gbk },
        { "no blocks", gbk, gbk },
    };
    for (const TransformCase& c : cases)
        EXPECT_EQ(html::transformLegacyPage(c.page), c.expected) << c.name;
}

// Two separate folders, made afresh for each test: app is the one served, outside holds a file
// that no request may reach.
class HtmlSchemeFiles : public ::testing::Test {
protected:
    TempFolder outside;
    TempFolder app;
    void SetUp() override
    {
        app.write("pf_blue/Help_1.htm", "help");
        app.write("pf_blue/css/Css.css", "css");
        outside.write("secret.htm", "secret");
        // The request for this link has no ".." in it, so a check of the path's text alone would
        // let it through; refusing it takes a look at where the link leads.
        std::filesystem::create_symlink(outside.path("secret.htm"), app.path("pf_blue/link.htm"));
        // Here the way out is a folder in the middle of the path, and the last component is an
        // ordinary file.
        std::filesystem::create_symlink(outside.path(), app.path("pf_blue/away"));
    }
};

TEST_F(HtmlSchemeFiles, ResolvesInsideTheFolderOnly)
{
    struct Case {
        const char* name;
        const char* path;
        const char* expected;  // relative to the app folder; nullptr when refused
    };
    // An expected path has the spelling on disk, not the one asked for: "PF_BLUE/help_1.HTM" must
    // give "pf_blue/Help_1.htm". A leading slash means the served folder, so "/etc/passwd" is
    // looked for below it and found missing.
    const Case cases[] = {
        { "exact name", "pf_blue/Help_1.htm", "pf_blue/Help_1.htm" },
        { "other case", "PF_BLUE/help_1.HTM", "pf_blue/Help_1.htm" },
        { "leading slash and backslashes", "/pf_blue\\css\\css.css", "pf_blue/css/Css.css" },
        { "dot components", "./pf_blue/./Help_1.htm", "pf_blue/Help_1.htm" },
        { "climbing out", "../secret.htm", nullptr },
        { "climbing back in is still refused", "pf_blue/../pf_blue/Help_1.htm", nullptr },
        { "climbing with backslashes", "pf_blue\\..\\..\\secret.htm", nullptr },
        { "absolute path stays inside", "/etc/passwd", nullptr },
        { "link to a file outside", "pf_blue/link.htm", nullptr },
        { "link to a folder outside", "pf_blue/away/secret.htm", nullptr },
        { "a folder is no file", "pf_blue", nullptr },
        { "missing", "pf_blue/help_2.htm", nullptr },
    };
    // The result is compared as a whole string, so the root needs its links resolved too, in case
    // the temporary folder is itself reached through one.
    std::string root = std::filesystem::canonical(app.path()).string();
    for (const Case& c : cases) {
        std::optional<std::string> file = html::resolveInsideFolder(app.path(), c.path);
        if (c.expected)
            EXPECT_EQ(file.value_or("(refused)"), root + "/" + c.expected) << c.name;
        else
            EXPECT_FALSE(file) << c.name << ": " << file.value_or("");
    }
}

TEST(HtmlSchemeNavigation, TargetsMapToSchemeOrPassThrough)
{
    struct Case {
        const char* target;
        const char* expected;
    };
    // Dots are resolved before the folder is compared, and the comparison is by whole components:
    // "/opt/app/../etc/x.htm" becomes "/opt/etc/x.htm", which is outside, and "/opt/application"
    // doesn't count as inside "/opt/app". Escapes already in a file address are kept, not encoded
    // a second time.
    const Case cases[] = {
        { "/opt/app\\pf_blue\\help_1.htm", "app:/pf_blue/help_1.htm" },
        { "file:///opt/app\\pf_blue\\.left.htm", "app:/pf_blue/.left.htm" },
        { "file:///opt/app/pf_blue/%E5%B8%AE.htm", "app:/pf_blue/%E5%B8%AE.htm" },
        { "/opt/app/pf_blue/../plan.htm", "app:/plan.htm" },
        { "about:blank", "about:blank" },
        { "http://127.0.0.1:8989/ad/1.htm", "http://127.0.0.1:8989/ad/1.htm" },
        { "/opt/application/x.htm", "file:///opt/application/x.htm" },
        { "/opt/app/../etc/x.htm", "file:///opt/etc/x.htm" },
        // A page written in the user's folder has the address of its place in the application folder.
        { "file:///home/u/data\\pf_blue\\.home.htm", "app:/pf_blue/.home.htm" },
        { "/home/u/database/x.htm", "file:///home/u/database/x.htm" },
    };
    // One folder is given with a closing slash and one without; both forms must match.
    for (const Case& c : cases)
        EXPECT_EQ(html::navigationUrl(c.target, { "/opt/app/", "/home/u/data" }).toString(QUrl::FullyEncoded).toStdString(),
                  c.expected)
            << c.target;
}

// An installed copy's written pages stand in the user's folder beside the shipped pictures and styles: one
// address finds either, the written file first.
TEST_F(HtmlSchemeFiles, ServedFoldersAreLookedInInTurn)
{
    TempFolder written("pelorin-written");
    written.write("pf_blue/.home.htm", "written");
    // The shipped file is Help_1.htm, so a request for help_1.htm fits both folders and only their
    // order decides which is served.
    written.write("pf_blue/help_1.htm", "written help");
    const std::vector<std::string> folders { written.path(), app.path() };
    // Gives back the content instead of the path, which tells the folders apart; "(refused)"
    // stands when no folder yields a file.
    auto served = [&](const char* path) {
        std::optional<std::string> file = html::resolveInsideFolders(folders, path);
        std::string bytes = "(refused)";
        if (file)
            paths::readWholeFile(*file, bytes);
        return bytes;
    };
    EXPECT_EQ(served("pf_blue/.home.htm"), "written");
    EXPECT_EQ(served("pf_blue/help_1.htm"), "written help");
    // Absent from the written folder, so the search must go on to the second, where case is
    // ignored as well.
    EXPECT_EQ(served("pf_blue/css/css.css"), "css");
    EXPECT_EQ(served("pf_blue/link.htm"), "(refused)");
    EXPECT_EQ(served("pf_blue/../../secret.htm"), "(refused)");
}

TEST(HtmlSchemeNavigation, ContentTypesDeclareGbkText)
{
    struct Case {
        const char* file;
        const char* type;
    };
    // The suffix counts in either case, and the leading dot of ".home.htm" doesn't hide its real
    // extension. A name without an extension falls back to plain bytes.
    const Case cases[] = {
        { ".home.htm", "text/html; charset=GBK" },  { "A.HTML", "text/html; charset=GBK" },
        { "css.css", "text/css; charset=GBK" },     { "x.js", "text/javascript; charset=GBK" },
        { "btn_exer_out.png", "image/png" },        { "bg.jpg", "image/jpeg" },
        { "a.gif", "image/gif" },                   { "no-extension", "application/octet-stream" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(html::mimeTypeFor(c.file), c.type) << c.file;
}

TEST(HtmlMirror, PageReportsOlderThanTheProgramsWriteAreIgnored)
{
    HtmlMirror mirror;
    mirror.bind("seat", HtmlBinding::Value);
    EXPECT_FALSE(mirror.text("seat", HtmlBinding::Value)) << "unknown until either side sets it";

    // The second argument tells which of the program's writes the page had seen when it reported;
    // with nothing written yet, 0 is recent enough.
    mirror.acceptFromPage({ { "seat", HtmlBinding::Value, "7" } }, 0);
    EXPECT_EQ(mirror.text("seat", HtmlBinding::Value), "7");

    // The number returned marks this write. A report carrying written - 1 is dropped and "12"
    // stays, while one carrying written itself is newer and brings "13".
    int written = mirror.write("seat", HtmlBinding::Value, "12");
    mirror.acceptFromPage({ { "seat", HtmlBinding::Value, "7" } }, written - 1);
    EXPECT_EQ(mirror.text("seat", HtmlBinding::Value), "12") << "report made before the page saw the write";

    mirror.acceptFromPage({ { "seat", HtmlBinding::Value, "13" } }, written);
    EXPECT_EQ(mirror.text("seat", HtmlBinding::Value), "13");

    // The number is current here, so a missing binding is the only ground for dropping these two.
    mirror.acceptFromPage({ { "other", HtmlBinding::Value, "x" }, { "seat", HtmlBinding::Checked, "1" } }, written);
    EXPECT_FALSE(mirror.text("other", HtmlBinding::Value)) << "values never bound are not kept";
    EXPECT_FALSE(mirror.text("seat", HtmlBinding::Checked)) << "a kind is a binding of its own";
}

}  // namespace
