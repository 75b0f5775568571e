#include "platform/mci/qtbackend.h"

#include "platform/mci/videoview.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace platform::mci {

namespace {

// How long a play may sit at its last position without the player saying it
// has ended. A replay from the start sometimes never gets its end-of-media
// report from the GStreamer backend, which would stop every music loop.
constexpr int kEndWatchMs = 250;
constexpr int kTicksBeforeGivingUp = 4;

}

QtBackend::QtBackend(QObject *parent)
    : MediaBackend(parent), m_player(std::make_unique<QMediaPlayer>()), m_audio(std::make_unique<QAudioOutput>())
{
    m_player->setAudioOutput(m_audio.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            end();
    });
    m_endWatch.setInterval(kEndWatchMs);
    connect(&m_endWatch, &QTimer::timeout, this, &QtBackend::watchTheEnd);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &message) { emit failed(message); });
}

QtBackend::~QtBackend()
{
    close();
}

void QtBackend::end()
{
    m_endWatch.stop();
    if (m_ended)
        return;
    m_ended = true;
    if (m_view)
        m_view->clear();
    emit finished();
}

void QtBackend::watchTheEnd()
{
    const qint64 length = m_player->duration();
    if (m_player->playbackState() != QMediaPlayer::PlayingState || length <= 0 || m_player->position() < length) {
        m_ticksAtTheEnd = 0;
        return;
    }
    if (++m_ticksAtTheEnd < kTicksBeforeGivingUp)
        return;
    m_player->pause();  // so that the next play may seek back and start again
    end();
}

bool QtBackend::open(const QString &path, QWidget *display, QString *error)
{
    close();
    if (display) {
        m_view = new VideoView(display);
        m_player->setVideoSink(m_view->sink());
    }
    m_player->setSource(QUrl::fromLocalFile(path));

    // Callers read Error right after "open", so the file is loaded here. Keys
    // and clicks wait meanwhile: they must not act on a half-open device.
    QEventLoop loop;
    const auto loaded = [this] {
        const auto s = m_player->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::NoMedia
            || m_player->error() != QMediaPlayer::NoError;
    };
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (loaded())
            loop.quit();
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    if (!loaded()) {
        guard.start(10000);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (m_player->error() != QMediaPlayer::NoError || m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        if (error)
            *error = m_player->errorString();
        close();
        return false;
    }
    m_ended = false;
    return true;
}

void QtBackend::close()
{
    m_endWatch.stop();
    m_player->stop();
    m_player->setSource(QUrl());
    m_player->setVideoSink(nullptr);
    delete m_view;
    m_ended = false;
}

bool QtBackend::play(QString *error)
{
    m_ended = false;
    m_player->play();
    if (m_player->error() != QMediaPlayer::NoError) {
        if (error)
            *error = m_player->errorString();
        return false;
    }
    m_ticksAtTheEnd = 0;
    m_endWatch.start();
    return true;
}

void QtBackend::pause()
{
    m_endWatch.stop();
    m_player->pause();
}

void QtBackend::setPosition(qint64 ms)
{
    m_ended = false;
    m_player->setPosition(ms);
}

qint64 QtBackend::position() const
{
    return m_ended ? m_player->duration() : m_player->position();
}

qint64 QtBackend::length() const
{
    return m_player->duration();
}

void QtBackend::setMuted(bool muted)
{
    m_audio->setMuted(muted);
}

}
