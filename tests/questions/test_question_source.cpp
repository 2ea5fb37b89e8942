// The question source's symbolic actions expand into the demonstration script's commands at the frame's
// own points; bad actions are refused with a message instead of a script that would do something else.
#include "QuestionSource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

coursegen::QuestionSource twoFrames()
{
    const std::string text = "frame a\nspot 100,100,200,140 x\nmethod m\nframe b\n";
    coursegen::QuestionSource source;
    std::string error;
    EXPECT_TRUE(coursegen::parseQuestionSource(text, 3434, source, error)) << error;
    return source;
}

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(QuestionSource, AQuickRunOfClicksIsOneMoveAndThatManyClicksCloseTogether)
{
    const coursegen::QuestionSource source = twoFrames();
    std::string script, error;
    ASSERT_TRUE(coursegen::expandAction(source, 1, "clicks 3 spot 0", script, error)) << error;
    EXPECT_EQ(count(script, "MoveTo"), 1);
    EXPECT_EQ(count(script, "LeftClick 0"), 3);
    // Between the first click and the last only short pauses: well inside a one-second multi-click window.
    const auto first = script.find("LeftClick"), last = script.rfind("LeftClick");
    int between = 0;
    for (auto at = script.find("Delay ", first); at != std::string::npos && at < last; at = script.find("Delay ", at + 1))
        between += std::stoi(script.substr(at + 6));
    EXPECT_LT(between, 500);
}

TEST(QuestionSource, BadActionsAreRefused)
{
    const coursegen::QuestionSource source = twoFrames();
    for (const char* action : {"clicks 0 spot 0", "clicks 10 150,120", "clicks three 150,120", "clicks 3 spot 1",
                               "drag 1,2", "key Ctrl+Nothing", "jump 3"}) {
        std::string script, error;
        EXPECT_FALSE(coursegen::expandAction(source, 1, action, script, error)) << action;
        EXPECT_FALSE(error.empty()) << action;
    }
}

}  // namespace

namespace {

TEST(QuestionSource, WhatAFrameScreenshotShowsIsStatedInWordsAndPlaces)
{
    const struct {
        const char* statements;
        bool accepted;
    } cases[] = {
        {"screen desktop\n", true},
        {"screen show\n", true},
        {"screen window 240,150,790,460 字体\ntext 283,212 中文字体：\n", true},
        {"screen window 790,150,240,460 字体\n", false},
        {"screen window 字体\n", false},
        {"screen dialog\n", false},
        {"text 283,212\n", false},
        {"text 中文字体\n", false},
        {"requirement 一\nrequirement 二\n", false},
    };
    for (const auto& c : cases) {
        coursegen::QuestionSource source;
        std::string error;
        const std::string text = std::string("frame a\n") + c.statements + "frame b\n";
        EXPECT_EQ(coursegen::parseQuestionSource(text, 3434, source, error), c.accepted) << c.statements << error;
    }
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen window 240,150,790,460 字体\ntext 283,212 中文字体：\nframe b\n",
                                               3434, source, error));
    EXPECT_EQ(source.frames[0].screen, "window");
    EXPECT_EQ(source.frames[0].window->left, 240);
    EXPECT_EQ(source.frames[0].windowTitle, "字体");
    ASSERT_EQ(source.frames[0].texts.size(), 1u);
    EXPECT_EQ(source.frames[0].texts[0].at, CPoint(283, 212));
}

}  // namespace
