// The real player: Qt Multimedia (QMediaPlayer with an audio output), video
// frames painted into a child of the display window so that they show in
// screenshots and offscreen too.
#pragma once

#include "platform/mci/backend.h"

#include <QPointer>
#include <QTimer>
#include <memory>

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
    void close() override;
    bool play(QString *error) override;
    void pause() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override;
    qint64 length() const override;
    void setMuted(bool muted) override;

private:
    void end();
    void watchTheEnd();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_audio;
    QPointer<VideoView> m_view;
    bool m_ended = false;
    QTimer m_endWatch;
    int m_ticksAtTheEnd = 0;
};

}
