// The pictures of the presentation and spreadsheet ribbons (RibbonArchives.h), added to the shared image
// archives. An item with neither label nor icon fails the build: the learner would find a blank box.
#include "CourseStep.h"
#include "GuiForDrawing.h"
#include "RibbonArchives.h"
#include "SharedArchives.h"

namespace {

bool addRibbonPictures(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    std::vector<coursegen::NamedPicture> pictures;
    if (!coursegen::drawRibbonPictures(labels, pictures, error))
        return false;
    coursegen::AddSharedPictures(pictures);
    return true;
}

// After the widget pictures: where both draw a picture of one name, the ribbon's own look wins.
COURSEGEN_PICTURE_STEP(61, "ribbon pictures", addRibbonPictures);

}  // namespace
