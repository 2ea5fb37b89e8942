/*
 * Turns the words of a gallery's choice into a figure, a coloured shape or a text key for its
 * picture, and checks a list of choices by those keys. For clip art the key comes from
 * clipPictureOf, which tries the exact coloured shapes before the looser keywords; for SmartArt it
 * comes from the layout variant that sampleOf finds. An empty key means that no picture was found.
 */
#include "GalleryChoices.h"

#include "GallerySamples.h"

#include <map>

namespace coursegen {

namespace {

// The keywords of the clip-art figures; longer words first where one holds another ("熊猫" before "熊", "烟花"
// before "花").
struct ClipWord {
    const char* word;
    ClipFigure figure;
};
constexpr ClipWord kClipWords[] {
    {"熊猫", ClipFigure::Panda}, {"猫", ClipFigure::Cat},       {"狗", ClipFigure::Dog},        {"鸟", ClipFigure::Bird},
    {"鱼", ClipFigure::Fish},    {"马", ClipFigure::Horse},     {"大象", ClipFigure::Elephant}, {"兔", ClipFigure::Rabbit},
    {"熊", ClipFigure::Bear},    {"蝴蝶", ClipFigure::Butterfly}, {"齿轮", ClipFigure::Gear},    {"船", ClipFigure::Ship},
    {"汽车", ClipFigure::Car},   {"工厂", ClipFigure::Factory}, {"书架", ClipFigure::Bookshelf}, {"书", ClipFigure::Book},
    {"铅笔", ClipFigure::Pencil}, {"台灯", ClipFigure::Lamp},   {"礼物", ClipFigure::Gift},     {"烟花", ClipFigure::Fireworks},
    {"灯笼", ClipFigure::Lantern}, {"气球", ClipFigure::Balloon}, {"河", ClipFigure::River},      {"森林", ClipFigure::Forest},
    {"山", ClipFigure::Mountains}, {"地球", ClipFigure::Globe}, {"标志", ClipFigure::Sign},
    {"时钟", ClipFigure::Clock}, {"花", ClipFigure::Flower}, {"树", ClipFigure::Tree},       {"房", ClipFigure::House},
    {"太阳", ClipFigure::Sun},
};

}  // namespace

std::optional<ClipFigure> clipFigureOf(const std::string& subject)
{
    // The table's order decides, not the place in the subject: "鱼和猫" gives the cat, since its
    // entry stands before the fish.
    for (const ClipWord& clip : kClipWords)
        if (subject.find(clip.word) != std::string::npos)
            return clip.figure;
    return std::nullopt;
}

std::optional<std::pair<QColor, std::string>> colouredFigureOf(const std::string& subject)
{
    static const std::pair<const char*, QColor> kColours[] {
        {"红色", QColor(210, 40, 40)},   {"蓝色", QColor(40, 90, 200)},  {"金色", QColor(220, 170, 30)},
        {"绿色", QColor(40, 160, 70)},   {"橙色", QColor(240, 130, 30)}, {"紫色", QColor(130, 60, 170)},
        {"灰色", QColor(130, 130, 130)}, {"黄色", QColor(240, 210, 40)}, {"黑色", QColor(30, 30, 30)},
    };
    static const std::pair<const char*, const char*> kFigures[] {
        {"方块", "rect"}, {"圆球", "ellipse"}, {"圆点", "ellipse"}, {"星星", "star"}, {"菱形", "diamond"}, {"箭头", "arrow"},
    };
    // The subject must be exactly a colour followed by a figure: "红色箭头" gives red and "arrow",
    // while "箭头" or "红色的箭头" gives nothing.
    for (const auto& [colourName, colour] : kColours)
        for (const auto& [figureName, type] : kFigures)
            if (subject == std::string(colourName) + figureName)
                return std::pair {colour, std::string(type)};
    return std::nullopt;
}

std::string clipPictureOf(const std::string& subject)
{
    if (colouredFigureOf(subject))
        return subject;
    // Subjects that share a keyword share a key, so "小狗" and "大狗" both get the dog's number.
    if (const auto figure = clipFigureOf(subject))
        return "figure " + std::to_string(int(*figure));
    return {};
}

// Stops at the first trouble and returns it as a message; an empty string means that none was
// found.
std::string indistinctChoices(const std::vector<std::string>& names, const std::string& type)
{
    const auto pictureOf = [&](const std::string& name) -> std::string {
        if (type == "clipart")
            return clipPictureOf(name);
        const Sample sample = sampleOf(name, Sample::Kind::SmartArt);
        // A sample that comes back as another kind counts as no picture.
        return sample.kind == Sample::Kind::SmartArt ? "layout " + std::to_string(sample.variant) : std::string();
    };
    // Other gallery types are not checked and pass with an empty message.
    if (type != "clipart" && type != "smartart")
        return {};
    std::map<std::string, std::string> drawnBy;  // picture -> the choice drawn as it
    for (const std::string& name : names) {
        const std::string picture = pictureOf(name);
        // This stands before the map is touched, or two names without a picture would be reported
        // as drawn alike.
        if (picture.empty())
            return "\"" + name + "\" has no " + type + " picture of its own";
        // emplace leaves an existing entry in place, so the message names the earlier choice
        // first. The same name listed twice is let through.
        if (const auto [first, added] = drawnBy.emplace(picture, name); !added && first->second != name)
            return "\"" + first->second + "\" and \"" + name + "\" are drawn alike";
    }
    return {};
}

}  // namespace coursegen
