#pragma once
// The words a slide object holds, as the slide shows them and as the learner types them into it. The slide
// pictures set the words an object already holds by these, and the box a question lays on an object for
// typing shows the typed words by them, so the words do not change as the box closes.
#include "WinTypes.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace runtime {

inline constexpr int kShapeWordsPixels = 16;                        // the letters' height on a shape
inline constexpr COLORREF kShapeWordsOnFill = RGB(255, 255, 255);   // on a shape with a dark fill
inline constexpr COLORREF kSlideWordsInk = RGB(20, 20, 20);         // words on the slide's own white
inline constexpr int kTitleWordsPixels = 32;                        // a title placeholder's words
inline constexpr int kBodyWordsPixels = 20;                         // a body or subtitle placeholder's words
inline constexpr int kTableWordsPixels = 14;                        // a table cell's words

// How the box for typing into one kind of object shows the words.
struct TypedWordsLook {
    int pixels;
    COLORREF ink;
    bool centred;   // across, as a shape or a title holds them; else from the left
    bool bold { false };
    bool fromTop { false };   // the lines run down from the box's top (a column of vertical text); else one
                              // line stands in the box's middle
    // The paper the words stand on, where the object's own picture holds words beneath the box (a comment's
    // old words, a placeholder's prompt): the box covers them with it, so the words never show twice; none:
    // the box is hollow, the object's face showing through.
    std::optional<COLORREF> back {};
};

// How far below the box's top its first line stands, `line` pixels high: the box and the course's picture of
// the same words both set them there, so the words hold still as the box opens and closes.
constexpr int typedWordsTop(const TypedWordsLook& look, int boxHeight, int line)
{
    return look.fromTop ? 0 : std::max(0, (boxHeight - line) / 2);
}

inline constexpr TypedWordsLook kShapeTyping { kShapeWordsPixels, kShapeWordsOnFill, true };
inline constexpr TypedWordsLook kTitleTyping { kTitleWordsPixels, kSlideWordsInk, true };
inline constexpr TypedWordsLook kSubtitleTyping { kBodyWordsPixels, kSlideWordsInk, true };
// A table's header cell: the table style's light, bold ink on the header row's dark fill.
inline constexpr TypedWordsLook kTableHeadTyping { .pixels = kTableWordsPixels, .ink = kShapeWordsOnFill,
                                                   .centred = true, .bold = true };
inline constexpr int kTextBoxWordsPixels = 14;                      // a drawn text box's words
inline constexpr TypedWordsLook kTextBoxTyping { kTextBoxWordsPixels, kSlideWordsInk, false };
// A vertical text box: a column as narrow as one letter, each letter a line of its own.
inline constexpr TypedWordsLook kVerticalTextBoxTyping { .pixels = kTextBoxWordsPixels, .ink = kSlideWordsInk,
                                                         .centred = true, .fromTop = true };
// Word art: its letters bold and large, in the ink of its style (the program draws them filled and outlined;
// the box shows them in the style's strongest colour).
inline constexpr int kWordArtWordsPixels = 28;
constexpr TypedWordsLook wordArtTyping(COLORREF ink)
{
    return { .pixels = kWordArtWordsPixels, .ink = ink, .centred = true, .bold = true };
}

// A comment's words, run down from under its author's line on the comment's pale paper.
inline constexpr COLORREF kCommentPaper = RGB(255, 249, 214);
inline constexpr TypedWordsLook kCommentTyping { .pixels = 12, .ink = kSlideWordsInk, .centred = false,
                                                 .fromTop = true, .back = kCommentPaper };
// A chart's axis title on the chart's white: one line under the horizontal axis, a column of letters left of
// the vertical one.
inline constexpr TypedWordsLook kAxisTitleTyping { .pixels = 12, .ink = kSlideWordsInk, .centred = true,
                                                   .back = RGB(255, 255, 255) };
inline constexpr TypedWordsLook kVerticalAxisTitleTyping { .pixels = 12, .ink = kSlideWordsInk, .centred = true,
                                                           .fromTop = true, .back = RGB(255, 255, 255) };

// The looks by the names the course's scenes give them.
struct NamedTypedWordsLook {
    std::string_view name;
    TypedWordsLook look;
};
inline constexpr NamedTypedWordsLook kTypedWordsLooks[] {
    {"shape", kShapeTyping},         {"title", kTitleTyping},
    {"subtitle", kSubtitleTyping},   {"tablehead", kTableHeadTyping},
    {"textbox", kTextBoxTyping},     {"verticaltextbox", kVerticalTextBoxTyping},
    {"comment", kCommentTyping},     {"axistitle", kAxisTitleTyping},
    {"verticalaxistitle", kVerticalAxisTitleTyping},
};
constexpr std::optional<TypedWordsLook> typedWordsLookNamed(std::string_view name)
{
    for (const NamedTypedWordsLook& named : kTypedWordsLooks)
        if (named.name == name)
            return named.look;
    return std::nullopt;
}

}  // namespace runtime
