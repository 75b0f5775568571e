/*
 * Gives tests the paths of the built twin libraries, and a Recording that points VESK_HOOKWT_LOG
 * at a fresh temporary file while it lives. The twin appends each text to that file, ending it
 * with a zero byte, and Recording reads the texts back from there. The constructor keeps the
 * variable's earlier value; the destructor puts it back and removes the file.
 */
#include "tests/hookwt_twin/hookwt_twin.h"

#include "platform/system/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace hookwt_twin {

QString libraryPath()
{
    return QStringLiteral(HOOKWT_TWIN_PATH);
}

QString folder()
{
    return QFileInfo(libraryPath()).absolutePath();
}

QString folderWithoutFunction()
{
    return QFileInfo(QStringLiteral(HOOKWT_NOHOOK_PATH)).absolutePath();
}

bool installInto(const QString &target)
{
    const QString link = QDir(target).filePath(QStringLiteral("libHookWt.so"));
    // A link that already leads to the twin is kept. Anything else by that name is removed so that
    // QFile::link can make the link.
    if (QFileInfo(link).symLinkTarget() == libraryPath())
        return true;
    QFile::remove(link);
    return QFile::link(libraryPath(), link);
}

Recording::Recording()
    : m_previous(qgetenv("VESK_HOOKWT_LOG"))
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/hookwt-XXXXXX.log"));
    file.setAutoRemove(false);
    if (file.open())
        m_path = file.fileName();
    qputenv("VESK_HOOKWT_LOG", QFile::encodeName(m_path));
}

Recording::~Recording()
{
    if (m_previous.isEmpty())
        qunsetenv("VESK_HOOKWT_LOG");
    else
        qputenv("VESK_HOOKWT_LOG", m_previous);
    QFile::remove(m_path);
}

QList<QByteArray> Recording::bytes() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // For a record "ab\0c\0" the split gives "ab", "c" and an empty last part, which removeLast
    // then drops.
    QList<QByteArray> parts = file.readAll().split('\0');
    parts.removeLast(); // each text ends in a zero byte
    return parts;
}

QStringList Recording::texts() const
{
    QStringList out;
    for (const QByteArray &b : bytes())
        out << platform::system::decodeCp1250(b);
    return out;
}

}
