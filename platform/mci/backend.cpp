#include "platform/mci/backend.h"

#include "platform/mci/module.h"
#include "platform/mci/quietsound.h"
#include "platform/system/quietterminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>

// Set where the players are linked into the program (tests, benchmarks);
// the program itself finds them in the module.
extern "C" platform::mci::MediaBackend *vesk_media_make(int kind) __attribute__((weak));

namespace platform::mci {

namespace {

using MakePlayer = MediaBackend *(*)(int);

struct Module {
    bool tried = false;
    MakePlayer make = nullptr;
    QString fileForTests;
};

Module &module()
{
    static Module m;
    return m;
}

// Loaded once, on the first open; a module that cannot be loaded is not
// tried again, and every player then fails as a device that cannot open.
MakePlayer makePlayer()
{
    Module &m = module();
    if (m.tried)
        return m.make;
    m.tried = true;
    quietWhenSoundIsOff();
    if (m.fileForTests.isEmpty() && vesk_media_make) {
        m.make = vesk_media_make;
        return m.make;
    }
    const QString file = m.fileForTests.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvesk_media.so"))
        : m.fileForTests;
    // A relative name would let dlopen search the library path: refused.
    if (!QDir::isAbsolutePath(file)) {
        qCWarning(platform::system::programLog, "No media player: %s is not in the program's folder",
            qPrintable(file));
        return nullptr;
    }
    // Never closed: its players, their metaobjects and Qt Multimedia's
    // plugins stay in use until the program ends.
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        m.make = reinterpret_cast<MakePlayer>(dlsym(handle, "vesk_media_make"));
    if (!m.make) {
        const char *why = dlerror();
        qCWarning(platform::system::programLog, "No media player: %s", why ? why : qPrintable(file));
    }
    return m.make;
}

// Stands in for the real player until a file is opened, so that making a
// control (the loading screen makes one at once) loads no media framework.
class DeferredBackend : public MediaBackend {
public:
    explicit DeferredBackend(PlayerKind kind)
        : m_kind(kind)
    {
    }

    bool open(const QString &path, QWidget *display, QString *error) override
    {
        if (!m_player) {
            const MakePlayer make = makePlayer();
            if (!make)
                return false;
            m_player.reset(make(int(m_kind)));
            m_player->setMuted(m_muted);
            connect(m_player.get(), &MediaBackend::finished, this, &MediaBackend::finished);
            connect(m_player.get(), &MediaBackend::failed, this, &MediaBackend::failed);
        }
        return m_player->open(path, display, error);
    }
    void close() override
    {
        if (m_player)
            m_player->close();
    }
    bool play(QString *error) override
    {
        // The control plays only what opened, so a player is there.
        return m_player && m_player->play(error);
    }
    void pause() override
    {
        if (m_player)
            m_player->pause();
    }
    void setPosition(qint64 ms) override
    {
        if (m_player)
            m_player->setPosition(ms);
    }
    qint64 position() const override { return m_player ? m_player->position() : 0; }
    qint64 length() const override { return m_player ? m_player->length() : 0; }
    void setMuted(bool muted) override
    {
        m_muted = muted;
        if (m_player)
            m_player->setMuted(muted);
    }

private:
    const PlayerKind m_kind;
    std::unique_ptr<MediaBackend> m_player;
    bool m_muted = false;
};

BackendFactory &factory()
{
    static BackendFactory f;
    return f;
}

BackendFactory &soundFactory()
{
    static BackendFactory f;
    return f;
}

}

void setBackendFactory(BackendFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<MediaBackend> createBackend()
{
    if (factory())
        return factory()();
    return std::make_unique<DeferredBackend>(PlayerKind::Media);
}

bool hasBackendFactory()
{
    return bool(factory());
}

void setSoundBackendFactory(BackendFactory f)
{
    soundFactory() = std::move(f);
}

std::unique_ptr<MediaBackend> createSoundBackend()
{
    if (soundFactory())
        return soundFactory()();
    if (hasBackendFactory())
        return createBackend();
    return std::make_unique<DeferredBackend>(PlayerKind::Sound);
}

void setMediaModuleForTests(const QString &file)
{
    module() = Module { false, nullptr, file };
}

}
