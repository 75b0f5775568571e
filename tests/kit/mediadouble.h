// The tests' one media player: it plays nothing, records what it was asked,
// ends or fails a play when the test says so, and runs the test's hooks on
// its commands. Paths are the resolved native files.
#pragma once

#include "platform/mci/backend.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace kit {

class MediaDouble : public platform::mci::MediaBackend {
    Q_OBJECT
public:
    explicit MediaDouble(qint64 length = 10000, QObject *parent = nullptr);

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
    QString openedPath() const { return m_path; } // empty when closed
    QString fileName() const { return m_fileName; } // of the last open, also after close
    QWidget *display() const { return m_display; }
    // "open <file name>", "play", "pause", "position <ms>", "close", in order.
    QStringList calls() const { return m_calls; }

    // The test's hooks, each optional: every command as it arrives ("open
    // <file name>", "play", "pause", "close"; a seek is no command), and what
    // follows an open or a play that succeeded.
    std::function<void(MediaDouble *, const QString &command)> onCommand;
    std::function<void(MediaDouble *)> afterOpen;
    std::function<void(MediaDouble *)> afterPlay;

private:
    void command(const QString &text);

    qint64 m_length;
    qint64 m_position = 0;
    bool m_playing = false, m_muted = false;
    QString m_path, m_fileName, m_openFailure, m_playFailure;
    QWidget *m_display = nullptr;
    QStringList m_calls;
};

// While it lives, every multimedia control made gets a MediaDouble, set up by
// `setUp` when given; the destructor gives controls the real player again.
class MediaDoubles {
public:
    explicit MediaDoubles(std::function<void(MediaDouble *)> setUp = {});
    ~MediaDoubles();
    MediaDoubles(const MediaDoubles &) = delete;
    MediaDoubles &operator=(const MediaDoubles &) = delete;

    // The players made so far, in order; null once deleted.
    QList<QPointer<MediaDouble>> made;
};

}
