// The multimedia control the program's windows drive by properties and
// command texts: FileName (a Windows path), a display window, Notify and the
// Done notification, Silent, Command ("open", "play", "stop", "pause", "prev",
// "next", "close", in any case), Error/ErrorMessage, Mode, Start, Position,
// Length and From (milliseconds).
//
// Notifications: a "play" issued while Notify is on reports its end by done():
// 1 when the medium played to its end, 8 when playing failed (also when it
// fails to start, so no wait for the end can hang), 2 when a later notified
// "play" supersedes it, 4 when another command (stop, pause, prev, next,
// close, a play without Notify) cuts it short. Other commands report nothing.
// done() arrives from the event loop, never inside the command.
#pragma once

#include "platform/mci/backend.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

namespace platform::mci {

enum class Mode { NotOpen = 524, Stopped = 525, Playing = 526, Paused = 529 };

enum NotifyCode { NotifySuccessful = 1, NotifySuperseded = 2, NotifyAborted = 4, NotifyFailure = 8 };

enum ErrorCode {
    NoError = 0,
    ErrorUnknownCommand = 261,
    ErrorNotOpen = 263,
    ErrorCannotPlay = 266,
    ErrorFileNotFound = 275,
};

class MultimediaControl : public QObject {
    Q_OBJECT
public:
    explicit MultimediaControl(QObject *parent = nullptr); // player from the factory
    MultimediaControl(std::unique_ptr<MediaBackend> backend, QObject *parent = nullptr);
    ~MultimediaControl() override;

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &windowsPath) { m_fileName = windowsPath; }
    void setDisplayWindow(QWidget *window) { m_display = window; }
    bool notify() const { return m_notify; }
    void setNotify(bool on) { m_notify = on; }
    bool silent() const { return m_silent; }
    void setSilent(bool on);

    void setCommand(const QString &command);
    // "open" that does not wait for the file to load: the device is open at
    // once, a "play" issued meanwhile starts when the file is loaded, and a
    // file that cannot be played sets Error then, as a play that failed (Done
    // with 8 when that play was notified). A missing file is found at once.
    void openInBackground();
    // Commands issued so far, whatever their outcome: tells a caller whether
    // anyone used the control since it last looked.
    quint64 commandCount() const { return m_commands; }

    int error() const { return m_error; }
    QString errorMessage() const { return m_errorMessage; }
    Mode mode() const { return m_mode; }
    int modeValue() const { return static_cast<int>(m_mode); }
    qint64 start() const { return 0; }
    qint64 position() const;
    qint64 length() const;
    // The start of the next "play"; used once.
    void setFrom(qint64 ms) { m_from = ms; }

    MediaBackend *backend() const { return m_backend.get(); }

signals:
    void done(int notifyCode);

private:
    void open(bool inBackground = false);
    QString cannotPlay(const QString &message) const;
    void play();
    void stop();
    void pause();
    void seekTo(qint64 ms);
    void close();
    void setError(int code, const QString &message);
    // Ends a notified play that is still running with the given code.
    void endNotifiedPlay(int code);
    void postDone(int code);
    void onFinished();
    void onFailed(const QString &message);

    std::unique_ptr<MediaBackend> m_backend;
    QString m_fileName;
    QPointer<QWidget> m_display;
    bool m_notify = false, m_silent = false;
    Mode m_mode = Mode::NotOpen;
    int m_error = NoError;
    QString m_errorMessage;
    std::optional<qint64> m_from;
    bool m_notifiedPlay = false; // a play issued with Notify is running
    quint64 m_commands = 0;
};

}
