#include "startup/basSluzby.h"

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/announcer.h"
#include "platform/system/machine.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basVesk.h"

#include <QByteArray>
#include <QCache>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace basVesk {

using platform::forms::Picture;
using platform::forms::Screen;

namespace {

// What identifies one state of a file: a rewrite, a replacement or another
// disc in the drive changes at least one of these.
struct Otisk {
    dev_t zarizeni = 0;
    ino_t uzel = 0;
    off_t velikost = 0;
    timespec zmena {}, metadata {};
    bool operator==(const Otisk &o) const
    {
        return zarizeni == o.zarizeni && uzel == o.uzel && velikost == o.velikost
            && zmena.tv_sec == o.zmena.tv_sec && zmena.tv_nsec == o.zmena.tv_nsec
            && metadata.tv_sec == o.metadata.tv_sec && metadata.tv_nsec == o.metadata.tv_nsec;
    }
};

std::optional<Otisk> OtiskSouboru(const QString &soubor)
{
    struct stat s { };
    if (::stat(QFile::encodeName(soubor).constData(), &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    return Otisk { s.st_dev, s.st_ino, s.st_size, s.st_mtim, s.st_ctim };
}

struct Nacteny {
    Otisk otisk;
    Picture obrazek;
};

// Decoded pictures that screens show again (a recipe's background and photo,
// the list's small photos, the grid): decoding a large bitmap costs more
// than a frame. Bounded in KiB of decoded pixels; the oldest go first. A dozen
// large pictures: the recipe opened next and its photo are read ahead, and
// twice that many kept the program above 110 MiB after 100 recipes.
constexpr qsizetype PametObrazku = 16 * 1024;

QCache<QString, Nacteny> &Obrazky()
{
    static QCache<QString, Nacteny> cache(PametObrazku);
    return cache;
}

// Reads one picture ahead on a thread of its own, the one a screen is about
// to open (a selected recipe's background): decoding it takes longer than a
// frame, and the user's double click or Enter then finds it decoded. One
// picture at a time, the latest asked for; it holds no more than that one
// until the screen takes it or another is asked for. The thread runs at the
// lowest priority: the program's own thread and the display server go first,
// and nothing ever waits for it.
class Predcitac {
public:
    ~Predcitac()
    {
        {
            std::lock_guard lock(m_mutex);
            m_konec = true;
            m_chtene.reset();
        }
        m_zmena.notify_all();
        if (m_vlakno.joinable())
            m_vlakno.join();
    }

    void chci(const QString &soubor, const Otisk &otisk)
    {
        {
            std::lock_guard lock(m_mutex);
            if ((m_cte && m_cte->soubor == soubor && m_cte->otisk == otisk)
                || (m_hotovo && m_hotovo->soubor == soubor && m_hotovo->otisk == otisk))
                return;
            m_chtene = Ukol { soubor, otisk, {} };
            if (!m_vlakno.joinable())
                m_vlakno = std::thread([this] { beh(); });
        }
        m_zmena.notify_all();
    }

    // The picture read ahead for this state of the file, once it is read;
    // nothing while it is still being read: the thread may wait behind the
    // machine's other work, and the caller reads it sooner itself.
    std::optional<Picture> vezmi(const QString &soubor, const Otisk &otisk)
    {
        std::lock_guard lock(m_mutex);
        if (m_chtene && m_chtene->soubor == soubor)
            m_chtene.reset();
        if (!m_hotovo || m_hotovo->soubor != soubor || !(m_hotovo->otisk == otisk))
            return std::nullopt;
        std::optional<Picture> obrazek = std::move(m_hotovo->obrazek);
        m_hotovo.reset();
        return obrazek;
    }

private:
    struct Ukol {
        QString soubor;
        Otisk otisk;
        Picture obrazek;
    };

    void beh()
    {
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 19);
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_zmena.wait(lock, [this] { return m_konec || m_chtene; });
            if (m_konec)
                return;
            m_cte = std::move(m_chtene);
            m_chtene.reset();
            m_hotovo.reset();
            const QString soubor = m_cte->soubor;
            lock.unlock();
            Picture obrazek = Picture::load(soubor);
            lock.lock();
            m_cte->obrazek = std::move(obrazek);
            m_hotovo = std::move(m_cte);
            m_cte.reset();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_zmena;
    std::optional<Ukol> m_chtene, m_cte, m_hotovo;
    bool m_konec = false;
    std::thread m_vlakno;
};

Predcitac &Predcteni()
{
    static Predcitac predcitac;
    return predcitac;
}

}

void PredNactiObrazek(const QString &Soubor)
{
    // Begun once the screen that asks has been painted: on a machine of two
    // cores the reading took them from that paint and from the display server
    // (the first list of a run answered 20-40 ms later).
    constexpr int Odklad = 30;
    QTimer::singleShot(Odklad, qApp, [Soubor] {
        const QString soubor = platform::system::nativePath(Soubor);
        const std::optional<Otisk> otisk = soubor.isEmpty() ? std::nullopt : OtiskSouboru(soubor);
        if (!otisk)
            return;
        const Nacteny *drive = Obrazky().object(soubor);
        if (drive && drive->otisk == *otisk)
            return;
        Predcteni().chci(soubor, *otisk);
    });
}

Picture NactiObrazek(const QString &Soubor, int /*Hlasit*/)
{
    Screen::setMousePointer(platform::forms::PointerHourglass);
    const QString soubor = platform::system::nativePath(Soubor);
    const std::optional<Otisk> otisk = soubor.isEmpty() ? std::nullopt : OtiskSouboru(soubor);
    Picture obrazek;
    if (otisk) {
        const Nacteny *drive = Obrazky().object(soubor);
        if (drive && drive->otisk == *otisk) {
            obrazek = drive->obrazek;
        } else {
            std::optional<Picture> predem = Predcteni().vezmi(soubor, *otisk);
            obrazek = predem ? std::move(*predem) : Picture::load(soubor);
            if (obrazek.isNull())
                Obrazky().remove(soubor);
            else
                Obrazky().insert(soubor, new Nacteny { *otisk, obrazek },
                    std::max<qsizetype>(1, obrazek.image().sizeInBytes() / 1024));
        }
    } else if (!soubor.isEmpty()) {
        Obrazky().remove(soubor);
    }
    if (obrazek.isNull())
        obrazek = resources::loadResPicture(QStringLiteral("Blank"), resources::ResBitmap);
    Screen::setMousePointer(platform::forms::PointerDefault);
    return obrazek;
}

void ZpracujUdalosti()
{
    // A deferred layout runs with the main screen already up: a key or click
    // must not reach a screen that is still being built.
    if (BeziPripravy())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    else
        Screen::doEvents();
}

void PrehrajZvuk(int16_t Cislo)
{
    QByteArray &data = Stav().DataZvuku;
    data.clear();
    QFile zdroj(QStringLiteral(":/vesk/zvuky/%1").arg(int(Cislo) + 1));
    if (zdroj.open(QIODevice::ReadOnly))
        data = zdroj.readAll();
    // No sound resources are built in: DataZvuku stays empty and the hover
    // stays silent, as it always has.
    ZpracujUdalosti();
}

void ZastavZvuk()
{
    // Nothing has played yet: no player to make just to stop it.
    platform::mci::MultimediaControl *prehravac = Stav().ZvukReceptu;
    if (!prehravac)
        return;
    prehravac->setCommand(QStringLiteral("stop"));
    prehravac->setCommand(QStringLiteral("close"));
}

void ZapisAkci(const QString &Popis)
{
    // Bound at the first call that finds the library; until then each call
    // looks again in the application folder as it is then.
    std::unique_ptr<platform::system::Announcer> &knihovna = Stav().Oznamovac;
    const QString cesta = CestaAplikace + QStringLiteral("libHookWt.so");
    if (!knihovna || (!knihovna->isLoaded() && knihovna->libraryPath() != cesta))
        knihovna = std::make_unique<platform::system::Announcer>(cesta);
    knihovna->announce(Popis);
}

void TahniOkno(
    platform::forms::Form &Okno, int32_t &PocatekX, int32_t &PocatekY, int Button, double X, double Y)
{
    if (Button == 0) {
        PocatekX = 0;
        PocatekY = 0;
        return;
    }
    if (PocatekX == 0)
        PocatekX = platform::system::roundToWhole<int32_t>(X);
    if (PocatekY == 0)
        PocatekY = platform::system::roundToWhole<int32_t>(Y);
    Okno.move(Okno.left() + X - PocatekX, Okno.top() + Y - PocatekY);
}

}
