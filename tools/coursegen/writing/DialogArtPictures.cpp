// The pictures of the dialogs' things (icons, samples, photographs, colour boxes, the faces of the places a
// hyperlink goes to) as the program's open dialogs show them (SharedArt.h): every page of every definition drawn
// once through the recording art, each thing kept among the shared pictures, whatever page a frame shows.
#include "CourseDialogArt.h"
#include "CourseStep.h"
#include "DialogDefinitions.h"
#include "DialogLook.h"
#include "DrawingScale.h"
#include "GuiForDrawing.h"
#include "SharedArchives.h"
#include "SharedArt.h"
#include "WindowDrawing.h"

#include <algorithm>
#include <map>

namespace {

// One page of the definition as it opens, its corner at the canvas's, over the dialog's face.
void drawPage(const dialogs::DialogDefinition& definition, int page, const dialogs::DialogArt& art)
{
    dialogs::DialogState state = dialogs::freshState(definition, CPoint(0, 0), definition.title);
    state.page = page;
    const int tall = page >= 0 ? definition.pages[std::size_t(page)].area.top + definition.pages[std::size_t(page)].tall : 0;
    QImage canvas = coursegen::canvas(QSize(std::max(1, int(definition.size.cx)), std::max<int>({1, int(definition.size.cy), tall})));
    canvas.fill(platform::look::kFace);
    dialogs::ScreenPainter screen(canvas);
    std::vector<std::string> faults;
    dialogs::drawWindowItems(screen, art, dialogs::shownStatements(state, faults), {});
}

bool addDialogArt(const coursegen::Options& options, std::string& error)
{
    dialogs::DialogBook book;
    if (!book.load(options.content / "dialogs", error))
        return false;
    coursegen::GuiForDrawing gui;
    std::map<std::string, QImage> kept;
    const dialogs::RecordingArt art(coursegen::courseArt(),
                                    [&](const std::string& name, const QImage& picture) { kept.emplace(name, picture); });
    for (const auto& [key, definition] : book.all()) {
        if (definition.pages.empty())
            drawPage(definition, -1, art);
        for (std::size_t page = 0; page < definition.pages.size(); ++page)
            drawPage(definition, int(page), art);
    }
    std::vector<coursegen::NamedPicture> pictures(kept.begin(), kept.end());
    coursegen::AddSharedPictures(pictures);
    return true;
}

// Before the shared archives are written.
COURSEGEN_PICTURE_STEP(70, "the pictures of the dialogs' things", addDialogArt);

}  // namespace
