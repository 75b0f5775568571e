#include "platform/mci/qtbackend.h"

#include "platform/mci/videoview.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace platform::mci {

namespace {

// How long a play may sit at its last position without the player saying it
// has ended. A replay from the start sometimes never gets its end-of-media
// report from the GStreamer backend, which would stop every music loop.
constexpr int kEndWatchMs = 250;
constexpr int kTicksBeforeGivingUp = 4;

// The media library's text is English: the user reads first, in Czech, what
// could not play, then the library's reason.
QString cannotPlay(const QString &what, const QString &why)
{
    const QString line = QStringLiteral("%1 nelze přehrát").arg(what);
    const QString reason = why.trimmed();
    return reason.isEmpty() ? line + u'.' : line + QStringLiteral(": ") + reason;
}

}

QtBackend::QtBackend(QObject *parent)
    : MediaBackend(parent)
{
    m_endWatch.setInterval(kEndWatchMs);
    connect(&m_endWatch, &QTimer::timeout, this, &QtBackend::watchTheEnd);
    m_release.setSingleShot(true);
    m_release.setInterval(0);
    connect(&m_release, &QTimer::timeout, this, &QtBackend::releasePlayer);
}

QtBackend::~QtBackend()
{
    close();
    releasePlayer();
}

void QtBackend::makePlayer()
{
    m_release.stop();
    if (m_player)
        return;
    m_player = std::make_unique<QMediaPlayer>();
    m_audio = std::make_unique<QAudioOutput>();
    m_audio->setMuted(m_muted);
    m_player->setAudioOutput(m_audio.get());
    connect(
        m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            if (m_loading && loaded())
                loadedInBackground();
            else if (status == QMediaPlayer::EndOfMedia)
                end();
        });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
        [this](QMediaPlayer::Error, const QString &message) {
            if (m_loading)
                loadedInBackground();
            else
                emit failed(cannotPlay(m_what, message));
        });
}

void QtBackend::setSource(const QString &path, QWidget *display)
{
    close();
    makePlayer();
    m_failure.clear();
    const QString name = QFileInfo(path).fileName();
    m_what = display ? QStringLiteral("Video %1").arg(name) : QStringLiteral("Zvuk %1").arg(name);
    if (display) {
        m_view = new VideoView(display);
        m_player->setVideoSink(m_view->sink());
    }
    m_player->setSource(QUrl::fromLocalFile(path));
}

bool QtBackend::loaded() const
{
    const auto s = m_player->mediaStatus();
    return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::NoMedia
        || m_player->error() != QMediaPlayer::NoError;
}

QString QtBackend::whyNot() const
{
    if (m_player->error() != QMediaPlayer::NoError || m_player->mediaStatus() == QMediaPlayer::InvalidMedia)
        return cannotPlay(m_what, m_player->errorString());
    // A video cut short may open with no picture the library can read (its sound at most).
    if (m_view && !m_player->hasVideo())
        return cannotPlay(m_what, QStringLiteral("soubor neobsahuje obraz, který by šlo přehrát."));
    return {};
}

void QtBackend::loadedInBackground()
{
    m_loading = false;
    const QString why = whyNot();
    if (!why.isEmpty()) {
        close();
        m_failure = why;
        emit failed(why);
        return;
    }
    if (const std::optional<qint64> at = std::exchange(m_positionWhenLoaded, std::nullopt))
        m_player->setPosition(*at);
    QString error;
    if (std::exchange(m_playWhenLoaded, false) && !startPlaying(&error))
        emit failed(error);
}

void QtBackend::releasePlayer()
{
    m_release.stop();
    m_player.reset();
    m_audio.reset();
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
    if (!m_player)
        return;
    const qint64 length = m_player->duration();
    if (m_player->playbackState() != QMediaPlayer::PlayingState || length <= 0
        || m_player->position() < length) {
        m_ticksAtTheEnd = 0;
        return;
    }
    if (++m_ticksAtTheEnd < kTicksBeforeGivingUp)
        return;
    m_player->pause(); // so that the next play may seek back and start again
    end();
}

bool QtBackend::open(const QString &path, QWidget *display, QString *error)
{
    setSource(path, display);

    // Callers read Error right after "open", so the file is loaded here. Keys
    // and clicks wait meanwhile: they must not act on a half-open device.
    QEventLoop loop;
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
    const QString why = whyNot();
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        close();
        return false;
    }
    m_ended = false;
    return true;
}

void QtBackend::openInBackground(const QString &path, QWidget *display)
{
    setSource(path, display);
    m_ended = false;
    m_loading = true;
    // The player may have judged the file already.
    if (loaded())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_loading)
                    loadedInBackground();
            },
            Qt::QueuedConnection);
}

void QtBackend::close()
{
    m_endWatch.stop();
    m_ended = false;
    m_loading = false;
    m_playWhenLoaded = false;
    m_positionWhenLoaded.reset();
    if (m_player) {
        if (m_view && m_player->playbackState() == QMediaPlayer::PlayingState) {
            // A playing video's pipeline waits, up to 300 ms, for this thread
            // to take its next picture (Qt's renderer asks by UpdateRequest),
            // and a stop waits for the pipeline: hold it and hand it the
            // picture first.
            m_player->pause();
            // A picture already being decoded asks a moment later.
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
                QThread::msleep(3);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        m_player->stop();
        m_player->setVideoSink(nullptr);
        m_player->setSource(QUrl());
        // Let go of the pipeline once the caller is done, not before a reopen in the same step.
        m_release.start();
    }
    delete m_view;
}

bool QtBackend::play(QString *error)
{
    if (!m_failure.isEmpty()) {
        if (error)
            *error = m_failure;
        return false;
    }
    if (m_loading) {
        m_playWhenLoaded = true;
        return true;
    }
    return startPlaying(error);
}

bool QtBackend::startPlaying(QString *error)
{
    if (!m_player) {
        if (error)
            *error = QStringLiteral("Zařízení není otevřeno.");
        return false;
    }
    m_ended = false;
    m_player->play();
    if (m_player->error() != QMediaPlayer::NoError) {
        if (error)
            *error = cannotPlay(m_what, m_player->errorString());
        return false;
    }
    m_ticksAtTheEnd = 0;
    m_endWatch.start();
    return true;
}

void QtBackend::pause()
{
    m_endWatch.stop();
    m_playWhenLoaded = false;
    if (m_player)
        m_player->pause();
}

void QtBackend::setPosition(qint64 ms)
{
    m_ended = false;
    if (m_loading)
        m_positionWhenLoaded = ms;
    else if (m_player)
        m_player->setPosition(ms);
}

qint64 QtBackend::position() const
{
    if (m_loading)
        return m_positionWhenLoaded.value_or(0);
    if (!m_player)
        return 0;
    return m_ended ? m_player->duration() : m_player->position();
}

qint64 QtBackend::length() const
{
    return m_player && !m_loading ? m_player->duration() : 0;
}

void QtBackend::setMuted(bool muted)
{
    m_muted = muted;
    if (m_audio)
        m_audio->setMuted(muted);
}

}
