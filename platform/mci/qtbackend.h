// The real player: Qt Multimedia (QMediaPlayer with an audio output), video
// frames painted into a child of the display window so that they show in
// screenshots and offscreen too. The media framework and a player's pipeline
// cost time and memory: a player is made when a file is first opened and let
// go soon after it is closed, unless another file is opened meanwhile.
#pragma once

#include "platform/mci/backend.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

class QAudioOutput;
class QMediaPlayer;
class QVideoSink;

namespace platform::mci {

class VideoView;

class QtBackend : public MediaBackend {
    Q_OBJECT
public:
    explicit QtBackend(QObject *parent = nullptr);
    ~QtBackend() override;

    bool open(const QString &path, QWidget *display, QString *error) override;
    void openInBackground(const QString &path, QWidget *display) override;
    void close() override;
    bool play(QString *error) override;
    void pause() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 length() const override;
    void setMuted(bool muted) override;

private:
    void makePlayer();
    void setSource(const QString &path, QWidget *display);
    bool loaded() const;
    // Why the loaded file cannot be played; empty when it can.
    QString whyNot() const;
    void loadedInBackground();
    bool startPlaying(QString *error);
    void releasePlayer();
    void end();
    void watchTheEnd();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_audio;
    QPointer<VideoView> m_view;
    // "Video UVOD.AVI" or "Zvuk Hudba.wav": what a failure names.
    QString m_what;
    bool m_ended = false;
    bool m_muted = false;
    // A file opened in the background that has not loaded yet, and what was
    // asked of it meanwhile.
    bool m_loading = false;
    bool m_playWhenLoaded = false;
    std::optional<qint64> m_positionWhenLoaded;
    // Why the file opened in the background cannot be played.
    QString m_failure;
    QTimer m_endWatch;
    QTimer m_release;
    int m_ticksAtTheEnd = 0;
};

}
