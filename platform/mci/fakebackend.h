// A player for tests: it plays nothing, records what it was asked, and ends
// or fails a play when the test says so. Paths are the resolved native files.
#pragma once

#include "platform/mci/backend.h"

#include <QStringList>

namespace platform::mci {

class FakeBackend : public MediaBackend {
    Q_OBJECT
public:
    explicit FakeBackend(qint64 length = 10000, QObject *parent = nullptr);

    bool open(const QString &path, QWidget *display, QString *error) override;
    void close() override;
    bool play(QString *error) override;
    void pause() override;
    void setPosition(qint64 ms) override;
    qint64 position() const override { return m_position; }
    qint64 length() const override { return m_length; }
    void setMuted(bool muted) override { m_muted = muted; }

    // The next open or play fails with this message (empty: succeeds).
    void setOpenFailure(const QString &message) { m_openFailure = message; }
    void setPlayFailure(const QString &message) { m_playFailure = message; }

    // The playing medium reaches its end, or breaks down.
    void finish();
    void breakDown(const QString &message);

    bool isPlaying() const { return m_playing; }
    bool isMuted() const { return m_muted; }
    QString openedPath() const { return m_path; }
    QWidget *display() const { return m_display; }
    // "open <file name>", "play", "pause", "position <ms>", "close", in order.
    QStringList calls() const { return m_calls; }

private:
    qint64 m_length;
    qint64 m_position = 0;
    bool m_playing = false, m_muted = false;
    QString m_path, m_openFailure, m_playFailure;
    QWidget *m_display = nullptr;
    QStringList m_calls;
};

}
