#pragma once
// The sample course's label table (content/labels) and its dialogs' definitions (content/dialogs), loaded
// once for the tests that read them.
#include "DialogsOfFrames.h"
#include "Labels.h"

#include <gtest/gtest.h>

#include <filesystem>

inline const coursegen::LabelTable& courseLabels()
{
    static const coursegen::LabelTable table = [] {
        coursegen::LabelTable labels;
        std::string error;
        EXPECT_TRUE(labels.load(std::filesystem::path(PELORIN_SOURCE_DIR) / "content" / "labels", error)) << error;
        return labels;
    }();
    return table;
}

inline const coursegen::DialogBook& courseDialogs()
{
    static const coursegen::DialogBook book = [] {
        coursegen::DialogBook dialogs;
        std::string error;
        EXPECT_TRUE(dialogs.load(std::filesystem::path(PELORIN_SOURCE_DIR) / "content" / "dialogs", error)) << error;
        return dialogs;
    }();
    return book;
}
