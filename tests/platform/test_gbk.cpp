/*
 * Checks the conversion between UTF-8 and GBK in both directions, including its success flag.
 * Clean text must survive a round trip; bad input must still convert, with a substitute for each
 * damaged spot and the flag cleared.
 */
#include "Gbk.h"

#include <gtest/gtest.h>

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Gbk, ChineseTextRoundTrips)
{
    for (std::string text : {"打开题库oprecord.mdb失败", "宋体", "全角，标点！", "plain ascii", ""}) {
        bool ok = false;
        std::string encoded = gbk::fromUtf8(text, &ok);
        EXPECT_TRUE(ok) << text;
        bool backOk = false;
        EXPECT_EQ(gbk::toUtf8(encoded, &backOk), text);
        EXPECT_TRUE(backOk) << text;
    }
    // Fixed bytes pin the encoding itself; a round trip would also pass with two matching wrong
    // tables.
    EXPECT_EQ(gbk::fromUtf8("宋体"), "\xCB\xCE\xCC\xE5");
}

TEST(Gbk, BadBytesAreReplacedAndTheRestKept)
{
    struct Case {
        const char* name;
        std::string gbk;
        std::string utf8;
    };
    // "B" is a separate literal because the hex escape before it would otherwise swallow it as a
    // digit.
    const Case cases[] = {
        {"byte that is never GBK", "A\xFF\xCB\xCE" "B", "A" + kReplacement + "宋B"},
        {"lead byte with an invalid trail", "\x81 X", kReplacement + " X"},
        {"double-byte character cut off at the end", "\xCB\xCE\xCB", "宋" + kReplacement},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(gbk::toUtf8(c.gbk, &ok), c.utf8) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(Gbk, CharacterGbkLacksBecomesOneQuestionMark)
{
    struct Case {
        const char* name;
        std::string utf8;
        std::string gbk;
    };
    // One question mark stands for a whole character: the emoji has four bytes, the cut-off
    // sequence two.
    const Case cases[] = {
        {"emoji", "a\xF0\x9F\x98\x80" "b", "a?b"},
        {"emoji beside Chinese", "宋\xF0\x9F\x98\x80体", "\xCB\xCE?\xCC\xE5"},
        {"broken UTF-8 keeps the next character", "a\xE5" "b", "a?b"},
        {"UTF-8 cut off at the end", "a\xE5\xAE", "a?"},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(gbk::fromUtf8(c.utf8, &ok), c.gbk) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

}  // namespace
