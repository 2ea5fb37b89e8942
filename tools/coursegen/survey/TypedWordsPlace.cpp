#include "TypedWordsPlace.h"

#include "Scene.h"
#include "TypedWordsLine.h"

#include <string>

namespace coursegen {

namespace {

// The shape whose text the scene edits under the box: the one the box was laid on for its words.
const SceneStatement* shapeTypedInto(const Scene& scene, const CRect& box)
{
    for (const Selection& selected : selectionOf(scene))
        if (selected.how == Selecting::Text && selected.object->kind == "shape" && selected.object->rect &&
            selected.object->rect->PtInRect(box.CenterPoint()))
            return selected.object;
    return nullptr;
}

}  // namespace

void placeTypedWords(QuestionSource& source, const std::vector<FrameSurvey>& surveys)
{
    const std::vector<Scene> scenes = scenesOf(source);
    for (std::size_t k = 0; k < scenes.size() && k < surveys.size(); ++k)
        for (const LiveControl& box : surveys[k].controls) {
            const SceneStatement* shape = box.hollow ? shapeTypedInto(scenes[k], box.rect) : nullptr;
            if (!shape)
                continue;
            const std::string name = shape->name;
            for (std::size_t later = k; later < source.frames.size(); ++later)
                for (SceneStatement& s : source.frames[later].scene) {
                    if (s.name != name && s.option("in") != name)
                        continue;
                    s.options["room"] = placeText(box.rect);
                    // Word art made of the words stands where they do: a turn given to it turns them there.
                    if (s.kind == "wordart")
                        s.rect = runtime::typedWordsLine(box.rect, {.pixels = s.number("px", runtime::kShapeWordsPixels),
                                                                    .ink = 0, .centred = true, .bold = s.flag("bold")});
                }
        }
}

}  // namespace coursegen
