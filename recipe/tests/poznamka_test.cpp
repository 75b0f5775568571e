/*
 * Drives the recipe window's note section (tab 7) through typing, saving, cancelling, leaving and
 * printing, and checks what reaches the Vlastni column. The table test clears the note before each
 * case. It runs the case's action while an Odpovidac answers message boxes with prepared replies
 * and records their texts. It then compares the stored text, read back through the rich-text
 * reader, and the editor's state with the expected row. Other tests check that printing stores the
 * editor's RTF plus one blank, that a stored note reloads unchanged, and that a failing store
 * keeps the note open and changed.
 */
#include "platform/richtext/rtfreader.h"
#include "recipe/tests/receptove_okno.h"
#include "recipe/tests/receptove_ovladace.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <functional>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

using PoznamkaTest = ReceptH8Test;

// The question asked when a changed note is about to be left; "Ano" stores it, "Ne" drops it.
const QString kOtazka = u"Poznámka byla změněna. Chcete tyto změny uložit?"_s;

// The words of a stored text as the readers of the program see them.
QString Precteno(const QString &rtf)
{
    QString text;
    platform::richtext::ReadOptions volby;
    volby.markers = platform::richtext::Markers::Literal;
    // Only word tokens are joined, so control words and groups add nothing to the result.
    const auto doc = platform::richtext::readDocument(rtf, volby);
    for (const auto &t : doc.tokens)
        if (t.kind == platform::richtext::Token::WordToken)
            text += t.word.text;
    // Trimmed so that blanks around the words do not affect comparisons, e.g. a reader's trailing
    // space still gives "Ahoj".
    return text.trimmed();
}

struct Krok {
    const char *name;
    std::function<void(PoznamkaTest &, frmRecept *)> act;
    QStringList answers; // to the message boxes that come up
    QStringList asked; // the message boxes that came up
    // Compared only for presence and, when both exist, by its words, not by the raw RTF.
    std::optional<QString> stored; // what Vlastni reads as, nullopt for Null
    // Expected for both the editor's visibility and PoznamkaOtevrena.
    bool editorOpen;
    bool blankAfter = false; // the print button stores the text with one blank after it
};

}

TEST_F(PoznamkaTest, NoteStatesFromOpeningToLeaving)
{
    const auto napis
        = [](PoznamkaTest &, frmRecept *f) { QTest::keyClicks(recept::Poznamka(f)->widget(), u"Ahoj"_s); };
    // The cases share one window; each row names an action, the replies it will need and the boxes
    // it must raise.
    const Krok kroky[] = {
        { "open_and_save_untouched",
            [](PoznamkaTest &, frmRecept *f) { recept::Klikni(recept::TlacitkoPoznamky(f, 0)); }, {}, {},
            std::nullopt, false },
        { "type_and_save",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                // A real mouse click on the widget, so the button's own event path is exercised
                // rather than Klikni.
                QTest::mouseClick(recept::TlacitkoPoznamky(f, 0)->widget(), Qt::LeftButton);
            },
            {}, {}, u"Ahoj"_s, false },
        { "type_and_cancel",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                QTest::mouseClick(recept::TlacitkoPoznamky(f, 1)->widget(), Qt::LeftButton);
            },
            {}, {}, std::nullopt, false },
        { "type_and_esc",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                // Escape behaves like the second note button: the note is closed and nothing is
                // stored.
                QTest::keyClick(recept::Poznamka(f)->widget(), Qt::Key_Escape);
            },
            {}, {}, std::nullopt, false },
        { "type_and_switch_saving",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                // Leaving a changed note raises kOtazka; with "Ano" the note is stored before the
                // switch.
                recept::Klikni(recept::Zalozka(f, 1));
            },
            { u"Ano"_s }, { kOtazka }, u"Ahoj"_s, false },
        { "type_and_switch_discarding",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                recept::Klikni(recept::Zalozka(f, 1));
            },
            { u"Ne"_s }, { kOtazka }, std::nullopt, false },
        { "switch_untouched_asks_nothing",
            [](PoznamkaTest &, frmRecept *f) { recept::Klikni(recept::Zalozka(f, 1)); }, {}, {}, std::nullopt,
            false },
        { "type_and_print",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                // Print stores the note and keeps the editor open, which is why this row expects
                // an open editor and a trailing blank.
                recept::Klikni(recept::HlavniTlacitko(f, 1));
            },
            {}, {}, u"Ahoj"_s, true, true },
        { "type_print_then_switch_asks_nothing",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                recept::Klikni(recept::HlavniTlacitko(f, 1));
                // After print the note counts as unchanged, so the later switch raises no
                // question.
                recept::Klikni(recept::Zalozka(f, 1));
            },
            {}, {}, u"Ahoj"_s, false, true },
        // The note is saved before the end is asked for; "Ne" keeps the program running.
        { "type_and_end_saving",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                // Two boxes in order: the note question answered "Ano", then the end question
                // answered "Ne".
                recept::Klikni(recept::HlavniTlacitko(f, 4));
            },
            { u"Ano"_s, u"Ne"_s }, { kOtazka, u"Chcete ukončit program?  "_s }, u"Ahoj"_s, false },
        { "back_button_asks",
            [&](PoznamkaTest &t, frmRecept *f) {
                napis(t, f);
                recept::Klikni(recept::HlavniTlacitko(f, 3));
            },
            { u"Ano"_s }, { kOtazka }, u"Ahoj"_s, false },
    };
    for (const Krok &k : kroky) {
        SCOPED_TRACE(k.name);
        // Each case starts from a NULL note whatever the previous case stored.
        ASSERT_TRUE(basVesk::Databaze->execute(u"UPDATE Recepty SET Vlastni = NULL WHERE ID = 1"_s));
        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, 7));
        ASSERT_TRUE(f->PoznamkaOtevrena());
        ASSERT_TRUE(recept::Poznamka(f)->isVisible());
        ASSERT_FALSE(f->PoznamkaZmenena());
        {
            // The replies are handed out in order, one per box; zpravy collects the box texts for
            // the comparison below.
            Odpovidac uzivatel(k.answers);
            k.act(*this, f);
            EXPECT_EQ(uzivatel.zpravy, k.asked);
        }
        const auto ulozeno = Vlastni(ReceptyFixture::S_Vsim);
        EXPECT_EQ(ulozeno.has_value(), k.stored.has_value());
        if (ulozeno && k.stored) {
            // Only the print rows store a trailing blank; it is cut off before reading so the
            // words compare equal.
            EXPECT_EQ(ulozeno->endsWith(u' '), k.blankAfter);
            EXPECT_EQ(Precteno(k.blankAfter ? ulozeno->chopped(1) : *ulozeno), *k.stored);
        }
        EXPECT_EQ(recept::Poznamka(f)->isVisible(), k.editorOpen);
        EXPECT_EQ(f->PoznamkaOtevrena(), k.editorOpen);
        // Every row must leave the note unchanged, whether it was stored or discarded.
        EXPECT_FALSE(f->PoznamkaZmenena());
        if (!k.editorOpen) {
            // A closed editor must also be emptied, so the next opening starts blank.
            EXPECT_EQ(recept::Poznamka(f)->editor().text(), QString());
        }
        // Cancel and hide so that the next Zobraz builds the section afresh.
        if (f->isVisible()) {
            recept::Klikni(recept::TlacitkoPoznamky(f, 1));
            f->Skryj();
        }
    }
}

TEST_F(PoznamkaTest, PrintStoresTheNoteWithOneTrailingBlank)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 7));
    QTest::keyClicks(recept::Poznamka(f)->widget(), u"Ahoj"_s);
    const QString rtf = recept::Poznamka(f)->editor().textRtf();
    recept::Klikni(recept::HlavniTlacitko(f, 1));
    // The stored value is exactly the RTF the editor held before printing plus one space.
    EXPECT_EQ(Vlastni(ReceptyFixture::S_Vsim), rtf + u' ');
    EXPECT_EQ(recept::Poznamka(f)->editor().text(), u"Ahoj"_s);
}

TEST_F(PoznamkaTest, StoredNoteComesBackIntoTheEditor)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 7));
    // left(6) keeps "Koupit", so only ASCII keys are typed.
    QTest::keyClicks(recept::Poznamka(f)->widget(), u"Koupit víno"_s.left(6));
    recept::Klikni(recept::TlacitkoPoznamky(f, 0));
    recept::Klikni(recept::Zalozka(f, 1));
    recept::Klikni(recept::Zalozka(f, 7));
    EXPECT_EQ(recept::Poznamka(f)->editor().text(), u"Koupit"_s);
    EXPECT_FALSE(f->PoznamkaZmenena());
}

TEST_F(PoznamkaTest, ANoteThatCannotBeStoredIsReportedAndStaysOpen)
{
    // The trigger aborts every update of Recepty, so any attempt to store the note fails.
    ASSERT_TRUE(basVesk::Databaze->execute(
        u"CREATE TRIGGER zamek BEFORE UPDATE ON Recepty BEGIN SELECT RAISE(ABORT, 'zamčeno'); END"_s));
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 7));
    QTest::keyClicks(recept::Poznamka(f)->widget(), u"Ahoj"_s);
    {
        Odpovidac uzivatel;
        recept::Klikni(recept::TlacitkoPoznamky(f, 0)); // not stored: the editor stays open
        ASSERT_EQ(uzivatel.zpravy.size(), 1);
        EXPECT_TRUE(uzivatel.zpravy[0].startsWith(u"Poznámku se nepodařilo uložit."_s));
    }
    EXPECT_TRUE(f->PoznamkaOtevrena());
    EXPECT_TRUE(recept::Poznamka(f)->isVisible());
    EXPECT_TRUE(f->PoznamkaZmenena());
    EXPECT_EQ(recept::Poznamka(f)->editor().text(), u"Ahoj"_s);
    EXPECT_FALSE(Vlastni(ReceptyFixture::S_Vsim).has_value());

    // Leaving the section with "Ano" keeps the note and the section.
    {
        Odpovidac uzivatel({ u"Ano"_s });
        recept::Klikni(recept::Zalozka(f, 1));
        // Two boxes: the question, then the failure; the switch is abandoned and section 7 stays
        // shown.
        ASSERT_EQ(uzivatel.zpravy.size(), 2);
        EXPECT_EQ(uzivatel.zpravy[0], kOtazka);
        EXPECT_TRUE(uzivatel.zpravy[1].startsWith(u"Poznámku se nepodařilo uložit."_s));
    }
    EXPECT_EQ(f->ZobrazenaSekce(), 7);
    EXPECT_TRUE(recept::Poznamka(f)->isVisible());

    // The print button stores a changed note first: a failure is reported, the note stays changed.
    {
        Odpovidac uzivatel;
        recept::Klikni(recept::HlavniTlacitko(f, 1));
        ASSERT_EQ(uzivatel.zpravy.size(), 1);
        EXPECT_TRUE(uzivatel.zpravy[0].startsWith(u"Poznámku se nepodařilo uložit."_s));
    }
    EXPECT_TRUE(f->PoznamkaZmenena());
    EXPECT_FALSE(Vlastni(ReceptyFixture::S_Vsim).has_value());

    // Drop the trigger and cancel the note so the window closes cleanly for TearDown.
    ASSERT_TRUE(basVesk::Databaze->execute(u"DROP TRIGGER zamek"_s));
    recept::Klikni(recept::TlacitkoPoznamky(f, 1));
}

// A note stored by the print button ends in a blank after its closing brace;
// read back, the brace must not turn into text.
TEST_F(PoznamkaTest, NoteStoredByPrintComesBackWithoutItsBrace)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 7));
    QTest::keyClicks(recept::Poznamka(f)->widget(), u"Ahoj"_s);
    recept::Klikni(recept::HlavniTlacitko(f, 1));
    recept::Klikni(recept::Zalozka(f, 1));
    recept::Klikni(recept::Zalozka(f, 7));
    EXPECT_EQ(recept::Poznamka(f)->editor().text(), u"Ahoj"_s);
    // Reading the stored text directly must also give just the word, without the brace before the
    // blank.
    EXPECT_EQ(Precteno(*Vlastni(ReceptyFixture::S_Vsim)), u"Ahoj"_s);
}
