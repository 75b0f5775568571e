/*
 * Turns command texts and property settings into calls on a MediaBackend, and keeps the device
 * mode, the error and the notification state itself. setCommand trims and lowercases a command,
 * clears Error and dispatches it to open, close, play, stop, pause or a seek. On a closed device,
 * transport commands set ErrorNotOpen instead. The backend's finished and failed signals come back
 * through onFinished and onFailed. Those handlers, like each command, end a running notified play
 * through endNotifiedPlay. postDone always delivers done() through the event loop, so receivers
 * get it only after the command has returned.
 */
#include "platform/mci/control.h"

#include "platform/forms/guard.h"
#include "platform/system/machine.h"

#include <QFileInfo>

namespace platform::mci {

MultimediaControl::MultimediaControl(QObject *parent)
    : MultimediaControl(createBackend(), parent)
{
}

MultimediaControl::MultimediaControl(std::unique_ptr<MediaBackend> backend, QObject *parent)
    : QObject(parent)
    , m_backend(std::move(backend))
{
    // Without these connections the mode would stay Playing after the medium ends or breaks down,
    // and a notified play would never report.
    connect(m_backend.get(), &MediaBackend::finished, this, &MultimediaControl::onFinished);
    connect(m_backend.get(), &MediaBackend::failed, this, &MultimediaControl::onFailed);
}

MultimediaControl::~MultimediaControl()
{
    // The backend is closed only while this control holds it open.
    if (m_mode != Mode::NotOpen)
        m_backend->close();
}

void MultimediaControl::setSilent(bool on)
{
    m_silent = on;
    // open and play apply m_silent again, so a value set while the device is closed still takes
    // effect.
    m_backend->setMuted(on);
}

qint64 MultimediaControl::position() const
{
    return m_mode == Mode::NotOpen ? 0 : m_backend->position();
}

qint64 MultimediaControl::length() const
{
    return m_mode == Mode::NotOpen ? 0 : m_backend->length();
}

void MultimediaControl::setCommand(const QString &command)
{
    // The count goes up before parsing, so unknown and failing commands are counted too.
    ++m_commands;
    // For example, "  PLAY " matches "play"; the unknown-command message quotes the text as given.
    const QString c = command.trimmed().toLower();
    // Error always describes only the latest command.
    setError(NoError, {});
    if (c == u"open")
        open();
    else if (c == u"close")
        close();
    else if (m_mode == Mode::NotOpen
        && (c == u"play" || c == u"stop" || c == u"pause" || c == u"prev" || c == u"next"))
        setError(ErrorNotOpen, QStringLiteral("Zařízení není otevřeno."));
    else if (c == u"play")
        play();
    else if (c == u"stop")
        stop();
    else if (c == u"pause")
        pause();
    else if (c == u"prev")
        seekTo(0);
    else if (c == u"next")
        seekTo(length());
    else
        setError(ErrorUnknownCommand, QStringLiteral("Neznámý příkaz: %1").arg(command));
}

void MultimediaControl::openInBackground()
{
    ++m_commands;
    setError(NoError, {});
    open(true);
}

void MultimediaControl::open(bool inBackground)
{
    // Reopening closes first, which ends a running notified play with 4.
    if (m_mode != Mode::NotOpen)
        close();
    setError(NoError, {});
    const QString path = platform::system::nativePath(m_fileName);
    // An empty native path or one that is not a regular file never reaches the backend, and the
    // mode stays NotOpen.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        setError(ErrorFileNotFound, QStringLiteral("Soubor %1 nebyl nalezen.").arg(m_fileName));
        return;
    }
    if (inBackground) {
        // Open before the player answers: a failure it reports at once counts.
        m_mode = Mode::Stopped;
        m_backend->setMuted(m_silent);
        m_backend->openInBackground(path, m_display);
        return;
    }
    QString message;
    // On failure the mode stays NotOpen, so later transport commands report ErrorNotOpen.
    if (!m_backend->open(path, m_display, &message)) {
        setError(ErrorCannotPlay, cannotPlay(message));
        return;
    }
    m_backend->setMuted(m_silent);
    m_mode = Mode::Stopped;
}

QString MultimediaControl::cannotPlay(const QString &message) const
{
    // An empty backend message falls back to a generic text that names the file.
    return message.isEmpty() ? QStringLiteral("Soubor %1 nelze přehrát.").arg(m_fileName) : message;
}

void MultimediaControl::play()
{
    // A running notified play ends with 2 when this play is notified too, and with 4 otherwise;
    // with none running, nothing is posted.
    endNotifiedPlay(m_notify ? NotifySuperseded : NotifyAborted);
    // From is applied before the end check, so a From equal to the length makes the play finish at
    // once.
    if (m_from) {
        m_backend->setPosition(*m_from);
        m_from.reset();
    }
    // At the end there is nothing left to play: the play is over at once.
    if (m_backend->length() > 0 && m_backend->position() >= m_backend->length()) {
        // For example, with length 10000 and position 10000, a notified play posts done(1) without
        // starting the backend.
        if (m_mode == Mode::Playing || m_mode == Mode::Paused)
            m_backend->pause();
        m_mode = Mode::Stopped;
        if (m_notify)
            postDone(NotifySuccessful);
        return;
    }
    m_backend->setMuted(m_silent);
    QString message;
    // A failure to start still posts 8 for a notified play, so nobody waits for an end that never
    // comes.
    if (!m_backend->play(&message)) {
        m_mode = Mode::Stopped;
        setError(ErrorCannotPlay, cannotPlay(message));
        if (m_notify)
            postDone(NotifyFailure);
        return;
    }
    m_mode = Mode::Playing;
    // The Notify value at the moment of the play decides whether it reports; changing Notify later
    // has no effect on it.
    m_notifiedPlay = m_notify;
}

void MultimediaControl::stop()
{
    endNotifiedPlay(NotifyAborted);
    if (m_mode == Mode::Playing)
        m_backend->pause(); // a hold, not a rewind: the next "play" goes on from here
    m_mode = Mode::Stopped;
}

void MultimediaControl::pause()
{
    if (m_mode == Mode::Paused) {
        play(); // pausing a paused device resumes it
        return;
    }
    endNotifiedPlay(NotifyAborted);
    if (m_mode == Mode::Playing)
        m_backend->pause();
    // Pausing from Stopped also sets Paused without a backend call, so the next pause starts
    // playing.
    m_mode = Mode::Paused;
}

void MultimediaControl::seekTo(qint64 ms)
{
    endNotifiedPlay(NotifyAborted);
    if (m_mode == Mode::Playing)
        m_backend->pause();
    m_backend->setPosition(ms);
    // After a seek the device is Stopped, so a following pause does not resume it.
    m_mode = Mode::Stopped;
}

void MultimediaControl::close()
{
    endNotifiedPlay(NotifyAborted);
    if (m_mode == Mode::NotOpen) {
        setError(ErrorNotOpen, QStringLiteral("Zařízení není otevřeno."));
        return;
    }
    m_backend->close();
    m_mode = Mode::NotOpen;
    // From is dropped so that it does not carry over to the next file.
    m_from.reset();
}

void MultimediaControl::setError(int code, const QString &message)
{
    m_error = code;
    m_errorMessage = message;
}

void MultimediaControl::endNotifiedPlay(int code)
{
    if (!m_notifiedPlay)
        return;
    // The flag is cleared before posting, so each notified play reports exactly once.
    m_notifiedPlay = false;
    postDone(code);
}

void MultimediaControl::postDone(int code)
{
    // The call is queued on this object; Qt drops it if the control is destroyed before the event
    // loop runs it.
    QMetaObject::invokeMethod(
        this, [this, code] { platform::forms::guard("Done", [&] { emit done(code); }); },
        Qt::QueuedConnection);
}

void MultimediaControl::onFinished()
{
    if (m_mode != Mode::Playing)
        return; // a late report of a play already cut short
    m_mode = Mode::Stopped;
    endNotifiedPlay(NotifySuccessful);
}

void MultimediaControl::onFailed(const QString &message)
{
    // A failure reported after close is ignored, and Error stays as it is.
    if (m_mode == Mode::NotOpen)
        return;
    setError(ErrorCannotPlay, cannotPlay(message));
    // A Paused or Stopped device keeps its mode but still gets Error 266.
    if (m_mode == Mode::Playing)
        m_mode = Mode::Stopped;
    endNotifiedPlay(NotifyFailure);
}

}
