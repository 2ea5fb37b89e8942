#include "CurrentChoices.h"

#include <array>
#include <string_view>

namespace coursegen {

namespace {

// The first selected object that holds words: the one the paragraph's commands act on.
const SceneStatement* selectedWords(const Scene& scene)
{
    for (const Selection& selection : selectionOf(scene))
        if (!selection.object->words.empty() && selection.object->kind != "smartart")
            return selection.object;
    return nullptr;
}

// Where the words stand in their box from top to bottom: a title placeholder centres them, a text box and
// the body keep them at the top, unless the source says otherwise.
std::string verticalAnchorOf(const SceneStatement& words)
{
    return words.option("valign", words.kind == "title" ? "middle" : "top");
}

struct Marked {
    std::string_view starts;  // what the first paragraph starts with
    std::string_view cell;    // the gallery's cell, after "btn_01_24_" or "btn_01_25_"
};

// The bullets gallery's cells by the mark each puts before a paragraph (无 where none does).
constexpr std::array kBullets {
    Marked {"●", "0102"}, Marked {"○", "0103"}, Marked {"■", "0201"}, Marked {"□", "0202"},
    Marked {"◆", "0203"}, Marked {"★", "0203"}, Marked {"➢", "0301"}, Marked {"✓", "0302"},
};
// The numbering gallery's cells by the first paragraph's number (无 where it has none).
constexpr std::array kNumbering {
    Marked {"1. ", "0102"}, Marked {"1) ", "0103"}, Marked {"I. ", "0201"}, Marked {"①", "0202"},
    Marked {"A. ", "0203"}, Marked {"a) ", "0301"}, Marked {"a. ", "0302"},
};

template <std::size_t N>
std::string_view cellFor(const SceneStatement& words, const std::array<Marked, N>& marks)
{
    const std::string& first = words.words.front();
    for (const Marked& mark : marks)
        if (std::string_view(first).starts_with(mark.starts))
            return mark.cell;
    return "0101";
}

}  // namespace

std::vector<std::string> currentChoices(const Scene& scene)
{
    std::vector<std::string> chosen;
    const std::string home = "menu_ppt07main\\";
    if (const SceneStatement* words = selectedWords(scene)) {
        const std::string anchor = verticalAnchorOf(*words);
        chosen.push_back(home + (anchor == "bottom" ? "btn_01_30_03" : anchor == "middle" ? "btn_01_30_02" : "btn_01_30_01"));
        chosen.push_back(home + "btn_01_24_" + std::string(cellFor(*words, kBullets)));
        chosen.push_back(home + "btn_01_25_" + std::string(cellFor(*words, kNumbering)));
    }
    if (const std::size_t selected = selectionOf(scene).size(); selected > 0) {
        // One object aligns to the slide, several to one another, as the program sets it on selecting them.
        const std::string entry = selected == 1 ? "btn_01_40_08_09" : "btn_01_40_08_10";
        chosen.push_back(home + entry);
        chosen.push_back("menu_art\\" + entry);
    }
    for (const Selection& selection : selectionOf(scene))
        if (selection.object->kind == "smartart" && selection.object->flag("reverse"))
            chosen.push_back("menu_smart\\btn_10_03");
    return chosen;
}

}  // namespace coursegen
