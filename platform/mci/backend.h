// What the multimedia control needs of a player: open a file, play, hold,
// move, mute, close, and say when the medium ended or playing failed. The
// real players (qtbackend.h, soundbackend.h) live in the media module beside
// the program, loaded when the first file is opened: the start does not pay
// for the media framework. Tests install their double through the factory.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace platform::mci {

class MediaBackend : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A native file; a video is drawn into display when one is given. False
    // and the reason when the file cannot be played.
    virtual bool open(const QString &path, QWidget *display, QString *error) = 0;
    // As open, but returns before the file is loaded: a play asked for
    // meanwhile starts once it is, and a file that cannot be played is
    // reported by failed() (a later play then fails too). By default the
    // file is opened at once and a failure reported from the event loop.
    virtual void openInBackground(const QString &path, QWidget *display);
    virtual void close() = 0;
    // From the current position. False and the reason when it cannot start.
    virtual bool play(QString *error) = 0;
    // Holds at the current position.
    virtual void pause() = 0;
    virtual void setPosition(qint64 ms) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 length() const = 0;
    virtual void setMuted(bool muted) = 0;

signals:
    // The medium played to its end.
    void finished();
    // Playing stopped on an error, or a file opened in the background could
    // not be played; message may be empty when there is nothing to add.
    void failed(const QString &message);
};

using BackendFactory = std::function<std::unique_ptr<MediaBackend>()>;

// Every control made after this call gets its player from factory; an empty
// factory restores the Qt Multimedia player.
void setBackendFactory(BackendFactory factory);
std::unique_ptr<MediaBackend> createBackend();
bool hasBackendFactory();

// The player of short sounds (soundbackend.h): from the sound factory when one
// is set, else from the factory of every player when that is set (tests), else
// the module's sound player.
void setSoundBackendFactory(BackendFactory factory);
std::unique_ptr<MediaBackend> createSoundBackend();

// Tests: the real players come from this module file from now on, even where
// they are linked into the test program; an empty name restores the usual
// choice (the linked players, else the module beside the program).
void setMediaModuleForTests(const QString &file);

// Loads the media module, its framework's libraries and the framework's
// own set-up on a thread of their own, so that the first player made on the
// program's thread does not wait for them (a player opened in the background
// starts this itself). Does nothing once they are loaded or being loaded.
void prepareMediaModule();

}
