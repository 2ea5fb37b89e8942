#pragma once
// Now and then the media engine starts a file and shows no picture at all until the next seek, on a machine
// busy with other work more often than on a quiet one. The watch tells the player when a running file has made
// no progress for a while, so that it can seek to where it stands and the picture comes.
#include <cstdint>

class PlaybackStallWatch {
public:
    // A file's pictures come at least every half second or so; a still picture held longer costs one seek to
    // the same place, which shows the same picture.
    static constexpr std::int64_t kPatienceMs = 3000;

    // Playback (re)starts at `nowMs` with `progress` so far (pictures shown, or the position of a file
    // without pictures).
    void restart(std::int64_t nowMs, std::uint64_t progress)
    {
        m_progress = progress;
        m_sinceMs = nowMs;
    }

    // True once `progress` has stood still for kPatienceMs; the wait then starts again, so a stall that a
    // nudge does not end is reported again after as long, never on every tick.
    bool stalled(std::int64_t nowMs, std::uint64_t progress)
    {
        if (progress != m_progress || nowMs - m_sinceMs < kPatienceMs) {
            if (progress != m_progress)
                restart(nowMs, progress);
            return false;
        }
        m_sinceMs = nowMs;
        return true;
    }

private:
    std::uint64_t m_progress { 0 };
    std::int64_t m_sinceMs { 0 };
};
