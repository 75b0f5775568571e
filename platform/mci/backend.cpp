#include "platform/mci/backend.h"

#include "platform/mci/module.h"
#include "platform/mci/quietsound.h"
#include "platform/system/quietterminal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <dlfcn.h>
#include <optional>
#include <utility>

// Set where the players are linked into the program (tests, benchmarks);
// the program itself finds them in the module.
extern "C" platform::mci::MediaBackend *vesk_media_make(int kind) __attribute__((weak));
extern "C" void vesk_media_prepare() __attribute__((weak));

namespace platform::mci {

namespace {

using MakePlayer = MediaBackend *(*)(int);
using Prepare = void (*)();

struct Module {
    bool tried = false;
    MakePlayer make = nullptr;
    Prepare prepare = nullptr;
    QString fileForTests;
    // Loading on a thread of its own (prepareMediaModule); only the program's
    // thread starts, waits for and reads it.
    std::unique_ptr<QThread> preparing;

    ~Module()
    {
        if (preparing)
            preparing->wait();
    }
};

Module &module()
{
    static Module m;
    return m;
}

// Loaded once; a module that cannot be loaded is not tried again, and every
// player then fails as a device that cannot open. Runs on the program's
// thread or on the preparing one, never on both at once.
void load(Module &m)
{
    if (m.tried)
        return;
    m.tried = true;
    quietWhenSoundIsOff();
    if (m.fileForTests.isEmpty() && vesk_media_make) {
        m.make = vesk_media_make;
        m.prepare = vesk_media_prepare;
        return;
    }
    const QString file = m.fileForTests.isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libvesk_media.so"))
        : m.fileForTests;
    // A relative name would let dlopen search the library path: refused.
    if (!QDir::isAbsolutePath(file)) {
        qCWarning(platform::system::programLog, "No media player: %s is not in the program's folder",
            qPrintable(file));
        return;
    }
    // Never closed: its players, their metaobjects and Qt Multimedia's
    // plugins stay in use until the program ends.
    void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle) {
        m.make = reinterpret_cast<MakePlayer>(dlsym(handle, "vesk_media_make"));
        m.prepare = reinterpret_cast<Prepare>(dlsym(handle, "vesk_media_prepare"));
    }
    if (!m.make) {
        const char *why = dlerror();
        qCWarning(platform::system::programLog, "No media player: %s", why ? why : qPrintable(file));
    }
}

// The preparing thread while it runs, else null.
QThread *stillPreparing()
{
    Module &m = module();
    return m.preparing && !m.preparing->isFinished() ? m.preparing.get() : nullptr;
}

MakePlayer makePlayer()
{
    Module &m = module();
    if (m.preparing)
        m.preparing->wait();
    load(m);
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
        m_waiting.reset();
        return makeRealPlayer() && m_player->open(path, display, error);
    }
    void openInBackground(const QString &path, QWidget *display) override
    {
        if (m_player) {
            m_player->openInBackground(path, display);
            return;
        }
        m_waiting = Waiting { path, display, false, std::nullopt };
        prepareMediaModule();
        if (QThread *thread = stillPreparing()) {
            connect(thread, &QThread::finished, this, &DeferredBackend::moduleReady, Qt::UniqueConnection);
            // It may have ended between the look and the connection.
            if (!thread->isFinished())
                return;
        }
        moduleReady();
    }
    void close() override
    {
        m_waiting.reset();
        if (m_player)
            m_player->close();
    }
    bool play(QString *error) override
    {
        if (m_waiting) {
            m_waiting->play = true;
            return true;
        }
        // The control plays only what opened, so a player is there.
        return m_player && m_player->play(error);
    }
    void pause() override
    {
        if (m_waiting)
            m_waiting->play = false;
        if (m_player)
            m_player->pause();
    }
    void setPosition(qint64 ms) override
    {
        if (m_waiting)
            m_waiting->position = ms;
        if (m_player)
            m_player->setPosition(ms);
    }
    qint64 position() const override
    {
        if (m_waiting)
            return m_waiting->position.value_or(0);
        return m_player ? m_player->position() : 0;
    }
    qint64 length() const override { return m_player && !m_waiting ? m_player->length() : 0; }
    void setMuted(bool muted) override
    {
        m_muted = muted;
        if (m_player)
            m_player->setMuted(muted);
    }

private:
    // What was asked of a file opened while the module was still loading.
    struct Waiting {
        QString path;
        QPointer<QWidget> display;
        bool play = false;
        std::optional<qint64> position;
    };

    bool makeRealPlayer()
    {
        if (m_player)
            return true;
        const MakePlayer make = makePlayer();
        if (!make)
            return false;
        m_player.reset(make(int(m_kind)));
        m_player->setMuted(m_muted);
        connect(m_player.get(), &MediaBackend::finished, this, &MediaBackend::finished);
        connect(m_player.get(), &MediaBackend::failed, this, &MediaBackend::failed);
        return true;
    }

    void moduleReady()
    {
        if (!m_waiting)
            return;
        const Waiting w = *std::exchange(m_waiting, std::nullopt);
        if (!makeRealPlayer()) {
            QMetaObject::invokeMethod(
                this, [this] { emit failed({}); }, Qt::QueuedConnection);
            return;
        }
        m_player->openInBackground(w.path, w.display);
        if (w.position)
            m_player->setPosition(*w.position);
        QString error;
        if (w.play && !m_player->play(&error))
            emit failed(error);
    }

    const PlayerKind m_kind;
    std::unique_ptr<MediaBackend> m_player;
    std::optional<Waiting> m_waiting;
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
    Module &m = module();
    if (m.preparing)
        m.preparing->wait();
    m.preparing.reset();
    m.tried = false;
    m.make = nullptr;
    m.prepare = nullptr;
    m.fileForTests = file;
}

void prepareMediaModule()
{
    Module &m = module();
    if (m.preparing || m.tried)
        return;
    m.preparing.reset(QThread::create([&m] {
        load(m);
        if (m.prepare)
            m.prepare();
    }));
    m.preparing->setObjectName(QStringLiteral("media module"));
    // It makes a player: the application must outlive it.
    qAddPostRoutine([] {
        if (const std::unique_ptr<QThread> &thread = module().preparing)
            thread->wait();
    });
    m.preparing->start(QThread::LowPriority);
}

void MediaBackend::openInBackground(const QString &path, QWidget *display)
{
    QString error;
    if (!open(path, display, &error))
        QMetaObject::invokeMethod(
            this, [this, error] { emit failed(error); }, Qt::QueuedConnection);
}

}
