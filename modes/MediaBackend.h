#pragma once
// What the video player needs of a media engine: one file at a time, run / pause / stop, position and
// duration in 100-nanosecond units, seeking, volume as an attenuation in hundredths of a decibel (0 full,
// -10000 silence), the picture placed in a window, and the end of the file reported as an event that the
// player collects on its own thread. The program plays through Qt Multimedia; tests install a fake.
#include "WinTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CWnd;

class MediaBackend {
public:
    enum State { kStopped = 0, kPaused = 1, kRunning = 2 };
    static constexpr long kSilence = -10000;
    static constexpr long kFullVolume = 0;

    virtual ~MediaBackend() = default;

    // Builds the playback of one file whose picture shows in `videoOwner`; false when the file cannot be
    // read or decoded (nothing is open then).
    virtual bool Open(const std::string& path, CWnd* videoOwner) = 0;
    // Stops and releases the file; the picture goes.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual bool Run() = 0;
    virtual bool Pause() = 0;
    // Stops where the file stands; a later Run goes on from there.
    virtual bool Stop() = 0;
    virtual State GetState() const = 0;
    // Goes back to the start and shows the first picture, stopped.
    virtual bool StopAtStart() = 0;

    virtual bool GetPosition(std::int64_t& position) const = 0;
    virtual std::int64_t GetDuration() const = 0;
    virtual bool SetPosition(std::int64_t position) = 0;

    // False when the file has no way to play sound at all (the player reports that as a failure).
    virtual bool HasAudio() const = 0;
    virtual bool GetVolume(long& attenuation) const = 0;
    virtual bool SetVolume(long attenuation) = 0;

    // Places the picture in the owner's client area.
    virtual bool PlaceVideo(const CRect& rect) = 0;

    // Takes the oldest pending end-of-file event; false when none is pending.
    virtual bool TakeCompleteEvent() = 0;
    // Called (on the user-interface thread) whenever an event becomes pending.
    std::function<void()> onEventPending;
};

using MediaBackendFactory = std::unique_ptr<MediaBackend> (*)();

// The engine the player opens its next file with; tests replace the factory (null restores Qt Multimedia).
std::unique_ptr<MediaBackend> MakeMediaBackend();
void SetMediaBackendFactory(MediaBackendFactory factory);
