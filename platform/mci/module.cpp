#include "platform/mci/module.h"

#include "platform/mci/qtbackend.h"
#include "platform/mci/soundbackend.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMediaPlayer>
#include <dlfcn.h>

extern "C" Q_DECL_EXPORT platform::mci::MediaBackend *vesk_media_make(int kind)
{
    using namespace platform::mci;
    if (kind == int(PlayerKind::Sound))
        return new SoundBackend;
    return new QtBackend;
}

extern "C" Q_DECL_EXPORT void vesk_media_prepare()
{
    // The backend Qt Multimedia takes unless told otherwise here.
    QString backend = qEnvironmentVariable("QT_MEDIA_BACKEND");
    if (backend.isEmpty())
        backend = QStringLiteral("gstreamer");
    const QString file = QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                             .filePath(QStringLiteral("multimedia/lib%1mediaplugin.so").arg(backend));
    // Never closed: Qt loads the same file for the first player and keeps it.
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return;
    // GStreamer reads its registry of plugins at its first init, which it
    // guards itself; Qt's own init later finds it done.
    using Init = void (*)(int *, char ***);
    if (const auto init = reinterpret_cast<Init>(dlsym(handle, "gst_init")))
        init(nullptr, nullptr);
    // The first player sets up Qt Multimedia's backend once for the program
    // (its list of formats, its devices): tens of milliseconds spent here, not
    // in the first player on the program's thread. Only the backend's watch
    // for cameras plugged in later stays with this thread, and the program
    // uses none.
    const QMediaPlayer first;
}
