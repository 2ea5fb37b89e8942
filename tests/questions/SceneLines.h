#pragma once
// A scene from source lines, as a frame applies its statements, for tests of what the course build draws.
#include "Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline coursegen::Scene sceneOf(const std::vector<std::string>& lines)
{
    std::vector<coursegen::SceneStatement> statements;
    for (const std::string& line : lines) {
        std::string error;
        EXPECT_TRUE(coursegen::parseSceneStatement(line, statements.emplace_back(), error)) << line << error;
    }
    coursegen::Scene scene;
    coursegen::applyStatements(scene, statements, false);
    return scene;
}
