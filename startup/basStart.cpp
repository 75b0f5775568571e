/*
 * Starts and ends the program. Main first locks the book file so that a second copy stops. It then
 * finds the media folder from marker files, the registry, a scan of CD drives or the user's
 * answer, and waits for the disc's marker file. Next it reads mode S, opens the book against its
 * expected tables, registers the damage handler, and shows the splash screen and then the main
 * window. Any failure shows a message and goes through UkonciIhned, which restores the display and
 * closes the book into its file before the process exits. UkonciProgram asks for confirmation,
 * then stops the music, unloads every form and closes the book.
 */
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
#include <QFileInfo>
#include <cstdio>
#include <optional>

using platform::forms::Form;
using platform::system::DriveType;

namespace basVesk {

namespace {

// If either of these files exists, NajdiCestuMedia skips the rest of its search: the first sets
// the fixed folder below as the media path, the second sets an empty one.
const QString kVyvojar = QStringLiteral("c:\\qoxqoxqox.txt");
const QString kVyvojarCD = QStringLiteral("c:\\qoxqoxqoxCD.txt");
const QString kVyvojarMedia = QStringLiteral("c:\\palit\\");
// The media path is accepted only once this file exists under CestaMedia.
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

// A missing registry value gives an empty string, which then fails the CD check in
// NajdiCestuMedia.
QString CtiRegistr(const QString &JmenoHodnoty)
{
    return bezMezer(platform::system::registryValue(JmenoHodnoty).value_or(QString()));
}

// The whole argument must match, ignoring case: "S", "/S" and "-s" pass, while " /s" or "/s x" do
// not, because nothing is trimmed here.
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

// Each zapis.media call sets the CestaMedia that the following checks read.
bool NajdiCestuMedia()
{
    ZapisBehu zapis;
    if (platform::system::fileExists(kVyvojar)) {
        zapis.media(kVyvojarMedia);
        return true;
    }
    if (platform::system::fileExists(kVyvojarCD)) {
        zapis.media(QString()); // media paths are then relative to the current folder
        return true;
    }

    zapis.media(CtiRegistr(QStringLiteral("CDPath")));
    // A registry path on a CD drive is kept as it is. Otherwise drives A to Z are scanned. Exactly
    // one CD drive is taken without asking, and none or several lead to the question below.
    if (!jeCd(CestaMedia)) {
        QStringList cd;
        for (char c = 'A'; c <= 'Z'; ++c) {
            const QString koren = QChar::fromLatin1(c) + QStringLiteral(":\\");
            if (jeCd(koren))
                cd << koren;
        }
        if (cd.size() == 1) {
            zapis.media(cd.first());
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
            // The warning does not stop the start: the letter is used anyway, and the marker loop
            // below keeps asking for the disc until the marker appears or the user gives up.
            if (!jeCd(kandidat))
                ZobrazZpravu(QStringLiteral("Toto není CD ROM mechanika!"), 16);
            zapis.media(kandidat);
        }
    }

    while (!platform::system::fileExists(CestaMedia + kZnacka)) {
        // Answer 2 from this box ends the start with false. Any other answer re-reads the machine
        // state and checks again.
        if (ZobrazZpravu(QStringLiteral("Vložte prosím CD MORIVALE Vesky"), 65) == 2)
            return false;
        // The user may have mounted the disc or mended vesk.ini meanwhile.
        platform::system::rereadMachine();
    }
    return true;
}

QString ZpravaOtevreni(const QString &Soubor, platform::dao::OpenFailure Proc, const QString &Motor)
{
    using platform::dao::OpenFailure;
    const QString soubor = QDir::toNativeSeparators(Soubor);
    const QString konec = QStringLiteral(" Program bude ukončen.");
    if (Proc == OpenFailure::NotFound)
        return QStringLiteral("Databáze %1 nebyla nalezena.").arg(soubor) + konec;
    QString duvod;
    switch (Proc) {
    case OpenFailure::Folder:
        duvod = QStringLiteral("Na jejím místě je složka.");
        break;
    case OpenFailure::Empty:
        duvod = QStringLiteral("Soubor je prázdný.");
        break;
    case OpenFailure::NotADatabase:
        duvod = QStringLiteral("Soubor není databáze.");
        break;
    case OpenFailure::ReadOnlyFile:
        duvod = QStringLiteral("Soubor databáze je jen pro čtení.");
        break;
    case OpenFailure::ReadOnlyFolder:
        duvod = QStringLiteral("Složka nebo disk s databází je jen pro čtení.");
        break;
    case OpenFailure::Locked:
        duvod = QStringLiteral("Databázi právě používá jiný program.");
        break;
    case OpenFailure::DiskFull:
        duvod = QStringLiteral("Na disku není volné místo.");
        break;
    case OpenFailure::ReadWriteError:
        duvod = QStringLiteral("Při čtení nebo zápisu na disk došlo k chybě.");
        break;
    case OpenFailure::Damaged:
        duvod = QStringLiteral("Soubor databáze je poškozený.");
        break;
    default:
        duvod = QStringLiteral("Nelze ji otevřít pro čtení a zápis.");
        break;
    }
    QString zprava = QStringLiteral("Databázi %1 nelze otevřít. ").arg(soubor) + duvod;
    if (!Motor.isEmpty())
        zprava += QStringLiteral(" (%1)").arg(Motor);
    // The existence check uses the path as given, and only the displayed name is converted to
    // native separators. The note about the log is added only for damage.
    const QString zaznam = Soubor + QStringLiteral("-wal");
    if (Proc == OpenFailure::Damaged && QFileInfo::exists(zaznam))
        zprava += QStringLiteral(" Záznam změn %1, který vedle ní zůstal z dřívějšího běhu, ji neopraví; nic "
                                 "nebylo změněno.")
                      .arg(QDir::toNativeSeparators(zaznam));
    return zprava + konec;
}

// The list is built once and handed to Database::open as the tables, and their columns, that the
// book must contain.
const QList<platform::dao::ExpectedTable> &TabulkyKnihy()
{
    static const QList<platform::dao::ExpectedTable> tabulky = {
        { QStringLiteral("Recepty"),
            { QStringLiteral("ID"), QStringLiteral("Nazev"), QStringLiteral("DlouhyNazev"),
                QStringLiteral("Porce"), QStringLiteral("Recept"), QStringLiteral("Uvod"),
                QStringLiteral("Prezentace"), QStringLiteral("Poznamka"), QStringLiteral("vino"),
                QStringLiteral("Vlastni") } },
        { QStringLiteral("Suroviny"), { QStringLiteral("ID"), QStringLiteral("Polozka") } },
        { QStringLiteral("Upresneni"), { QStringLiteral("ID"), QStringLiteral("Polozka") } },
        { QStringLiteral("Jednotky"), { QStringLiteral("ID"), QStringLiteral("Polozka") } },
        { QStringLiteral("SpojSur"),
            { QStringLiteral("ID_Receptu"), QStringLiteral("ID_Polozky"), QStringLiteral("ID_Upresneni"),
                QStringLiteral("ID_JdnKg"), QStringLiteral("MnozstviKg"), QStringLiteral("ID_Jdnlzice"),
                QStringLiteral("MnozstviLzice"), QStringLiteral("ID_nahrSur") } },
        { QStringLiteral("Pomucky"), { QStringLiteral("ID"), QStringLiteral("Polozka") } },
        { QStringLiteral("SpojPomucky"), { QStringLiteral("ID_Receptu"), QStringLiteral("ID_Polozky") } },
        { QStringLiteral("Odkazy"),
            { QStringLiteral("ID"), QStringLiteral("Polozka"), QStringLiteral("Text") } },
        { QStringLiteral("SpojOdkazy"), { QStringLiteral("ID_Receptu"), QStringLiteral("ID_Polozky") } },
        { QStringLiteral("IndexHesla"),
            { QStringLiteral("ID"), QStringLiteral("nazvy"), QStringLiteral("Text") } },
        { QStringLiteral("Menu"),
            { QStringLiteral("ID"), QStringLiteral("Label"), QStringLiteral("Odkazy") } },
        { QStringLiteral("Help"),
            { QStringLiteral("ID"), QStringLiteral("Nazev"), QStringLiteral("Recept") } },
        { QStringLiteral("RychleRecepty"),
            { QStringLiteral("ID"), QStringLiteral("Nazev"), QStringLiteral("Recept") } },
        { QStringLiteral("Vino"), { QStringLiteral("ID"), QStringLiteral("Polozka") } },
        { QStringLiteral("SpojVino"), { QStringLiteral("ID_Receptu"), QStringLiteral("ID_Polozky") } },
        { QStringLiteral("Nastav"),
            { QStringLiteral("ID"), QStringLiteral("Nazev"), QStringLiteral("hodnota") } },
    };
    return tabulky;
}

// The reason comes first, followed by the file in native form and the closing sentence.
QString ZpravaPoskozeni(const QString &Soubor, const QString &Duvod)
{
    return Duvod
        + QStringLiteral(" Databázi %1 nelze dál používat. Program bude ukončen.")
              .arg(QDir::toNativeSeparators(Soubor));
}

namespace {

// Damage met while the program runs: said, and the program ends on the spot, so that no
// window goes on as if the book had nothing in it. The book is closed as it lies.
void KonecPoskozenim(const QString &soubor, const QString &duvod)
{
    // The message is shown before the resolution stored as "width,height" is put back. For
    // example, "1024, 768" is split at the comma and each part is trimmed.
    ZobrazZpravu(ZpravaPoskozeni(soubor, duvod), 16);
    if (!PuvodniRozliseni.isEmpty()) {
        const qsizetype carka = PuvodniRozliseni.indexOf(u',');
        basWinVer::ZmenRozliseni(int16_t(PuvodniRozliseni.left(carka).trimmed().toInt()),
            int16_t(PuvodniRozliseni.mid(carka + 1).trimmed().toInt()));
    }
    platform::system::restoreDisplay();
    // Closed, not released: the read that met the damage is still on the stack.
    if (Databaze)
        Databaze->close();
    platform::system::exitProcess(0);
}

}

// The steps run in a fixed order: lock, media, mode S, book, damage handler, splash, main window.
// Every failure after the lock ends through UkonciIhned.
bool Main()
{
    ZapisBehu zapis;
    zapis.aplikace(platform::system::applicationFolder());
    const QString soubor = CestaAplikace + QStringLiteral("Vesk.drc");
    // One program per book, whatever its session or user: the lock is on the book itself,
    // held for the run. A second copy ends before it shows anything.
    static std::optional<platform::system::InstanceLock> zamek;
    // The optional is static, so the lock lasts for the whole run rather than for this call.
    zamek.emplace(soubor, platform::system::InstanceLock::Create::No);
    if (zamek->isHeldElsewhere()) {
        // The message goes to stderr because no window has been shown yet.
        std::fprintf(stderr, "%s\n",
            qPrintable(QStringLiteral("Databáze %1 je již otevřena v jiném spuštěném programu Vesk.")
                           .arg(QDir::toNativeSeparators(soubor))));
        return false;
    }

    if (!NajdiCestuMedia()) {
        UkonciIhned();
        return false;
    }
    // Mode S is recorded only after the media folder is settled.
    zapis.rezimS(JeRezimS(platform::system::commandLine()));

    // Deviation from the silent original: without its database the program
    // would run empty and lose every note and setting, so it says so and ends.
    platform::dao::OpenFailure proc = platform::dao::OpenFailure::None;
    QString motor;
    // zapis.kniha stores the opened book in Databaze, which is tested next. On failure, proc and
    // motor receive the reason and the engine's text for ZpravaOtevreni.
    zapis.kniha(platform::dao::Database::open(
        soubor, nullptr, platform::dao::OpenMode::ReadWrite, &proc, &motor, TabulkyKnihy()));
    if (!Databaze) {
        ZobrazZpravu(ZpravaOtevreni(soubor, proc, motor), 16);
        UkonciIhned();
        return false;
    }
    // The handler captures the file path by value, because it can run long after Main returns.
    Databaze->setOnDamage([soubor](const QString &duvod) { KonecPoskozenim(soubor, duvod); });
    // A log that was set aside is only reported; the start continues with the book as it was last
    // fully saved.
    if (const QString odlozeny = Databaze->logSetAside(); !odlozeny.isEmpty())
        ZobrazZpravu(QStringLiteral("Vedle databáze %1 zůstal z dřívějšího běhu záznam změn, který k ní "
                                    "nepatří. Databáze je otevřena tak, jak byla naposledy celá uložena; "
                                    "záznam změn byl odložen do souboru %2.")
                         .arg(QDir::toNativeSeparators(soubor), QDir::toNativeSeparators(odlozeny)),
            48);

    // Building the loading screen makes the program's window appear: with its title already.
    platform::forms::Screen::setTitle(frmSplash::Nadpis());
    // If the splash's Zobraz returns false, the start ends there.
    if (!platform::forms::defaultInstance<frmSplash>()->Zobraz()) {
        UkonciIhned();
        return false;
    }
    // The main window is shown before the splash is unloaded and only then brought to the front.
    // The unload is skipped when no splash instance remains.
    okna().HlavniZobraz();
    if (platform::forms::hasDefaultInstance<frmSplash>())
        platform::forms::defaultInstance<frmSplash>()->unload();
    okna().HlavniNavrch();
    return true;
}

void UkonciIhned()
{
    // The resolution is restored first, then the display, and the book is closed last, just before
    // exit.
    if (!PuvodniRozliseni.isEmpty()) {
        const qsizetype carka = PuvodniRozliseni.indexOf(u',');
        basWinVer::ZmenRozliseni(int16_t(PuvodniRozliseni.left(carka).trimmed().toInt()),
            int16_t(PuvodniRozliseni.mid(carka + 1).trimmed().toInt()));
    }
    platform::system::restoreDisplay();
    // The book is closed into its one file before the process goes: its statements ended,
    // the log folded back and removed.
    ZapisBehu().kniha(nullptr);
    platform::system::exitProcess(0);
}

void UkonciProgram()
{
    // Only "Ano" ends: a box closed any other way keeps the program running.
    if (ZobrazZpravu(QStringLiteral("Chcete ukončit program?  "), 36) != 6)
        return;

    // The music is stopped only when the main window has a player; its notification is switched
    // off before stop and close.
    if (platform::mci::MultimediaControl *hudba = okna().HlavniHudba()) {
        hudba->setNotify(false);
        hudba->setCommand(QStringLiteral("stop"));
        hudba->setCommand(QStringLiteral("close"));
    }

    okna().SeznamyUvolni();

    // The splash screen serves as the closing screen, with its caption and end video, before every
    // form is unloaded.
    frmSplash *splash = platform::forms::defaultInstance<frmSplash>();
    splash->setCaption(QStringLiteral("Ukončení progamu"));
    splash->KonecVideo();

    // This unloads every loaded form, the splash included.
    for (Form *f : platform::forms::loadedForms())
        f->unload();

    // The book is closed and released here, and UkonciIhned then releases it again through
    // kniha(nullptr).
    if (Databaze) {
        Databaze->close();
        ZapisBehu().kniha(nullptr);
    }
    // The recipe's sound is stopped after the forms are gone, and only if it has a player.
    ZastavZvuk();
    UkonciIhned();
}

}
