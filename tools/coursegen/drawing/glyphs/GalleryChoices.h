#pragma once
// What a source's gallery of clips or SmartArt layouts draws each choice as, by its name: the clip-art
// figure of a clip's keyword ("猫", "工厂"), a figure in a colour ("金色星星"), a layout's own picture. The
// course build refuses a gallery whose choices it could not tell apart.
#include <QColor>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// The clip-art figures the organizer's clips are drawn as.
enum class ClipFigure {
    Cat, Dog, Bird, Fish, Panda, Horse, Elephant, Rabbit, Bear, Butterfly, Gear, Ship, Car, Factory, Book, Pencil,
    Lamp, Bookshelf, Gift, Fireworks, Lantern, Balloon, River, Forest, Mountains, Globe, Sign, Clock, Flower, Tree,
    House, Sun,
};
// The figure a clip's subject names by a keyword; none for a subject without one.
std::optional<ClipFigure> clipFigureOf(const std::string& subject);

// A clip named by its colour and its shape ("蓝色方块", "金色星星"), as a picture bullet is: that colour and
// the shape's type ("rect", "star"…), so the learner finds the one the task names. Empty when the subject
// names no such pair.
std::optional<std::pair<QColor, std::string>> colouredFigureOf(const std::string& subject);

// Which picture of its own a clip's subject is drawn as, the same words for subjects drawn alike; empty for
// a subject drawn as the organizer's generic figure.
std::string clipPictureOf(const std::string& subject);

// Why the choices of a source's gallery of that type ("smartart", "clipart") could not be told apart by their
// pictures: a choice its type has no picture of, or two drawn alike; empty when each is a picture of its own,
// and for the other types.
std::string indistinctChoices(const std::vector<std::string>& names, const std::string& type);

}  // namespace coursegen
