#pragma once
// A question's demonstration derived from its class: the question is played live, offscreen, and frame by
// frame the judge of the first method of the step that leads on (kit::pathTo) tells what satisfies it;
// its actions (kit::actionsToward, placed where the live windows stand, the menus above a judged item
// opened first) are written into the script the way a person works (QuestionSource.h's grammar, pacing
// and origin correction) and played, so that the question's own judges advance it to its last frame.
//
//     coursegen::LiveStage stage(options.out);     // after the shared archives are written
//     std::string script, error;
//     if (!stage.demonstrate(source, archive, script, error)) …
#include "FrameScreens.h"
#include "FrameSurvey.h"
#include "WinTypes.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CArchiveWriter;

namespace coursegen {

struct QuestionSource;

class LiveStage {
public:
    // A desktop on the offscreen platform with a manual clock, the shared pictures of the course built in
    // `course` loaded, and a working folder of its own, so that nothing of the play is left in the course.
    explicit LiveStage(const std::filesystem::path& course);
    ~LiveStage();
    LiveStage(const LiveStage&) = delete;
    LiveStage& operator=(const LiveStage&) = delete;

    // Whether a class of the question is registered; a question without one has no demonstration.
    static bool playable(int number);

    // The demonstration script (UTF-8) of the question whose archive (frame script, screenshots, pictures)
    // `archive` holds; false with the frame and the reason when the class does not tell how to go on. The
    // play shows no hint window, so its hint boxes leave the script as it is.
    bool demonstrate(const QuestionSource& source, const CArchiveWriter& archive, std::string& script,
                     std::string& error);
    // Where the last demonstration pressed and released a mouse button on each frame (index 0 the first),
    // in the frame's coordinates: nothing may stand over those places when it replays.
    const std::vector<std::vector<CPoint>>& demonstrationPresses() const;
    // The shared pictures the last demonstration's question looked up, as the archive lists them for the
    // program to decode ahead (CQuestionImageStore::kSharedPicturesList): each under the first frame that
    // asked for it, in the order asked.
    std::string demonstrationPictureList() const;

    // What the class puts on each frame (FrameSurvey.h), played on the archive's frame script and pictures
    // (its screenshots may be blank): one survey per frame of the source.
    bool survey(const QuestionSource& source, const CArchiveWriter& archive, std::vector<FrameSurvey>& frames,
                std::string& error);
    // The ribbon of a new document, Home chosen, as grabbed during the first survey (null before).
    const StaticRibbon& homeRibbon() const;
    // The same ribbon with the main tab named `name` ("insert", "design" … "view") chosen instead; Home for
    // any other name.
    const StaticRibbon& tabRibbon(const std::string& name) const;
    // Main tab `tab` of the ribbon of construction context `context` (0, or a tool's: RibbonContinuity.h),
    // the tool's tabs standing beside it; the plain ribbon's for a context not grabbed.
    const StaticRibbon& mainTabRibbon(int context, int tab) const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

}  // namespace coursegen
