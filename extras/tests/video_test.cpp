/*
 * Drives the video player window through its default instance under the shared clean-run fixture
 * and a sound environment, in which a background music double is usually playing. Each test
 * scripts the user's steps with zvuk::Uzivatel::kdyz as condition and action pairs, then calls
 * Zobraz with a video number. The steps run while the player is up, and the test checks what they
 * captured once Zobraz returns. The helpers reach controls by name and index, and treat a button
 * frame as pressed when its picture equals the RamDovnitr bitmap.
 */
#include "extras/frmVideo.h"

#include "extras/tests/zvuky.h"
#include "navigation/frmHlavni.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/mci/control.h"
#include "platform/mci/videoview.h"
#include "resources/resources.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/uzivatel.h"
#include "tests/testpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace {

// Only names the suite; all setup and reset come from kit::CistyBeh.
class VideoPlayer : public kit::CistyBeh { };

// The two announcements expected when opening a video: first while the file opens, then when
// playback starts.
const QString kOteviram = QStringLiteral("Chvilku prosím počkejte, otevírám soubor s videem....");
const QString kOtevreno = QStringLiteral("Soubor otevřen, začínám přehrávat ....");

frmVideo *prehravac()
{
    // hasDefaultInstance is checked first, so after the player has closed this returns null
    // instead of calling defaultInstance.
    return hasDefaultInstance<frmVideo>() ? defaultInstance<frmVideo>() : nullptr;
}

// The player is up and its start has run.
bool bezi()
{
    frmVideo *v = prehravac();
    // Both must hold: the window is visible and its tmrStart timer has been switched off.
    return v && v->isVisible()
        && !kit::Ovladac<platform::forms::Timer>(v, QStringLiteral("tmrStart"))->isEnabled();
}

kit::MediaDouble *video()
{
    // The cast relies on the environment's media double being the backend. The real-player test
    // sets an empty factory and never calls this.
    return static_cast<kit::MediaDouble *>(
        prehravac()
            ->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControlVideo"))
            ->backend());
}

bool stisknuty(const Image *ram)
{
    // Frames are compared as whole images against the sunk-frame bitmap loaded from resources.
    return ram->picture().image()
        == resources::loadResPicture(QStringLiteral("RamDovnitr"), resources::ResBitmap).image();
}

QString stav()
{
    return kit::Ovladac<platform::forms::Label>(prehravac(), QStringLiteral("Label1"))->caption();
}

void klikVidea(Control *c)
{
    // A left click 10 pixels in from the control's top left corner, inside its widget.
    QTest::mouseClick(c->widget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

}

TEST_F(VideoPlayer, PlaysTheNumberedVideoOverTheScreenAndGivesTheMusicBackOnClosing)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    p.pustHudbu();

    double left = 0, top = 0;
    QString soubor, popisek;
    // The flags start opposite to their expected values (ztlumeno true, hudbaHraje true), so if
    // the step never ran those checks fail as well as dobehl.
    bool doObrazu = false, hraje = false, ztlumeno = true, hudbaHraje = true, hudbaZtlumena = false,
         nahore = false, prehravaniStisknuto = false;
    // Held as a QPointer so that, after closing, a deleted double fails ASSERT_TRUE instead of
    // being read through a dangling pointer.
    QPointer<kit::MediaDouble> prehravacVidea;
    zvuk::Uzivatel u;
    u.kdyz(bezi, [&] {
        frmVideo *v = prehravac();
        left = v->left();
        top = v->top();
        prehravacVidea = video();
        soubor = QFileInfo(video()->openedPath()).fileName();
        doObrazu = video()->display()
            == kit::Ovladac<platform::forms::PictureBox>(v, QStringLiteral("Picture1"))->clientWidget();
        hraje = video()->isPlaying();
        ztlumeno = video()->isMuted();
        hudbaHraje = p.hudbaPrehravac()->isPlaying();
        hudbaZtlumena = p.hudbaPrehravac()->isMuted();
        // A count of 2 with Item(2) equal to the player means the stack holds the main screen and
        // then the player.
        nahore = basVesk::ZasobnikOken().Count() == 2 && basVesk::ZasobnikOken().Item(2) == v;
        popisek = stav();
        prehravaniStisknuto
            = stisknuty(kit::Ovladac<platform::forms::Image>(v, QStringLiteral("ImgTlacitko"), 1));
        // Esc ends the step by closing the player, after which Zobraz returns.
        QTest::keyClick(v->widget(), Qt::Key_Escape);
    });
    defaultInstance<frmVideo>()->Zobraz(3);

    EXPECT_TRUE(u.dobehl());
    EXPECT_EQ(left, 2970);
    EXPECT_EQ(top, 1725);
    EXPECT_EQ(soubor, u"3.AVI");
    EXPECT_TRUE(doObrazu);
    EXPECT_TRUE(hraje);
    EXPECT_FALSE(ztlumeno);
    EXPECT_FALSE(hudbaHraje);
    EXPECT_TRUE(hudbaZtlumena);
    EXPECT_TRUE(nahore);
    EXPECT_EQ(popisek, u"Přehrávám");
    EXPECT_TRUE(prehravaniStisknuto);
    EXPECT_EQ(p.oznameni(), (QStringList { kOteviram, kOtevreno }));

    // Esc closed it: the video is closed, the stack as before, the music back.
    ASSERT_TRUE(prehravacVidea);
    // The first three calls on the double show the order: open the file, seek to 0, then play.
    // Closing adds "close" as its last call.
    EXPECT_EQ(prehravacVidea->calls().mid(0, 3),
        (QStringList { QStringLiteral("open 3.AVI"), QStringLiteral("position 0"), QStringLiteral("play") }));
    EXPECT_EQ(prehravacVidea->calls().last(), u"close");
    EXPECT_FALSE(hasDefaultInstance<frmVideo>());
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    EXPECT_TRUE(p.hudbaPrehravac()->isPlaying());
    EXPECT_FALSE(p.hudbaPrehravac()->isMuted());
    EXPECT_TRUE(p.plocha.zpravy.isEmpty());
}

TEST_F(VideoPlayer, VideoSoundFollowsItsSettingAndTheKeyboardMode)
{
    struct Row {
        const char *name;
        bool pozadi, zvukVidea, rezimS;
        bool hudbaUtisena, videoZtlumeno;
        const char *tip;
    };
    // The expected values follow from two rules. The music goes silent only when background sound
    // is on and the video sound ends up on. The video is muted only when its own sound is off and
    // keyboard mode is off. Keyboard mode turns the video sound on and stores that in setting 4.
    const Row rows[] = {
        { "background and video sound", true, true, false, true, false, "Vypnout zvuk" },
        { "video sound off", true, false, false, false, true, "Zapnout zvuk" },
        { "no background sound", false, true, false, false, false, "Vypnout zvuk" },
        { "keyboard mode switches the video sound on", true, false, true, true, false, "Vypnout zvuk" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        // Setting 2 takes the row's background flag and setting 4 the video-sound flag. Both are
        // set before Zobraz, which reads them.
        kit::beh::nastaveni(2, r.pozadi);
        kit::beh::nastaveni(4, r.zvukVidea);
        kit::beh::rezimS(r.rezimS);
        if (r.pozadi)
            p.pustHudbu();

        bool hudbaHraje = false, ztlumeno = false, zvukStisknuty = false;
        QString tip, ikona;
        zvuk::Uzivatel u;
        u.kdyz(bezi, [&] {
            frmVideo *v = prehravac();
            hudbaHraje = p.hudbaPrehravac()->isPlaying();
            ztlumeno = video()->isMuted();
            tip = kit::Ovladac<platform::forms::Image>(v, QStringLiteral("imgBtn"), 0)->toolTipText();
            zvukStisknuty
                = stisknuty(kit::Ovladac<platform::forms::Image>(v, QStringLiteral("ImgTlacitko"), 0));
            const bool zapnuto
                = kit::Ovladac<platform::forms::Image>(v, QStringLiteral("imgBtn"), 0)->picture().image()
                == resources::loadResPicture(QStringLiteral("ZvukOn"), resources::ResIcon).image();
            ikona = zapnuto ? QStringLiteral("ZvukOn") : QStringLiteral("ZvukOff");
            // Button 2 ends playback and closes the player, as in the later tests.
            v->ImgTlacitko_Click(2);
        });
        defaultInstance<frmVideo>()->Zobraz(3);

        // Example: in the keyboard-mode row zvukVidea is false and rezimS is true, so zapnuto is
        // true. The sound frame is pressed, the icon is ZvukOn, and setting 4 ends true.
        const bool zapnuto = r.zvukVidea || r.rezimS;
        EXPECT_TRUE(u.dobehl());
        EXPECT_EQ(hudbaHraje, r.pozadi && !r.hudbaUtisena);
        EXPECT_EQ(ztlumeno, r.videoZtlumeno);
        EXPECT_EQ(tip, QString::fromUtf8(r.tip));
        EXPECT_EQ(zvukStisknuty, zapnuto);
        EXPECT_EQ(ikona, zapnuto ? u"ZvukOn" : u"ZvukOff");
        EXPECT_EQ(basVesk::Nastaveni[4], zapnuto);
        // Closing gives the music back only when background sound is on.
        EXPECT_EQ(p.hudbaPrehravac()->isPlaying(), r.pozadi);
        // With background sound off, the music double must not have been touched at all, not just
        // left stopped.
        if (!r.pozadi) {
            EXPECT_TRUE(p.hudbaPrehravac()->calls().isEmpty());
        }
    }
}

TEST_F(VideoPlayer, SoundButtonPressedTwiceComesBackButTheMusicWaitsForTheClosing)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    kit::beh::nastaveni(4, false);
    p.pustHudbu();

    struct Pohled {
        bool hudbaHraje, ztlumeno, stisknuto;
        QString tip;
    };
    QList<Pohled> pohledy;
    const auto pohled = [&] {
        frmVideo *v = prehravac();
        pohledy << Pohled { p.hudbaPrehravac()->isPlaying(), video()->isMuted(),
            stisknuty(kit::Ovladac<platform::forms::Image>(v, QStringLiteral("ImgTlacitko"), 0)),
            kit::Ovladac<platform::forms::Image>(v, QStringLiteral("imgBtn"), 0)->toolTipText() };
    };
    zvuk::Uzivatel u;
    // Three views are taken: at the start with the video sound off, after clicking the sound icon,
    // and after clicking the sound frame. Button 2 then closes the player.
    u.kdyz(bezi, [&] {
        pohled();
        klikVidea(kit::Ovladac<platform::forms::Image>(prehravac(), QStringLiteral("imgBtn"), 0));
        pohled();
        klikVidea(kit::Ovladac<platform::forms::Image>(prehravac(), QStringLiteral("ImgTlacitko"), 0));
        pohled();
        klikVidea(kit::Ovladac<platform::forms::Image>(prehravac(), QStringLiteral("imgBtn"), 2));
    });
    defaultInstance<frmVideo>()->Zobraz(3);

    ASSERT_TRUE(u.dobehl());
    ASSERT_EQ(pohledy.size(), 3);
    EXPECT_TRUE(pohledy[0].hudbaHraje);
    EXPECT_TRUE(pohledy[0].ztlumeno);
    EXPECT_FALSE(pohledy[0].stisknuto);
    EXPECT_EQ(pohledy[0].tip, u"Zapnout zvuk");

    EXPECT_FALSE(pohledy[1].hudbaHraje);
    EXPECT_FALSE(pohledy[1].ztlumeno);
    EXPECT_TRUE(pohledy[1].stisknuto);
    EXPECT_EQ(pohledy[1].tip, u"Vypnout zvuk");

    EXPECT_FALSE(pohledy[2].hudbaHraje) << "switching the video sound off leaves the music silent";
    EXPECT_TRUE(pohledy[2].ztlumeno);
    EXPECT_FALSE(pohledy[2].stisknuto);
    EXPECT_EQ(pohledy[2].tip, u"Zapnout zvuk");

    EXPECT_FALSE(basVesk::Nastaveni[4]);
    // Only the closing brings the music back and unmutes it, even though the video sound ended
    // off.
    EXPECT_TRUE(p.hudbaPrehravac()->isPlaying());
    EXPECT_FALSE(p.hudbaPrehravac()->isMuted());
}

// A frame sinks while its icon or the frame itself is held and rises when let
// go, also away from it (which clicks nothing); the sound frame shows the
// setting instead, and the end frame stays down.
TEST_F(VideoPlayer, FramesSinkWhileTheirButtonIsHeld)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    kit::beh::nastaveni(4, false);
    struct Row {
        const char *name;
        const char *pole; // what is pressed: the icon or its frame
        int tlacitko;
        bool drzeny, pusteny;
    };
    // The sound frame never sinks here because it shows setting 4, which is off. The end frame is
    // the one that stays down after release.
    const Row rows[] = {
        { "sound_icon", "imgBtn", 0, false, false },
        { "play_icon", "imgBtn", 1, true, false },
        { "pause_frame", "ImgTlacitko", 3, true, false },
        { "to_the_start_icon", "imgBtn", 4, true, false },
        { "to_the_end_frame", "ImgTlacitko", 5, true, false },
        { "end_icon", "imgBtn", 2, true, true },
    };
    struct Vysledek {
        bool drzeny = false, pusteny = false, zavreno = false;
    };
    QList<Vysledek> vysledky;
    zvuk::Uzivatel u;
    u.kdyz(bezi, [&] {
        frmVideo *v = prehravac();
        for (const Row &r : rows) {
            Image *ram = kit::Ovladac<Image>(v, QStringLiteral("ImgTlacitko"), r.tlacitko);
            QWidget *w = kit::Ovladac<Image>(v, QString::fromUtf8(r.pole), r.tlacitko)->widget();
            Vysledek x;
            // The press lands inside the widget and the release is at (-5, -5), outside it, so the
            // release clicks nothing.
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
            x.drzeny = stisknuty(ram);
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-5, -5));
            x.pusteny = stisknuty(ram);
            // Even for the end icon no window closes, because the release happens away from it.
            x.zavreno = !v->isVisible();
            vysledky << x;
        }
        // The real closing click, with press and release both inside the end icon.
        klikVidea(kit::Ovladac<Image>(v, QStringLiteral("imgBtn"), 2));
    });
    defaultInstance<frmVideo>()->Zobraz(3);

    ASSERT_TRUE(u.dobehl());
    ASSERT_EQ(vysledky.size(), qsizetype(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(vysledky[qsizetype(i)].drzeny, rows[i].drzeny);
        EXPECT_EQ(vysledky[qsizetype(i)].pusteny, rows[i].pusteny);
        EXPECT_FALSE(vysledky[qsizetype(i)].zavreno);
    }
    EXPECT_FALSE(hasDefaultInstance<frmVideo>());
}

TEST_F(VideoPlayer, TransportButtonsPauseResumeRewindAndReplayFromTheEnd)
{
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());

    struct Pohled {
        const char *po;
        int mode;
        bool hraje, prehrat, pauza;
        qint64 pozice;
    };
    QList<Pohled> pohledy;
    const auto pohled = [&](const char *po) {
        frmVideo *v = prehravac();
        pohledy << Pohled { po,
            v->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControlVideo"))->modeValue(),
            video()->isPlaying(),
            stisknuty(kit::Ovladac<platform::forms::Image>(v, QStringLiteral("ImgTlacitko"), 1)),
            stisknuty(kit::Ovladac<platform::forms::Image>(v, QStringLiteral("ImgTlacitko"), 3)),
            video()->position() };
    };
    const auto tlacitko = [](int i) {
        return kit::Ovladac<platform::forms::Image>(prehravac(), QStringLiteral("ImgTlacitko"), i);
    };
    QStringList oznameniNaKonci;
    bool naKonciUvolneno = false, naZacatekUvolneno = false;

    zvuk::Uzivatel u;
    // The second step waits for the label to show the finished text, which appears only after the
    // double is made to finish.
    u.kdyz(bezi,
         [&] {
             pohled("start");
             // Frame 3 pauses playback. Clicking icon 3 again resumes it, which the "pause again"
             // view records as playing.
             klikVidea(tlacitko(3));
             pohled("pause");
             klikVidea(kit::Ovladac<platform::forms::Image>(prehravac(), QStringLiteral("imgBtn"), 3));
             pohled("pause again");
             // Drives the double to its end, which should produce the finished state the next
             // condition waits for.
             video()->finish();
         })
        .kdyz([] { return stav() == u"Přehrávání skončeno"; },
            [&] {
                oznameniNaKonci = p.oznameni();
                pohled("end of the video");
                // After the end, pause changes nothing. Play restarts from position 0. To-the-end
                // and to-the-start only move the position, while frame 1 still shows as pressed.
                klikVidea(tlacitko(3));
                pohled("pause after the end");
                klikVidea(tlacitko(1));
                pohled("play after the end");
                klikVidea(tlacitko(5));
                // Frames 5 and 4 must rise again after their click instead of staying down.
                naKonciUvolneno = !stisknuty(tlacitko(5));
                pohled("to the end");
                klikVidea(tlacitko(4));
                naZacatekUvolneno = !stisknuty(tlacitko(4));
                pohled("to the start");
                klikVidea(tlacitko(2));
            });
    defaultInstance<frmVideo>()->Zobraz(3);

    ASSERT_TRUE(u.dobehl());
    const Pohled ocekavane[] = {
        { "start", 526, true, true, false, 0 },
        { "pause", 529, false, false, true, 0 },
        { "pause again", 526, true, true, false, 0 },
        { "end of the video", 525, false, false, false, 10000 },
        { "pause after the end", 525, false, false, false, 10000 },
        { "play after the end", 526, true, true, false, 0 },
        { "to the end", 525, false, true, false, 10000 },
        { "to the start", 525, false, true, false, 0 },
    };
    ASSERT_EQ(pohledy.size(), std::size(ocekavane));
    for (size_t i = 0; i < std::size(ocekavane); ++i) {
        const Pohled &o = ocekavane[i];
        const Pohled &a = pohledy[int(i)];
        SCOPED_TRACE(o.po);
        EXPECT_EQ(a.mode, o.mode);
        EXPECT_EQ(a.hraje, o.hraje);
        EXPECT_EQ(a.prehrat, o.prehrat);
        EXPECT_EQ(a.pauza, o.pauza);
        EXPECT_EQ(a.pozice, o.pozice);
    }
    EXPECT_TRUE(naKonciUvolneno);
    EXPECT_TRUE(naZacatekUvolneno);
    // Captured at the end, the announcement list has grown by exactly the finished text.
    EXPECT_EQ(oznameniNaKonci, (QStringList { kOteviram, kOtevreno, QStringLiteral("Přehrávání skončeno") }));
    EXPECT_FALSE(hasDefaultInstance<frmVideo>());
}

TEST_F(VideoPlayer, AVideoThatCannotBeOpenedOrPlayedIsReportedAndThePlayerCloses)
{
    struct Row {
        const char *name;
        int odkaz;
        const char *chybaPrehrani;
        const char *zprava;
        int oznameni;
    };
    // A missing file fails before playback, so only the opening announcement is made. A play
    // failure comes after opening, so two are made. The desk double records each message with a
    // "|16" suffix.
    const Row rows[] = {
        { "no such video", 99, nullptr, "Soubor D:\\VIDEO\\99.AVI nebyl nalezen.|16", 1 },
        { "a video that does not play", 3, "Poškozený soubor", "Poškozený soubor|16", 2 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        p.pustHudbu();
        // The failure is set on the default instance's double before Zobraz, on the same instance
        // Zobraz then uses.
        if (r.chybaPrehrani)
            static_cast<kit::MediaDouble *>(
                defaultInstance<frmVideo>()
                    ->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControlVideo"))
                    ->backend())
                ->setPlayFailure(QString::fromUtf8(r.chybaPrehrani));

        // No steps are scripted, so Zobraz is expected to return on its own once the error is
        // reported.
        defaultInstance<frmVideo>()->Zobraz(r.odkaz);

        EXPECT_EQ(p.plocha.zpravy, QStringList { QString::fromUtf8(r.zprava) });
        EXPECT_FALSE(hasDefaultInstance<frmVideo>());
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
        EXPECT_TRUE(p.hudbaPrehravac()->isPlaying());
        EXPECT_FALSE(p.hudbaPrehravac()->isMuted());
        EXPECT_EQ(p.oznameni().size(), r.oznameni);
    }
}

TEST_F(VideoPlayer, DraggingTheTextTheVideoAreaOrTheButtonStripMovesThePlayer)
{
    struct Row {
        const char *name;
        std::function<QWidget *(frmVideo *)> kde;
        QPoint bod;
    };
    // The points are in the pressed widget's own coordinates: the status label, the video area, or
    // the window itself for the button strip.
    const Row rows[] = {
        { "status text",
            [](frmVideo *v) {
                return kit::Ovladac<platform::forms::Label>(v, QStringLiteral("Label1"))->widget();
            },
            QPoint(40, 30) },
        { "video area",
            [](frmVideo *v) {
                return kit::Ovladac<platform::forms::PictureBox>(v, QStringLiteral("Picture1"))->widget();
            },
            QPoint(20, 250) },
        { "button strip", [](frmVideo *v) { return v->widget(); }, QPoint(60, 340) },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        double left = 0, top = 0;
        zvuk::Uzivatel u;
        u.kdyz(bezi, [&] {
            QWidget *w = r.kde(prehravac());
            const auto mys = [w](QEvent::Type typ, QPoint bod, Qt::MouseButtons tlacitka) {
                // The global point is mapped when each event is sent, so after the window has
                // moved, the same local point maps to a new screen point. A move carries no button
                // of its own, only the held buttons.
                QMouseEvent e(typ, bod, w->mapToGlobal(bod),
                    typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tlacitka, Qt::NoModifier);
                QApplication::sendEvent(w, &e);
            };
            mys(QEvent::MouseButtonPress, r.bod, Qt::LeftButton);
            mys(QEvent::MouseMove, r.bod, Qt::LeftButton);
            // The window follows, so the pointer stays where it was on it.
            mys(QEvent::MouseMove, r.bod + QPoint(30, 20), Qt::LeftButton);
            mys(QEvent::MouseMove, r.bod + QPoint(10, 5), Qt::LeftButton);
            mys(QEvent::MouseButtonRelease, r.bod + QPoint(10, 5), Qt::NoButton);
            // This move with no button held comes after the release and must not move the window
            // any further.
            mys(QEvent::MouseMove, r.bod, Qt::NoButton);
            left = prehravac()->left();
            top = prehravac()->top();
            prehravac()->ImgTlacitko_Click(2);
        });
        defaultInstance<frmVideo>()->Zobraz(3);
        ASSERT_TRUE(u.dobehl());
        // Example: 40 pixels at 15 twips a pixel is 600, giving left 3570. 25 pixels is 375,
        // giving top 2100.
        EXPECT_EQ(left, 2970 + 40 * 15);
        EXPECT_EQ(top, 1725 + 25 * 15);
    }
}

TEST_F(VideoPlayer, RealPlayerShowsASampleVideoInItsAreaToTheEnd)
{
    // The sample is looked up beside the application, and the test is skipped when that file has
    // not been built.
    const QString vzor = QDir(testpaths::appDir()).filePath(QStringLiteral("disc/video/1.AVI"));
    if (!QFile::exists(vzor))
        GTEST_SKIP() << "the sample disc is not built";
    zvuk::Prostredi p;
    ASSERT_TRUE(p.ok());
    ASSERT_TRUE(QFile::copy(vzor, QDir(p.disk()).filePath(QStringLiteral("video/1.AVI"))));
    // An empty factory is set before Zobraz. From here on the test reads only the view and the
    // status label, never the video() cast.
    platform::mci::setBackendFactory({});

    QColor uprostred;
    QString naKonci;
    zvuk::Uzivatel u;
    u.kdyz(
         [] {
             if (!bezi())
                 return false;
             auto *obraz = kit::Ovladac<platform::forms::PictureBox>(prehravac(), QStringLiteral("Picture1"))
                               ->clientWidget()
                               ->findChild<platform::mci::VideoView *>();
             // The condition also passes once playback has already finished, so a short video
             // cannot leave this step waiting for ever.
             return (obraz && obraz->isVisible() && !obraz->frame().isNull())
                 || stav() == u"Přehrávání skončeno";
         },
         [&] {
             const QImage snimek = Screen::host()->grab().toImage();
             // The middle of the video area, 2970 + 120 + 5790 / 2 twips across.
             uprostred = snimek.pixelColor(400, 300);
         })
        .kdyz([] { return stav() == u"Přehrávání skončeno"; },
            [&] {
                naKonci = stav();
                QTest::keyClick(prehravac()->widget(), Qt::Key_Escape);
            });
    // The final step closes the player with Esc after the end, so the stack goes back to the main
    // screen only.
    defaultInstance<frmVideo>()->Zobraz(1);

    ASSERT_TRUE(u.dobehl());
    EXPECT_TRUE(p.plocha.zpravy.isEmpty());
    EXPECT_NE(uprostred, QColor(255, 192, 128)) << "a frame of the video covers the video area";
    EXPECT_EQ(naKonci, u"Přehrávání skončeno");
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
}
