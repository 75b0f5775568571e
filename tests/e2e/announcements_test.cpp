// What a screen-reader user hears on the main screen, in the menus, on the
// recipe list and in the photo grid of the running program: one table a
// screen, each row a sequence of keys (or pointer moves) and every text
// announced for it, in order, repeats included, and nothing else.
#include "app/SkutecnaOkna.h"
#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/frmSeznam.h"
#include "navigation/frmSit.h"
#include "platform/forms/screen.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmIndex.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/kit/uzivatel.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;
using kit::KlikPozdeji;
using kit::TlacitkoZpravy;
using kit::Uzivatel;

namespace {

// A key and its modifiers; rows write { Qt::Key_Return } for a key pressed alone.
struct Klavesa {
    Qt::Key key;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
};

// Clicks each key on the form's widget and processes pending events after each one, so the work
// one key queues runs before the next key is sent.
void Stiskni(Form *f, const std::vector<Klavesa> &keys)
{
    for (const Klavesa &k : keys) {
        QTest::keyClick(f->widget(), k.key, k.mod);
        QCoreApplication::processEvents();
    }
}

class Oznameni : public kit::CistyBeh {
protected:
    // Installs the app, runs the program's Main and takes the main screen from the window stack's
    // first item. It then waits, with qWaitFor's default timeout, until the deferred preparations
    // are done and the three objects named …PoSnimku are gone; if that takes too long, set-up
    // fails.
    void SetUp() override
    {
        ASSERT_TRUE(app.ok());
        app::Nainstaluj();
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
        hlavni = qobject_cast<frmHlavni *>(basVesk::ZasobnikOken().Item(1));
        ASSERT_NE(hlavni, nullptr);
        // The screens built after the main screen's first frame, one at a time,
        // are all there before the keys: what they say is what the rows count.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return basVesk::Stav().OdlozenePripravy.empty()
                && !hlavni->widget()->findChild<QObject *>(u"HudbaPoSnimku"_s)
                && !hlavni->widget()->findChild<QObject *>(u"PripravyPoSnimku"_s)
                && !hlavni->widget()->findChild<QObject *>(u"MenuPoSnimku"_s);
        }));
    }

    // The window on top of the stack, or the newest visible menu while one is open.
    static Form *Vrchni()
    {
        // loadedForms is walked to its end, so the last visible frmMenu in its order is the one
        // returned.
        Form *menu = nullptr;
        for (Form *f : loadedForms())
            if (qobject_cast<frmMenu *>(f) && f->isVisible())
                menu = f;
        return menu ? menu : basVesk::ZasobnikOken().Horni();
    }

    QString Nazev(int id) const
    {
        return app.hodnota(u"SELECT Nazev FROM Recepty WHERE ID = %1"_s.arg(id)).toString();
    }

    SoukromaAplikace app;
    frmHlavni *hlavni = nullptr;
};

}

TEST_F(Oznameni, MainScreenKeysNameTheHotSpotTheyChoose)
{
    // Texts are compared whole, trailing spaces included; the end hot spot's text has no space
    // after its 0.
    const QString k0 = u"0Konec programu"_s;
    const QString k1 = u"1 Sponzor Dorn "_s;
    const QString k2 = u"2 Sladkovodní vesk "_s;
    const QString k3 = u"3 Dětské recepty "_s;
    const QString k7 = u"7 Nastavení zvuků "_s;
    const QString k15 = u"15 Roční období "_s;
    const QString k18 = u"18 Vína "_s;
    struct Row {
        const char *name;
        std::vector<Klavesa> keys;
        QStringList said;
    };
    // In this order: the first rows start with nothing chosen.
    const Row rows[] = {
        { "enter_with_nothing_chosen_only_beeps", { { Qt::Key_Return } }, {} },
        { "left_from_nothing_is_18", { { Qt::Key_Left } }, { k18 } },
        { "right_from_18_is_the_end_hot_spot_then_1", { { Qt::Key_Right }, { Qt::Key_Right } }, { k0, k1 } },
        { "home_and_end", { { Qt::Key_End }, { Qt::Key_Home } }, { k0, k1 } },
        { "left_from_0_is_18", { { Qt::Key_End }, { Qt::Key_Left } }, { k0, k18 } },
        { "tab_and_shift_tab", { { Qt::Key_Home }, { Qt::Key_Tab }, { Qt::Key_Backtab, Qt::ShiftModifier } },
            { k1, k2, k1 } },
        { "down_and_up_step_like_right_and_left", { { Qt::Key_Home }, { Qt::Key_Down }, { Qt::Key_Up } },
            { k1, k2, k1 } },
        { "page_down_from_15_wraps_to_0", { { Qt::Key_R }, { Qt::Key_PageDown } }, { k15, k0 } },
        { "page_up_from_3_wraps_to_18", { { Qt::Key_D }, { Qt::Key_PageUp } }, { k3, k18 } },
        { "letters_with_two_for_one_hot_spot", { { Qt::Key_K }, { Qt::Key_Z }, { Qt::Key_Y } },
            { k0, k7, k7 } },
        { "keys_without_meaning_only_beep",
            { { Qt::Key_X }, { Qt::Key_F4 }, { Qt::Key_X, Qt::ControlModifier }, { Qt::Key_B } }, {} },
    };
    // Nothing resets the main screen between rows, so each row starts from the hot spot the
    // previous one left. "right_from_18…" relies on the row before it ending on 18, and End then
    // Home gives 0 then 1.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh Recording for each row, so rec.texts() holds only what this row's keys
        // announced.
        hookwt_twin::Recording rec;
        Stiskni(hlavni, r.keys);
        EXPECT_EQ(rec.texts(), r.said);
    }
}

TEST_F(Oznameni, MenuKeysNameTheItemAndWhatIsChosenOrLeft)
{
    // Hot spot 8 "Abecední seznam": items "Recepty" and "Rychlé recepty", both submenus.
    const QString k8 = u"8 Abecední seznam "_s;
    const QString recepty = u"Recepty podle abecedy   "_s;
    const QString rychle = u"Rychlé recepty   "_s;
    struct Row {
        const char *name;
        std::vector<Klavesa> keys; // in the menu on top
        QStringList said; // after the hot spot's own name
    };
    const Row rows[] = {
        { "opening_says_nothing_more", {}, {} },
        { "down_and_up", { { Qt::Key_Down }, { Qt::Key_Down }, { Qt::Key_Up } },
            { recepty, rychle, recepty } },
        { "enter_with_nothing_selected_does_nothing", { { Qt::Key_Return } }, {} },
        { "enter_opens_the_submenu", { { Qt::Key_Down }, { Qt::Key_Return } },
            { recepty, u"Zvoleno Recepty podle abecedy   "_s } },
        { "down_in_the_submenu", { { Qt::Key_Down }, { Qt::Key_Return }, { Qt::Key_Down } },
            { recepty, u"Zvoleno Recepty podle abecedy   "_s, u"A až K   "_s } },
        { "esc_in_the_submenu_names_its_opener", { { Qt::Key_Down }, { Qt::Key_Return }, { Qt::Key_Escape } },
            { recepty, u"Zvoleno Recepty podle abecedy   "_s, u"Zpet Abecední seznam "_s } },
        { "esc_in_the_top_menu_names_the_main_screen", { { Qt::Key_Escape } },
            { u"Zpet Morivale Vesky - halun pirs"_s } },
    };
    // Each row opens hot spot 8 with A and Return from the main screen and sends its keys to
    // whatever is on top. It then hides the menus, so the next row starts from the main screen
    // again.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QStringList said;
        {
            hookwt_twin::Recording rec;
            Stiskni(hlavni, { { Qt::Key_A }, { Qt::Key_Return } });
            // Vrchni is asked again for each key, so once Return has opened a submenu, the next
            // key goes to that submenu.
            for (const Klavesa &k : r.keys)
                Stiskni(Vrchni(), { k });
            // Read inside the block, while the Recording still exists.
            said = rec.texts();
        }
        EXPECT_EQ(said, QStringList { k8 } + r.said);
        hlavni->SkryjMenu();
        QCoreApplication::processEvents();
    }
}

TEST_F(Oznameni, RecipeListSaysThePositionAndTheNameAndAgainWhenAnArrowIsLetGo)
{
    // Menu 811, "A až K": a list that fits one page.
    const QString seznam = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '811'"_s).toString();
    // Odkazy is a comma-separated list of recipe IDs; empty fields are dropped.
    const QStringList ids = seznam.split(u',', Qt::SkipEmptyParts);
    // At least three entries keep pol(2) and pol(n) on different lines.
    ASSERT_GE(ids.size(), 3);
    ASSERT_LE(ids.size(), 21);
    // A line's announcement is its 1-based position followed at once by the recipe's name, e.g.
    // "2" followed by the second entry's Nazev.
    const auto pol = [&](int i) { return QString::number(i) + Nazev(ids[i - 1].toInt()); };
    const int n = int(ids.size());
    // The wines of recipe i, one a line, as the panel lists them.
    const auto vino = [&](int i) {
        QStringList vina;
        for (const QVariant &v :
            app.sloupec(u"SELECT Polozka FROM Vino, SpojVino WHERE ID_Receptu = %1 AND ID = ID_Polozky"_s.arg(
                ids[i - 1])))
            vina << v.toString();
        // The recipe's name, " Víno ", then the wines one per line joined with CR LF; trimmed
        // strips whitespace from both ends of the joined list.
        return Nazev(ids[i - 1].toInt()) + u" Víno "_s + vina.join(u"\r\n"_s).trimmed();
    };
    struct Row {
        const char *name;
        std::vector<Klavesa> keys;
        QStringList said; // after the opening's "1" and the first name
    };
    const Row rows[] = {
        { "opening_selects_the_first", {}, {} },
        { "down_then_its_release", { { Qt::Key_Down } }, { pol(2), pol(2) } },
        { "up_on_the_first_line_only_its_release", { { Qt::Key_Up } }, { pol(1) } },
        { "down_and_up", { { Qt::Key_Down }, { Qt::Key_Up } }, { pol(2), pol(2), pol(1), pol(1) } },
        { "end_and_home", { { Qt::Key_End }, { Qt::Key_Home } }, { pol(n), pol(1) } },
        { "page_down_and_page_up", { { Qt::Key_PageDown }, { Qt::Key_PageUp } }, { pol(n), pol(1) } },
        { "tab_and_shift_tab_name_the_buttons", { { Qt::Key_Tab }, { Qt::Key_Backtab, Qt::ShiftModifier } },
            { u"Doporučený výběr nápoje"_s, u" Zobraz recept "_s } },
        { "right_round_every_button", std::vector<Klavesa>(8, Klavesa { Qt::Key_Right }),
            { u"Doporučený výběr nápoje"_s, u"Zobrazí foto"_s, u" Tisk "_s, u"Nápověda"_s, u"Zpět"_s,
                u"Konec programu"_s, u" Nastavení hudby "_s, u" Zobraz recept "_s } },
        { "shift_tab_from_the_list_is_the_sound_settings", { { Qt::Key_Backtab, Qt::ShiftModifier } },
            { u" Nastavení hudby "_s } },
        // Enter on the wines button turns the panel to the wines of the selected recipe.
        { "wines_of_the_selected_recipe", { { Qt::Key_Tab }, { Qt::Key_Return } },
            { u"Doporučený výběr nápoje"_s, vino(1) } },
        // The panel stays with the wines (so this row comes last): every selection names them, a held
        // arrow's too.
        { "down_with_the_wines_shown", { { Qt::Key_Down } }, { vino(1), pol(2), vino(2), pol(2), vino(2) } },
    };
    // One list form serves every row. Each row reopens it with Zobraz, closes it with Escape and
    // asserts the main screen is on top again, so every row starts from a freshly opened list.
    frmSeznam *s = defaultInstance<frmSeznam>();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QStringList said;
        {
            hookwt_twin::Recording rec;
            s->Zobraz(seznam, u"recepty"_s);
            QCoreApplication::processEvents();
            Stiskni(s, r.keys);
            said = rec.texts();
        }
        EXPECT_EQ(said, QStringList { pol(1) } + r.said);
        Stiskni(s, { { Qt::Key_Escape } });
        ASSERT_EQ(basVesk::ZasobnikOken().Horni(), hlavni);
    }
}

TEST_F(Oznameni, QuickRecipeAndHelpListsSayTheirItemsTheSameWay)
{
    // ID || '' turns the key into text, so '821' matches whether the ID is stored as a number or
    // as text.
    const QString rychle = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '821'"_s).toString();
    const auto rychly = [&](int i) {
        // section picks the i-th comma-separated field; i = 2 gives the ID after the first comma.
        const int id = rychle.section(u',', i - 1, i - 1).toInt();
        return QString::number(i)
            + app.hodnota(u"SELECT Nazev FROM RychleRecepty WHERE ID = %1"_s.arg(id)).toString();
    };
    // The help list holds the topics between 1 and 10000 in key order; "300" is the recipe screen's.
    const QVariantList temata
        = app.sloupec(u"SELECT Nazev FROM Help WHERE ID > 1 AND ID < 10000 ORDER BY ID"_s);
    // Counts the topics with IDs above 1 up to 300, which is topic 300's 1-based position in
    // temata when that topic exists. The assertion keeps tema(poradi300 + 1) inside the list.
    const int poradi300 = app.hodnota(u"SELECT COUNT(*) FROM Help WHERE ID > 1 AND ID <= 300"_s).toInt();
    ASSERT_LT(poradi300, temata.size());
    const auto tema = [&](int i) { return QString::number(i) + temata.value(i - 1).toString(); };
    const QString hudba = u" Nastavení hudby "_s;
    struct Row {
        const char *name;
        bool help;
        std::vector<Klavesa> keys;
        QStringList said; // from the opening on
    };
    const Row rows[] = {
        { "quick_opening_and_down", false, { { Qt::Key_Down } }, { rychly(1), rychly(2), rychly(2) } },
        { "quick_buttons_from_the_sound_settings_round", false,
            { { Qt::Key_Tab }, { Qt::Key_Right }, { Qt::Key_Backtab, Qt::ShiftModifier } },
            { rychly(1), hudba, u" Tisk "_s, hudba } },
        { "help_opens_at_the_recipe_screens_topic", true, {}, { tema(poradi300) } },
        { "help_down_then_its_release", true, { { Qt::Key_Down } },
            { tema(poradi300), tema(poradi300 + 1), tema(poradi300 + 1) } },
        { "help_buttons_back_end_and_sound_settings", true,
            { { Qt::Key_Tab }, { Qt::Key_Right }, { Qt::Key_Right }, { Qt::Key_Right } },
            { tema(poradi300), hudba, u"Zpět"_s, u"Konec programu"_s, hudba } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QStringList said;
        {
            hookwt_twin::Recording rec;
            if (r.help) {
                // The help list waits in its own loop: the keys come from inside it.
                bool bylo = false;
                // Fires after 50 ms from inside the help list's loop. If the main screen is still
                // on top, no keys are sent, bylo stays false and the EXPECT below fails; otherwise
                // the final Escape closes the help list that ZobrazNapovedu waits on.
                QTimer::singleShot(50, qApp, [&] {
                    Form *h = basVesk::ZasobnikOken().Horni();
                    if (!h || h == hlavni)
                        return;
                    bylo = true;
                    Stiskni(h, r.keys);
                    Stiskni(h, { { Qt::Key_Escape } });
                });
                okna().ZobrazNapovedu(u"300"_s);
                EXPECT_TRUE(bylo);
            } else {
                frmSeznam *s = defaultInstance<frmSeznam>();
                s->Zobraz(rychle, u"rychlerecepty"_s);
                QCoreApplication::processEvents();
                Stiskni(s, r.keys);
                Stiskni(s, { { Qt::Key_Escape } });
            }
            said = rec.texts();
        }
        EXPECT_EQ(said, r.said);
        // Every row must leave the main screen on top; ASSERT stops the test at the first row that
        // does not.
        ASSERT_EQ(basVesk::ZasobnikOken().Horni(), hlavni);
    }
}

TEST_F(Oznameni, PhotoGridNamesThePhotographUnderThePointerOnce)
{
    // The dispatcher opens it so from the photo menu.
    defaultInstance<frmSit>()->Zobraz();
    QCoreApplication::processEvents();
    auto *sit = qobject_cast<frmSit *>(basVesk::ZasobnikOken().Horni());
    ASSERT_NE(sit, nullptr);
    // nad(i) gives a move onto grid item i, 3 pixels in from its corner; mimo moves to a point on
    // the grid's free surface.
    const auto nad = [sit](int i) {
        return [sit, i] { QTest::mouseMove(sit->imgFoto->item(i)->widget(), QPoint(3, 3)); };
    };
    const auto mimo = [sit] { QTest::mouseMove(sit->widget(), QPoint(790, 590)); };
    struct Row {
        const char *name;
        std::vector<std::function<void()>> moves;
        QStringList said;
    };
    // The expected texts are the names of the recipes with IDs 1 and 2.
    const Row rows[] = {
        { "one_photograph", { nad(1) }, { Nazev(1) } },
        { "to_the_next_and_back", { nad(2), nad(1) }, { Nazev(2), Nazev(1) } },
        { "back_onto_it_over_the_free_surface_says_nothing", { nad(2), mimo, nad(2) }, { Nazev(2) } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Before recording, the pointer leaves the photographs and then rests on photograph 50.
        // This way, the first photograph a row moves onto is a different one and gets named.
        mimo();
        nad(50)(); // a photograph none of the rows points at
        QCoreApplication::processEvents();
        hookwt_twin::Recording rec;
        for (const auto &m : r.moves) {
            m();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(rec.texts(), r.said);
    }
}

TEST_F(Oznameni, AMessageBoxSaysItsQuestionOnce)
{
    QStringList said;
    {
        hookwt_twin::Recording rec;
        // Escape on the main screen brings up frmMessage. The handler finds its Ne button and
        // passes it to KlikPozdeji, and the one expected announcement is the box's question with
        // its two trailing spaces.
        Uzivatel u({ { u"frmMessage"_s, [](Form *m) {
                          if (CommandButton *b = TlacitkoZpravy(m, u"Ne"_s))
                              KlikPozdeji(b);
                      } } });
        Stiskni(hlavni, { { Qt::Key_Escape } });
        EXPECT_EQ(u.zbyva(), 0);
        said = rec.texts();
    }
    EXPECT_EQ(said, QStringList { u"Chcete ukončit program?  "_s });
}
