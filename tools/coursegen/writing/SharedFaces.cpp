// The faces questions give to a ribbon item already built (kit::kSharedFaces), drawn for the shared image
// archives as the item they stand in for is drawn, in its lit and plain looks, each reading its label beside
// its picture.
#include "CMenu_PPT07Main.h"
#include "CourseFaces.h"
#include "CourseStep.h"
#include "GuiForDrawing.h"
#include "ItemNames.h"
#include "LabelDrawing.h"
#include "RibbonArchives.h"
#include "SharedArchives.h"
#include "SharedFaces.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The item picture the face stands in for: a copy, since the ribbon makes its picture list anew for each call.
std::optional<ribbon::PictureSpec> itemPicture(const std::string& picture)
{
    for (ribbon::PictureSpec& spec : CMenu_PPT07Main::Pictures())
        if (lowered(spec.name) == lowered(picture))
            return std::move(spec);
    return std::nullopt;
}

bool addSharedFaces(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    std::vector<coursegen::NamedPicture> pictures;
    for (const kit::SharedFace& shared : kit::kSharedFaces) {
        const std::optional<ribbon::PictureSpec> item = itemPicture(std::string(shared.sizedAs) + "_out.jpg");
        if (!item) {
            error = std::string("no item picture ") + shared.sizedAs + " to size a face by";
            return false;
        }
        // The face looks as an item of the ribbon does, lit only under the pointer: a checked look would
        // single out the one button the step asks for.
        for (const bool lit : {true, false}) {
            ribbon::PictureSpec face = *item;
            face.name = std::string(shared.stem) + (lit ? "_in.jpg" : "_out.jpg");
            if (!coursegen::hasFace(labels, face.name, QRect(QPoint(0, 0), face.size), coursegen::FaceStyle::Button, error))
                return false;
            QImage image = coursegen::ribbonItemPicture(face, labels, error);
            if (image.isNull())
                return false;
            pictures.emplace_back(face.name, std::move(image));
        }
    }
    coursegen::AddSharedPictures(pictures);
    return true;
}

COURSEGEN_PICTURE_STEP(62, "shared faces of built items", addSharedFaces);

// The names the runtime's tips give the items of the shared pictures, once every step has added its own.
bool writeItemNames(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    const std::filesystem::path path = options.out / runtime::ItemNames::kFile;
    std::error_code made;
    std::filesystem::create_directories(path.parent_path(), made);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << coursegen::itemNamesTable(labels, coursegen::SharedPictureNames());
    if (!file.flush()) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

COURSEGEN_STEP(1001, "names of the items for their tips", writeItemNames);

}  // namespace
