// Where every menu of the ribbons and widgets opens is checked before any of their pictures is drawn (step 58,
// ahead of the menus' entries): each sub-menu at its entry, each ribbon menu on the stage, each heading band
// with its words, all that is wrong at once.
#include "CourseStep.h"
#include "GalleryCells.h"
#include "GuiForDrawing.h"
#include "Labels.h"
#include "MenuPlaces.h"
#include "RibbonArchives.h"

namespace {

bool checkMenuOpenings(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    std::vector<std::string> faults = coursegen::submenuFaults(coursegen::courseSubmenus());
    for (std::string& fault : coursegen::stageFaults(coursegen::courseRibbonMenus()))
        faults.push_back(std::move(fault));
    std::string drawingError;
    const coursegen::GalleryFamilies families(labels);
    const auto draw = [&](const std::string& name, QSize size) {
        return coursegen::ribbonItemPicture({.name = name, .size = size, .caption = {}}, labels, families, drawingError);
    };
    for (const coursegen::MenuBackground& menu : coursegen::courseMenuBackgrounds(draw))
        for (std::string& fault : coursegen::headingFaults(menu))
            faults.push_back(std::move(fault));
    if (!drawingError.empty())
        faults.push_back(drawingError);
    for (const std::string& fault : faults)
        error += (error.empty() ? "" : "\n") + fault;
    return error.empty();
}

COURSEGEN_STEP(58, "menus' openings", checkMenuOpenings);

}  // namespace
