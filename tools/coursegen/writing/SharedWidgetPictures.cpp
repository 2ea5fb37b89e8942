// The pictures of the simulated context menus, tool buttons and Start menu (WidgetPictures.h), added to the
// shared image archives. An entry with neither label nor icon fails the build.
#include "CourseStep.h"
#include "GuiForDrawing.h"
#include "SharedArchives.h"
#include "WidgetPictures.h"

namespace {

bool addWidgetPictures(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    std::vector<coursegen::NamedPicture> pictures;
    if (!coursegen::drawWidgetPictures(labels, pictures, error))
        return false;
    coursegen::AddSharedPictures(pictures);
    return true;
}

COURSEGEN_PICTURE_STEP(60, "widget pictures", addWidgetPictures);

}  // namespace
