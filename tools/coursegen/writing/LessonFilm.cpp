// Filming one lesson from its plan (LessonPlan.h): its cards, the screens that show where the feature lives,
// and each way's demonstration replayed live on the question's own screens at the plan's pace (the pointer
// drawn where the replay puts it, what it rests on circled and, when small, shown enlarged beside it, the
// keys pressed shown as key caps, each step's caption beneath), the finished result held. The frames go
// straight into Debian's ffmpeg program (H.264 in MP4); a second run adds the sound track, a soft click at
// every press.
#include "Lessons.h"

#include "FilmPace.h"
#include "GuiForDrawing.h"
#include "ItemNames.h"
#include "LessonCards.h"
#include "LessonPlan.h"
#include "LiveDemonstration.h"
#include "NameTip.h"
#include "Paths.h"
#include "RecEvent.h"
#include "SlideScript.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace std::string_literals;

namespace coursegen {

namespace {

namespace fs = std::filesystem;

// Smooth enough for the pointer's travel, whose small moves come every 60 ms or more.
constexpr int kFilmFramesPerSecond = 25;
constexpr std::uint64_t kFilmFrameMs = 1000 / kFilmFramesPerSecond;
constexpr std::uint64_t kLongestStillMs = 500;
constexpr int kSoundRate = 22050;

// A program whose standard input is a pipe the film writes into; its messages go to a file.
class PipedProgram {
public:
    PipedProgram() = default;
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;
    ~PipedProgram() { finish(); }

    bool start(const std::vector<std::string>& arguments, const fs::path& messages)
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&m_pid, argv.front(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[0]);
        if (spawned != 0) {
            ::close(ends[1]);
            m_pid = -1;
            return false;
        }
        m_input = ends[1];
        return true;
    }

    bool write(const uchar* data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(m_input, data, size);
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            data += written;
            size -= std::size_t(written);
        }
        return true;
    }

    // Closes the pipe and waits for the program; true when it ended well.
    bool finish()
    {
        if (m_input >= 0)
            ::close(m_input);
        m_input = -1;
        if (m_pid <= 0)
            return false;
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t m_pid { -1 };
    int m_input { -1 };
};

std::string messagesOf(const fs::path& file)
{
    std::string text;
    paths::readWholeFile(file.string(), text);
    return text;
}

// A Matroska stream of raw I420 pictures, each stamped with its time in milliseconds, as ffmpeg reads it
// from a pipe: a picture is sent only when it differs from the one before, and stays until the next.
class PictureStream {
public:
    explicit PictureStream(PipedProgram& out) : m_out(out) {}

    bool begin(int width, int height)
    {
        const std::string header =
            element(0x1A45DFA3, element(0x4286, number(1)) + element(0x42F7, number(1)) + element(0x42F2, number(4)) +
                                    element(0x42F3, number(8)) + element(0x4282, "matroska") + element(0x4287, number(4)) +
                                    element(0x4285, number(2))) +
            id(0x18538067) + std::string("\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8) +  // the segment, of unknown size
            element(0x1549A966, element(0x2AD7B1, number(1'000'000)) + element(0x4D80, "coursegen") + element(0x5741, "coursegen")) +
            element(0x1654AE6B,
                    element(0xAE, element(0xD7, number(1)) + element(0x73C5, number(1)) + element(0x83, number(1)) +
                                      element(0x86, "V_UNCOMPRESSED") + element(0x23E383, number(kFilmFrameMs * 1'000'000)) +
                                      element(0xE0, element(0xB0, number(std::uint64_t(width))) + element(0xBA, number(std::uint64_t(height))) +
                                                        element(0x2EB524, "I420"))));
        return send(header);
    }

    // One cluster a picture: its time, then the picture as a key frame of track 1.
    bool picture(std::uint64_t ms, const std::vector<uchar>& yuv)
    {
        const std::string time = element(0xE7, number(ms));
        const std::string block = "\x81\x00\x00\x80"s;
        const std::uint64_t blockSize = block.size() + yuv.size();
        const std::string head = id(0x1F43B675) + size(time.size() + id(0xA3).size() + 8 + blockSize) + time + id(0xA3) +
                                 size(blockSize) + block;
        return send(head) && m_out.write(yuv.data(), yuv.size());
    }

private:
    static std::string id(std::uint32_t value)
    {
        std::string bytes;
        for (int shift = 24; shift >= 0; shift -= 8)
            if (!bytes.empty() || (value >> shift) & 0xFF)
                bytes += char((value >> shift) & 0xFF);
        return bytes;
    }
    // Every size in eight bytes.
    static std::string size(std::uint64_t value)
    {
        std::string bytes(1, '\x01');
        for (int shift = 48; shift >= 0; shift -= 8)
            bytes += char((value >> shift) & 0xFF);
        return bytes;
    }
    static std::string number(std::uint64_t value)
    {
        std::string bytes;
        for (int shift = 56; shift >= 0; shift -= 8)
            if (!bytes.empty() || (value >> shift) & 0xFF || shift == 0)
                bytes += char((value >> shift) & 0xFF);
        return bytes;
    }
    static std::string element(std::uint32_t name, const std::string& data) { return id(name) + size(data.size()) + data; }
    bool send(const std::string& bytes) { return m_out.write(reinterpret_cast<const uchar*>(bytes.data()), bytes.size()); }

    PipedProgram& m_out;
};

// A picture in the encoder's format: planar YUV 4:2:0, limited range, BT.601 (as ffmpeg converts by default).
void toYuv420(const QImage& picture, std::vector<uchar>& out)
{
    const int w = picture.width();
    const int h = picture.height();
    out.resize(std::size_t(w * h * 3 / 2));
    uchar* y = out.data();
    uchar* u = y + w * h;
    uchar* v = u + w * h / 4;
    for (int row = 0; row < h; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        for (int x = 0; x < w; ++x)
            y[row * w + x] = uchar((66 * qRed(line[x]) + 129 * qGreen(line[x]) + 25 * qBlue(line[x]) + 128 + 4096) >> 8);
    }
    for (int row = 0; row < h / 2; ++row) {
        const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * row));
        const auto* bottom = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * row + 1));
        for (int x = 0; x < w / 2; ++x) {
            const QRgb p[4] {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            int r = 0, g = 0, b = 0;
            for (const QRgb c : p) {
                r += qRed(c);
                g += qGreen(c);
                b += qBlue(c);
            }
            u[row * (w / 2) + x] = uchar(((-38 * r - 74 * g + 112 * b) / 4 + 128 + 32768) >> 8);
            v[row * (w / 2) + x] = uchar(((112 * r - 94 * g - 18 * b) / 4 + 128 + 32768) >> 8);
        }
    }
}

// What the film lays over the screen at a step of a demonstration, read off the steps around it.
struct StepMarks {
    bool resting { false };  // the pointer rests on what the next press presses
    QString keys;            // the keys about to be pressed, or just pressed ("Ctrl + K")
};

QString keyCaps(const std::vector<DemoStep>& steps, std::size_t from)
{
    QStringList names;
    for (std::size_t k = from; k < steps.size() && steps[k].type == CRecEvent::KeyDown; ++k)
        names << QString::fromStdString(slidescript::keyName(steps[k].param1 & 0xFF));
    return names.join(" + ");
}

std::vector<StepMarks> marksOf(const std::vector<DemoStep>& steps)
{
    std::vector<StepMarks> marks(steps.size());
    const auto nearest = [&](std::size_t k, int direction) -> std::optional<std::size_t> {
        for (auto at = std::ptrdiff_t(k) + direction; at >= 0 && at < std::ptrdiff_t(steps.size()); at += direction)
            if (steps[std::size_t(at)].type != CRecEvent::Delay)
                return std::size_t(at);
        return std::nullopt;
    };
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (pressesButton(steps[k])) {
            marks[k].resting = true;
            continue;
        }
        const auto before = nearest(k, -1);
        const auto after = nearest(k, +1);
        if (steps[k].type == CRecEvent::Delay && after && pressesButton(steps[*after]) && before &&
            steps[*before].type == CRecEvent::MoveTo)
            marks[k].resting = true;
        if (steps[k].type == CRecEvent::Delay && after && steps[*after].type == CRecEvent::KeyDown)
            marks[k].keys = keyCaps(steps, *after);
        if (steps[k].type == CRecEvent::KeyDown || steps[k].type == CRecEvent::KeyUp || 
            (steps[k].type == CRecEvent::Delay && before && steps[*before].type == CRecEvent::KeyUp)) {
            // The run of keys this one belongs to: back to its first KeyDown.
            std::size_t first = before && steps[k].type == CRecEvent::Delay ? *before : k;
            while (first > 0 && (steps[first - 1].type == CRecEvent::KeyDown || steps[first - 1].type == CRecEvent::KeyUp))
                --first;
            marks[k].keys = keyCaps(steps, first);
        }
    }
    return marks;
}

}  // namespace

std::vector<bool> restingSteps(const std::vector<DemoStep>& steps)
{
    std::vector<bool> resting;
    for (const StepMarks& marks : marksOf(steps))
        resting.push_back(marks.resting);
    return resting;
}

namespace {

// The lesson's frames, one every kFilmFrameMs of the film's time, written as they come; a frame is drawn
// and converted only when what it shows changed.
class Film : public ReplayWatcher {
public:
    Film(LiveStage& stage, PictureStream& stream) : m_stage(stage), m_stream(stream), m_pointer(filmPointer()) {}

    // A still picture of the whole film's size for `ms`.
    bool still(const QImage& picture, std::uint64_t ms)
    {
        m_way = nullptr;
        m_filmMs += ms;
        bool first = true;
        while (!m_failed && m_frames * kFilmFrameMs < m_filmMs) {
            if (first)
                toYuv420(picture, m_yuv);
            m_failed = !writeFrame(first);
            first = false;
        }
        m_frame = QImage();
        return !m_failed;
    }

    // The film's last frame is sent too, so that the encoder knows where the film ends.
    bool finish()
    {
        if (!m_failed && m_frames > 0 && m_lastSent != m_frames - 1)
            m_failed = !m_stream.picture((m_frames - 1) * kFilmFrameMs, m_yuv);
        return !m_failed;
    }

    // The way's demonstration: its first frame under the requirement, the demonstration at the plan's pace,
    // its result held after.
    bool way(const LessonPlan::Way& way, const fs::path& archive, std::string& error)
    {
        m_way = &way;
        m_marks = marksOf(way.steps);
        m_held.clear();
        m_index = 0;
        m_phase = WayPhase::Intro;
        m_replayStart = m_filmMs;
        m_replayMs = 0;
        m_screenStale = true;
        m_frame = QImage();
        const bool played = m_stage.replay(archive, way.question, *this, error, &way.stepMs);
        m_filmMs = m_replayStart + way.demonstrationMs();
        if (!played || !runUntil(m_filmMs))
            return false;
        m_phase = WayPhase::Finished;
        m_index = way.steps.size();
        m_screenStale = true;
        m_filmMs += way.holdMs;
        const bool held = runUntil(m_filmMs);
        m_stage.closeQuestion();
        m_way = nullptr;
        return held;
    }

    void opened() override
    {
        m_screenStale = true;
        m_filmMs += m_way->introMs;
        runUntil(m_filmMs);
        m_phase = WayPhase::Step;
        m_replayStart = m_filmMs;
    }

    void holdUntil(std::uint64_t ms) override
    {
        m_screenStale = true;
        m_replayMs = ms;
        runUntil(m_replayStart + ms);
    }

    void pressed() override { m_presses.push_back(m_replayStart + m_replayMs); }
    void step(std::size_t index) override
    {
        m_index = index;
        m_screenStale = true;
        // A key held down while the mouse works (Shift while a square is drawn, Ctrl while a second item is
        // picked) shows for as long as it is held.
        if (m_way && index < m_way->steps.size()) {
            const DemoStep& now = m_way->steps[index];
            const QString key = QString::fromStdString(slidescript::keyName(now.param1 & 0xFF));
            if (now.type == CRecEvent::KeyDown && !m_held.contains(key))
                m_held << key;
            else if (now.type == CRecEvent::KeyUp)
                m_held.removeAll(key);
        }
    }

    std::uint64_t framesWritten() const { return m_frames; }
    const std::vector<std::uint64_t>& presses() const { return m_presses; }

private:
    bool runUntil(std::uint64_t ms)
    {
        while (!m_failed && m_frames * kFilmFrameMs < ms) {
            const bool changed = compose();
            if (changed)
                toYuv420(m_frame, m_yuv);
            m_failed = !writeFrame(changed);
        }
        return !m_failed;
    }

    // The next frame of the film; the encoder is sent it when it differs from the frame before, or when the
    // picture has stood for kLongestStillMs (a player that seeks shows the picture of the time it seeks to
    // from the next frame on).
    bool writeFrame(bool changed)
    {
        const std::uint64_t frame = m_frames++;
        if (!changed && m_lastSent != ~std::uint64_t(0) && (frame - m_lastSent) * kFilmFrameMs < kLongestStillMs)
            return true;
        m_lastSent = frame;
        return m_stream.picture(frame * kFilmFrameMs, m_yuv);
    }

    StepMarks marksNow() const
    {
        if (m_phase != WayPhase::Step || m_index >= m_marks.size())
            return {};
        StepMarks marks = m_marks[m_index];
        if (marks.keys.isEmpty() && !m_held.isEmpty())
            marks.keys = QString::fromUtf8("按住 ") + m_held.join(" + ");
        return marks;
    }

    // Whether the frame changed.
    bool compose()
    {
        bool changed = m_frame.isNull();
        if (m_screenStale) {
            m_screenStale = false;
            m_stage.hideFinishPanel();
            if (QImage grabbed = m_stage.grabFrame(); grabbed != m_grabbed) {
                m_grabbed = std::move(grabbed);
                m_screen = m_grabbed.scaled(kFilmWidth, kFilmScreenHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                changed = true;
            }
            const StepMarks marks = marksNow();
            std::optional<CRect> target;
            if (marks.resting)
                if (const auto found = m_stage.pointerTarget())
                    target = found->rect;
            if (target != m_target || marks.keys != m_keys) {
                m_target = target;
                m_keys = marks.keys;
                changed = true;
            }
        }
        if (const std::string key = bandKey(); key != m_bandKey) {
            m_bandKey = key;
            m_band = band();
            changed = true;
        }
        const std::optional<QPoint> tip = pointerTip();
        changed = changed || tip != m_tip;
        m_tip = tip;
        if (!changed)
            return false;
        if (m_frame.isNull())
            m_frame = QImage(kFilmWidth, kFilmHeight, QImage::Format_RGB32);
        QPainter p(&m_frame);
        p.drawImage(0, 0, m_screen);
        p.drawImage(0, kFilmScreenHeight, m_band);
        p.setClipRect(0, 0, kFilmWidth, kFilmScreenHeight);
        if (m_target) {
            const QRect target = onFilm(*m_target);
            circleTarget(p, target);
            // The enlarged view stands where the plan placed it clear of the work, and only beside the target it
            // was placed for.
            if (m_tip)
                if (const LessonPlan::Mark* mark = insetAt(m_index); mark && mark->target == asCRect(target))
                    enlargeTarget(p, m_screen, target, *m_tip, asQRect(mark->box));
        }
        if (!m_keys.isEmpty())
            showKeys(p, m_keys);
        if (m_tip)
            p.drawImage(*m_tip - QPoint(2, 2), m_pointer);
        return true;
    }

    const LessonPlan::Mark* insetAt(std::size_t step) const
    {
        if (m_phase != WayPhase::Step || !m_way)
            return nullptr;
        for (const LessonPlan::Mark& mark : m_way->marks)
            if (mark.step == step && mark.kind == LessonPlan::Mark::Kind::Inset)
                return &mark;
        return nullptr;
    }

    // Where the pointer's tip shows on the film, once the demonstration has placed it.
    std::optional<QPoint> pointerTip() const
    {
        if (m_phase == WayPhase::Intro || !m_stage.pointerPlaced())
            return std::nullopt;
        const QPoint tip = onFilm(m_stage.pointerOnFrame());
        if (tip.x() < 0 || tip.y() < 0 || tip.x() >= kFilmWidth || tip.y() >= kFilmScreenHeight)
            return std::nullopt;
        return tip;
    }

    // The last frame shows the result: once the demonstration is there, the band says so.
    WayPhase shownPhase() const
    {
        const int frame = m_stage.currentFrame();
        return m_phase == WayPhase::Step && frame >= 1 && std::size_t(frame) >= m_way->captions.size() ? WayPhase::Finished : m_phase;
    }

    std::string bandKey() const
    {
        const WayPhase phase = shownPhase();
        return std::to_string(m_way->question) + ":" + std::to_string(int(phase)) + ":" +
               std::to_string(phase == WayPhase::Step ? m_stage.currentFrame() : 0);
    }

    QImage band() const
    {
        // The plan's words were checked to fit (unfitWords) before the plan was written.
        return wayBand(*m_way, shownPhase(), m_stage.currentFrame()).value_or(QImage(kFilmWidth, kFilmBandHeight, QImage::Format_RGB32));
    }

    LiveStage& m_stage;
    PictureStream& m_stream;
    const QImage m_pointer;
    const LessonPlan::Way* m_way { nullptr };
    std::vector<StepMarks> m_marks;
    std::size_t m_index { 0 };
    WayPhase m_phase { WayPhase::Intro };
    std::uint64_t m_filmMs { 0 };       // where the film has got to
    std::uint64_t m_replayStart { 0 };  // the film's time the way's replay started at
    std::uint64_t m_replayMs { 0 };     // the replay's own time now
    std::uint64_t m_frames { 0 };
    bool m_failed { false };
    bool m_screenStale { true };
    std::string m_bandKey;
    std::uint64_t m_lastSent { ~std::uint64_t(0) };
    std::optional<QPoint> m_tip;
    std::optional<CRect> m_target;
    QString m_keys;
    QStringList m_held;  // the keys held down now
    QImage m_grabbed;  // the question's screen
    QImage m_screen;   // scaled
    QImage m_band;
    QImage m_frame;
    std::vector<uchar> m_yuv;  // what goes out
    std::vector<std::uint64_t> m_presses;
};

// The moment a "where" shows: its question's demonstration played at the film's pace up to its press, the
// screen then with what the pointer rests on.
class WhereMoment : public ReplayWatcher {
public:
    WhereMoment(LiveStage& stage, const LessonPlan::Where& where) : m_stage(stage), m_where(where) {}

    void opened() override {}
    void holdUntil(std::uint64_t) override {}
    void pressed() override {}
    void step(std::size_t index) override
    {
        if (index >= m_where.steps.size() || !pressesButton(m_where.steps[index]) || ++m_presses != m_where.press)
            return;
        m_screen = m_stage.grabFrame();
        m_pointer = m_stage.pointerOnFrame();
        m_target = m_stage.pointerTarget();
    }

    // The still: the screen, what the pointer rests on circled and its group framed, the caption beneath.
    std::optional<QImage> picture() const
    {
        if (m_screen.isNull())
            return std::nullopt;
        QImage film(kFilmWidth, kFilmHeight, QImage::Format_RGB32);
        QPainter p(&film);
        const QImage screen = m_screen.scaled(kFilmWidth, kFilmScreenHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(0, 0, screen);
        p.drawImage(0, kFilmScreenHeight, whereBand(m_where).value_or(QImage()));
        p.setClipRect(0, 0, kFilmWidth, kFilmScreenHeight);
        if (m_target) {
            const QRect target = onFilm(m_target->rect);
            // The tag and the enlarged view stand where the plan placed them clear of the work.
            const auto markOf = [&](LessonPlan::Mark::Kind kind) -> const LessonPlan::Mark* {
                for (const LessonPlan::Mark& mark : m_where.marks)
                    if (mark.kind == kind && mark.target == asCRect(target))
                        return &mark;
                return nullptr;
            };
            if (const LessonPlan::Mark* tag = markOf(LessonPlan::Mark::Kind::Tag); tag && !m_target->group.empty())
                frameGroup(p, onFilm(m_target->groupRect), QString::fromStdString(m_target->group), asQRect(tag->box));
            if (!m_target->tabRect.IsRectEmpty())
                frameTab(p, onFilm(m_target->tabRect));
            circleTarget(p, target);
            if (const LessonPlan::Mark* inset = markOf(LessonPlan::Mark::Kind::Inset))
                enlargeTarget(p, screen, target, onFilm(m_pointer), asQRect(inset->box));
        }
        p.drawImage(onFilm(m_pointer) - QPoint(2, 2), filmPointer());
        return film;
    }

private:
    LiveStage& m_stage;
    const LessonPlan::Where& m_where;
    int m_presses { 0 };
    QImage m_screen;
    CPoint m_pointer;
    std::optional<PointerTarget> m_target;
};

// The sound track: silence, and a short soft click at every press (16-bit mono WAV).
std::string clickTrack(std::uint64_t lengthMs, const std::vector<std::uint64_t>& presses)
{
    const std::size_t samples = std::size_t(lengthMs * kSoundRate / 1000);
    std::vector<std::int16_t> pcm(samples, 0);
    constexpr double kClickSeconds = 0.03;
    for (const std::uint64_t at : presses) {
        const std::size_t first = std::size_t(at * kSoundRate / 1000);
        for (std::size_t i = 0; i < std::size_t(kClickSeconds * kSoundRate) && first + i < samples; ++i) {
            const double t = double(i) / kSoundRate;
            const double wave = std::sin(2 * M_PI * 1800 * t) + 0.6 * std::sin(2 * M_PI * 3700 * t);
            pcm[first + i] = std::int16_t(std::lround(6000 * std::exp(-t / 0.004) * wave));
        }
    }
    auto le = [](std::string& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xFF);
    };
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);
    std::string wav = "RIFF";
    le(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4);
    le(wav, 1, 2);  // PCM
    le(wav, 1, 2);  // mono
    le(wav, kSoundRate, 4);
    le(wav, kSoundRate * 2, 4);
    le(wav, 2, 2);
    le(wav, 16, 2);
    wav += "data";
    le(wav, dataBytes, 4);
    wav.append(reinterpret_cast<const char*>(pcm.data()), dataBytes);
    return wav;
}

bool runProgram(const QString& program, const QStringList& arguments, std::string& error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program.toStdString() + " failed: " + process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

std::vector<std::string> pictureEncoder(const std::string& ffmpeg, const fs::path& target)
{
    // Sharp edges, few changes; each picture kept until the next. At the film's size a key frame costs as much
    // as ten seconds of the pictures between them, and they were over half of a film's bytes: one every thirty
    // seconds and none at a change of screen (a card or a dialog opening changes most of a frame anyway). A seek
    // decodes from the key frame before it, at most thirty seconds of a few pictures a second, well under a
    // second. At crf 26 the ribbon's small words and the captions read as they do at 22; the films take under
    // half the bytes.
    return {ffmpeg, "-hide_banner", "-loglevel", "error", "-y", "-f", "matroska", "-i", "pipe:0", "-an", "-fps_mode", "vfr",
            "-c:v", "libx264", "-preset", "veryfast", "-tune", "stillimage", "-crf", "26", "-force_key_frames",
            "expr:gte(t,n_forced*30)", "-sc_threshold", "0", "-pix_fmt", "yuv420p", "-threads", "2", "-f", "mp4", target.string()};
}

}  // namespace

bool filmLesson(const Options& options, const std::string& file, std::string& error)
{
    std::string text;
    const fs::path planFile = lessonPlanPath(options.out, file);
    if (!paths::readWholeFile(planFile.string(), text)) {
        error = "no plan " + planFile.string() + " (the course build writes it)";
        return false;
    }
    const std::optional<LessonPlan> plan = LessonPlan::parse(text);
    if (!plan) {
        error = planFile.string() + " is not a lesson plan";
        return false;
    }
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "coursegen: ffmpeg not found (scripts/setup installs it): lesson %s not made\n", file.c_str());
        return true;
    }
    // A failed encoder shows as a failed write, not as the end of the build tool.
    std::signal(SIGPIPE, SIG_IGN);
    GuiForDrawing gui;
    QTemporaryDir work;
    if (!work.isValid()) {
        error = "no temporary folder for the film";
        return false;
    }
    const fs::path folder(work.path().toStdString());
    const fs::path picture = folder / "picture.mp4";
    PipedProgram encoder;
    if (!encoder.start(pictureEncoder(ffmpeg.toStdString(), picture), folder / "encoder.txt")) {
        error = "cannot start " + ffmpeg.toStdString();
        return false;
    }
    PictureStream stream(encoder);
    LiveStage stage(options.out);
    // The tips name what the pointer rests on, as the program names it.
    runtime::NameTip::instance().setNames(runtime::ItemNames::load((options.out / runtime::ItemNames::kFile).string()));
    Film film(stage, stream);
    const auto archiveOf = [&](int question) { return options.out / "dat" / "tmdb" / (std::to_string(question) + ".dat"); };
    const auto fail = [&](const std::string& why) {
        error = why;
        encoder.finish();
        return false;
    };
    const std::optional<QImage> opening = openingCardOf(*plan);
    const std::optional<QImage> summary = summaryCardOf(*plan);
    if (!opening || !summary)
        return fail("its cards' words do not fit (the course build checks them)");
    bool shot = stream.begin(kFilmWidth, kFilmHeight) && film.still(titleCardOf(*plan), plan->titleMs) &&
                film.still(*opening, plan->aboutMs);
    for (const LessonPlan::Where& where : plan->wheres) {
        if (!shot)
            break;
        WhereMoment moment(stage, where);
        std::string why;
        stage.replay(archiveOf(where.question), where.question, moment, why, &where.stepMs);
        stage.closeQuestion();
        const std::optional<QImage> still = moment.picture();
        if (!still)
            return fail("where " + std::to_string(where.question) + ": its demonstration makes no press " + std::to_string(where.press) +
                        (why.empty() ? "" : " (" + why + ")"));
        shot = film.still(*still, where.ms);
    }
    for (std::size_t k = 0; k < plan->ways.size() && shot; ++k) {
        const LessonPlan::Way& way = plan->ways[k];
        const std::optional<QImage> card = wayCardOf(*plan, k);
        std::string why;
        if (!card)
            return fail("way " + std::to_string(way.question) + ": its card's words do not fit");
        if (!film.still(*card, way.cardMs) || !film.way(way, archiveOf(way.question), why))
            return fail("question " + std::to_string(way.question) + ": " + (why.empty() ? "the encoder stopped" : why));
    }
    shot = shot && film.still(*summary, plan->summaryMs) && film.finish();
    const bool encoded = encoder.finish();
    if (!shot || !encoded) {
        error = "ffmpeg could not encode the film: " + messagesOf(folder / "encoder.txt");
        return false;
    }
    if (film.framesWritten() * kFilmFrameMs != plan->lengthMs()) {
        error = "the film runs " + std::to_string(film.framesWritten() * kFilmFrameMs) + " ms, its plan " +
                std::to_string(plan->lengthMs()) + " ms";
        return false;
    }
    const fs::path videos = options.out / "dat" / "video";
    std::error_code ec;
    fs::create_directories(videos, ec);
    const fs::path part = videos / (file + ".part");
    QStringList mux {"-hide_banner", "-loglevel", "error", "-y", "-i", QString::fromStdString(picture.string())};
    if (plan->sound) {
        const fs::path sound = folder / "clicks.wav";
        if (!paths::writeFileAtomically(sound.string(), clickTrack(plan->lengthMs(), film.presses()))) {
            error = "cannot write " + sound.string();
            return false;
        }
        mux << "-i" << QString::fromStdString(sound.string()) << "-map" << "0:v" << "-map" << "1:a" << "-c:a" << "aac"
            << "-b:a" << "24k" << "-ac" << "1";
    }
    mux << "-c:v" << "copy" << "-movflags" << "+faststart" << "-f" << "mp4" << QString::fromStdString(part.string());
    if (!runProgram(ffmpeg, mux, error))
        return false;
    fs::rename(part, videos / file, ec);
    if (ec) {
        error = "cannot move the film into " + videos.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace coursegen
