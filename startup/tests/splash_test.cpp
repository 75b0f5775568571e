/*
 * Tests the loading screen's start sequence on a sample disc that AppFolder builds, with its
 * settings and picture database. The multimedia player is replaced by doubles, and ZaznamOken
 * records each window load and layout call. Tests then compare the order of steps, and the caption
 * and background colour each layout received, with kSteps. The Sequence fixture's recorders read
 * splash, so make() must run before Zobraz(), and priKroku lets a test act at a named step before
 * that step is noted. Settings and SplashLook check the settings read and the drawn look apart
 * from the sequence.
 */
#include "platform/dao/database.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "platform/forms/shape.h"
#include "platform/mci/control.h"
#include "platform/system/display.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"
#include "startup/tests/startfixture.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/uzivatel.h"
#include "tests/maly_disk.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <vector>

using namespace startfixture;
using platform::forms::newInstance;

namespace {

// Colours written into the picture database, one per row; kSteps' colours follow from them: hlavni
// gets row 0 (red), Sit row 3 (yellow), recept row 2 (blue), matching kHandedOn below.
const QList<QColor> kRadky = { Qt::red, Qt::green, Qt::blue, Qt::yellow };

// Suites with nothing added to CistyBeh, so these tests get names of their own.
class Settings : public kit::CistyBeh { };
class SplashLook : public kit::CistyBeh { };

// The sample disc, its databases, the layouts noting what they were given,
// and the loading screen ready to run.
class Sequence : public kit::CistyBeh {
protected:
    // Every Sequence test starts from this disc, and a test changes only what it needs before
    // calling make().
    void SetUp() override
    {
        // The music and intro video the loading screen looks for;
        // AMissingVideoBeepsAndTheStartGoesOn removes the video again.
        app.touch(QStringLiteral("d/Hudba.wav"));
        app.touch(QStringLiteral("d/video/UVOD.AVI"));
        // Six settings rows; the flags they give are checked at the end of AVideoThatEndsByItself.
        app.nastav({ 1, 0, 1, 1, 0, 1 });
        app.obrazky(kRadky);
        app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
        app.otevri(QStringLiteral("D:\\"));
        // At 800 by 600 no display question is asked, unlike the 1024 by 768 of
        // CancelAtTheDisplayQuestionStopsBeforeThePictures; the 15 is what Shape1's width is
        // divided by at the end of AVideoThatEndsByItself.
        platform::system::setDisplayForTesting(QSize(800, 600), 15);

        // Records the step name alone; krok runs first so priKroku can change the file before the
        // step counts as reached.
        const auto note = [this](const QString &step) {
            return [this, step](const QVariantList &) {
                krok(step);
                steps << step;
            };
        };
        // Records the step with Label1's caption and the colour of pixel (0,0) of imgPomPic, or
        // "none" when it holds no picture, e.g. "PripravSit Sit #ffff00".
        const auto layout = [this](const QString &step) {
            return [this, step](const QVariantList &) {
                krok(step);
                // Read when the layout is called, so this is the picture the loading screen holds
                // at that moment.
                const QImage picture = splash->imgPomPic->picture().image();
                steps << QStringLiteral("%1 %2 %3")
                             .arg(step,
                                 kit::Ovladac<platform::forms::Label>(splash, QStringLiteral("Label1"))
                                     ->caption(),
                                 picture.isNull() ? QStringLiteral("none")
                                                  : QColor(picture.pixel(0, 0)).name());
            };
        };
        okna.priVolani<&Okna::NactiSit>(note(QStringLiteral("load frmSit")));
        okna.priVolani<&Okna::NactiRecept>(note(QStringLiteral("load frmRecept")));
        okna.priVolani<&Okna::NactiHlavni>(note(QStringLiteral("load frmHlavni")));
        okna.priVolani<&Okna::PripravHlavni>(layout(QStringLiteral("PripravHlavni")));
        okna.priVolani<&Okna::PripravSit>(layout(QStringLiteral("PripravSit")));
        okna.priVolani<&Okna::PripravRecept>(layout(QStringLiteral("PripravRecept")));
        okna.priVolani<&Okna::PripravSeznam>(layout(QStringLiteral("PripravSeznam")));
    }

    void TearDown() override { CistyBeh::TearDown(); }

    // Keeps the screen in splash, which the layout recorders read while Zobraz runs.
    frmSplash *make()
    {
        splash = newInstance<frmSplash>();
        return splash;
    }

    // Does nothing unless a test has set priKroku.
    void krok(const QString &step)
    {
        if (priKroku)
            priKroku(step);
    }

    // The player of the loading screen, once made.
    kit::MediaDouble *player() const { return prehravace.made.value(0); }

    AppFolder app;
    // Counts beeps in pipnuti, notes messages as "text|style" in zpravy, and gives the answers
    // listed in odpovedi.
    Dotazy dotazy;
    // Collects the player doubles made while it lives; tests that set behaviour on a player make
    // their own MediaDoubles and read own.made.
    kit::MediaDoubles prehravace;
    ZaznamOken okna;
    frmSplash *splash = nullptr;
    QStringList steps;
    std::function<void(const QString &step)> priKroku; // at each step, before it is noted
};

// The full run in order: the three loads, then each layout as step, caption and colour.
const QStringList kSteps = {
    "load frmSit",
    "load frmRecept",
    "load frmHlavni",
    "PripravHlavni hlavni #ff0000",
    "PripravSit Sit #ffff00",
    "PripravRecept recept #0000ff",
    "PripravSeznam seznam #0000ff",
};

// Posted, not sent: the key press lands only when the event loop turns inside Zobraz, so called
// before Zobraz it comes before any video is opened.
void klavesa(frmSplash *s)
{
    QTimer::singleShot(0, s, [s] { QTest::keyClick(s->widget(), Qt::Key_A); });
}

}

TEST_F(Sequence, AVideoThatEndsByItself)
{
    QWidget *obraz = nullptr;
    QString titulek; // the program's window while the intro plays
    // afterPlay notes the video window and the program window's caption while the intro plays.
    kit::MediaDoubles own([&obraz, &titulek](kit::MediaDouble *p) {
        p->afterPlay = [&obraz, &titulek](kit::MediaDouble *q) {
            obraz = q->display();
            titulek = platform::forms::Screen::window()->windowTitle();
            // Finishing is queued so play returns before the video ends, as a real player's would.
            QTimer::singleShot(0, q, [q] { q->finish(); });
        };
    });
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(steps, kSteps);
    kit::MediaDouble *p = own.made.value(0);
    ASSERT_NE(p, nullptr);
    // Closed once the wait is over: its player is not kept through the run.
    EXPECT_EQ(p->calls(), (QStringList { "open UVOD.AVI", "play", "close" }));
    EXPECT_EQ(
        obraz, kit::Ovladac<platform::forms::PictureBox>(splash, QStringLiteral("Picture1"))->clientWidget());
    EXPECT_EQ(titulek, QStringLiteral("Morivale Vesky - načítání"));
    EXPECT_EQ(dotazy.pipnuti, 0);
    // The empty video window stays; the loading picture does not come back.
    EXPECT_TRUE(kit::Ovladac<platform::forms::PictureBox>(splash, QStringLiteral("Picture1"))->isVisible());
    EXPECT_FALSE(kit::Ovladac<platform::forms::Image>(splash, QStringLiteral("Image1"))->isVisible());
    EXPECT_FALSE(kit::Ovladac<platform::forms::Shape>(splash, QStringLiteral("Shape1"))->isVisible());
    // 2000 divided by the display's 15, in integer pixels: 133.
    EXPECT_EQ(
        kit::Ovladac<platform::forms::Shape>(splash, QStringLiteral("Shape1"))->widget()->width(), 2000 / 15);
    EXPECT_EQ(platform::forms::Screen::mousePointer(), 0);
    EXPECT_TRUE(splash->imgPomPic->picture().isNull()); // released with the picture database
    EXPECT_EQ(basVesk::Nastaveni, (std::array<bool, 6> { false, true, false, true, true, false }));
}

// The picture database is only read: a write-protected copy shows every background.
TEST_F(Sequence, AReadOnlyPictureDatabaseShowsTheBackgrounds)
{
    // Makes the picture database read-only for the life of the test; skipped where the machine
    // lets it be written anyway.
    SouborJenProCteni zamceny(app.path(QStringLiteral("ZUr.bj")));
    if (!zamceny.ok())
        GTEST_SKIP() << "this machine lets the test write any file and bind nothing";
    kit::MediaDoubles own([](kit::MediaDouble *p) {
        p->afterPlay = [](kit::MediaDouble *q) { QTimer::singleShot(0, q, [q] { q->finish(); }); };
    });
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(steps, kSteps);
}

// The fixture's own player is used; the key comes first, so no intro is opened and the loading
// picture stays in view.
TEST_F(Sequence, AKeyBeforeTheVideoMeansNoVideoAndNoBeep)
{
    make();
    klavesa(splash);
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(steps, kSteps);
    EXPECT_FALSE(player()->calls().contains(QStringLiteral("open UVOD.AVI")));
    EXPECT_EQ(dotazy.pipnuti, 0);
    EXPECT_TRUE(kit::Ovladac<platform::forms::Image>(splash, QStringLiteral("Image1"))->isVisible());
    EXPECT_FALSE(kit::Ovladac<platform::forms::PictureBox>(splash, QStringLiteral("Picture1"))->isVisible());
}

// The key arrives after open: the video is closed without play, with one beep and no message.
TEST_F(Sequence, AKeyBetweenOpenAndPlayBeepsAndPlaysNothing)
{
    kit::MediaDoubles own(
        [this](kit::MediaDouble *p) { p->afterOpen = [this](kit::MediaDouble *) { klavesa(splash); }; });
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(own.made.value(0)->calls(), (QStringList { "open UVOD.AVI", "close" }));
    EXPECT_EQ(dotazy.pipnuti, 1);
    EXPECT_TRUE(dotazy.zpravy.isEmpty());
    EXPECT_TRUE(kit::Ovladac<platform::forms::Image>(splash, QStringLiteral("Image1"))->isVisible());
    EXPECT_EQ(steps, kSteps);
}

// The click comes one pass after play, on the video window, and must end the wait as a key does.
TEST_F(Sequence, AClickOnTheVideoSkipsTheWait)
{
    kit::MediaDoubles own([this](kit::MediaDouble *p) {
        p->afterPlay = [this](kit::MediaDouble *q) {
            QTimer::singleShot(0, q, [this] {
                QTest::mouseClick(
                    kit::Ovladac<platform::forms::PictureBox>(splash, QStringLiteral("Picture1"))->widget(),
                    Qt::LeftButton);
            });
        };
    });
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(own.made.value(0)->calls(), (QStringList { "open UVOD.AVI", "play", "close" }));
    EXPECT_EQ(dotazy.pipnuti, 0);
    EXPECT_TRUE(kit::Ovladac<platform::forms::Image>(splash, QStringLiteral("Image1"))->isVisible());
    EXPECT_TRUE(kit::Ovladac<platform::forms::Shape>(splash, QStringLiteral("Shape1"))->isVisible());
    EXPECT_FALSE(kit::Ovladac<platform::forms::PictureBox>(splash, QStringLiteral("Picture1"))->isVisible());
}

// The real player draws the video over the video window; the click lands on
// the picture and must skip as a key does, on the loading screen that is
// then in its wait.
TEST_F(Sequence, AClickOnThePlayingIntroSkipsItOnTheRealPlayer)
{
    // Needs a real video in the sample disc; the double's file made in SetUp is not one.
    if (!vzorovyVideo(app, QStringLiteral("d/video/UVOD.AVI")))
        GTEST_SKIP() << "the sample disc has no intro video";
    // With an empty factory the player is not a double, so the real backend plays the intro.
    platform::mci::setBackendFactory({});
    make();
    KlikNaVideo uzivatel;
    ASSERT_TRUE(splash->Zobraz());
    ASSERT_TRUE(uzivatel.kliknuto);
    EXPECT_EQ(
        splash->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControl1"))->modeValue(),
        524); // closed by the skip, not ended by itself
    EXPECT_TRUE(kit::Ovladac<platform::forms::Image>(splash, QStringLiteral("Image1"))->isVisible());
    EXPECT_TRUE(kit::Ovladac<platform::forms::Shape>(splash, QStringLiteral("Shape1"))->isVisible());
    EXPECT_FALSE(kit::Ovladac<platform::forms::PictureBox>(splash, QStringLiteral("Picture1"))->isVisible());
    EXPECT_EQ(dotazy.pipnuti, 0);
    EXPECT_TRUE(dotazy.zpravy.isEmpty());
    EXPECT_EQ(steps, kSteps);
}

TEST_F(Sequence, AMissingVideoBeepsAndTheStartGoesOn)
{
    app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
    QFile::remove(app.path(QStringLiteral("d/video/UVOD.AVI")));
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(dotazy.pipnuti, 1);
    EXPECT_TRUE(dotazy.zpravy.isEmpty());
    EXPECT_EQ(steps, kSteps);
}

TEST_F(Sequence, AVideoThatCannotPlayShowsTheErrorAndGoesOn)
{
    // Play fails with this text, which reaches the user as a message of style 16 with one beep.
    kit::MediaDoubles own([](kit::MediaDouble *p) { p->setPlayFailure(QStringLiteral("Chybí kodek.")); });
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_EQ(dotazy.pipnuti, 1);
    EXPECT_EQ(dotazy.zpravy, QStringList { "Chybí kodek.|16" });
    EXPECT_EQ(steps, kSteps);
}

TEST_F(Sequence, CancelAtTheDisplayQuestionStopsBeforeThePictures)
{
    // The larger display brings the question; answering 2 cancels it, so Zobraz fails after the
    // loads and no player is used.
    platform::system::setDisplayForTesting(QSize(1024, 768), 15);
    dotazy.odpovedi = { 2 };
    make();
    EXPECT_FALSE(splash->Zobraz());
    EXPECT_EQ(steps, (QStringList { "load frmSit", "load frmRecept", "load frmHlavni" }));
    EXPECT_TRUE(player()->calls().isEmpty());
}

// The picture database cut short at a step of the loading screen (another program rewriting
// it, a folder going away): the start goes on to the main screen. Cut before the database is
// opened, the backgrounds fall back as for a garbled file; cut later, they were read already.
struct Krok {
    // The step at which the file is cut.
    const char *step;
    bool obrazky; // the backgrounds still show
};

// The backgrounds handed on to the grid and the recipe are read from the picture
// database when those screens first draw them, after the loading screen has closed
// it: pixel for pixel what reading them at once gives. A picture of another kind
// than a plain bitmap is read at once.
TEST_F(Sequence, TheBackgroundsHandedOnAreReadAfterTheDatabaseIsClosed)
{
    // The database is rebuilt with 200 by 200 pictures, then row 3 is made a PNG, a picture of
    // another kind than a bitmap.
    const QString zur = app.path(QStringLiteral("ZUr.bj"));
    ASSERT_TRUE(QFile::remove(zur));
    app.obrazky(kRadky, 200);
    QImage png(30, 20, QImage::Format_RGB32);
    png.fill(Qt::magenta);
    png.setPixel(3, 4, qRgb(1, 2, 3));
    {
        // PNG bytes written into the blob; pixel (3,4) differs so a wrong decode shows.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
        auto db = platform::dao::Database::open(zur);
        ASSERT_TRUE(db);
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE TabObr SET obr = ? WHERE _rowid_ = 3"), { bytes }));
    }
    std::vector<QImage> atOnce;
    {
        // Reference pictures, read at once and read-only, to compare those handed on with.
        auto db = platform::dao::Database::open(zur, nullptr, platform::dao::OpenMode::ReadOnly);
        ASSERT_TRUE(db);
        auto rs = db->openRecordset(QStringLiteral("TabObr"));
        for (bool more = rs->moveFirst(); more && !rs->eof(); more = rs->moveNext())
            atOnce.push_back(
                platform::forms::Picture::fromData(rs->field(QStringLiteral("obr")).toByteArray()).image());
    }
    // Four rows, one per colour in kRadky.
    ASSERT_EQ(atOnce.size(), 4U);
    ASSERT_EQ(atOnce[0].size(), QSize(200, 200));

    std::map<QString, platform::forms::Picture> handedOn;
    // Keeps the picture each layout was handed, to be drawn only after Zobraz has closed the
    // database.
    const auto handOn = [this, &handedOn](const QString &step) {
        return
            [this, &handedOn, step](const QVariantList &) { handedOn[step] = splash->imgPomPic->picture(); };
    };
    okna.priVolani<&Okna::PripravHlavni>(handOn(QStringLiteral("PripravHlavni")));
    okna.priVolani<&Okna::PripravSit>(handOn(QStringLiteral("PripravSit")));
    okna.priVolani<&Okna::PripravRecept>(handOn(QStringLiteral("PripravRecept")));
    kit::MediaDoubles own([](kit::MediaDouble *p) {
        p->afterPlay = [](kit::MediaDouble *q) { QTimer::singleShot(0, q, [q] { q->finish(); }); };
    });
    make();
    ASSERT_TRUE(splash->Zobraz());
    EXPECT_TRUE(splash->imgPomPic->picture().isNull());
    // Memory held once the loading screen is done; the drop below is measured after the handed-on
    // pictures are read.
    const sqlite3_int64 kept = sqlite3_memory_used();
    const struct {
        const char *step;
        size_t row;
    } kHandedOn[] = { { "PripravHlavni", 0 }, { "PripravSit", 3 }, { "PripravRecept", 2 } };
    for (const auto &h : kHandedOn) {
        SCOPED_TRACE(h.step);
        const platform::forms::Picture &picture = handedOn[QString::fromLatin1(h.step)];
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixelSize(), atOnce[h.row].size());
        EXPECT_EQ(picture.image(), atOnce[h.row]);
    }
    // Rowid 3 is row 2 of atOnce, the recipe's background.
    EXPECT_EQ(handedOn[QStringLiteral("PripravRecept")].image(), png);
    // The database stayed in memory for them only: it goes once the last has been read.
    EXPECT_GE(kept - sqlite3_memory_used(), QFileInfo(zur).size());
}

// The three loads come before the picture database is opened, so a cut there loses the
// backgrounds; from the video on they were read already.
const Krok kKroky[] = {
    { "load frmSit", false },
    { "load frmRecept", false },
    { "load frmHlavni", false },
    { "open video", true },
    { "play video", true },
    { "PripravHlavni", true },
    { "PripravSit", true },
    { "PripravRecept", true },
    { "PripravSeznam", true },
};

// Lets gtest print a Krok parameter by its step name.
void PrintTo(const Krok &k, std::ostream *os)
{
    *os << k.step;
}

// The step, and what is left of the file in halves.
class CutPictures : public Sequence, public ::testing::WithParamInterface<std::tuple<Krok, int>> { };

TEST_P(CutPictures, TheStartReachesTheMainScreen)
{
    // Named, not bound: clang 14 cannot capture a structured binding.
    const Krok krokRezu = std::get<0>(GetParam());
    // Halves left: 0 empties the file, 1 keeps half of it.
    const int zbytekZ2 = std::get<1>(GetParam());
    const QString zur = app.path(QStringLiteral("ZUr.bj"));
    ASSERT_TRUE(QFile::remove(zur));
    app.obrazky(kRadky, 200);
    const qint64 delka = QFileInfo(zur).size();
    // The file must hold at least the raw bytes of four 200 by 200 three-byte pictures, 480000.
    ASSERT_GT(delka, 4 * 200 * 200 * 3);
    priKroku = [&](const QString &step) {
        if (step == QLatin1String(krokRezu.step)) {
            // The file's new length: with delka 500000 and zbytekZ2 1 it becomes 250000; with 0 it
            // becomes empty.
            ASSERT_TRUE(QFile::resize(zur, delka * zbytekZ2 / 2));
        }
    };
    // These video steps go only through krok, so they can be cut at but are never noted in steps.
    kit::MediaDoubles own([this](kit::MediaDouble *p) {
        p->afterOpen = [this](kit::MediaDouble *) { krok(QStringLiteral("open video")); };
        p->afterPlay = [this](kit::MediaDouble *q) {
            krok(QStringLiteral("play video"));
            QTimer::singleShot(0, q, [q] { q->finish(); });
        };
    });
    make();
    ASSERT_TRUE(splash->Zobraz());
    QStringList expected = kSteps;
    // Before the database is read, every layout sees no picture, e.g. "PripravSit Sit none".
    if (!krokRezu.obrazky)
        expected.replaceInStrings(
            QRegularExpression(QStringLiteral("#[0-9a-f]{6}$")), QStringLiteral("none"));
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(dotazy.zpravy.isEmpty());
}

// Every step is cut both to nothing and to half, named as e.g. "load_frmSit_to_half" or
// "PripravSeznam_to_0".
INSTANTIATE_TEST_SUITE_P(Steps, CutPictures,
    ::testing::Combine(::testing::ValuesIn(kKroky), ::testing::Values(0, 1)), [](const auto &info) {
        QString name = QStringLiteral("%1_to_%2")
                           .arg(QLatin1String(std::get<0>(info.param).step),
                               std::get<1>(info.param) ? QStringLiteral("half") : QStringLiteral("0"));
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(Settings, NastavRowsFillTheSettings)
{
    struct Row {
        const char *name;
        QVariantList values;
        std::array<bool, 6> expected;
    };
    // The test's own rows, read with no sequence around them.
    const Row rows[] = {
        { "five rows", { 1, 0, 1, 0, 1 }, { false, true, false, true, false, true } },
        { "six rows: the sixth is ignored", { 0, 0, 0, 0, 0, 1 }, {} },
        { "fewer rows leave the rest", { 1, -1 }, { false, true, true, false, false, false } },
        { "text values", { "True", "false", "0", "-1", "2.5" }, { false, true, false, false, true, true } },
        { "values that are no Boolean", { QVariant(), "ano", 1 },
            { false, false, false, true, false, false } },
        { "no rows", {}, {} },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        AppFolder app;
        app.nastav(r.values);
        app.otevri(QString());
        kit::MediaDoubles prehravace;
        kit::beh::nastaveni(false);
        frmSplash splash;
        // Reads the settings directly, without Zobraz, into basVesk::Nastaveni.
        splash.NactiNastaveni();
        EXPECT_EQ(basVesk::Nastaveni, r.expected);
    }
}

TEST_F(Settings, WithoutTheTableAllStayOff)
{
    AppFolder app;
    app.nastav({});
    app.otevri(QString());
    kit::MediaDoubles prehravace;
    kit::beh::nastaveni(false);
    frmSplash splash;
    // With kit::beh::kniha set to null, NactiNastaveni finds no table and every flag must stay
    // false.
    kit::beh::kniha(nullptr);
    splash.NactiNastaveni();
    EXPECT_EQ(basVesk::Nastaveni, (std::array<bool, 6> {}));
}

TEST_F(SplashLook, TheBarAndTheBackgroundInTheirColours)
{
    AppFolder app;
    kit::MediaDoubles prehravace;
    frmSplash *s = newInstance<frmSplash>();
    // The video window is hidden and the bar moved so the grab shows the background and the bar
    // alone.
    kit::Ovladac<platform::forms::PictureBox>(s, QStringLiteral("Picture1"))->setVisible(false);
    kit::Ovladac<platform::forms::Shape>(s, QStringLiteral("Shape1"))->move(3000, 3000, 750);
    s->show();
    const QImage shot = platform::forms::Screen::host()->grab().toImage();
    // One pixel in the background, which must be black, and one that must be in the bar's pale
    // yellow.
    EXPECT_EQ(QColor(shot.pixel(700, 500)), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(210, 203)), QColor(0xFF, 0xFF, 0x80));
}
