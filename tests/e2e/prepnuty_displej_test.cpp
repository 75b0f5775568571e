// The running program on the switched display of a 1920 x 1080 monitor, its
// 800 x 600 screen scaled to fill it: the user's clicks and keys at what they
// see do what they do at 800 x 600, where the same script runs as well.
#include "app/SkutecnaOkna.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/frmSeznam.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/scaledhost.h"
#include "platform/forms/screen.h"
#include "platform/system/display.h"
#include "recipe/frmRecept.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;

namespace {

frmMenu *OtevrenePrepnuteMenu(const QString &id)
{
    for (Form *f : loadedForms())
        if (auto *m = qobject_cast<frmMenu *>(f); m && m->IdMenu == id && m->isVisible())
            return m;
    return nullptr;
}

QString VrchniOkno()
{
    Form *f = basVesk::ZasobnikOken().Horni();
    return f ? f->name() : QString();
}

// Parameter: the display switched (the screen scaled to 1920 x 1080), or the
// designed 800 x 600.
class PrepnutyDisplej : public kit::CistyBeh, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok());
        app::Nainstaluj();
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
        hlavni = qobject_cast<frmHlavni *>(basVesk::ZasobnikOken().Item(1));
        ASSERT_NE(hlavni, nullptr);
        if (GetParam()) {
            platform::system::setFullScreenHandler([](bool on) { Screen::setFullScreen(on); });
            platform::system::changeDisplayMode(800, 600);
            // The offscreen screen is not that monitor, and it holds a
            // full-screen window to its own size.
            Screen::window()->showNormal();
            Screen::window()->setGeometry(0, 0, 1920, 1080);
            QCoreApplication::processEvents();
            pohled = dynamic_cast<ScaledHost *>(Screen::window());
            ASSERT_NE(pohled, nullptr);
            ASSERT_DOUBLE_EQ(Screen::displayScale(), 1.8);
        }
    }

    // Where the user sees a point of the 800 x 600 screen, in the program's window.
    QPoint Bod(QPoint naObrazovce) const
    {
        return pohled ? pohled->fromHost(naObrazovce) : Screen::host()->mapTo(Screen::window(), naObrazovce);
    }
    QPoint Stred(Control *c) const
    {
        QWidget *w = c->widget();
        return w->mapTo(Screen::host(), w->rect().center());
    }
    // The user's click (or double click) at the middle of a control, as the window system delivers it.
    void Klik(Control *c, bool dvakrat = false)
    {
        ASSERT_NE(c, nullptr);
        QWindow *okno = Screen::window()->windowHandle();
        const QPoint kde = Bod(Stred(c));
        QTest::mouseMove(okno, kde);
        if (dvakrat)
            QTest::mouseDClick(okno, Qt::LeftButton, {}, kde);
        else
            QTest::mouseClick(okno, Qt::LeftButton, {}, kde);
        QCoreApplication::processEvents();
    }
    void Klavesa(Qt::Key k)
    {
        QTest::keyClick(Screen::window()->windowHandle(), k);
        QCoreApplication::processEvents();
    }

    SoukromaAplikace app;
    frmHlavni *hlavni = nullptr;
    ScaledHost *pohled = nullptr;
};

TEST_P(PrepnutyDisplej, ClicksAtWhatTheUserSeesDoWhatTheyDoAt800x600)
{
    // Hot spots: each opens its own menu, and the main screen below it shows
    // the back pointer, as large as the screen is shown.
    for (int bod : { 8, 3, 12, 16 }) {
        SCOPED_TRACE(bod);
        Klik(hlavni->imgClick->item(bod));
        EXPECT_NE(OtevrenePrepnuteMenu(QString::number(bod)), nullptr) << "the hot spot's menu";
        if (pohled) {
            QTest::mouseMove(pohled->windowHandle(), Bod({ 5, 590 }));
            const QCursor ukazatel = pohled->viewport()->cursor();
            EXPECT_EQ(ukazatel.shape(), Qt::BitmapCursor);
            EXPECT_EQ(ukazatel.pixmap().size(), (QSizeF(hlavni->mouseIcon().pixelSize()) * 1.8).toSize());
        }
        hlavni->SkryjMenu();
        QCoreApplication::processEvents();
    }

    // A menu item opens its submenu; the submenu's first item the list.
    Klik(hlavni->imgClick->item(8));
    frmMenu *abeceda = OtevrenePrepnuteMenu(u"8"_s);
    ASSERT_NE(abeceda, nullptr);
    Klik(abeceda->lblOdkaz->item(1));
    ASSERT_TRUE(abeceda->frmPodmenu);
    Klik(abeceda->frmPodmenu->lblOdkaz->item(1));
    frmSeznam *seznam = defaultInstance<frmSeznam>();
    ASSERT_EQ(VrchniOkno(), u"frmSeznam"_s);
    const QString ids = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '811'"_s).toString();

    // A double click on the second line opens that recipe.
    Klik(seznam->lblSeznam->item(2), true);
    frmRecept *recept = defaultInstance<frmRecept>();
    ASSERT_EQ(VrchniOkno(), u"frmRecept"_s);
    EXPECT_EQ(recept->IDReceptu, ids.section(u',', 1, 1).toInt());

    // The shopping-list tab, then the portion button for six.
    Klik(recept->imgBtn->item(5));
    EXPECT_EQ(recept->AktTab, 5);
    ASSERT_TRUE(recept->imgPrepocet->exists(6));
    Klik(recept->imgPrepocet->item(6));
    EXPECT_EQ(recept->ZvolPorce, 6);
    // The button for any number asks in the portion dialog; the user types into it.
    {
        kit::Uzivatel u({ { u"frmDialog"_s, [this](Form *) {
                               Klavesa(Qt::Key_3);
                               Klavesa(Qt::Key_Return);
                           } } });
        Klik(recept->imgPrepocet->item(10));
        EXPECT_TRUE(u.dobehl());
    }
    EXPECT_EQ(recept->ZvolPorce, 10);
    EXPECT_EQ(recept->imgPrepocet->item(10)->tag(), u"3"_s);
    Klik(recept->imgBtn->item(1));
    EXPECT_EQ(recept->AktTab, 1);

    // Esc through the window: back to the list, then to the main screen.
    Klavesa(Qt::Key_Escape);
    EXPECT_EQ(VrchniOkno(), u"frmSeznam"_s);
    Klavesa(Qt::Key_Escape);
    EXPECT_EQ(VrchniOkno(), u"frmHlavni"_s);
}

// The keyboard through the program's window: each move places the pointer on
// the chosen hot spot and is announced once, scaled or not.
TEST_P(PrepnutyDisplej, KeysChooseAndAnnounceAsAt800x600)
{
    hookwt_twin::Recording rec;
    for (Qt::Key k : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Down })
        Klavesa(k);
    EXPECT_EQ(rec.texts(),
        (QStringList { u"18 Vína "_s, u"0Konec programu"_s, u"1 Sponzor Dorn "_s, u"2 Sladkovodní vesk "_s,
            u"3 Dětské recepty "_s }));
    // Enter on the chosen hot spot opens its menu, whose first item the arrows choose.
    Klavesa(Qt::Key_Return);
    EXPECT_NE(OtevrenePrepnuteMenu(u"3"_s), nullptr);
}

// Paints of the recipe screen's own window and of its content box, counted
// while this lives.
class SnimkyReceptu : public QObject {
public:
    SnimkyReceptu() { qApp->installEventFilter(this); }
    ~SnimkyReceptu() override { qApp->removeEventFilter(this); }
    int okno = 0;
    int obsah = 0;

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            // The box paints on a surface inside its control's widget.
            if (const Control *c = Control::fromWidget(qobject_cast<QWidget *>(o))) {
                okno += c->widget() == o && c->name() == u"frmRecept";
                obsah += c->name() == u"picRecept";
            }
        }
        return false;
    }
};

// A recipe opened from the list is drawn once, with its text already in its box.
TEST_P(PrepnutyDisplej, ARecipeOpenedFromTheListIsDrawnOnce)
{
    auto *seznam = defaultInstance<frmSeznam>();
    seznam->Zobraz(u"5,6,"_s, u"recepty"_s);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    SnimkyReceptu snimky;
    seznam->lblSeznam_DblClick(1);
    EXPECT_EQ(snimky.okno + snimky.obsah, 0) << "drawn before its text";
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(VrchniOkno(), u"frmRecept"_s);
    EXPECT_EQ(snimky.okno, 1);
    EXPECT_EQ(snimky.obsah, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Displej, PrepnutyDisplej, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool> &i) {
        return i.param ? std::string("Switched1920x1080") : std::string("At800x600");
    });

}
