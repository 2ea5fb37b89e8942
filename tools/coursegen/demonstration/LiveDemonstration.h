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

#include <QImage>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CArchiveWriter;

namespace coursegen {

struct QuestionSource;

// Told what a replay of a demonstration shows as it plays (LiveStage::replay): a film of it takes the stage's
// picture (LiveStage::grabFrame) for every moment it holds.
class ReplayWatcher {
public:
    virtual ~ReplayWatcher() = default;
    // The question shows its first frame; its demonstration starts next.
    virtual void opened() = 0;
    // The stage stays as it shows now until `ms` from the replay's start.
    virtual void holdUntil(std::uint64_t ms) = 0;
    // A mouse button goes down now.
    virtual void pressed() = 0;
    // Step `index` of the demonstration's script plays next.
    virtual void step(std::size_t index) {}
};

// What the pointer rests on (LiveStage::pointerTarget), in the frame's coordinates.
struct PointerTarget {
    CRect rect;
    // On a ribbon: the group the item stands in, named as its band names it, and the stretch it spans; the
    // tab the ribbon shows it under (empty where no tab is marked).
    std::string group;
    CRect groupRect;
    CRect tabRect;
};

// What the step a frame asks for works on and changes, and what else the frame gives to read, in the frame's
// coordinates (the frame script's WORK_n, RESULT_n, DIALOG_n and READ_n).
struct StepPlaces {
    std::vector<CRect> workedOn;  // the words the frame shows selected
    std::vector<CRect> results;   // what the next frame shows changed; on the last frame, what the question changed
    std::vector<CRect> dialogs;   // the dialog windows the frame shows
    std::vector<CRect> read;      // the rest it gives to read
};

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

    // The frames the last demonstration acted on, each with the method (1-based: the hint line that names it)
    // of the judge it followed there.
    const std::vector<std::pair<int, int>>& demonstrationMethods() const;

    // How long replay() takes over a demonstration script (its bytes as an archive holds them, GBK): its
    // pauses and the marker before each press, as the program's replay plays it.
    static std::uint64_t replayLength(std::string_view script);
    // Plays the demonstration of the question whose archive the course build wrote at `archive` as the
    // program's replay plays it (the growing marker before each press, the question's own judges moving it
    // on), on the clock of its script, telling `watcher` each moment; false with the reason when the question
    // does not open or its demonstration does not reach the last frame, which then still shows.
    // With `pace` (FilmPace.h, one entry per step of the script) every step lasts as long as the pace says.
    bool replay(const std::filesystem::path& archive, int number, ReplayWatcher& watcher, std::string& error,
                const std::vector<std::uint64_t>* pace = nullptr);
    // The question's frame as it shows now, with whatever stands over it (an open menu, the marker), at the
    // frame screen's size; the stage where no question shows.
    QImage grabFrame() const;
    // The pointer in the frame's coordinates, and whether the replay has placed it yet.
    CPoint pointerOnFrame() const;
    bool pointerPlaced() const;
    // What the pointer rests on: the item or area its tip names, else the smallest place the frame judges
    // under it, else a control under it; nothing over a frame's open ground.
    std::optional<PointerTarget> pointerTarget() const;
    // The frame the question shows (1-based), 0 when none.
    int currentFrame() const;
    // The places of the frame the question shows now; none where no question shows.
    StepPlaces stepPlaces() const;
    // Hides the panel the last frame shows over the result to say the question is finished: a film says so
    // in its caption and shows the result whole.
    void hideFinishPanel();
    // Ends the question played last.
    void closeQuestion();

    // What the class puts on each frame (FrameSurvey.h), played on the archive's frame script and pictures
    // (its screenshots may be blank): one survey per frame of the source. A dense run plays it with `twins`,
    // the archive of the pictures' dense twins, beside it, so that what it grabs shows them.
    bool survey(const QuestionSource& source, const CArchiveWriter& archive, std::vector<FrameSurvey>& frames,
                std::string& error, const CArchiveWriter* twins = nullptr);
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
