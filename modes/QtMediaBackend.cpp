// The media engine of the program: Qt Multimedia with its FFmpeg backend, the picture in a video widget
// that fills the player's video area.
#include "MediaBackend.h"
#include "PlaybackStallWatch.h"

#include "CWnd.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Opening a file is asynchronous in Qt; the player needs the duration right after opening, as it gets it
// from a synchronous engine, so opening waits until the file is loaded or refused.
constexpr int kOpenTimeoutMs = 5000;
constexpr std::int64_t kUnitsPerMs = 10000;

void chooseFfmpegBackend()
{
    // The GStreamer backend lacks decoders for the lessons' formats on a plain Debian installation.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

float linearVolume(long attenuation)
{
    if (attenuation <= MediaBackend::kSilence)
        return 0.0f;
    return float(std::pow(10.0, double(std::min(attenuation, 0L)) / 2000.0));
}

long attenuationOf(float volume)
{
    if (volume <= 0.0f)
        return MediaBackend::kSilence;
    return std::max(MediaBackend::kSilence, long(std::lround(2000.0 * std::log10(double(volume)))));
}

// The picture, painted from the engine's frames. A video widget would switch the whole window to OpenGL
// composition, which stalls on displays without a GPU (a virtual frame buffer, a remote desktop).
class VideoPicture : public QWidget {
public:
    explicit VideoPicture(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QObject::connect(&m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            m_frame = frame.toImage();
            ++m_framesShown;
            update();
        });
    }
    QVideoSink* sink() { return &m_sink; }
    std::uint64_t framesShown() const { return m_framesShown; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (m_frame.isNull())
            painter.fillRect(rect(), Qt::black);
        else
            painter.drawImage(rect(), m_frame);
    }

private:
    QVideoSink m_sink;
    QImage m_frame;
    std::uint64_t m_framesShown { 0 };
};

class QtMediaBackend : public MediaBackend {
public:
    QtMediaBackend()
    {
        chooseFfmpegBackend();
        m_clock.start();
        QObject::connect(&m_stallTimer, &QTimer::timeout, &m_stallTimer, [this] { nudgeIfStalled(); });
    }
    ~QtMediaBackend() override { Close(); }

    bool Open(const std::string& path, CWnd* videoOwner) override
    {
        Close();
        m_player = std::make_unique<QMediaPlayer>();
        m_audio = std::make_unique<QAudioOutput>();
        // Without any sound device the engine's audio thread writes to a device that does not exist and
        // crashes; the output then stays detached, keeping the volume for when a device is there.
        if (!QMediaDevices::defaultAudioOutput().isNull())
            m_player->setAudioOutput(m_audio.get());
        if (QWidget* owner = videoOwner ? videoOwner->clientWidget() : nullptr) {
            m_video = new VideoPicture(owner);
            m_video->setGeometry(owner->rect());
            m_video->show();
            m_player->setVideoSink(m_video->sink());
        }
        QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, m_player.get(),
                         [this](QMediaPlayer::MediaStatus status) {
                             // The end of a file that plays; a seek to the end while paused (a drag of
                             // the position slider) only stands there.
                             if (status == QMediaPlayer::EndOfMedia) {
                                 m_bAtEnd = true;
                                 if (m_state == kRunning)
                                     pushComplete();
                             }
                         });
        m_player->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        if (!waitUntilLoaded()) {
            Close();
            return false;
        }
        return true;
    }

    void Close() override
    {
        m_stallTimer.stop();
        if (m_player) {
            m_player->disconnect();
            m_player->stop();
        }
        m_player.reset();
        delete m_video.data();
        m_audio.reset();
        m_nPendingEvents = 0;
        m_bAtEnd = false;
        m_state = kStopped;
    }

    bool IsOpen() const override { return bool(m_player); }

    bool Run() override
    {
        if (!m_player)
            return false;
        m_bAtEnd = false;
        m_player->play();
        m_state = kRunning;
        m_stallWatch.restart(m_clock.elapsed(), progress());
        m_stallTimer.start(kStallTickMs);
        return true;
    }

    bool Pause() override
    {
        if (!m_player)
            return false;
        m_player->pause();
        m_state = kPaused;
        m_stallTimer.stop();
        return true;
    }

    bool Stop() override
    {
        // A stop keeps the position where it is; Qt's own stop would go back to the start, and so would a
        // pause at the end of the file, taking the lesson's last picture (its summary) away with it.
        if (!m_player)
            return false;
        if (!m_bAtEnd)
            m_player->pause();
        m_state = kStopped;
        m_stallTimer.stop();
        return true;
    }

    bool StopAtStart() override
    {
        if (!m_player)
            return false;
        m_bAtEnd = false;
        m_player->pause();
        m_player->setPosition(0);
        m_state = kStopped;
        m_stallTimer.stop();
        return true;
    }

    State GetState() const override { return m_state; }

    bool GetPosition(std::int64_t& position) const override
    {
        if (!m_player)
            return false;
        // Qt goes back to the start when a file ends; the player expects the end position to stay.
        position = m_bAtEnd ? GetDuration() : std::int64_t(m_player->position()) * kUnitsPerMs;
        return true;
    }

    std::int64_t GetDuration() const override { return m_player ? std::int64_t(m_player->duration()) * kUnitsPerMs : 0; }

    bool SetPosition(std::int64_t position) override
    {
        if (!m_player)
            return false;
        m_bAtEnd = false;
        m_player->setPosition(qint64(position / kUnitsPerMs));
        return true;
    }

    // An audio output always exists, so a silent file or a machine without sound still plays its picture.
    bool HasAudio() const override { return bool(m_audio); }

    bool GetVolume(long& attenuation) const override
    {
        if (!m_audio)
            return false;
        attenuation = attenuationOf(m_audio->volume());
        return true;
    }

    bool SetVolume(long attenuation) override
    {
        if (!m_audio)
            return false;
        m_audio->setVolume(linearVolume(attenuation));
        return true;
    }

    bool PlaceVideo(const CRect& rect) override
    {
        if (!m_video)
            return false;
        m_video->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        m_video->show();
        return true;
    }

    bool TakeCompleteEvent() override
    {
        if (m_nPendingEvents == 0)
            return false;
        --m_nPendingEvents;
        return true;
    }

private:
    static constexpr int kStallTickMs = 500;

    // Pictures shown for a file with pictures; the position for one with sound alone.
    std::uint64_t progress() const
    {
        if (m_video && m_player && m_player->hasVideo())
            return m_video->framesShown();
        return m_player ? std::uint64_t(std::max<qint64>(0, m_player->position())) : 0;
    }

    // A seek to where the file stands starts the engine's pictures again; the end of a file is no stall.
    void nudgeIfStalled()
    {
        if (!m_player || m_state != kRunning || m_bAtEnd)
            return;
        if (m_stallWatch.stalled(m_clock.elapsed(), progress()))
            m_player->setPosition(m_player->position());
    }

    bool waitUntilLoaded()
    {
        auto settled = [this] {
            const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
            return status != QMediaPlayer::LoadingMedia && status != QMediaPlayer::NoMedia;
        };
        if (!settled() && m_player->error() == QMediaPlayer::NoError) {
            QEventLoop loop;
            QTimer timeout;
            timeout.setSingleShot(true);
            QObject::connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
                if (settled())
                    loop.quit();
            });
            QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
            timeout.start(kOpenTimeoutMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
        return m_player->error() == QMediaPlayer::NoError
            && (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
                || status == QMediaPlayer::BufferingMedia);
    }

    void pushComplete()
    {
        ++m_nPendingEvents;
        if (onEventPending)
            onEventPending();
    }

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_audio;
    QPointer<VideoPicture> m_video;
    int m_nPendingEvents { 0 };
    bool m_bAtEnd { false };
    State m_state { kStopped };
    QElapsedTimer m_clock;
    QTimer m_stallTimer;
    PlaybackStallWatch m_stallWatch;
};

std::unique_ptr<MediaBackend> makeQtBackend()
{
    return std::make_unique<QtMediaBackend>();
}

MediaBackendFactory& factory()
{
    static MediaBackendFactory current = &makeQtBackend;
    return current;
}

}  // namespace

std::unique_ptr<MediaBackend> MakeMediaBackend()
{
    return factory()();
}

void SetMediaBackendFactory(MediaBackendFactory replacement)
{
    factory() = replacement ? replacement : &makeQtBackend;
}
