// The player of short sounds that play beside everything else (the system
// sound call's files): a WAV file is read and played without a media
// pipeline, so starting one costs the caller next to nothing. One player
// serves every sound in turn; opening the next file replaces the last.
#pragma once

#include "platform/mci/backend.h"

#include <memory>

class QSoundEffect;

namespace platform::mci {

class SoundBackend : public MediaBackend {
    Q_OBJECT
public:
    explicit SoundBackend(QObject *parent = nullptr);
    ~SoundBackend() override;

    bool open(const QString &path, QWidget *display, QString *error) override;
    void close() override;
    bool play(QString *error) override;
    void pause() override;
    void setPosition(qint64) override { }
    qint64 position() const override { return 0; } // a sound's length is not known before it plays
    qint64 length() const override { return 0; }
    void setMuted(bool muted) override;

private:
    std::unique_ptr<QSoundEffect> m_effect; // made when the first sound opens
    bool m_playing = false;
    bool m_muted = false;
};

}
