// The running program on the switched display of monitors larger and smaller
// than its screen (1920 x 1080, 640 x 480, 800 x 480), its 800 x 600 screen
// scaled to fill them: the user's clicks and keys at what they see do what
// they do at 800 x 600, where the same script runs as well, and the screens
// show what they show at 800 x 600.
#include "app/SkutecnaOkna.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/frmSeznam.h"
#include "platform/forms/buttons.h"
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
#include <span>
#include <tuple>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;

namespace {

frmMenu *OtevrenePrepnuteMenu(const QString &id)
{
    for (Form *f : loadedForms())
        if (auto *m = qobject_cast<frmMenu *>(f); m && m->Id() == id && m->isVisible())
            return m;
    return nullptr;
}

QString VrchniOkno()
{
    Form *f = basVesk::ZasobnikOken().Horni();
    return f ? f->name() : QString();
}

// The monitor the display is switched on, or none for the designed 800 x 600.
struct Monitor {
    const char *jmeno;
    QSize velikost;
    double meritko; // display pixels per screen pixel
};

const Monitor kMonitory[] = {
    { "At800x600", {}, 1.0 },
    { "Switched1920x1080", { 1920, 1080 }, 1.8 },
    { "Switched640x480", { 640, 480 }, 0.8 },
    { "Switched800x480", { 800, 480 }, 0.8 },
};

std::string JmenoMonitoru(const ::testing::TestParamInfo<Monitor> &i)
{
    return i.param.jmeno;
}

class PrepnutyDisplej : public kit::CistyBeh, public ::testing::WithParamInterface<Monitor> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok());
        app::Nainstaluj();
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
        hlavni = qobject_cast<frmHlavni *>(basVesk::ZasobnikOken().Item(1));
        ASSERT_NE(hlavni, nullptr);
        if (prepnoutHned)
            Prepni();
    }

    // "Ano" to the display question: the screen scaled to the monitor.
    void Prepni()
    {
        if (GetParam().velikost.isEmpty())
            return;
        platform::system::setFullScreenHandler([](bool on) { Screen::setFullScreen(on); });
        platform::system::changeDisplayMode(800, 600);
        // The offscreen screen is not that monitor, and it holds a
        // full-screen window to its own size.
        Screen::window()->showNormal();
        Screen::window()->setGeometry(QRect(QPoint(0, 0), GetParam().velikost));
        QCoreApplication::processEvents();
        pohled = dynamic_cast<ScaledHost *>(Screen::window());
        ASSERT_NE(pohled, nullptr);
        ASSERT_DOUBLE_EQ(Screen::displayScale(), GetParam().meritko);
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
    bool prepnoutHned = true;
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
            EXPECT_EQ(ukazatel.pixmap().size(),
                (QSizeF(hlavni->mouseIcon().pixelSize()) * GetParam().meritko).toSize());
        }
        hlavni->SkryjMenu();
        QCoreApplication::processEvents();
    }

    // A menu item opens its submenu; the submenu's first item the list.
    Klik(hlavni->imgClick->item(8));
    frmMenu *abeceda = OtevrenePrepnuteMenu(u"8"_s);
    ASSERT_NE(abeceda, nullptr);
    Klik(abeceda->lblOdkaz->item(1));
    ASSERT_TRUE(abeceda->Podmenu());
    Klik(abeceda->Podmenu()->lblOdkaz->item(1));
    frmSeznam *seznam = defaultInstance<frmSeznam>();
    ASSERT_EQ(VrchniOkno(), u"frmSeznam"_s);
    const QString ids = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '811'"_s).toString();

    // A double click on the second line opens that recipe.
    Klik(seznam->lblSeznam->item(2), true);
    frmRecept *recept = defaultInstance<frmRecept>();
    ASSERT_EQ(VrchniOkno(), u"frmRecept"_s);
    EXPECT_EQ(recept->ZobrazenyRecept(), ids.section(u',', 1, 1).toInt());

    // The shopping-list tab, then the portion button for six.
    Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtn"), 5));
    EXPECT_EQ(recept->ZobrazenaSekce(), 5);
    ASSERT_TRUE((kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgPrepocet"), 6) != nullptr));
    Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgPrepocet"), 6));
    EXPECT_EQ(recept->VolbaPorci(), 6);
    // The button for any number asks in the portion dialog; the user types into it.
    {
        kit::Uzivatel u({ { u"frmDialog"_s, [this](Form *) {
                               Klavesa(Qt::Key_3);
                               Klavesa(Qt::Key_Return);
                           } } });
        Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgPrepocet"), 10));
        EXPECT_TRUE(u.dobehl());
    }
    EXPECT_EQ(recept->VolbaPorci(), 10);
    EXPECT_EQ(recept->LibovolnyPocetPorci(), 3);
    Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtn"), 1));
    EXPECT_EQ(recept->ZobrazenaSekce(), 1);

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

INSTANTIATE_TEST_SUITE_P(Displej, PrepnutyDisplej, ::testing::ValuesIn(kMonitory), JmenoMonitoru);

// How far a screen shown on the monitor is from the 800 x 600 screen, both at
// the smaller one's size (text drawn sharp at a larger size differs from text
// enlarged): the mean difference of a colour channel (0 to 255) over the
// whole, and over the worst square of 40 screen pixels, where a control
// drawn at the wrong size or place shows however small it is.
struct Odchylka {
    double celkem = 0;
    double nejhorsi = 0;
    QPoint kde; // the worst square, in screen pixels
};

Odchylka Porovnej(const QImage &vzor800x600, const QImage &videno, double meritko)
{
    meritko = qMin(meritko, 1.0);
    const QSize velikost = (QSizeF(800, 600) * meritko).toSize();
    const auto zmensi = [&](const QImage &i) {
        return i.scaled(velikost, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage a = zmensi(vzor800x600), b = zmensi(videno);
    const auto rozdil = [&](const QRect &r) {
        qint64 soucet = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                soucet += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
            }
        return double(soucet) / (3.0 * r.width() * r.height());
    };
    Odchylka o;
    o.celkem = rozdil(b.rect());
    const int ctverec = qRound(40 * meritko);
    for (int y = 0; y + ctverec <= b.height(); y += ctverec)
        for (int x = 0; x + ctverec <= b.width(); x += ctverec) {
            const double d = rozdil(QRect(x, y, ctverec, ctverec));
            if (d > o.nejhorsi) {
                o.nejhorsi = d;
                o.kde = QPoint(qRound(x / meritko), qRound(y / meritko));
            }
        }
    return o;
}

// The list and recipe screens opened by the user's clicks, first at 800 x 600
// and then, back on the main screen, on the switched display: each shows the
// 800 x 600 screen scaled, and the clicks on a list line, a section, the
// portion buttons and the bottom buttons land on the control seen there.
class ObrazovkyPrepnute : public PrepnutyDisplej {
protected:
    ObrazovkyPrepnute() { prepnoutHned = false; }

    // What the user sees of the screen: the monitor's part that shows it.
    QImage Videno() const
    {
        QCoreApplication::processEvents();
        if (!pohled)
            return Screen::host()->grab().toImage();
        const QRect cast(pohled->fromHost({ 0, 0 }), pohled->fromHost({ 799, 599 }));
        return pohled->grab(cast).toImage();
    }

    struct Snimky {
        QImage seznam, recept;
    };
    // From the main screen to the recipe's shopping list for eight, and back
    // to the main screen; the screens as seen on the way.
    Snimky Projdi()
    {
        Snimky s;
        Klik(hlavni->imgClick->item(8));
        frmMenu *abeceda = OtevrenePrepnuteMenu(u"8"_s);
        if (!abeceda) {
            ADD_FAILURE() << "no menu";
            return s;
        }
        Klik(abeceda->lblOdkaz->item(1));
        if (!abeceda->Podmenu()) {
            ADD_FAILURE() << "no submenu";
            return s;
        }
        Klik(abeceda->Podmenu()->lblOdkaz->item(1));
        frmSeznam *seznam = defaultInstance<frmSeznam>();
        EXPECT_EQ(VrchniOkno(), u"frmSeznam"_s);
        Klik(seznam->lblSeznam->item(3));
        s.seznam = Videno();
        Klik(seznam->lblSeznam->item(3), true);
        frmRecept *recept = defaultInstance<frmRecept>();
        EXPECT_EQ(VrchniOkno(), u"frmRecept"_s);
        Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtn"), 5));
        EXPECT_EQ(recept->ZobrazenaSekce(), 5);
        if (!(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgPrepocet"), 8) != nullptr)) {
            ADD_FAILURE() << "no portion button for eight";
            return s;
        }
        Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgPrepocet"), 8));
        EXPECT_EQ(recept->VolbaPorci(), 8);
        s.recept = Videno();

        // The bottom buttons: the sound settings (closed by their own
        // button), the help, and back to the list.
        {
            kit::Uzivatel u({ { u"frmNastavHudbu"_s, [this](Form *f) {
                                   Klik(kit::Ovladac<platform::forms::CommandButton>(f, u"cmdOkEnd"_s, 1));
                               } } });
            Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtnHlavni"), 5));
            EXPECT_TRUE(u.dobehl()) << "the sound button";
        }
        EXPECT_EQ(VrchniOkno(), u"frmRecept"_s);
        {
            // The help is a list screen of its own over the recipe, left with Esc.
            kit::Uzivatel u;
            u.kdyz(
                [seznam] {
                    Form *f = basVesk::ZasobnikOken().Horni();
                    return f && f != seznam && f->name() == u"frmSeznam"_s;
                },
                [this] { Klavesa(Qt::Key_Escape); });
            Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtnHlavni"), 2));
            EXPECT_TRUE(u.dobehl()) << "the help button";
        }
        EXPECT_EQ(VrchniOkno(), u"frmRecept"_s);
        Klik(kit::Ovladac<platform::forms::Image>(recept, QStringLiteral("imgBtnHlavni"), 3));
        EXPECT_EQ(VrchniOkno(), u"frmSeznam"_s) << "the back button";
        Klavesa(Qt::Key_Escape);
        EXPECT_EQ(VrchniOkno(), u"frmHlavni"_s);
        return s;
    }
};

TEST_P(ObrazovkyPrepnute, ListAndRecipeScreensAreThe800x600ScreensScaled)
{
    const Snimky vzor = Projdi();
    ASSERT_FALSE(HasFailure());
    Prepni();
    const Snimky videno = Projdi();
    ASSERT_FALSE(videno.recept.isNull());
    const QSize velikost = (QSizeF(800, 600) * GetParam().meritko).toSize();
    EXPECT_EQ(videno.seznam.size(), velikost);
    // Scaled text and pictures differ a little in every square; a control
    // drawn at another size or place differs throughout its square.
    for (const auto &[jmeno, a, b] : { std::tuple { "list", vzor.seznam, videno.seznam },
             std::tuple { "recipe", vzor.recept, videno.recept } }) {
        SCOPED_TRACE(jmeno);
        const Odchylka o = Porovnej(a, b, GetParam().meritko);
        // Measured: 1.6 to 2.9 over the whole and 12 to 16 at worst; drawn
        // at 800 x 600 size into the smaller screen, 19 to 30 and 77 to 165.
        EXPECT_LT(o.celkem, 5.0);
        EXPECT_LT(o.nejhorsi, 30.0) << "at " << o.kde.x() << "," << o.kde.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Displej, ObrazovkyPrepnute, ::testing::ValuesIn(std::span(kMonitory).subspan(1)), JmenoMonitoru);

}
