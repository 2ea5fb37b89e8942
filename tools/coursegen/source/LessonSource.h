#pragma once
// A video lesson as its teacher plans it (content/lessons/<lesson>.txt, UTF-8, the lesson's film's name
// without ".mp4"), one statement a line, '#' starting a comment:
//
//     lesson 第4章第3讲 超链接与动作按钮     the title, as the catalogue's lesson line gives it
//     topic 超链接                         each thing the title names, in its order (the title's name
//     topic 动作按钮 = 动作按钮|动作设置    parted at "与", "和" and "、"); after "=", the words a question
//                                         names it by in its requirement or the hint lines its
//                                         demonstration follows (the topic itself when none are given)
//     about 超链接让放映时……               the opening card, a paragraph a line: what the feature does
//                                         and when it is used
//     where 3324 1 超链接                  where it lives: question 3324's screen as its demonstration's
//     say 选中文字后，在……                  pointer rests before its first press, what it rests on circled
//                                         (on a ribbon, its group framed and named) and, when a name
//                                         follows, named so in its tip; each "say" line after it a
//                                         sentence of the card's caption
//     way 3324 用对话框链接到一个文件        a way the program offers, shown once by that question's
//     why 对话框里可以一次选好……             demonstration: its name, then why and when it is taken
//     step 2 在"查找范围"中选择……           (any number) the caption of the demonstration's step 2 in the
//                                         teacher's words, in place of the step's hint line
//     remember 超链接：选中对象……           the summary card, a point to keep a line; the course build
//                                         adds the numbers of the knowledge point's questions to practise
//
// The course build refuses a plan that shows a question of another knowledge point, a title part that no
// shown question names, and a shown question that names no part of the title (lessonProblems); and, once it
// has played them, a way whose first press on a named thing no "where" rests on (LessonPlan::unlocatedWays).
#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace coursegen {

struct LessonTopic {
    std::string name;
    std::vector<std::string> words;  // what names it in a question's words
};

struct LessonWhere {
    int question { 0 };
    int press { 0 };                   // 1-based, of its demonstration's presses
    std::string name;                  // what the tip names there; empty: no tip is asked for
    std::vector<std::string> caption;  // its sentences
};

struct LessonWay {
    int question { 0 };
    std::string name;
    std::string why;
    std::map<int, std::string> steps;  // frame (1-based) -> its caption
};

struct LessonSource {
    std::string file;   // the film: "ppt07.4.3.mp4"
    std::string title;  // "第4章第3讲 超链接与动作按钮"
    std::vector<LessonTopic> topics;
    std::vector<std::string> about;
    std::vector<LessonWhere> wheres;
    std::vector<LessonWay> ways;
    std::vector<std::string> remember;
};

bool parseLessonSource(const std::string& text, const std::string& file, LessonSource& source, std::string& error);

// What a lesson's plan is checked against: the catalogue's word on the lesson and on the questions, and
// what the course build made of each question.
struct LessonQuestionFacts {
    int chapter { 0 };
    int point { 0 };
    std::string requirement;
    std::vector<std::string> hints;  // the hint line its demonstration follows on each frame ("" where none)
    bool demonstrated { false };
    std::set<std::string> operation;  // what it asks to work (operationOf its method lines)
};

struct LessonFacts {
    std::string title;  // the catalogue's title of the lesson's film; empty when it lists no such film
    int chapter { 0 };  // the knowledge point the lesson teaches
    int point { 0 };
    std::map<int, LessonQuestionFacts> questions;  // every question of the course, by number
};

// Where a lesson stands among the knowledge points, read off its film's name: "ppt07.4.3.mp4" teaches point 3
// of chapter 4; where a point asks more than about eight minutes show, its later parts follow it as
// "ppt07.4.3.2.mp4", "ppt07.4.3.3.mp4" …, each a lesson of the list with a title of its own after its heading.
struct LessonPlace {
    int chapter { 0 };
    int point { 0 };
    int part { 1 };
    auto operator<=>(const LessonPlace&) const = default;
};
std::optional<LessonPlace> lessonPlace(const std::string& file);
// The words a lesson's title starts with: "第4章第3讲", its second part "第4章第3讲（二）".
std::string lessonHeading(const LessonPlace& place);
// 1 -> "一" … 9 -> "九", 10 -> "十", 21 -> "二十一" … 99, then the digits.
std::string chineseCount(std::size_t count);

// The parts of a lesson title's name, the words after its heading ("第4章第3讲 "), parted at "与", "和" and
// "、": {"超链接", "动作按钮"}.
std::vector<std::string> titleParts(const std::string& title);

// What is wrong with the plan, one problem a line; empty when nothing is.
std::vector<std::string> lessonProblems(const LessonSource& source, const LessonFacts& facts);

// What a question asks a learner to work, read off its source's method lines: the commands they name (a
// drop-down's entry by its drop-down: "btn_01_37" for "{btn_01_37_0303}"; a menu's item with its menu), and
// the keys they have pressed ("key Tab"); the tabs and the buttons that close a dialog are only the way there.
std::set<std::string> operationOf(const std::vector<std::string>& methodLines);
// Whether the lesson shows how to do what question `number` asks: it shows the question itself, or its ways
// work every command and key the question needs.
bool operationShown(int number, const LessonSource& source, const LessonFacts& facts);
// The questions of `named` whose operation the lesson does not show, one problem each.
std::vector<std::string> untaughtQuestions(const LessonSource& source, const LessonFacts& facts, const std::vector<int>& named);
// The questions of the knowledge point `facts` names that none of `parts` (the point's lessons, its first part
// and any later ones) teaches, in number order: what is left to plan.
std::vector<int> untaughtOfPoint(const std::vector<LessonSource>& parts, const LessonFacts& facts);

}  // namespace coursegen
