/*
 * Answers the dialogs' requests for pictures, made through dialogs::DialogArt, by passing them on
 * to the course build's own drawing functions. CourseArt keeps no state, so the one object behind
 * courseArt() serves all callers and no order of calls is needed. familyOf and kindOf translate
 * between the dialogs' SampleKind and the drawing side's Sample::Kind on the way in and out.
 * slideMiniature and contextMenu do the most work here: the first builds a small scene to draw,
 * the second lays out its own rows.
 */
#include "CourseDialogArt.h"

#include "CourseFaces.h"
#include "DrawnIcons.h"
#include "GalleryChoices.h"
#include "GallerySamples.h"
#include "LabelDrawing.h"
#include "SceneDrawing.h"
#include "WidgetPictures.h"

namespace coursegen {

namespace {

using dialogs::SampleKind;

// None and Other both become Kind::None, so a wanted Other reaches sampleOf the same way as no
// wish at all.
Sample::Kind familyOf(SampleKind kind)
{
    switch (kind) {
    case SampleKind::Texture:
        return Sample::Kind::Texture;
    case SampleKind::BackgroundStyle:
        return Sample::Kind::BackgroundStyle;
    case SampleKind::Theme:
        return Sample::Kind::Theme;
    case SampleKind::Numbering:
        return Sample::Kind::Numbering;
    case SampleKind::SmartArt:
        return Sample::Kind::SmartArt;
    case SampleKind::None:
    case SampleKind::Other:
        break;
    }
    return Sample::Kind::None;
}

// Not an exact inverse of familyOf: a Sample::Kind with no SampleKind of its own comes back as
// Other, while Other sent through familyOf and back comes out as None.
SampleKind kindOf(Sample::Kind family)
{
    switch (family) {
    case Sample::Kind::None:
        return SampleKind::None;
    case Sample::Kind::Texture:
        return SampleKind::Texture;
    case Sample::Kind::BackgroundStyle:
        return SampleKind::BackgroundStyle;
    case Sample::Kind::Theme:
        return SampleKind::Theme;
    case Sample::Kind::Numbering:
        return SampleKind::Numbering;
    case Sample::Kind::SmartArt:
        return SampleKind::SmartArt;
    default:
        return SampleKind::Other;
    }
}

// A context menu's rows: each entry a row from the panel's top, "-" a parting line.
constexpr int kMenuEdge = kMenuEntryInset;
constexpr int kMenuLineRoom = 7;

class CourseArt final : public dialogs::DialogArt {
public:
    void glyph(QPainter& painter, const QRect& rect, const std::string& words) const override
    {
        drawGlyph(painter, rect, words);
    }

    SampleKind sampleKind(const std::string& name, SampleKind wanted) const override
    {
        // The answer is the kind of the sample found, not `wanted`, which goes to sampleOf along
        // with the name.
        return kindOf(sampleOf(name, familyOf(wanted)).kind);
    }

    void sample(QPainter& painter, const QRect& rect, const std::string& name, SampleKind wanted) const override
    {
        drawSample(painter, rect, sampleOf(name, familyOf(wanted)));
    }

    dialogs::ChoiceColours choiceColours(const std::string& name) const override
    {
        const ThemePalette own = namedChoicePalette(name);
        // Filled by position: light, first accent, dark, in the order ChoiceColours has its
        // fields.
        return {own.light, own.accents[0], own.dark};
    }

    std::string choicesFault(const std::vector<std::string>& names, const std::string& type) const override
    {
        return indistinctChoices(names, type);
    }

    void photo(QPainter& painter, const QRect& rect, const std::string& subject) const override
    {
        drawPhoto(painter, rect, subject);
    }

    void organizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name) const override
    {
        drawOrganizerClip(screen, inner, kind, name);
    }

    // States a slide as two statements, a layout whose word is "title" and a title holding the
    // text, and leaves the rest to the ordinary thumbnail drawing.
    QRect slideMiniature(QPainter& painter, const QRect& box, const std::string& title) const override
    {
        Scene slide;
        SceneStatement layout;
        layout.kind = layout.name = "layout";
        layout.words = {"title"};
        SceneStatement words;
        words.kind = words.name = "title";
        words.words = {title};
        slide.slide = {layout, words};
        return drawSlideThumbnail(painter, slide, box);
    }

    void fileIcon(QPainter& painter, const QRect& rect, const std::string& type) const override
    {
        iconPicture(painter, rect, type);
    }

    void colourBox(QPainter& painter, const QRect& rect, const QColor& holds, const QColor& fadesTo) const override
    {
        drawColourDropBox(painter, rect, holds, false, fadesTo);
    }

    QColor colourOf(const std::string& words) const override
    {
        return colourOfBox(words);
    }

    void dropButton(QPainter& painter, const QRect& rect, const std::string& words, bool glyph) const override
    {
        drawDropButtonFrame(painter, rect, QColor(60, 60, 60));
        const Label label {words, glyph};
        drawLabel(painter, dropButtonFace(rect), &label, QColor(60, 60, 60));
    }

    bool isLinkPlace(const std::string& words) const override
    {
        // The namespace must be spelled out: inside the class a bare isLinkPlace finds this method
        // first and would call itself without end.
        return coursegen::isLinkPlace(words);
    }

    void placeFace(QPainter& painter, const QRect& rect, const std::string& words, bool lit) const override
    {
        const Label place {words, true};
        drawDialogPictureFace(painter, rect, &place, lit);
    }

    // The statement must carry a rectangle, as s.rect is dereferenced at once. `sel` counts
    // entries from 1 and passes over parting lines: for the words Cut, -, Paste, a `sel` of 2
    // lights Paste, and the default 0 lights none. With the default row of 22, Paste stands 22 + 7
    // = 29 below Cut.
    void contextMenu(ScreenPainter& screen, const SceneStatement& s) const override
    {
        QPainter& painter = screen.painter();
        const QRect panel = qrectOf(*s.rect);
        const int row = s.number("row", 22), lit = s.number("sel", 0);
        drawMenuPanel(painter, panel);
        screen.drawn(panel, "a menu", true);
        int top = panel.top() + kMenuEdge, entry = 0;
        for (const std::string& words : s.words) {
            if (words == "-") {
                painter.setPen(QColor(226, 227, 227));
                painter.drawLine(panel.left() + kMenuColumn + 4, top + kMenuLineRoom / 2, panel.right() - kMenuEdge,
                                 top + kMenuLineRoom / 2);
                top += kMenuLineRoom;
                continue;
            }
            // A closing > is cut off the words and handed on as a flag. The length test keeps a
            // lone > as ordinary words.
            const bool opens = words.size() > 1 && words.back() == '>';
            const QRect face(panel.left() + kMenuEdge, top, panel.width() - 2 * kMenuEdge, row);
            drawMenuEntry(painter, face, opens ? words.substr(0, words.size() - 1) : words, ++entry == lit, opens);
            screen.drawn(face, "a menu entry");
            top += row;
        }
    }
};

}  // namespace

const dialogs::DialogArt& courseArt()
{
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const CourseArt art;
    return art;
}

}  // namespace coursegen
