// The intro on the real player, skipped by a key: the start goes on to the
// main screen with every pre-built screen laid out, behind the intro when the
// key comes late or once the main screen's first frame is drawn when it comes
// early, and the intro's player is gone before the music plays. A screen opened
// before that frame is laid out then. The main screen is drawn once: what
// follows its first frame changes nothing on it.
#include "app/SkutecnaOkna.h"
#include "navigation/Priprava.h"
#include "navigation/frmSeznam.h"
#include "navigation/frmSit.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "platform/mci/backend.h"
#include "platform/mci/control.h"
#include "platform/mci/videoview.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/kit/uzivatel.h"

#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

Form *Otevreny(const QString &jmeno)
{
    for (Form *f : loadedForms())
        if (f->name() == jmeno && !f->isUnloaded())
            return f;
    return nullptr;
}

// The background picture its layout gave the screen.
bool MaPozadi(Form *f)
{
    return f && !f->canvas().picture().isNull();
}

// The main screen's first frame drawn and the work that follows it done.
bool PoPrvnimSnimku(Form *hlavni)
{
    return QTest::qWaitFor(
        [hlavni] {
            return basVesk::Stav().OdlozenePripravy.empty()
                && !hlavni->widget()->findChild<QObject *>(u"HudbaPoSnimku"_s)
                && !hlavni->widget()->findChild<QObject *>(u"PripravyPoSnimku"_s)
                && !hlavni->widget()->findChild<QObject *>(u"MenuPoSnimku"_s);
        },
        10000);
}

// Whether the key waits for the loading screen's last word ("konec"), when the
// intro has played on while the screens were built.
class Uvod : public kit::CistyBeh, public ::testing::WithParamInterface<bool> { };

}

TEST_P(Uvod, AKeyOnThePlayingIntroLeadsToTheMainScreenWithEveryScreenBuilt)
{
    const bool pozde = GetParam();
    // The real players play through the tests' sound server, which the private folder would hide.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const bool pulse = !runtime.isEmpty()
        && QFile::exists(QString::fromLocal8Bit(runtime) + u"/pulse/native"_s)
        && qEnvironmentVariableIsEmpty("PULSE_SERVER");
    if (pulse)
        qputenv("PULSE_SERVER", "unix:" + runtime + "/pulse/native");
    {
        e2e::SoukromaAplikace app;
        ASSERT_TRUE(app.ok());
        platform::mci::setBackendFactory({});

        app::Nainstaluj();

        // The user presses a key once the intro shows its first picture, or
        // once the loading screen has said its last word.
        bool stisknuto = false;
        bool postaveno = false; // every screen built when the key came
        QTimer uzivatel;
        QObject::connect(&uzivatel, &QTimer::timeout, [&] {
            auto *splash = qobject_cast<frmSplash *>(Otevreny(u"frmSplash"_s));
            const auto *video = splash ? splash->widget()->findChild<platform::mci::VideoView *>() : nullptr;
            if (!video || video->frame().isNull())
                return;
            if (pozde
                && kit::Ovladac<platform::forms::Label>(splash, QStringLiteral("Label1"))->caption()
                    != u"konec")
                return;
            uzivatel.stop();
            stisknuto = true;
            postaveno = basVesk::Stav().OdlozenePripravy.empty();
            QTest::keyClick(splash->widget(), Qt::Key_Space);
        });
        uzivatel.start(10);
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
        uzivatel.stop();

        ASSERT_TRUE(stisknuto) << "the intro never showed a picture";
        if (pozde) {
            EXPECT_TRUE(postaveno) << "the screens were left for after the intro";
        }
        EXPECT_FALSE(Otevreny(u"frmSplash"_s));
        EXPECT_EQ(app.plocha.pipnuti, 0);
        EXPECT_TRUE(app.plocha.zpravy.isEmpty()) << app.plocha.zpravy.join(u" / ").toStdString();
        Form *hlavni = Otevreny(u"frmHlavni"_s);
        ASSERT_NE(hlavni, nullptr);
        ASSERT_TRUE(PoPrvnimSnimku(hlavni));

        // The main screen on top and in view with the focus, the others laid out and waiting.
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
        EXPECT_TRUE(hlavni->isVisible());
        EXPECT_EQ(Screen::activeForm(), hlavni);
        EXPECT_TRUE(MaPozadi(hlavni));
        EXPECT_TRUE(MaPozadi(Otevreny(u"frmSit"_s)));
        EXPECT_TRUE(MaPozadi(Otevreny(u"frmSeznam"_s)));
        // The recipe screen's section tabs get their pictures in its layout.
        auto *recept = qobject_cast<frmRecept *>(Otevreny(u"frmRecept"_s));
        ASSERT_NE(recept, nullptr);
        EXPECT_GT(kit::Ovladace<platform::forms::Image>(recept, QStringLiteral("imgBtn")).lastKey(), 0);
        EXPECT_FALSE(
            kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtn"), 0)->picture().isNull());
        Form *seznam = Otevreny(u"frmSeznam"_s);
        EXPECT_TRUE(seznam && seznam->left() < 0); // laid out off screen
    }
    if (pulse)
        qunsetenv("PULSE_SERVER");
}

INSTANTIATE_TEST_SUITE_P(
    Klavesa, Uvod, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool> &i) {
        return i.param ? "AfterTheLastWord" : "AtTheFirstPicture";
    });

namespace {

// A screen opened straight after the start, before the main screen's first
// frame: the recipe screen (recipe 1), the list of recipes or the photo grid.
class PredPrvnimSnimkem : public kit::CistyBeh, public ::testing::WithParamInterface<QString> {
protected:
    e2e::SoukromaAplikace app;
};

}

TEST_P(PredPrvnimSnimkem, TheScreenOpensLaidOutAndTheFirstFrameLeavesItOnTop)
{
    ASSERT_TRUE(app.ok());
    app::Nainstaluj();
    ASSERT_TRUE(basVesk::Main());
    const bool recept = GetParam() == u"frmRecept";
    const QString seznam = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '811'"_s).toString();
    ASSERT_FALSE(seznam.isEmpty());
    if (recept)
        defaultInstance<frmRecept>()->Zobraz(1);
    else if (GetParam() == u"frmSit")
        defaultInstance<frmSit>()->Zobraz();
    else
        defaultInstance<frmSeznam>()->Zobraz(seznam, u"recepty"_s);

    Form *horni = basVesk::ZasobnikOken().Horni();
    ASSERT_NE(horni, nullptr);
    EXPECT_EQ(horni->name(), GetParam());
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 2);
    EXPECT_TRUE(horni->isVisible());
    EXPECT_GE(horni->left(), 0);
    EXPECT_TRUE(MaPozadi(Otevreny(u"frmSeznam"_s)));
    EXPECT_TRUE(MaPozadi(Otevreny(u"frmSit"_s)));
    auto *r = qobject_cast<frmRecept *>(Otevreny(u"frmRecept"_s));
    ASSERT_NE(r, nullptr);
    EXPECT_GT(kit::Ovladace<platform::forms::Image>(r, QStringLiteral("imgBtn")).lastKey(), 0);
    EXPECT_FALSE(kit::Ovladac<platform::forms::Image>(r, QStringLiteral("imgBtn"), 0)->picture().isNull());

    Form *hlavni = Otevreny(u"frmHlavni"_s);
    ASSERT_NE(hlavni, nullptr);
    ASSERT_TRUE(PoPrvnimSnimku(hlavni));
    EXPECT_EQ(basVesk::ZasobnikOken().Horni(), horni);
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 2);
    EXPECT_TRUE(horni->isVisible());
    EXPECT_GE(horni->left(), 0);
    EXPECT_EQ(Screen::activeForm(), horni);
}

INSTANTIATE_TEST_SUITE_P(Obrazovky, PredPrvnimSnimkem,
    ::testing::Values(u"frmRecept"_s, u"frmSeznam"_s, u"frmSit"_s),
    [](const ::testing::TestParamInfo<QString> &i) { return i.param.toStdString(); });

namespace {

// Paints of the main screen's own window, counted while this lives.
class SnimkyHlavni : public QObject {
public:
    SnimkyHlavni() { qApp->installEventFilter(this); }
    ~SnimkyHlavni() override { qApp->removeEventFilter(this); }
    int pocet = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            const Control *c = Control::fromWidget(qobject_cast<QWidget *>(o));
            if (c && c->widget() == o && c->name() == u"frmHlavni")
                ++pocet;
        }
        return false;
    }
};

class PrvniSnimek : public kit::CistyBeh {
protected:
    e2e::SoukromaAplikace app;
};

}

TEST_F(PrvniSnimek, TheMainScreenIsDrawnOnceThroughTheWorkAfterItsFirstFrame)
{
    ASSERT_TRUE(app.ok());
    app::Nainstaluj();
    SnimkyHlavni snimky;
    ASSERT_TRUE(basVesk::Main());
    Form *hlavni = Otevreny(u"frmHlavni"_s);
    ASSERT_NE(hlavni, nullptr);
    // The screens laid out after the first frame take the focus for a moment
    // and the main screen gets it back, from under the list screen kept off view.
    ASSERT_TRUE(PoPrvnimSnimku(hlavni));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(snimky.pocet, 1);
    EXPECT_EQ(Screen::activeForm(), hlavni);
    Form *seznam = Otevreny(u"frmSeznam"_s);
    EXPECT_TRUE(seznam && seznam->isVisible() && seznam->left() < 0);
}

namespace {

// An intro that is not a video, or a video cut short: what the file holds, made from the
// sample's intro.
struct RozbiteUvod {
    const char *name;
    std::function<QByteArray(const QByteArray &vzor)> obsah;
};

void PrintTo(const RozbiteUvod &r, std::ostream *os)
{
    *os << r.name;
}

class RozbiteUvodniVideo : public kit::CistyBeh, public ::testing::WithParamInterface<RozbiteUvod> { };

}

// On the real player: the start says in Czech that the intro cannot play, naming it and
// the media library's reason, once, and goes on to the main screen.
TEST_P(RozbiteUvodniVideo, SaysInCzechThatItCannotPlayAndTheStartGoesOn)
{
    e2e::SoukromaAplikace app(true);
    ASSERT_TRUE(app.ok());
    const QString uvod = app.cesta(u"disc/video/UVOD.AVI"_s);
    QFile vzor(uvod);
    ASSERT_TRUE(vzor.open(QIODevice::ReadOnly));
    const QByteArray obsah = GetParam().obsah(vzor.readAll());
    vzor.close();
    // The file is a link to the sample's: replaced, never written through.
    ASSERT_TRUE(QFile::remove(uvod));
    QFile rozbite(uvod);
    ASSERT_TRUE(rozbite.open(QIODevice::WriteOnly));
    ASSERT_EQ(rozbite.write(obsah), obsah.size());
    rozbite.close();
    platform::mci::setBackendFactory({});
    app::Nainstaluj();

    ASSERT_TRUE(basVesk::Main());
    QCoreApplication::processEvents();
    ASSERT_EQ(app.plocha.zpravy.size(), 1) << app.plocha.zpravy.join(u" / ").toStdString();
    EXPECT_TRUE(app.plocha.zpravy[0].startsWith(u"Video UVOD.AVI nelze přehrát: "_s))
        << app.plocha.zpravy[0].toStdString();
    EXPECT_TRUE(app.plocha.zpravy[0].endsWith(u"|16"_s)) << app.plocha.zpravy[0].toStdString();
    Form *hlavni = Otevreny(u"frmHlavni"_s);
    ASSERT_NE(hlavni, nullptr);
    EXPECT_TRUE(hlavni->isVisible());
    EXPECT_FALSE(Otevreny(u"frmSplash"_s));
}

INSTANTIATE_TEST_SUITE_P(Uvod, RozbiteUvodniVideo,
    ::testing::Values(RozbiteUvod { "NotAVideo",
                          [](const QByteArray &) { return QByteArray("Toto není video.\n").repeated(400); } },
        RozbiteUvod { "CutTo5000Bytes", [](const QByteArray &vzor) { return vzor.left(5000); } }),
    [](const ::testing::TestParamInfo<RozbiteUvod> &i) { return std::string(i.param.name); });
