// What a screen-reader user hears on the recipe screen and in the photo
// viewer: for each sequence of keys (or clicks), every announced text in
// order, repeats included, and nothing else.
#include "recipe/frmFotoBig.h"
#include "recipe/tests/podkladove_okno.h"
#include "recipe/tests/receptove_okno.h"
#include "recipe/tests/receptove_ovladace.h"
#include "startup/basVesk.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <functional>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

using OznameniReceptu = ReceptH8Test;

// The section captions as the screen reader speaks them, with their surrounding blanks; kVino has
// only a trailing blank, and each expected text must match exactly.
const QString kFoto = u" Fotografie "_s;
const QString kPostup = u" Příprava receptu "_s;
const QString kServis = u" Prezentace na talíři "_s;
const QString kOdkazy = u" Pomocné recepty "_s;
const QString kVino = u"Doporučené víno "_s;
const QString kNakup = u" Potřebné suroviny "_s;
const QString kNaradi = u" Potřebné nářadí "_s;
const QString kPozn = u" Vlastní poznámka "_s;
const QString kTisk = u" Tisk "_s;
// Spoken when a recipe has no auxiliary recipe to choose; in each row that expects it, an empty
// announcement follows.
const QString kZadny = u"K tomuto receptu není přiřazen žádný odkaz"_s;

}

// Each row opens a fresh recipe window, records every spoken text from the opening on, and
// compares the whole list, so an extra or missing repeat fails the row.
TEST_F(OznameniReceptu, EachKeySequenceSaysWhatThePartsGiveAndNothingElse)
{
    struct Row {
        const char *name;
        int recipe;
        bool keyboardMode;
        // Keys are fed in the order written, and the clicks run only after all of them.
        QString keys; // as ReceptH8Test::Klavesy reads them
        std::function<void(frmRecept *)> clicks; // after the keys
        QStringList said; // from the opening on
        // Runs on the new window before Zobraz, so it can change a control that the opening would
        // otherwise leave alone.
        std::function<void(frmRecept *)> before = {}; // before the opening
    };
    // Every list starts with kPostup, because the opening announces that section. After that, each
    // key adds what it announces: for example, "t\n" adds kServis once for moving onto the tab and
    // once more for Enter drawing it, while "r\n" on the already-shown Postup adds only the move.
    // Likewise, "every_tab_by_its_letter" gives nine texts: the opening plus one for each of eight
    // keys.
    const Row rows[] = {
        // Opening draws Postup; in the keyboard mode the cursor moves onto it instead.
        { "opening", ReceptyFixture::S_Vsim, false, {}, {}, { kPostup } },
        { "opening_in_keyboard_mode", ReceptyFixture::S_Vsim, true, {}, {}, { kPostup } },
        { "every_tab_by_its_letter", ReceptyFixture::S_Vsim, false, u"frtoVsnp"_s, {},
            { kPostup, kFoto, kPostup, kServis, kOdkazy, kVino, kNakup, kNaradi, kPozn } },
        { "left_onto_the_main_buttons_and_round", ReceptyFixture::S_Vsim, false, u"<<<<<<"_s, {},
            { kPostup, kTisk, u" Nápověda "_s, u" Zpět "_s, u"Konec programu"_s, u" Nastavení hudby "_s,
                kPozn } },
        { "tab_and_shift_tab", ReceptyFixture::S_Vsim, false, u"\t\t~"_s, {},
            { kPostup, kPostup, kServis, kPostup } },
        { "enter_draws_and_announces_the_section", ReceptyFixture::S_Vsim, false, u"t\n"_s, {},
            { kPostup, kServis, kServis } },
        { "enter_on_the_shown_section_is_silent", ReceptyFixture::S_Vsim, false, u"r\n"_s, {},
            { kPostup, kPostup } },
        { "space_is_enter", ReceptyFixture::S_Vsim, false, u"f "_s, {}, { kPostup, kFoto, kFoto } },
        { "enter_on_a_main_button_opens_it", ReceptyFixture::S_Vsim, false, u"<\n"_s, {},
            { kPostup, kTisk } },
        { "up_and_down_outside_the_two_lists_say_nothing", ReceptyFixture::S_Vsim, false, u"rv^tv"_s, {},
            { kPostup, kPostup, kServis } },
        // The auxiliary recipes in title order: Bešamel, Čirý vývar, Demi-glace, Žampionová omáčka.
        { "auxiliary_down_goes_round", ReceptyFixture::S_Vsim, false, u"o\nvvvv"_s, {},
            { kPostup, kOdkazy, kOdkazy, u"Čirý vývar"_s, u"Demi-glace"_s, u"Žampionová omáčka"_s,
                u"Bešamel"_s } },
        { "auxiliary_up_wraps_to_the_last", ReceptyFixture::S_Vsim, false, u"o\n^"_s, {},
            { kPostup, kOdkazy, kOdkazy, u"Žampionová omáčka"_s } },
        { "auxiliary_c_announces_the_choice_and_c_again_reads_it", ReceptyFixture::S_Vsim, false, u"o\ncc"_s,
            {}, { kPostup, kOdkazy, kOdkazy, u"Bešamel"_s } },
        { "auxiliary_none", ReceptyFixture::Bez_Niceho, false, u"o\nv"_s, {},
            { kPostup, kOdkazy, kOdkazy, kZadny, QString() } },
        // The row is built only when the section is shown: until then there is none to choose,
        // and the first option still holds its design caption, which is no recipe's title.
        { "auxiliary_down_before_the_section_is_shown", ReceptyFixture::S_Vsim, false, u"ov"_s, {},
            { kPostup, kOdkazy, kZadny, QString() },
            [](frmRecept *f) { recept::Odkaz(f, 1)->setCaption(u"Odkazy"_s); } },
        { "portions_down_from_four_go_round", ReceptyFixture::S_Vsim, false, u"s\nvvvvv"_s, {},
            { kPostup, kNakup, kNakup, u"6 porcí"_s, u"8 porcí"_s, u"Přepočet na libovolný počet porcí"_s,
                u"Přepočti na gramy"_s, u"2 porce"_s } },
        { "portions_up_from_two_is_the_units_button", ReceptyFixture::S_Vsim, false, u"s\n^^"_s, {},
            { kPostup, kNakup, kNakup, u"2 porce"_s, u"Přepočti na gramy"_s } },
        { "portions_c_announces_the_present_choice", ReceptyFixture::S_Vsim, false, u"s\nc"_s, {},
            { kPostup, kNakup, kNakup, u"4 porce"_s } },
        { "units_clicks_announce_each_new_system", ReceptyFixture::S_Vsim, false, u"s\n"_s,
            [](frmRecept *f) {
                // Each click on the units button switches the system and announces the new one:
                // spoons to grams, then back to spoons.
                QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
                QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
            },
            { kPostup, kNakup, kNakup, u"Přepočteno na gramy"_s, u"Přepočteno na lžíce"_s } },
        { "portions_choice_in_grams_offers_spoons", ReceptyFixture::S_Vsim, false, u"s\n"_s,
            [](frmRecept *f) {
                // After the switch to grams, the first Up moves from four portions to two, and the
                // second Up reaches the units button, which now offers spoons instead of grams.
                QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
                QTest::keyClick(f->widget(), Qt::Key_Up);
                QTest::keyClick(f->widget(), Qt::Key_Up);
            },
            { kPostup, kNakup, kNakup, u"Přepočteno na gramy"_s, u"2 porce"_s, u"Přepočti na lžíce"_s } },
        { "tools_c_without_tools_is_silent", ReceptyFixture::Bez_Niceho, false, u"n\nc"_s, {},
            { kPostup, kNaradi, kNaradi } },
        { "keyboard_mode_enter_reads_without_drawing", ReceptyFixture::S_Vsim, true, u"V\n"_s, {},
            { kPostup, kVino } },
        { "keyboard_mode_enter_on_foto_draws_it", ReceptyFixture::S_Vsim, true, u"F\n"_s, {},
            { kPostup, kFoto, kFoto } },
        { "keyboard_mode_enter_on_odkazy_announces_the_first", ReceptyFixture::S_Vsim, true, u"O\n\n"_s, {},
            { kPostup, kOdkazy, u"Bešamel"_s } },
        { "keyboard_mode_enter_on_odkazy_without_any", ReceptyFixture::Bez_Niceho, true, u"O\n"_s, {},
            { kPostup, kOdkazy, kZadny, QString() } },
        { "keyboard_mode_enter_on_nakup_announces_the_choice", ReceptyFixture::S_Vsim, true, u"S\nv"_s, {},
            { kPostup, kNakup, u"4 porce"_s, u"6 porcí"_s } },
        { "keyboard_mode_enter_on_pozn_opens_the_editor", ReceptyFixture::S_Vsim, true, u"P\n"_s, {},
            { kPostup, kPozn, kPozn } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // The keyboard mode is set for each row and is put back to off after the loop, so later
        // tests do not inherit it.
        kit::beh::rezimS(r.keyboardMode);
        NoveOkno(); // four portions from the recipe, in spoons
        if (r.before)
            r.before(f);
        QStringList said;
        {
            // Only texts spoken inside this block are kept; closing the note and hiding the window
            // happen after it, so they never reach the expected list.
            hookwt_twin::Recording rec;
            f->Zobraz(r.recipe);
            Klavesy(r.keys);
            if (r.clicks)
                r.clicks(f);
            said = rec.texts();
        }
        EXPECT_EQ(said, r.said);
        // A row that opened the note editor closes it through the note's second button before
        // hiding, so the next row starts without an open note.
        if (f->PoznamkaOtevrena())
            recept::Klikni(recept::TlacitkoPoznamky(f, 1));
        f->Skryj();
    }
    kit::beh::rezimS(false);
}

namespace {

// Recipe 4 is left out, so ID 4 in the list below has no name and is announced as an empty text.
const char *const kFotky = R"(
INSERT INTO Recepty (ID, Nazev, Porce) VALUES (1, 'Guláš', 4), (2, 'Knedlíky', 4), (3, 'Svíčková', 4),
  (5, 'Řízek', 4), (9, 'Vdolky', 4);
)";

}

class OznameniProhlizece : public kit::CistyBeh { };

// The viewer speaks the name of the recipe each photograph belongs to, and only while browsing a
// list; a single picture stays silent.
TEST_F(OznameniProhlizece, EachShownPhotographSaysItsRecipeAndNothingElse)
{
    // Position 2 is recipe 3 and position 3 is the missing recipe 4; position 5 is the last,
    // recipe 9.
    const QList<int> ids = { 1, 2, 3, 4, 5, 9 };
    struct Row {
        const char *name;
        bool browsing;
        int start;
        std::vector<Qt::Key> keys;
        QStringList said;
    };
    // From position 0, Down would move seven places to 7, but the list has only six entries, so it
    // stops at 5, which is Vdolky.
    const Row rows[] = {
        { "opening_names_the_first", true, 0, {}, { u"Guláš"_s } },
        { "right_and_left", true, 0, { Qt::Key_Right, Qt::Key_Left },
            { u"Guláš"_s, u"Knedlíky"_s, u"Guláš"_s } },
        { "a_missing_recipe_is_an_empty_text", true, 2, { Qt::Key_Right }, { u"Svíčková"_s, QString() } },
        { "steps_at_the_ends_only_beep", true, 5, { Qt::Key_Right, Qt::Key_Down }, { u"Vdolky"_s } },
        { "down_seven_is_clamped_to_the_last", true, 0, { Qt::Key_Down }, { u"Guláš"_s, u"Vdolky"_s } },
        { "any_other_key_starts_the_show_with_one_step", true, 0, { Qt::Key_A },
            { u"Guláš"_s, u"Knedlíky"_s } },
        { "single_picture_says_nothing", false, 0, { Qt::Key_Right, Qt::Key_A }, {} },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets its own database and parent window, so one row's viewer cannot carry over
        // into the next.
        PodkladTest t(kFotky);
        ASSERT_TRUE(t.ok());
        kit::OdpovidacPlochy plocha;
        plocha.cas = 100.0;
        kit::beh::aplikace(hookwt_twin::folder());
        // Recording starts before Zobraz so that the announcement made on opening is captured.
        hookwt_twin::Recording rec;
        // When browsing, the first argument is the ID at the start position; otherwise Male is
        // true and the path names one picture with no list.
        if (r.browsing)
            frmFotoBig::Zobraz(QString::number(ids[r.start]), false, false, ids, r.start);
        else
            frmFotoBig::Zobraz(u"podfota\\male\\r1t1.bmp"_s, false, true, {}, 0);
        frmFotoBig *f = defaultInstance<frmFotoBig>();
        for (Qt::Key k : r.keys)
            QTest::keyClick(f->widget(), k);
        EXPECT_EQ(rec.texts(), r.said);
        // The slide-show timer is switched off so that it cannot step or speak after the row has
        // been checked.
        if (auto *posun = kit::Ovladac<platform::forms::Timer>(f, QStringLiteral("tmrPosun")))
            posun->setEnabled(false);
    }
}
