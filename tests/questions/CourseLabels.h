#pragma once
// The sample course's label table (content/labels), loaded once for the tests that read it.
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
