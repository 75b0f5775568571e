// The intro on the real player, skipped by a key as soon as it shows a
// picture: the start goes on to the main screen with every pre-built screen
// laid out, and the intro's player is gone before the music plays.
#include "app/SkutecnaOkna.h"
#include "navigation/Priprava.h"
#include "platform/forms/form.h"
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
#include "tests/e2e/soukroma_aplikace.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

Form *Nacteny(const QString &jmeno)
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

class Uvod : public kit::CistyBeh { };

}

TEST_F(Uvod, AKeyOnThePlayingIntroLeadsToTheMainScreenWithEveryScreenBuilt)
{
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

        // The user presses a key once the intro shows its first picture.
        bool stisknuto = false;
        QTimer uzivatel;
        QObject::connect(&uzivatel, &QTimer::timeout, [&] {
            Form *splash = Nacteny(u"frmSplash"_s);
            const auto *video = splash ? splash->widget()->findChild<platform::mci::VideoView *>() : nullptr;
            if (!video || video->frame().isNull())
                return;
            uzivatel.stop();
            stisknuto = true;
            QTest::keyClick(splash->widget(), Qt::Key_Space);
        });
        uzivatel.start(10);
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
        uzivatel.stop();

        ASSERT_TRUE(stisknuto) << "the intro never showed a picture";
        EXPECT_FALSE(Nacteny(u"frmSplash"_s));
        EXPECT_EQ(app.plocha.pipnuti, 0);
        EXPECT_TRUE(app.plocha.zpravy.isEmpty()) << app.plocha.zpravy.join(u" / ").toStdString();
        Form *hlavni = Nacteny(u"frmHlavni"_s);
        ASSERT_NE(hlavni, nullptr);

        // The main screen on top and in view, the others laid out and waiting.
        EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
        EXPECT_TRUE(hlavni->isVisible());
        EXPECT_TRUE(MaPozadi(hlavni));
        EXPECT_TRUE(MaPozadi(Nacteny(u"frmSit"_s)));
        EXPECT_TRUE(MaPozadi(Nacteny(u"frmSeznam"_s)));
        // The recipe screen's section tabs get their pictures in its layout.
        auto *recept = qobject_cast<frmRecept *>(Nacteny(u"frmRecept"_s));
        ASSERT_NE(recept, nullptr);
        EXPECT_GT(recept->imgBtn->uBound(), 0);
        EXPECT_FALSE(recept->imgBtn->item(0)->picture().isNull());
        Form *seznam = Nacteny(u"frmSeznam"_s);
        EXPECT_TRUE(seznam && seznam->left() < 0); // laid out off screen
    }
    if (pulse)
        qunsetenv("PULSE_SERVER");
}
