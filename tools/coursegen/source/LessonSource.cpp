/*
 * Reads the source a teacher writes for a video lesson and checks it against the catalogue and the
 * questions. parseLessonSource judges only the form of each line and stops at the first bad one;
 * lessonProblems then takes the parsed source with the facts and gathers all it finds, so that a
 * teacher sees it in one go. Separately, operationOf boils a method's text down to a set of
 * commands and keys, and operationShown compares such sets to tell whether a lesson's ways cover a
 * question; both "untaught" functions rest on that answer.
 */
#include "LessonSource.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <set>
#include <sstream>

namespace coursegen {

namespace {

// Also drops the "\r" that getline leaves at the end of a line with Windows line breaks. Text of
// blanks alone gives an empty string.
std::string lessonTrim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Counts from 1: "0", "-3", "3a" and "" give nothing. lessonProblems relies on this when it takes
// 1 from a frame to index the hints.
std::optional<int> lessonNumber(const std::string& text)
{
    int value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

// "N REST": the number and the words after it.
bool numberAndWords(const std::string& rest, int& number, std::string& words)
{
    // Without a space the whole text is taken as the number and the words stay empty. When it
    // fails, `number` and `words` keep what they held.
    const auto space = rest.find(' ');
    const auto value = lessonNumber(rest.substr(0, space));
    if (!value)
        return false;
    number = *value;
    words = space == std::string::npos ? std::string() : lessonTrim(rest.substr(space + 1));
    return true;
}

// Drops pieces that are empty or blank, so "a| |b" gives two parts, each trimmed.
std::vector<std::string> lessonSplit(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);)
        if (!lessonTrim(part).empty())
            parts.push_back(lessonTrim(part));
    return parts;
}

bool lessonStatement(const std::string& keyword, const std::string& rest, LessonSource& source, std::string& error)
{
    // Sets the error only when the condition fails and hands the condition back, so a statement
    // can return it directly. Calls joined by "||" stop at the first failure, which keeps that
    // message.
    const auto needs = [&](bool holds, const std::string& what) {
        if (!holds)
            error = "\"" + keyword + "\" " + what;
        return holds;
    };
    if (keyword == "lesson") {
        source.title = rest;
        return needs(!rest.empty(), "needs the lesson's title");
    }
    if (keyword == "topic") {
        // "topic NAME=WORD|WORD" lists the words by which a question may name the topic. With no
        // "=", or nothing after it, the name is its own only word, so topicNamed has something to
        // search for.
        const auto equals = rest.find('=');
        LessonTopic topic {lessonTrim(rest.substr(0, equals)), {}};
        if (equals != std::string::npos)
            topic.words = lessonSplit(rest.substr(equals + 1), '|');
        if (topic.words.empty())
            topic.words.push_back(topic.name);
        source.topics.push_back(std::move(topic));
        return needs(!source.topics.back().name.empty(), "needs what the title names");
    }
    if (keyword == "about" || keyword == "remember") {
        (keyword == "about" ? source.about : source.remember).push_back(rest);
        return needs(!rest.empty(), "needs its words");
    }
    if (keyword == "where") {
        LessonWhere where;
        std::string after;
        int press = 0;
        // Takes the numbers off one after the other: "12 2 NAME" gives question 12 and leaves "2
        // NAME", from which the press 2 and the name are read. The name may be missing.
        if (!needs(numberAndWords(rest, where.question, after) && numberAndWords(after, press, where.name),
                   "reads \"where QUESTION PRESS [NAME]\" with the press counted from 1"))
            return false;
        where.press = press;
        source.wheres.push_back(std::move(where));
        return true;
    }
    if (keyword == "say") {
        if (!needs(!source.wheres.empty(), "follows a \"where\"") || !needs(!rest.empty(), "needs its words"))
            return false;
        source.wheres.back().caption.push_back(rest);
        return true;
    }
    if (keyword == "way") {
        LessonWay way;
        if (!needs(numberAndWords(rest, way.question, way.name) && !way.name.empty(), "reads \"way QUESTION NAME\""))
            return false;
        source.ways.push_back(std::move(way));
        return true;
    }
    if (keyword == "why" || keyword == "step") {
        if (!needs(!source.ways.empty(), "follows a \"way\""))
            return false;
        // Both statements belong to the last way above them. A second "why" replaces the first,
        // whereas a repeated step is an error.
        LessonWay& way = source.ways.back();
        if (keyword == "why") {
            way.why = rest;
            return needs(!rest.empty(), "needs its words");
        }
        int frame = 0;
        std::string caption;
        if (!needs(numberAndWords(rest, frame, caption) && !caption.empty(), "reads \"step FRAME CAPTION\""))
            return false;
        // emplace keeps the caption already there and reports that it added nothing, which makes
        // the repeated frame an error.
        return needs(way.steps.emplace(frame, caption).second, "gives step " + std::to_string(frame) + " twice");
    }
    error = "unknown statement \"" + keyword + "\"";
    return false;
}

// One of the topic's words, found anywhere in the requirement or in a single hint, is enough. The
// search compares bytes, so upper and lower case differ.
bool topicNamed(const LessonQuestionFacts& question, const LessonTopic& topic)
{
    const auto holds = [&](const std::string& text) {
        return std::ranges::any_of(topic.words, [&](const std::string& word) { return text.find(word) != std::string::npos; });
    };
    return holds(question.requirement) || std::ranges::any_of(question.hints, holds);
}

std::string pointName(int chapter, int point)
{
    return std::to_string(chapter) + "." + std::to_string(point);
}

}  // namespace

bool parseLessonSource(const std::string& text, const std::string& file, LessonSource& source, std::string& error)
{
    // Clears what the caller's object held, so a second parse into it does not add to the first.
    // After a failure it holds the statements up to the bad line and must not be used as a whole
    // lesson.
    source = LessonSource {};
    source.file = file;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and comments are counted too, so the number in the message is the one an
        // editor shows.
        ++number;
        line = lessonTrim(line);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only a space ends the keyword; with a tab in its place the tab becomes part of the
        // keyword and the statement is unknown.
        const auto space = line.find(' ');
        const std::string keyword = line.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : lessonTrim(line.substr(space + 1));
        if (!lessonStatement(keyword, rest, source, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

// Reads the numbers between the first and the last dot: "ppt07.4.3.mp4" is chapter 4, point 3,
// part 1, and "ppt07.4.3.2.mp4" is part 2 of the same point. A name with fewer than two dots, or
// with anything but numbers from 1 between them, has no place.
std::optional<LessonPlace> lessonPlace(const std::string& file)
{
    const std::size_t first = file.find('.');
    const std::size_t last = file.rfind('.');
    if (first == std::string::npos || last <= first)
        return std::nullopt;
    std::vector<int> numbers;
    std::istringstream in(file.substr(first + 1, last - first - 1));
    for (std::string part; std::getline(in, part, '.');) {
        const auto number = lessonNumber(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    if (numbers.size() == 2)
        return LessonPlace {numbers[0], numbers[1], 1};
    // The first part is the point's own film: a later one is numbered from 2.
    if (numbers.size() == 3 && numbers[2] >= 2)
        return LessonPlace {numbers[0], numbers[1], numbers[2]};
    return std::nullopt;
}

std::string chineseCount(std::size_t count)
{
    static const char* const kNumbers[] {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    // The words below cover 1 to 99; other counts are given in digits.
    if (count < 1 || count > 99)
        return std::to_string(count);
    const std::size_t tens = count / 10, ones = count % 10;
    const std::string onesText = ones ? kNumbers[ones - 1] : "";
    if (tens == 0)
        return onesText;
    // A single ten is not counted: 12 is "十二" but 25 is "二十五". With no ones the text ends at the
    // ten, as in 20, "二十".
    return (tens > 1 ? std::string(kNumbers[tens - 1]) : std::string()) + "十" + onesText;
}

// Chapter 4, point 3 gives "第4章第3讲"; its part 2 gives "第4章第3讲（二）".
std::string lessonHeading(const LessonPlace& place)
{
    std::string heading = "第" + std::to_string(place.chapter) + "章第" + std::to_string(place.point) + "讲";
    return place.part > 1 ? heading + "（" + chineseCount(std::size_t(place.part)) + "）" : heading;
}

// Drops the heading up to the first space and cuts the rest at the joining words: "第4章第3讲
// 超链接与动作按钮" gives "超链接" and "动作按钮". A title without a space is cut as a whole.
std::vector<std::string> titleParts(const std::string& title)
{
    const auto space = title.find(' ');
    std::string name = space == std::string::npos ? title : title.substr(space + 1);
    // Each joining word becomes a line break, which contains none of them, so the inner loop comes
    // to an end and one split serves all three.
    for (const char* separator : {"与", "和", "、"})
        for (std::size_t at; (at = name.find(separator)) != std::string::npos;)
            name.replace(at, std::string(separator).size(), "\n");
    return lessonSplit(name, '\n');
}

std::set<std::string> operationOf(const std::vector<std::string>& methodLines)
{
    // Buttons that confirm or close a dialog say nothing about which command was used. Kept in the
    // set, they would make a question look untaught merely because no way happened to press the
    // same one.
    static const std::set<std::string> kOnlyTheWay {"btn_ok", "btn_ok1", "btn_cancel", "btn_close"};
    std::set<std::string> operation;
    for (const std::string& line : methodLines) {
        for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1)) {
            const std::size_t close = line.find('}', open);
            // An unclosed brace ends the search for labels in this line; the search for keys below
            // still runs.
            if (close == std::string::npos)
                break;
            std::string stem = line.substr(open + 1, close - open - 1);
            const std::size_t folder = stem.rfind('\\');
            // The button names and the cut below look at the name without its folder, while the
            // set keeps the folder, so equal names in two folders stay two commands.
            const std::string name = folder == std::string::npos ? stem : stem.substr(folder + 1);
            if (stem.starts_with("tab ") || kOnlyTheWay.contains(name))
                continue;
            // "btn_01_37_0303" is an entry of the drop-down "btn_01_37": the same command.
            std::size_t cut = name.size();
            if (name.starts_with("btn_") && name.size() > 4 && std::isdigit(static_cast<unsigned char>(name[4]))) {
                std::size_t parts = 0;
                // Cuts at the third underscore: in "btn_01_37_0303" that is position 9, leaving
                // "btn_01_37". A name with only two underscores stays whole.
                for (std::size_t k = 0; k < name.size(); ++k)
                    if (name[k] == '_' && ++parts == 3)
                        cut = k;
            }
            // Takes the cut-off tail from the full stem: "menu\\btn_01_37_0303" loses its last 5
            // characters and keeps its folder.
            operation.insert(stem.substr(0, stem.size() - (name.size() - cut)));
        }
        // "按键盘上的 Tab 键", "按 Ctrl+K 键": the keys pressed.
        for (std::size_t press = line.find("按"); press != std::string::npos; press = line.find("按", press + 1)) {
            // The key must be named in the same clause, so the search ends at the next comma or
            // full stop, or at the line's end. A "按" that belongs to "按钮" then usually finds no
            // key and is passed over.
            const std::size_t clause = std::min({line.find("，", press), line.find("。", press), line.size()});
            std::size_t first = press;
            while (first < clause && !std::isalnum(static_cast<unsigned char>(line[first])))
                ++first;
            // Searched from the key's first letter or digit on: in "按键盘上的 Tab 键" the "键" of "键盘"
            // stands before "Tab" and must not end the name.
            const std::size_t key = line.find("键", first);
            if (first >= clause || key == std::string::npos || key > clause)
                continue;
            // Spaces and quotes are left out, so "Ctrl + K" and "Ctrl+K" both become "key Ctrl+K".
            std::string named;
            for (std::size_t k = first; k < key; ++k)
                if (std::isalnum(static_cast<unsigned char>(line[k])) || line[k] == '+')
                    named += line[k];
            operation.insert("key " + named);
        }
    }
    return operation;
}

bool operationShown(int number, const LessonSource& source, const LessonFacts& facts)
{
    // A question that is itself one of the ways counts as shown, whatever the facts hold about it.
    if (std::ranges::any_of(source.ways, [&](const LessonWay& way) { return way.question == number; }))
        return true;
    const auto asked = facts.questions.find(number);
    // An empty operation has to be caught here: the empty set is part of any set, so the
    // comparison below would call the question shown.
    if (asked == facts.questions.end() || asked->second.operation.empty())
        return false;
    // The ways are taken together: a question that needs commands A and B is covered when one way
    // uses A and another B. Commands it does not need do no harm.
    std::set<std::string> shown;
    for (const LessonWay& way : source.ways)
        if (const auto known = facts.questions.find(way.question); known != facts.questions.end())
            shown.insert(known->second.operation.begin(), known->second.operation.end());
    return std::ranges::includes(shown, asked->second.operation);
}

std::vector<std::string> untaughtQuestions(const LessonSource& source, const LessonFacts& facts, const std::vector<int>& named)
{
    std::vector<std::string> problems;
    for (const int number : named)
        if (!operationShown(number, source, facts))
            problems.push_back(source.file + ": its summary names question " + std::to_string(number) +
                               ", whose operation none of its ways shows");
    return problems;
}

// A question is left out as soon as one part shows it, but the ways of different parts are not
// added together. With no parts at all, every question of the point is returned.
std::vector<int> untaughtOfPoint(const std::vector<LessonSource>& parts, const LessonFacts& facts)
{
    std::vector<int> untaught;
    for (const auto& [number, question] : facts.questions) {
        // A copy for the predicate: a structured binding is not captured by every compiler the build uses.
        const int asked = number;
        if (question.chapter == facts.chapter && question.point == facts.point &&
            std::ranges::none_of(parts, [&](const LessonSource& part) { return operationShown(asked, part, facts); }))
            untaught.push_back(number);
    }
    return untaught;
}

std::vector<std::string> lessonProblems(const LessonSource& source, const LessonFacts& facts)
{
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& text) { problems.push_back(source.file + ": " + text); };
    if (facts.title.empty())
        problem("the catalogue lists no such lesson");
    else if (source.title != facts.title)
        problem("its title \"" + source.title + "\" is not the catalogue's \"" + facts.title + "\"");
    std::vector<std::string> topics;
    for (const LessonTopic& topic : source.topics)
        topics.push_back(topic.name);
    // Compared with the lesson's own title, not the catalogue's, so a wrong title is not reported
    // a second time as wrong topics. Names and order must both match.
    if (topics != titleParts(source.title))
        problem("its topics are not the parts of its title, in order");
    if (source.about.empty())
        problem("nothing says what the feature does (\"about\")");
    if (source.wheres.empty())
        problem("nothing shows where the feature lives (\"where\")");
    if (source.ways.empty())
        problem("it shows no way (\"way\")");
    if (source.remember.empty())
        problem("it has no summary (\"remember\")");

    // Every question it shows is of its knowledge point and demonstrated.
    const auto ownQuestion = [&](int number, const char* as) -> const LessonQuestionFacts* {
        // Reports at most one problem a question, the first that applies, and returns null after
        // it. The existence test has to come first, as the others read the question.
        const auto found = facts.questions.find(number);
        if (found == facts.questions.end()) {
            problem(std::string(as) + " " + std::to_string(number) + ": no such question");
            return nullptr;
        }
        const LessonQuestionFacts& question = found->second;
        if (question.chapter != facts.chapter || question.point != facts.point) {
            problem(std::string(as) + " " + std::to_string(number) + " is a question of knowledge point " +
                    pointName(question.chapter, question.point) + ", not of the lesson's " + pointName(facts.chapter, facts.point));
            return nullptr;
        }
        if (!question.demonstrated) {
            problem(std::string(as) + " " + std::to_string(number) + " has no demonstration");
            return nullptr;
        }
        return &question;
    };
    for (const LessonWhere& where : source.wheres) {
        // Called for its messages alone; nothing further is asked of the question here.
        ownQuestion(where.question, "where");
        if (where.caption.empty())
            problem("where " + std::to_string(where.question) + " says nothing (\"say\")");
    }
    std::set<int> shown;
    std::vector<const LessonQuestionFacts*> questions;
    for (const LessonWay& way : source.ways) {
        if (!shown.insert(way.question).second)
            problem("way " + std::to_string(way.question) + " is shown twice");
        const LessonQuestionFacts* question = ownQuestion(way.question, "way");
        // A way with an unusable question is already reported. Left out of `questions`, it cannot
        // count as naming a topic of the title either.
        if (!question)
            continue;
        questions.push_back(question);
        if (way.why.empty())
            problem("way " + std::to_string(way.question) + " does not say why it is taken (\"why\")");
        // Frames count from 1 and hints from 0: step 3 needs a third hint, hints[2], that is not
        // empty. The size is tested first, so the index stays in range.
        for (const auto& [frame, caption] : way.steps)
            if (std::size_t(frame) > question->hints.size() || question->hints[std::size_t(frame - 1)].empty())
                problem("way " + std::to_string(way.question) + ": its demonstration has no step " + std::to_string(frame));
        // Without topics none_of would hold for each way and bury the topic problem reported above
        // under one message a way.
        if (!source.topics.empty() && std::ranges::none_of(source.topics, [&](const LessonTopic& t) { return topicNamed(*question, t); }))
            problem("way " + std::to_string(way.question) + " names nothing of the title \"" + source.title + "\"");
    }
    // The other direction: each way must name some topic, and each topic must be named by some
    // way.
    for (const LessonTopic& topic : source.topics)
        if (std::ranges::none_of(questions, [&](const LessonQuestionFacts* q) { return topicNamed(*q, topic); }))
            problem("the title names \"" + topic.name + "\", which none of its questions does");
    return problems;
}

}  // namespace coursegen
