/*
 * Acts as a player that records each call as text in m_calls and keeps a position, a playing flag
 * and a path the way a real player would. Tests inject failures through the failure messages and
 * end a play through finish or breakDown.
 */
#include "platform/mci/fakebackend.h"

#include <QFileInfo>

namespace platform::mci {

FakeBackend::FakeBackend(qint64 length, QObject *parent) : MediaBackend(parent), m_length(length) { }

bool FakeBackend::open(const QString &path, QWidget *display, QString *error)
{
    // The call is recorded before the failure check, so failed opens appear too; only the file
    // name is kept, which makes the text independent of the directory.
    m_calls << QStringLiteral("open ") + QFileInfo(path).fileName();
    // m_openFailure is not cleared here, so it applies to each open until the test sets it empty.
    if (!m_openFailure.isEmpty()) {
        *error = m_openFailure;
        return false;
    }
    m_path = path;
    m_display = display;
    m_position = 0;
    return true;
}

void FakeBackend::close()
{
    m_calls << QStringLiteral("close");
    m_playing = false;
    m_path.clear();
    m_display = nullptr;
}

bool FakeBackend::play(QString *error)
{
    m_calls << QStringLiteral("play");
    if (!m_playFailure.isEmpty()) {
        *error = m_playFailure;
        return false;
    }
    m_playing = true;
    return true;
}

void FakeBackend::pause()
{
    m_calls << QStringLiteral("pause");
    m_playing = false;
}

void FakeBackend::setPosition(qint64 ms)
{
    m_calls << QStringLiteral("position %1").arg(ms);
    m_position = ms;
}

void FakeBackend::finish()
{
    m_playing = false;
    // After finish the position equals the length, so the next play ends at once unless the
    // position is set first.
    m_position = m_length;
    emit finished();
}

void FakeBackend::breakDown(const QString &message)
{
    m_playing = false;
    // The position is left where it was.
    emit failed(message);
}

}
