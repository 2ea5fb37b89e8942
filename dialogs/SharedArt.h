#pragma once
// The pictures a dialog's things show (DialogArt.h) as the course build drew them, for the program to draw its
// open dialogs with. The build draws every page of every definition through a RecordingArt, which keeps each
// thing's picture as it came out on the screen, under a name made of what was asked of the art (the call, its
// words, the size asked and the colour beneath) among the shared pictures ("dialogart\<name>.jpg", its twin
// drawn at the dense scale beside it); the program's SharedArt asks the same of the shared pictures and draws
// what it finds, else what its fallback art draws. The answers of the art (the kind of a choice's sample, the
// colour words name, whether words name a link place) are the course build's own and come from the fallback.
#include "DialogArt.h"

#include <QImage>

#include <functional>
#include <string>

namespace dialogs {

inline constexpr const char* kArtFolder = "dialogart";

// The shared picture's name ("dialogart\0123456789abcdef.jpg") of what was asked.
std::string artPictureName(const std::string& asked);

// Draws with `drawn`, keeping the picture of each thing it draws on a QImage (once a name).
class RecordingArt final : public DialogArt {
public:
    using Keep = std::function<void(const std::string& name, const QImage& picture)>;
    RecordingArt(const DialogArt& drawn, Keep keep) : m_drawn(drawn), m_keep(std::move(keep)) {}

    void glyph(QPainter& painter, const QRect& rect, const std::string& words) const override;
    SampleKind sampleKind(const std::string& name, SampleKind wanted) const override { return m_drawn.sampleKind(name, wanted); }
    void sample(QPainter& painter, const QRect& rect, const std::string& name, SampleKind wanted) const override;
    ChoiceColours choiceColours(const std::string& name) const override { return m_drawn.choiceColours(name); }
    std::string choicesFault(const std::vector<std::string>& names, const std::string& type) const override
    {
        return m_drawn.choicesFault(names, type);
    }
    void photo(QPainter& painter, const QRect& rect, const std::string& subject) const override;
    void organizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name) const override;
    QRect slideMiniature(QPainter& painter, const QRect& box, const std::string& title) const override;
    void fileIcon(QPainter& painter, const QRect& rect, const std::string& type) const override;
    void colourBox(QPainter& painter, const QRect& rect, const QColor& holds, const QColor& fadesTo) const override;
    QColor colourOf(const std::string& words) const override { return m_drawn.colourOf(words); }
    void dropButton(QPainter& painter, const QRect& rect, const std::string& words, bool glyph) const override;
    bool isLinkPlace(const std::string& words) const override { return m_drawn.isLinkPlace(words); }
    void placeFace(QPainter& painter, const QRect& rect, const std::string& words, bool lit) const override;
    void contextMenu(ScreenPainter& screen, const SceneStatement& menu) const override { m_drawn.contextMenu(screen, menu); }

private:
    void kept(QPainter& painter, const QRect& rect, const std::string& asked, const std::function<void()>& draw) const;

    const DialogArt& m_drawn;
    Keep m_keep;
};

// Draws what the shared pictures hold of each thing; what they do not hold, and every answer, as `otherwise`.
class SharedArt final : public DialogArt {
public:
    using Lookup = std::function<QImage(const std::string& name)>;
    SharedArt(Lookup lookup, const DialogArt& otherwise) : m_lookup(std::move(lookup)), m_otherwise(otherwise) {}

    void glyph(QPainter& painter, const QRect& rect, const std::string& words) const override;
    SampleKind sampleKind(const std::string& name, SampleKind wanted) const override { return m_otherwise.sampleKind(name, wanted); }
    void sample(QPainter& painter, const QRect& rect, const std::string& name, SampleKind wanted) const override;
    ChoiceColours choiceColours(const std::string& name) const override { return m_otherwise.choiceColours(name); }
    std::string choicesFault(const std::vector<std::string>& names, const std::string& type) const override
    {
        return m_otherwise.choicesFault(names, type);
    }
    void photo(QPainter& painter, const QRect& rect, const std::string& subject) const override;
    void organizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name) const override;
    QRect slideMiniature(QPainter& painter, const QRect& box, const std::string& title) const override;
    void fileIcon(QPainter& painter, const QRect& rect, const std::string& type) const override;
    void colourBox(QPainter& painter, const QRect& rect, const QColor& holds, const QColor& fadesTo) const override;
    QColor colourOf(const std::string& words) const override { return m_otherwise.colourOf(words); }
    void dropButton(QPainter& painter, const QRect& rect, const std::string& words, bool glyph) const override;
    bool isLinkPlace(const std::string& words) const override { return m_otherwise.isLinkPlace(words); }
    void placeFace(QPainter& painter, const QRect& rect, const std::string& words, bool lit) const override;
    void contextMenu(ScreenPainter& screen, const SceneStatement& menu) const override { m_otherwise.contextMenu(screen, menu); }

private:
    // True where the shared pictures held it and it is drawn.
    bool shown(QPainter& painter, const QRect& rect, const std::string& asked) const;

    Lookup m_lookup;
    const DialogArt& m_otherwise;
};

}  // namespace dialogs
