// Builds the sample course (catalogue, template database, archives, pages, the plans of its video lessons)
// into an application folder; with --lesson FILE it films that one lesson from its plan instead (Lessons.h);
// with --questions N,N… it draws only those questions' archives again into a folder a whole build made.
#include "CourseStep.h"
#include "Lessons.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace coursegen {
std::vector<Step>& steps()
{
    static std::vector<Step> all;
    return all;
}
}  // namespace coursegen

int main(int argc, char** argv)
{
    coursegen::Options options;
    std::string lesson;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0)
            options.content = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            options.out = argv[i + 1];
        else if (std::strcmp(argv[i], "--lesson") == 0)
            lesson = argv[i + 1];
        else if (std::strcmp(argv[i], "--questions") == 0) {
            std::istringstream numbers(argv[i + 1]);
            for (std::string number; std::getline(numbers, number, ',');)
                options.questions.push_back(std::atoi(number.c_str()));
        }
    }
    if (options.content.empty() || options.out.empty()) {
        std::fprintf(stderr, "usage: coursegen --content DIR --out DIR [--lesson FILE | --questions N,N...]\n");
        return 2;
    }
    if (!lesson.empty()) {
        std::string error;
        if (!coursegen::filmLesson(options, lesson, error)) {
            std::fprintf(stderr, "coursegen: lesson %s: %s\n", lesson.c_str(), error.c_str());
            return 1;
        }
        return 0;
    }
    auto& all = coursegen::steps();
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& step : all) {
        if (!options.questions.empty() && step.name != "question archives")
            continue;
        std::string error;
        if (!step.run(options, error)) {
            std::fprintf(stderr, "coursegen: %s: %s\n", step.name.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
