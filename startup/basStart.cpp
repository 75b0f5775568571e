#include "startup/basStart.h"

#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/desktop.h"
#include "platform/system/display.h"
#include "platform/system/instance.h"
#include "platform/system/machine.h"
#include "startup/Okna.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"
#include "startup/basWinVer.h"
#include "startup/frmMessage.h"
#include "startup/frmSplash.h"

#include <QDir>
#include <optional>

using platform::forms::Form;
using platform::system::DriveType;

namespace basVesk {

namespace {

const QString kVyvojar = QStringLiteral("c:\\qoxqoxqox.txt");
const QString kVyvojarCD = QStringLiteral("c:\\qoxqoxqoxCD.txt");
const QString kVyvojarMedia = QStringLiteral("c:\\palit\\");
const QString kZnacka = QStringLiteral("Hudba.wav");

bool jeCd(const QString &koren)
{
    return platform::system::driveType(koren) == DriveType::CdRom;
}

// VB's Trim: blanks only.
QString bezMezer(const QString &text)
{
    qsizetype a = 0, b = text.size();
    while (a < b && text[a] == u' ')
        ++a;
    while (b > a && text[b - 1] == u' ')
        --b;
    return text.mid(a, b - a);
}

}

QString CtiRegistr(const QString &JmenoHodnoty)
{
    return bezMezer(platform::system::registryValue(JmenoHodnoty).value_or(QString()));
}

bool JeRezimS(const QString &PrikazovaRadka)
{
    const QString r = PrikazovaRadka.toLower();
    return r == u"s" || r == u"/s" || r == u"-s";
}

std::optional<QChar> PismenoJednotky(const QString &Odpoved)
{
    const QString o = bezMezer(Odpoved);
    if (o.isEmpty() || !o[0].isLetter() || o[0].unicode() > 127)
        return std::nullopt;
    const QString zbytek = o.mid(1);
    if (!zbytek.isEmpty() && zbytek != u":" && zbytek != u":\\" && zbytek != u":/")
        return std::nullopt;
    return o[0];
}

bool NajdiCestuMedia()
{
    if (platform::system::fileExists(kVyvojar)) {
        CestaMedia = kVyvojarMedia;
        return true;
    }
    if (platform::system::fileExists(kVyvojarCD)) {
        CestaMedia.clear(); // media paths are then relative to the current folder
        return true;
    }

    CestaMedia = CtiRegistr(QStringLiteral("CDPath"));
    if (!jeCd(CestaMedia)) {
        QStringList cd;
        for (char c = 'A'; c <= 'Z'; ++c) {
            const QString koren = QChar::fromLatin1(c) + QStringLiteral(":\\");
            if (jeCd(koren))
                cd << koren;
        }
        if (cd.size() == 1) {
            CestaMedia = cd.first();
        } else {
            // Only a drive letter (with its colon, or colon and backslash) makes a root:
            // anything else would make a relative media path. A cancelled or empty answer
            // ends the start as "Storno" does; any other is refused and asked again.
            std::optional<QChar> pismeno;
            while (!pismeno) {
                const QString odpoved = bezMezer(platform::system::inputBox(
                    QStringLiteral("Nepodařilo se jednoznačně identifikovat Vaší CD-ROM mechaniku\r\n"
                                   "Zadejte pismeno, které ji označuje:")));
                if (odpoved.isEmpty())
                    return false;
                pismeno = PismenoJednotky(odpoved);
                if (!pismeno)
                    ZobrazZpravu(QStringLiteral("Toto není CD ROM mechanika!"), 16);
            }
            const QString kandidat = *pismeno + QStringLiteral(":\\");
            if (!jeCd(kandidat))
                ZobrazZpravu(QStringLiteral("Toto není CD ROM mechanika!"), 16);
            CestaMedia = kandidat;
        }
    }

    while (!platform::system::fileExists(CestaMedia + kZnacka)) {
        if (ZobrazZpravu(QStringLiteral("Vložte prosím CD MORIVALE Vesky"), 65) == 2)
            return false;
        // The user may have mounted the disc or mended vesk.ini meanwhile.
        platform::system::rereadMachine();
    }
    return true;
}

bool Main()
{
    static std::optional<platform::system::InstanceLock> zamek;
    zamek.emplace(platform::system::InstanceLock::runtimeFile(QStringLiteral("vesk.lock")));
    if (!zamek->isHeld())
        return false;

    CestaAplikace = platform::system::applicationFolder();
    if (!NajdiCestuMedia()) {
        UkonciIhned();
        return false;
    }
    RezimS = JeRezimS(platform::system::commandLine());

    // Deviation from the silent original: without its database the program
    // would run empty and lose every note and setting, so it says so and ends.
    const QString soubor = CestaAplikace + QStringLiteral("Vesk.drc");
    platform::dao::OpenFailure proc = platform::dao::OpenFailure::None;
    Databaze = platform::dao::Database::open(soubor, nullptr, platform::dao::OpenMode::ReadWrite, &proc);
    if (!Databaze) {
        const QString zprava = proc == platform::dao::OpenFailure::NotFound
            ? QStringLiteral("Databáze %1 nebyla nalezena. Program bude ukončen.")
            : QStringLiteral("Databázi %1 nelze otevřít pro čtení a zápis. Program bude ukončen.");
        ZobrazZpravu(zprava.arg(QDir::toNativeSeparators(soubor)), 16);
        UkonciIhned();
        return false;
    }

    // Building the loading screen makes the program's window appear: with its title already.
    platform::forms::Screen::setTitle(frmSplash::Nadpis());
    if (!platform::forms::defaultInstance<frmSplash>()->Zobraz()) {
        UkonciIhned();
        return false;
    }
    okna().HlavniZobraz();
    if (platform::forms::hasDefaultInstance<frmSplash>())
        platform::forms::defaultInstance<frmSplash>()->unload();
    for (Form *f : platform::forms::loadedForms()) {
        if (f->name() == u"frmHlavni") {
            f->zOrder(0);
            f->setFocus();
            break;
        }
    }
    return true;
}

void UkonciIhned()
{
    if (!PuvodniRozliseni.isEmpty()) {
        const qsizetype carka = PuvodniRozliseni.indexOf(u',');
        basWinVer::ZmenRozliseni(int16_t(PuvodniRozliseni.left(carka).trimmed().toInt()),
            int16_t(PuvodniRozliseni.mid(carka + 1).trimmed().toInt()));
    }
    platform::system::restoreDisplay();
    platform::system::exitProcess(0);
}

void UkonciProgram()
{
    // Only "Ano" ends: a box closed any other way keeps the program running.
    if (ZobrazZpravu(QStringLiteral("Chcete ukončit program?  "), 36) != 6)
        return;

    if (platform::mci::MultimediaControl *hudba = okna().HlavniHudba()) {
        hudba->setNotify(false);
        hudba->setCommand(QStringLiteral("stop"));
        hudba->setCommand(QStringLiteral("close"));
    }

    for (Form *f : platform::forms::loadedForms())
        if (f->name() == u"frmSeznam")
            f->unload();

    frmSplash *splash = platform::forms::defaultInstance<frmSplash>();
    splash->setCaption(QStringLiteral("Ukončení progamu"));
    splash->KonecVideo();

    for (Form *f : platform::forms::loadedForms())
        f->unload();

    if (Databaze) {
        Databaze->close();
        Databaze.reset();
    }
    ZastavZvuk();
    UkonciIhned();
}

}
