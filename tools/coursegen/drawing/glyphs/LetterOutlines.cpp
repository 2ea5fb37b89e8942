#include "LetterOutlines.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coursegen {

namespace {

// The font files' faces, opened once with a FreeType library of their own. Outlines are only ever loaded
// unscaled and untransformed, so nothing one load leaves on a face changes the next.
class FontFiles {
public:
    static FontFiles& instance()
    {
        static FontFiles files;
        return files;
    }
    FontFiles(const FontFiles&) = delete;
    FontFiles& operator=(const FontFiles&) = delete;
    ~FontFiles()
    {
        for (auto& [key, face] : m_faces)
            if (face)
                FT_Done_Face(face);
        if (m_library)
            FT_Done_FreeType(m_library);
    }

    // The face of the file fontconfig names for the family and style; null where no file of that family is
    // found.
    FT_Face faceOf(const QString& family, const QString& style)
    {
        const auto key = std::make_pair(family, style);
        if (const auto known = m_faces.find(key); known != m_faces.end())
            return known->second;
        FT_Face face = nullptr;
        if (const auto file = fileOf(family, style); m_library && file)
            FT_New_Face(m_library, file->first.c_str(), file->second, &face);
        m_faces[key] = face;
        return face;
    }

private:
    FontFiles()
    {
        if (FT_Init_FreeType(&m_library) != 0)
            m_library = nullptr;
    }

    static std::optional<std::pair<std::string, int>> fileOf(const QString& family, const QString& style)
    {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        Pattern wanted(FcPatternCreate(), &FcPatternDestroy);
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.toUtf8().constData()));
        if (!style.isEmpty())
            FcPatternAddString(wanted.get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style.toUtf8().constData()));
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        Pattern found(FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch)
            return std::nullopt;
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &index);
        // fontconfig answers with its nearest font for a family it lacks: only the family itself will do.
        for (int k = 0;; ++k) {
            FcChar8* name = nullptr;
            if (FcPatternGetString(found.get(), FC_FAMILY, k, &name) != FcResultMatch)
                return std::nullopt;
            if (QString::fromUtf8(reinterpret_cast<const char*>(name)).compare(family, Qt::CaseInsensitive) == 0)
                return std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
        }
    }

    FT_Library m_library { nullptr };
    std::map<std::pair<QString, QString>, FT_Face> m_faces;
};

// A font the words' letters are drawn from (the words' own, or one standing in for characters it lacks): its
// file's face where one is found, else Qt's raw font alone.
struct LetterFace {
    QRawFont raw;
    FT_Face file;
    bool emboldened;  // thickened as Qt thickens a font without a bold face of its own
    bool slanted;     // slanted as Qt slants a font without an italic face of its own
};

struct Letter {
    std::size_t face;
    quint32 glyph;
    double laidAt;  // where Qt's layout put it: only its order counts
};

struct LaidWords {
    std::vector<LetterFace> faces;
    std::vector<Letter> letters;  // from left to right
};

LetterFace letterFaceOf(const QFont& font, const QRawFont& raw)
{
    FT_Face file = FontFiles::instance().faceOf(raw.familyName(), raw.styleName());
    const bool boldFile = file && (file->style_flags & FT_STYLE_FLAG_BOLD);
    const bool italicFile = file && (file->style_flags & FT_STYLE_FLAG_ITALIC);
    return {raw, file, file && font.weight() >= QFont::Bold && !boldFile, file && font.italic() && !italicFile};
}

LaidWords lettersOf(const QFont& font, const QString& words)
{
    QTextLayout layout(words, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    LaidWords laid;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto known = std::find_if(laid.faces.begin(), laid.faces.end(),
                                        [&](const LetterFace& face) { return face.raw == run.rawFont(); });
        const std::size_t face = std::size_t(known - laid.faces.begin());
        if (known == laid.faces.end())
            laid.faces.push_back(letterFaceOf(font, run.rawFont()));
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype k = 0; k < glyphs.size(); ++k)
            laid.letters.push_back({face, glyphs[k], k < positions.size() ? positions[k].x() : 0.0});
    }
    std::stable_sort(laid.letters.begin(), laid.letters.end(),
                     [](const Letter& a, const Letter& b) { return a.laidAt < b.laidAt; });
    return laid;
}

// Pixels per font unit across and down at the font's size and stretch.
QPointF unitScale(const QFont& font, const LetterFace& face)
{
    const double down = face.raw.pixelSize() / std::max<double>(1, face.file->units_per_EM);
    return {down * (font.stretch() > 0 ? font.stretch() : 100) / 100.0, down};
}

// The letter's design advance at the font's size, spaced.
double designAdvance(const QFont& font, const LetterFace& face, quint32 glyph)
{
    double advance = 0;
    FT_Fixed units = 0;
    if (face.file && FT_Get_Advance(face.file, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        advance = double(units) * unitScale(font, face).x();
    } else {
        const QList<QPointF> advances = face.raw.advancesForGlyphIndexes({glyph}, QRawFont::UseDesignMetrics);
        advance = advances.isEmpty() ? 0.0 : advances.front().x();
    }
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        advance += font.letterSpacing();
    else if (font.letterSpacing() > 0)
        advance *= font.letterSpacing() / 100.0;
    return advance;
}

// FreeType's outline walk, drawing into a painter path at a scale and place.
struct OutlineWalk {
    QPainterPath path;
    QPointF scale;
    QPointF origin;

    QPointF at(const FT_Vector* v) const { return {origin.x() + v->x * scale.x(), origin.y() - v->y * scale.y()}; }
    static OutlineWalk& of(void* user) { return *static_cast<OutlineWalk*>(user); }
    static int moveTo(const FT_Vector* to, void* user)
    {
        of(user).path.closeSubpath();
        of(user).path.moveTo(of(user).at(to));
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user)
    {
        of(user).path.lineTo(of(user).at(to));
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        of(user).path.quadTo(of(user).at(control), of(user).at(to));
        return 0;
    }
    static int cubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user)
    {
        of(user).path.cubicTo(of(user).at(first), of(user).at(second), of(user).at(to));
        return 0;
    }
};

void addLetterOutline(QPainterPath& outlines, const QFont& font, const LetterFace& face, quint32 glyph, const QPointF& origin)
{
    if (!face.file || FT_Load_Glyph(face.file, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0 ||
        face.file->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        outlines.addPath(face.raw.pathForGlyph(glyph).translated(origin));
        return;
    }
    FT_Outline* outline = &face.file->glyph->outline;
    if (face.emboldened)
        FT_Outline_Embolden(outline, face.file->units_per_EM / 24);  // as thick as Qt's own thickened letters
    if (face.slanted) {
        FT_Matrix slant { 0x10000, 0x0366A, 0, 0x10000 };
        FT_Outline_Transform(outline, &slant);
    }
    OutlineWalk walk { {}, unitScale(font, face), origin };
    const FT_Outline_Funcs funcs { &OutlineWalk::moveTo, &OutlineWalk::lineTo, &OutlineWalk::conicTo,
                                   &OutlineWalk::cubicTo, 0, 0 };
    FT_Outline_Decompose(outline, &funcs, &walk);
    walk.path.closeSubpath();
    outlines.addPath(walk.path);
}

}  // namespace

double designWidth(const QFont& font, const QString& words)
{
    const LaidWords laid = lettersOf(font, words);
    double width = 0;
    for (const Letter& letter : laid.letters)
        width += designAdvance(font, laid.faces[letter.face], letter.glyph);
    return width;
}

QPainterPath letterOutlines(const QFont& font, const QString& words, const QPointF& baselineStart)
{
    const LaidWords laid = lettersOf(font, words);
    QPainterPath outlines;
    double x = baselineStart.x();
    for (const Letter& letter : laid.letters) {
        const LetterFace& face = laid.faces[letter.face];
        addLetterOutline(outlines, font, face, letter.glyph, QPointF(x, baselineStart.y()));
        x += designAdvance(font, face, letter.glyph);
    }
    return outlines;
}

}  // namespace coursegen
