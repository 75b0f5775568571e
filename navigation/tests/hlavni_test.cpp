#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/mci/fakebackend.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/Obrazovky.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::forms::Form;
using platform::forms::defaultInstance;

namespace {

class Hlavni : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *f : { "d/Hudba.wav", "d/zvuky/Vina.WAV" }) {
            QDir().mkpath(QFileInfo(tmp.filePath(QString::fromUtf8(f))).path());
            QFile file(tmp.filePath(QString::fromUtf8(f)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        platform::system::setUpMachine(tmp.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")),
                                       {});
        basVesk::CestaMedia = QStringLiteral("D:\\");
        players.clear();
        platform::mci::setBackendFactory([this] {
            auto p = std::make_unique<platform::mci::FakeBackend>();
            players << p.get();
            return p;
        });
        basVesk::Dotazy().ZobrazZpravu = [this](const QString &prompt, int32_t) {
            asked << prompt;
            return 7;
        };
        navigation::Registruj();
    }

    void TearDown() override
    {
        basVesk::ObnovDotazy();
        platform::mci::setBackendFactory({});
        basVesk::Obrazovky() = {};
        basVesk::ZasobnikOken().Clear();
        basVesk::Nastaveni = {};
        for (Form *f : platform::forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::system::setUpMachine(QCoreApplication::applicationDirPath());
    }

    QTemporaryDir tmp;
    QList<platform::mci::FakeBackend *> players;
    QStringList asked;
};

}

TEST_F(Hlavni, ShowsItsBackgroundAsTheFirstWindowOfTheStack)
{
    QImage background(800, 600, QImage::Format_RGB32);
    background.fill(QColor(10, 120, 30));
    defaultInstance<frmSplash>()->imgPomPic->setPicture(platform::forms::Picture(background));
    basVesk::Obrazovky().NactiHlavni();
    basVesk::Obrazovky().PripravHlavni();
    basVesk::Obrazovky().HlavniZobraz();

    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    EXPECT_EQ(basVesk::ZasobnikOken().Count(), 1);
    EXPECT_EQ(basVesk::ZasobnikOken().Item(1), hlavni);
    EXPECT_TRUE(hlavni->isVisible());
    defaultInstance<frmSplash>()->unload();
    const QImage shot = platform::forms::Screen::host()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(400, 300)), QColor(10, 120, 30));
}

TEST_F(Hlavni, EscAltXAndAltF4AskToEnd)
{
    basVesk::Obrazovky().HlavniZobraz();
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    struct Row { Qt::Key key; Qt::KeyboardModifiers modifiers; bool asks; };
    const Row rows[] = {
        { Qt::Key_Escape, Qt::NoModifier, true }, { Qt::Key_X, Qt::AltModifier, true },
        { Qt::Key_F4, Qt::AltModifier, true },    { Qt::Key_X, Qt::NoModifier, false },
        { Qt::Key_F4, Qt::NoModifier, false },    { Qt::Key_Return, Qt::NoModifier, false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(QKeySequence(r.key | r.modifiers).toString().toStdString());
        asked.clear();
        QTest::keyClick(hlavni->widget(), r.key, r.modifiers);
        EXPECT_EQ(asked, r.asks ? QStringList { "Chcete ukončit program?  " } : QStringList {});
    }
    EXPECT_FALSE(hlavni->isUnloaded());  // "Ne"
}

TEST_F(Hlavni, AKeyWithAnotherWindowOnTopGoesToThatWindow)
{
    basVesk::Obrazovky().HlavniZobraz();
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    Form *recept = new Form(QStringLiteral("frmRecept"));
    recept->load();
    recept->show();
    basVesk::ZasobnikOken().Add(recept);
    hlavni->setFocus();
    QTest::keyClick(hlavni->widget(), Qt::Key_Escape);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(platform::forms::Screen::activeForm(), recept);
}

TEST_F(Hlavni, BackgroundMusicLoops)
{
    struct Row { bool on, wine; const char *file; };
    const Row rows[] = { { true, false, "Hudba.wav" }, { true, true, "Vina.WAV" }, { false, false, nullptr } };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.file ? r.file : "off");
        TearDown();
        SetUp();
        basVesk::Nastaveni[2] = r.on;
        basVesk::Nastaveni[5] = r.wine;
        basVesk::Obrazovky().HlavniZobraz();
        platform::mci::MultimediaControl *hudba = basVesk::Obrazovky().HlavniHudba();
        ASSERT_NE(hudba, nullptr);
        ASSERT_EQ(players.size(), 1);
        if (!r.file) {
            EXPECT_EQ(hudba->modeValue(), 524);
            continue;
        }
        EXPECT_EQ(QFileInfo(players[0]->openedPath()).fileName(), QString::fromUtf8(r.file));
        EXPECT_EQ(hudba->modeValue(), 526);
        for (int round = 0; round < 2; ++round) {
            players[0]->finish();
            QCoreApplication::sendPostedEvents(hudba);
            EXPECT_EQ(hudba->modeValue(), 526);
            EXPECT_EQ(hudba->position(), 0);
        }
    }
}
