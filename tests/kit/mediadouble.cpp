/*
 * A scripted media backend. Every command is appended to m_calls and passed to onCommand. A
 * failure message set by the test makes open or play return false with that message. finish and
 * breakDown emit the backend's signals when a test calls them. MediaDoubles swaps the platform's
 * backend factory so that every new control gets a double, which is recorded in made.
 */
#include "tests/kit/mediadouble.h"

#include <QFileInfo>

namespace kit {

MediaDouble::MediaDouble(qint64 length, QObject *parent)
    : MediaBackend(parent)
    , m_length(length)
{
}

void MediaDouble::command(const QString &text)
{
    m_calls << text;
    if (onCommand)
        onCommand(this, text);
}

bool MediaDouble::open(const QString &path, QWidget *display, QString *error)
{
    // The file name is stored before the failure check, so a failed open still shows in fileName
    // and in calls.
    m_fileName = QFileInfo(path).fileName();
    command(QStringLiteral("open ") + m_fileName);
    if (!m_openFailure.isEmpty()) {
        *error = m_openFailure;
        return false;
    }
    m_path = path;
    m_display = display;
    m_position = 0;
    if (afterOpen)
        afterOpen(this);
    return true;
}

void MediaDouble::close()
{
    command(QStringLiteral("close"));
    m_playing = false;
    m_path.clear();
    m_display = nullptr;
}

bool MediaDouble::play(QString *error)
{
    command(QStringLiteral("play"));
    if (!m_playFailure.isEmpty()) {
        *error = m_playFailure;
        return false;
    }
    m_playing = true;
    if (afterPlay)
        afterPlay(this);
    return true;
}

void MediaDouble::pause()
{
    command(QStringLiteral("pause"));
    m_playing = false;
}

void MediaDouble::setPosition(qint64 ms)
{
    // Written straight into m_calls, so onCommand never sees a seek.
    m_calls << QStringLiteral("position %1").arg(ms);
    m_position = ms;
}

void MediaDouble::finish()
{
    m_playing = false;
    // The position moves to the length before finished is emitted, so handlers see a medium at its
    // end.
    m_position = m_length;
    emit finished();
}

void MediaDouble::breakDown(const QString &message)
{
    m_playing = false;
    emit failed(message);
}

MediaDoubles::MediaDoubles(std::function<void(MediaDouble *)> setUp)
{
    platform::mci::setBackendFactory([this, setUp]() -> std::unique_ptr<platform::mci::MediaBackend> {
        auto p = std::make_unique<MediaDouble>();
        made << p.get();
        if (setUp)
            setUp(p.get());
        return p;
    });
}

MediaDoubles::~MediaDoubles()
{
    platform::mci::setBackendFactory({});
}

}
