#include "okna.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/mci/control.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "resources/resources.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/schema.h"

#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sqlite3.h>

using namespace platform::forms;

namespace {

using SluzbyTest = OknaTest;

// A drive D: mapped onto the folder, as the disc is.
void diskD(const QTemporaryDir &disk)
{
    platform::system::setUpMachine(
        disk.path(), platform::system::IniFile::parse("[Drives]\nD=" + disk.path() + "\n"), {});
}

// A picture of one colour, as the tests write it over a file.
QImage obrazek(QColor barva, QSize velikost = { 20, 10 })
{
    QImage i(velikost, QImage::Format_RGB32);
    i.fill(barva);
    return i;
}

TEST_F(SluzbyTest, PictureThatCannotLoadIsBlankAndThePointerEndsDefault)
{
    QTemporaryDir disk;
    diskD(disk);
    QImage foto(20, 10, QImage::Format_RGB32);
    foto.fill(Qt::red);
    ASSERT_TRUE(foto.save(disk.filePath("r12.bmp")));
    QFile rozbity(disk.filePath("rozbity.bmp"));
    ASSERT_TRUE(rozbity.open(QIODevice::WriteOnly));
    rozbity.write("BM nic");
    rozbity.close();

    struct Row {
        const char *name;
        QString soubor;
        QSize velikost;
        int ukazatelPred;
    };
    const Row rows[] = {
        { "LoadsThroughTheDriveMapInAnyCase", "D:\\R12.BMP", { 20, 10 }, PointerDefault },
        { "MissingFile", "D:\\foto\\r99.bmp", { 4, 3 }, PointerHourglass },
        { "NotAPicture", "D:\\rozbity.bmp", { 4, 3 }, PointerArrow },
        { "UnmappedDrive", "Q:\\r12.bmp", { 4, 3 }, PointerDefault },
        { "Empty", "", { 4, 3 }, PointerHourglass },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Screen::setMousePointer(r.ukazatelPred);
        const Picture p = basVesk::NactiObrazek(r.soubor);
        ASSERT_FALSE(p.isNull());
        EXPECT_EQ(p.pixelSize(), r.velikost);
        if (r.velikost == QSize(4, 3)) {
            EXPECT_EQ(p.image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
            EXPECT_EQ(p.image().pixel(3, 2) & 0xFFFFFF, 0xFFFFFFu);
        }
        EXPECT_EQ(Screen::mousePointer(), int(PointerDefault));
    }
}

// A picture shown again comes from memory, but never a stale one: whatever
// happened to its file since, the next load shows the file as it is now.
TEST_F(SluzbyTest, PictureLoadedAgainShowsItsFileAsItIsNow)
{
    QTemporaryDir disk;
    diskD(disk);
    const QString soubor = disk.filePath("r7.bmp");
    struct Row {
        const char *name;
        std::function<bool()> zmena; // what happens to the file before the second load
        QRgb barva; // the colour the second load shows
        QSize velikost;
    };
    const Row rows[] = {
        { "Unchanged", [] { return true; }, qRgb(255, 0, 0), { 20, 10 } },
        { "RewrittenInPlaceAtTheSameSize", [&] { return obrazek(Qt::blue).save(soubor); }, qRgb(0, 0, 255),
            { 20, 10 } },
        { "ReplacedByAnotherFile",
            [&] {
                const QString jiny = disk.filePath("jiny.bmp");
                return obrazek(Qt::green).save(jiny) && QFile::remove(soubor) && QFile::rename(jiny, soubor);
            },
            qRgb(0, 255, 0), { 20, 10 } },
        { "NowLarger",
            [&] {
                return obrazek(Qt::blue, { 30, 12 }).save(soubor);
            },
            qRgb(0, 0, 255), { 30, 12 } },
        { "Removed", [&] { return QFile::remove(soubor); }, qRgb(255, 255, 255), { 4, 3 } },
        { "NoLongerAPicture",
            [&] {
                QFile f(soubor);
                return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write("BM nic") > 0;
            },
            qRgb(255, 255, 255), { 4, 3 } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(obrazek(Qt::red).save(soubor));
        const Picture prvni = basVesk::NactiObrazek("D:\\r7.bmp");
        ASSERT_EQ(prvni.pixelSize(), QSize(20, 10));
        ASSERT_EQ(prvni.image().pixel(0, 0), qRgb(255, 0, 0));
        ASSERT_TRUE(r.zmena());
        Screen::setMousePointer(PointerHourglass);
        const Picture druhy = basVesk::NactiObrazek("D:\\r7.bmp");
        EXPECT_EQ(druhy.pixelSize(), r.velikost);
        EXPECT_EQ(
            druhy.image().pixel(druhy.pixelSize().width() - 1, druhy.pixelSize().height() - 1) | 0xFF000000,
            r.barva);
        EXPECT_EQ(Screen::mousePointer(), int(PointerDefault));
        // The first picture a screen holds is untouched by what came later.
        EXPECT_EQ(prvni.image().pixel(0, 0), qRgb(255, 0, 0));
    }
}

// A picture read ahead (a selected recipe's background) is shown only while
// its file is as it was read; the one asked for without being read ahead, or
// after another was, is read as it is.
TEST_F(SluzbyTest, PictureReadAheadShowsItsFileAsItIsNow)
{
    QTemporaryDir disk;
    diskD(disk);
    const QString soubor = disk.filePath("r7.bmp");
    ASSERT_TRUE(obrazek(Qt::yellow).save(disk.filePath("r8.bmp")));
    struct Row {
        const char *name;
        QString predem; // the file read ahead
        std::function<bool()> zmena; // what happens to r7 after that
        QRgb barva; // the colour r7 then shows
        QSize velikost;
    };
    const Row rows[] = {
        { "Unchanged", "D:\\r7.bmp", [] { return true; }, qRgb(255, 0, 0), { 20, 10 } },
        { "RewrittenInPlaceAtTheSameSize", "D:\\r7.bmp", [&] { return obrazek(Qt::blue).save(soubor); },
            qRgb(0, 0, 255), { 20, 10 } },
        { "NowLarger", "D:\\r7.bmp",
            [&] {
                return obrazek(Qt::blue, { 30, 12 }).save(soubor);
            },
            qRgb(0, 0, 255), { 30, 12 } },
        { "Removed", "D:\\r7.bmp", [&] { return QFile::remove(soubor); }, qRgb(255, 255, 255), { 4, 3 } },
        { "AnotherReadAhead", "D:\\r8.bmp", [] { return true; }, qRgb(255, 0, 0), { 20, 10 } },
        { "MissingFileReadAhead", "D:\\r99.bmp", [] { return true; }, qRgb(255, 0, 0), { 20, 10 } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(obrazek(Qt::red).save(soubor));
        basVesk::PredNactiObrazek(r.predem);
        // Time enough, as a rule, for the reading ahead to begin and be over;
        // the answer must not depend on whether it is.
        QEventLoop cekani;
        QTimer::singleShot(150, &cekani, &QEventLoop::quit);
        cekani.exec();
        ASSERT_TRUE(r.zmena());
        const Picture p = basVesk::NactiObrazek("D:\\r7.bmp");
        EXPECT_EQ(p.pixelSize(), r.velikost);
        EXPECT_EQ(
            p.image().pixel(p.pixelSize().width() - 1, p.pixelSize().height() - 1) | 0xFF000000, r.barva);
    }
    // The other picture read ahead is still shown right.
    const Picture jiny = basVesk::NactiObrazek("D:\\r8.bmp");
    EXPECT_EQ(jiny.image().pixel(0, 0), qRgb(255, 255, 0));
}

TEST_F(SluzbyTest, HoverSoundPlaysNothingButLetsEventsRun)
{
    for (const int16_t cislo : { int16_t(0), int16_t(100), int16_t(118), int16_t(-1) }) {
        SCOPED_TRACE(cislo);
        bool probehlo = false;
        QTimer::singleShot(0, qApp, [&probehlo] { probehlo = true; });
        basVesk::PrehrajZvuk(cislo);
        EXPECT_TRUE(probehlo);
    }
}

// The layouts left for after the main screen's first frame, run one in each pass
// of the event loop: input that comes while one runs is served before the next.
TEST_F(SluzbyTest, LayoutsLeftForLaterLetInputThroughBetweenThem)
{
    struct Pripad {
        const char *nazev;
        bool vstupOteviraObrazovku; // the first input opens a screen that needs the layouts now
        // Each of these comes right before the next in what happened.
        QList<QStringList> sledy;
    };
    const Pripad pripady[] = {
        { "a click that needs none of them", false,
            { { "layout 1", "input 1", "layout 2" }, { "layout 2", "input 2", "layout 3" } } },
        { "a click on a screen that needs them", true,
            { { "layout 1", "input 1", "layout 2", "layout 3" } } },
    };
    for (const Pripad &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QStringList poradi;
        for (int i = 1; i <= 3; ++i)
            basVesk::OdlozPripravu([&, i] {
                poradi << QStringLiteral("layout %1").arg(i);
                // Input that comes while the layout runs.
                QMetaObject::invokeMethod(
                    qApp,
                    [&, i] {
                        poradi << QStringLiteral("input %1").arg(i);
                        if (p.vstupOteviraObrazovku && i == 1)
                            basVesk::DokonciPripravy();
                    },
                    Qt::QueuedConnection);
            });
        QObject hlavni;
        bool hotovo = false;
        basVesk::DokonciPripravyPostupne(&hlavni, QStringLiteral("Pripravy"), [&] {
            poradi << QStringLiteral("then");
            hotovo = true;
        });
        EXPECT_TRUE(poradi.isEmpty()) << "the first one waits for the event loop";
        EXPECT_TRUE(QTest::qWaitFor([&] { return hotovo; }));
        QCoreApplication::processEvents();
        for (const QStringList &sled : p.sledy) {
            const qsizetype od = poradi.indexOf(sled.front());
            EXPECT_EQ(poradi.mid(od, sled.size()), sled) << poradi.join(u", ").toStdString();
        }
        EXPECT_EQ(poradi.count(QStringLiteral("then")), 1);
        EXPECT_GT(poradi.indexOf(QStringLiteral("then")), poradi.indexOf(QStringLiteral("layout 3")));
        EXPECT_TRUE(basVesk::Stav().OdlozenePripravy.empty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(hlavni.findChild<QObject *>(QStringLiteral("Pripravy")), nullptr);
    }
}

// The screen that ran them gone: the rest wait for the screen that needs them.
TEST_F(SluzbyTest, LayoutsLeftForLaterWaitWhenTheirScreenHasGone)
{
    int hotovych = 0;
    for (int i = 0; i < 3; ++i)
        basVesk::OdlozPripravu([&] { ++hotovych; });
    bool potom = false;
    {
        QObject hlavni;
        basVesk::DokonciPripravyPostupne(&hlavni, QStringLiteral("Pripravy"), [&] { potom = true; });
    }
    QTest::qWait(20);
    EXPECT_EQ(hotovych, 0);
    EXPECT_FALSE(potom);
    basVesk::DokonciPripravy();
    EXPECT_EQ(hotovych, 3);
}

TEST_F(SluzbyTest, StoppingSoundsStopsTheRecipesPlayerAndMakesNoneWhereNothingPlayed)
{
    basVesk::ZastavZvuk();
    EXPECT_FALSE(basVesk::Stav().ZvukReceptu);

    QTemporaryDir disk;
    diskD(disk);
    QFile wav(disk.filePath("c7.wav"));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    wav.write("RIFF");
    wav.close();

    auto hrac = std::make_unique<kit::MediaDouble>();
    kit::MediaDouble *zvuk = hrac.get();
    auto *prehravac = new platform::mci::MultimediaControl(std::move(hrac), QCoreApplication::instance());
    kit::beh::prehravacZvukuReceptu(prehravac);
    prehravac->setFileName(QStringLiteral("D:\\c7.wav"));
    prehravac->setCommand(QStringLiteral("open"));
    prehravac->setCommand(QStringLiteral("play"));
    ASSERT_TRUE(zvuk->isPlaying());
    basVesk::ZastavZvuk();
    EXPECT_FALSE(zvuk->isPlaying());
    EXPECT_TRUE(zvuk->openedPath().isEmpty());
    basVesk::ZastavZvuk();
    EXPECT_FALSE(zvuk->isPlaying());
}

TEST(NajdiZaznam, FindsTheRowByItsKeyOrAnswersFalse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Vesk.drc");
    ASSERT_TRUE(kit::vytvorVesk(path,
        "INSERT INTO Recepty (ID, Nazev, Porce) VALUES (7, 'Guláš', 4), "
        "(3, 'Bramboráky', 4), (12, 'Svíčková', 4);"));
    auto databaze = platform::dao::Database::open(path);
    ASSERT_TRUE(databaze);
    auto tabulka = databaze->openRecordset("Recepty");

    struct Row {
        long klic;
        bool nalezen;
        const char *nazev;
    };
    // A miss between two hits: the next hit must not depend on the row before.
    const Row rows[] = { { 12, true, "Svíčková" }, { 5, false, nullptr }, { 3, true, "Bramboráky" },
        { 0, false, nullptr }, { -7, false, nullptr }, { 7, true, "Guláš" } };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.klic);
        EXPECT_EQ(basVesk::NajdiZaznam(*tabulka, r.klic), r.nalezen);
        if (r.nalezen)
            EXPECT_EQ(tabulka->field("Nazev").toString(), QString::fromUtf8(r.nazev));
        else
            EXPECT_FALSE(tabulka->fields("Nazev").isValid());
    }
}

}
