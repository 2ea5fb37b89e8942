// Every menu and gallery of the ribbons and widgets, and every group of the ribbons' bands, is checked before any
// of their pictures is drawn (step 59, ahead of the widget pictures' 60): all that is wrong in them at once, so one
// build names every entry to mend.
#include "CourseFaces.h"
#include "CourseStep.h"
#include "GalleryCells.h"
#include "GuiForDrawing.h"

namespace {

bool checkMenuEntries(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    const coursegen::GalleryFamilies families(labels);
    for (const coursegen::MenuPanel& panel : coursegen::allMenuPanels())
        for (const std::string& fault : coursegen::menuFaults(panel, labels, families))
            error += (error.empty() ? "" : "\n") + fault;
    for (const coursegen::MenuPanel& group : coursegen::allBandGroups())
        for (const std::string& fault : coursegen::sharedPictureFaults(group, labels, families))
            error += (error.empty() ? "" : "\n") + fault;
    return error.empty();
}

COURSEGEN_STEP(59, "menus' entries", checkMenuEntries);

}  // namespace
