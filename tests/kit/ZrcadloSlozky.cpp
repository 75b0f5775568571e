/*
 * Walks the source folder recursively, making each folder anew and hard-linking each file. Where a
 * file cannot be linked, it is copied.
 */
#include "tests/kit/ZrcadloSlozky.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace kit {

bool ZrcadliSlozku(const QString &odkud, const QString &kam, const QStringList &krome)
{
    if (!QDir().mkpath(kam))
        return false;
    for (const QFileInfo &i :
        QDir(odkud).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (krome.contains(i.fileName(), Qt::CaseInsensitive))
            continue;
        const QString cil = QDir(kam).filePath(i.fileName());
        // isDir follows symbolic links, so a link to a folder is mirrored as a real folder.
        if (i.isDir()) {
            if (!ZrcadliSlozku(i.filePath(), cil, krome))
                return false;
            continue;
        }
        // A file that can be neither linked nor copied, for example because cil already exists,
        // ends the walk and leaves a partial mirror.
        if (::link(QFile::encodeName(i.absoluteFilePath()).constData(), QFile::encodeName(cil).constData())
                != 0
            && !QFile::copy(i.absoluteFilePath(), cil))
            return false;
    }
    return true;
}

}
