/*
 * Tests basVesk::UkonciProgram, the end of the program. It first asks a question through dotazy,
 * and a No answer changes nothing. A Yes answer pauses and closes the music, unloads the list
 * screens through Okna::SeznamyUvolni, plays the closing video, restores the display, and reports
 * "end" once everything is closed. The Konec fixture creates an app folder on drive D with a music
 * file and a closing video, a playing music control, and three loaded forms. It sends player
 * events, display switches and unloads into one log, so each test can compare their order.
 */
#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/display.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/tests/startfixture.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"

#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <tuple>

using namespace startfixture;
using platform::forms::Form;

namespace {

// A list screen: the end unloads the list screens first, through the windows reached from below.
class frmSeznam : public Form {
    Q_OBJECT
public:
    explicit frmSeznam(QStringList *log)
        : Form(QStringLiteral("frmSeznam"))
        , m_log(log)
    {
    }

protected:
    // Writes to the same log as the players, so an unload shows up between the music and video
    // events.
    void onUnload(int &) override { *m_log << QStringLiteral("frmSeznam unloaded"); }

private:
    QStringList *m_log;
};

class Konec : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        app.touch(QStringLiteral("d/Hudba.wav"));
        app.touch(QStringLiteral("d/video/zaver.AVI"));
        app.nastav({ 1, 1, 1, 1, 0 });
        app.settings(QStringLiteral("[Drives]\nD=d\n[CDROM]\nDrives=D\n"));
        app.otevri(QStringLiteral("D:\\"));
        // Display switches are only logged, and the real display is not changed.
        platform::system::setFullScreenHandler([this](bool on) {
            log << (on ? QStringLiteral("display 800 x 600") : QStringLiteral("display back"));
        });
        dotazy.log = &log;

        // The music is opened and started here, before the log is cleared, so these steps are not
        // part of any expectation.
        hudba = new platform::mci::MultimediaControl(makePlayer(QStringLiteral("music")));
        hudba->setFileName(QStringLiteral("D:\\HUDBA.WAV"));
        hudba->setCommand(QStringLiteral("open"));
        hudba->setNotify(true);
        hudba->setCommand(QStringLiteral("play"));
        // HlavniHudba on the recording double now returns this control.
        okna.hudba = [this] { return hudba.data(); };

        // Two list screens, one shown and one only loaded, plus frmRecept, which is not a list
        // screen and is left for the end procedure to close.
        seznam = new frmSeznam(&log);
        seznam->load();
        seznam->show();
        help = new frmSeznam(&log);
        help->load();
        jine = new Form(QStringLiteral("frmRecept"));
        jine->load();
        // Stands in for SeznamyUvolni. It unloads both list screens and skips any whose QPointer
        // has gone null because the form was deleted.
        okna.priVolani<&Okna::SeznamyUvolni>([this](const QVariantList &) {
            for (Form *f : { seznam.data(), help.data() })
                if (f)
                    f->unload();
        });
        // Clears the log so that the music's open and play from setup are not expected by any
        // test.
        log.clear();
    }

    void TearDown() override
    {
        // hudba is a QPointer, so if the end procedure already deleted the control, this deletes
        // null.
        delete hudba;
        CistyBeh::TearDown();
    }

    std::unique_ptr<kit::MediaDouble> makePlayer(const QString &name)
    {
        auto p = std::make_unique<kit::MediaDouble>(10000);
        zapisuj(p.get(), name, &log);
        return p;
    }

    AppFolder app;
    Dotazy dotazy;
    ZaznamOken okna;
    QStringList log;
    // QPointers turn null when their object is deleted, which can happen after an unload.
    QPointer<platform::mci::MultimediaControl> hudba;
    QPointer<Form> seznam, help, jine;
};

}

TEST_F(Konec, NeChangesNothing)
{
    // 7 is the code frmMessage returns for Ne, and 0 the code of a box closed without a button.
    // Neither may start the end.
    for (int answer : { 7, 0 }) {
        SCOPED_TRACE(answer);
        dotazy.odpovediZprav = { answer };
        basVesk::UkonciProgram();
        // The question is recorded as its text and its style code, joined by '|'.
        EXPECT_EQ(dotazy.zpravy.takeLast(), QStringLiteral("Chcete ukončit program?  |36"));
        EXPECT_TRUE(log.isEmpty()) << log.join(u", ").toStdString();
        EXPECT_EQ(hudba->modeValue(), 526); // the music plays on
        EXPECT_FALSE(seznam->isUnloaded());
        EXPECT_TRUE(seznam->isVisible());
        ASSERT_NE(basVesk::Databaze, nullptr);
        EXPECT_TRUE(basVesk::Databaze->isOpen());
        EXPECT_EQ(dotazy.konce, 0);
    }
}

// The display is switched to 800 x 600 first, so the end has something to switch back; the log is
// cleared afterwards to drop that switch.
TEST_F(Konec, AnoRunsTheStepsInOrder)
{
    kit::beh::puvodniRozliseni(QStringLiteral("1024,768"));
    platform::system::changeDisplayMode(800, 600);
    log.clear();
    QString titulek; // the program's window while the closing video plays
    // Each player made during the test logs as "video". After play, it notes the screen window's
    // title and finishes on the next event-loop turn, which ends the wait for the video.
    kit::MediaDoubles prehravace([&](kit::MediaDouble *p) {
        zapisuj(p, QStringLiteral("video"), &log);
        p->afterPlay = [&titulek](kit::MediaDouble *q) {
            titulek = platform::forms::Screen::window()->windowTitle();
            QTimer::singleShot(0, q, [q] { q->finish(); });
        };
    });
    bool everythingClosed = false;
    dotazy.priZprave = [] {};
    // When "end" is reported, the test also checks that no form is loaded and the database is
    // closed at that point.
    dotazy.zapis = [&](const QString &udalost) {
        if (udalost != u"end")
            return;
        log << QStringLiteral("end");
        everythingClosed = platform::forms::loadedForms().isEmpty() && !basVesk::Databaze;
    };

    basVesk::UkonciProgram();

    // The music stops before any unload, both list screens unload before the video, and the
    // display comes back after the video closes, just before "end".
    EXPECT_EQ(log,
        (QStringList { "music: pause", "music: close", "frmSeznam unloaded", "frmSeznam unloaded",
            "video: open zaver.AVI", "video: play", "video: close", "display back", "end" }));
    EXPECT_TRUE(everythingClosed);
    EXPECT_EQ(titulek, QStringLiteral("Ukončení progamu"));
    // Unloaded windows may be gone already: the closing video's wait lets deletions run.
    EXPECT_TRUE(!seznam || seznam->isUnloaded());
    EXPECT_TRUE(!jine || jine->isUnloaded());
    EXPECT_FALSE(platform::system::isDisplaySwitched());
}

TEST_F(Konec, AKeySkipsTheClosingVideo)
{
    // The Escape goes to frmSplash, the form that shows the closing video.
    kit::MediaDoubles prehravace([this](kit::MediaDouble *p) {
        zapisuj(p, QStringLiteral("video"), &log);
        // Esc while the closing video plays, on the loading screen that shows it.
        p->afterPlay = [](kit::MediaDouble *q) {
            QTimer::singleShot(0, q, [] {
                for (Form *f : platform::forms::loadedForms())
                    if (f->name() == u"frmSplash")
                        QTest::keyClick(f->widget(), Qt::Key_Escape);
            });
        };
    });
    basVesk::UkonciProgram();
    const qsizetype play = log.indexOf(QStringLiteral("video: play"));
    ASSERT_GE(play, 0);
    // Skipping the video still closes the player, and the program ends once.
    EXPECT_EQ(log.mid(play), (QStringList { "video: play", "video: close", "end" }));
    EXPECT_EQ(dotazy.konce, 1);
}

TEST_F(Konec, AClickOnThePlayingClosingVideoEndsTheProgramOnTheRealPlayer)
{
    if (!vzorovyVideo(app, QStringLiteral("d/video/zaver.AVI")))
        GTEST_SKIP() << "the sample disc has no closing video";
    // KlikNaVideo clicks on the video while it plays; the only beep expected is the one for the
    // question.
    KlikNaVideo uzivatel;
    basVesk::UkonciProgram();
    EXPECT_TRUE(uzivatel.kliknuto);
    EXPECT_EQ(dotazy.konce, 1);
    EXPECT_EQ(dotazy.pipnuti, 1); // the question's own
    EXPECT_EQ(dotazy.zpravy, QStringList { "Chcete ukončit program?  |36" });
    EXPECT_TRUE(platform::forms::loadedForms().isEmpty());
}

// What a window manager sends for Alt+F4 or the title bar's close button.
void ZadostOZavreni()
{
    // Posted rather than sent, so the close request is handled the next time events are processed.
    QCoreApplication::postEvent(platform::forms::Screen::window()->windowHandle(), new QCloseEvent);
}

// The question opens on the first close request. While it is shown, the answerer posts a second
// request and processes it, then notes whether the question is still up before answering. Exactly
// one question must be shown, and the end runs only when the answer is Ano.
TEST_F(Konec, ACloseRequestWhileTheQuestionIsShownDoesNothing)
{
    struct Row {
        const char *name;
        QString odpoved;
        int konec;
    };
    const Row rows[] = {
        { "Ne: the program goes on", QStringLiteral("Ne"), 0 },
        { "Ano: the end procedure runs", QStringLiteral("Ano"), 1 },
    };
    dotazy.uzivatel.reset(); // the user below answers the question
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        kit::MediaDoubles prehravace([this](kit::MediaDouble *p) {
            zapisuj(p, QStringLiteral("video"), &log);
            p->afterPlay = [](kit::MediaDouble *q) { QTimer::singleShot(0, q, [q] { q->finish(); }); };
        });
        // Reset on every row, because both rows share the fixture.
        dotazy.konce = 0;
        log.clear();

        // The main screen ends the program on Alt+F4.
        QPointer<Form> hlavni = new Form(QStringLiteral("frmHlavni"));
        hlavni->load();
        // Alt+F4 on the main screen calls UkonciProgram, the same call the other tests make
        // directly.
        QObject::connect(hlavni, &platform::forms::Control::keyDown, hlavni, [](int &kod, int shift) {
            if (kod == platform::forms::KeyF4 && (shift & platform::forms::ShiftMaskAlt))
                basVesk::UkonciProgram();
        });
        hlavni->show();

        // The user asks twice, then answers the one question shown.
        bool stalePo2 = false;
        kit::Odpovidac odpovidac;
        // Runs while the question is open; the second request is processed here, inside the
        // question.
        odpovidac.odpoved = [&](const kit::Zprava &) {
            ZadostOZavreni();
            QCoreApplication::processEvents();
            stalePo2 = odpovidac.zobrazuje();
            return r.odpoved;
        };
        ZadostOZavreni();
        // Waits up to 10 seconds for one question to have been shown and closed again; the result
        // is ignored, because the expectations below report any failure.
        std::ignore = QTest::qWaitFor(
            [&] { return odpovidac.zobrazene.size() == 1 && !odpovidac.zobrazuje(); }, 10000);
        // A close request still queued would ask a second time here.
        QCoreApplication::processEvents();

        EXPECT_EQ(odpovidac.zobrazene.size(), 1);
        EXPECT_TRUE(stalePo2); // the second request left the question open
        EXPECT_EQ(dotazy.konce, r.konec);
        // The closing video is opened only on the Ano row.
        EXPECT_EQ(log.contains(QStringLiteral("video: open zaver.AVI")), r.konec == 1);
        EXPECT_TRUE(platform::forms::Screen::window()->isVisible());
        // After Ano, the main screen may already be deleted, so it is unloaded only if the
        // QPointer still holds it.
        if (hlavni)
            hlavni->unload();
        // Runs the pending deletions so that the next row starts without this row's forms.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Konec, AMissingClosingVideoIsPassedOverSilently)
{
    // With the video file removed, the end still runs once. The question's beep is the only beep,
    // and the question is the only message.
    QFile::remove(app.path(QStringLiteral("d/video/zaver.AVI")));
    kit::MediaDoubles prehravace;
    basVesk::UkonciProgram();
    EXPECT_EQ(dotazy.pipnuti, 1); // the question's own
    EXPECT_EQ(dotazy.konce, 1);
    EXPECT_EQ(dotazy.zpravy, QStringList { "Chcete ukončit program?  |36" });
}

#include "konec_test.moc"
