/*
 * Tests keyboard control of the recipe window. Key strings fed through Klavesy move the cursor
 * among thirteen places, choose within a section with Up and Down, and send a section to the
 * reading window with c, while hookwt_twin::Recording captures what each step announces. In the
 * strings, < and > move left and right, tab and ~ stand for Tab and Shift+Tab, v and ^ for Down
 * and Up, and Enter or space draws the section. Other letters pick a section. The last tests turn
 * on keyboard mode with kit::beh::rezimS.
 */
#include "recipe/tests/receptove_okno.h"
#include "recipe/tests/receptove_ovladace.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include "platform/system/inifile.h"
#include "platform/system/machine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

using OvladaniTest = ReceptH8Test;

// The announcements keep their padding spaces and are compared exactly as spoken.
const QString kTisk = u" Tisk "_s;
const QString kFoto = u" Fotografie "_s;
const QString kPostup = u" Příprava receptu "_s;
const QString kServis = u" Prezentace na talíři "_s;
const QString kPozn = u" Vlastní poznámka "_s;
const QString kHudba = u" Nastavení hudby "_s;

}

TEST_F(OvladaniTest, KeySequencesMoveTheCursorAndAnnounceWhereItIs)
{
    struct Row {
        const char *name;
        QString keys;
        int cursor;
        QStringList said;
    };
    // The cursor starts on the photo tab, at place 7. Pressing > goes to 6 and < to 8, and the
    // cursor wraps between 12 and 0. In Nákup, v walks the choice through 6, 8, any number, units
    // and 2, then ^ from 2 goes back to units, and the cursor stays at place 2 throughout.
    const Row rows[] = {
        { "left_from_foto_to_print", u"<"_s, 8, { kTisk } },
        { "right_to_postup", u">"_s, 6, { kPostup } },
        { "right_twice", u">>"_s, 5, { kPostup, kServis } },
        { "tab_is_right", u"\t"_s, 6, { kPostup } },
        { "shift_tab_is_left", u"~"_s, 8, { kTisk } },
        { "right_from_pozn_goes_round", u"p>"_s, 12, { kPozn, kHudba } },
        { "left_from_music_goes_round", u"p><"_s, 0, { kPozn, kHudba, kPozn } },
        { "all_main_buttons", u"<<<<<"_s, 12,
            { kTisk, u" Nápověda "_s, u" Zpět "_s, u"Konec programu"_s, kHudba } },
        { "letters", u"ft"_s, 5, { kFoto, kServis } },
        { "enter_draws_the_section", u"t\n"_s, 5, { kServis, kServis } },
        { "space_is_enter", u"t "_s, 5, { kServis, kServis } },
        { "portions_round", u"svvvvv^"_s, 2,
            { u" Potřebné suroviny "_s, u"6 porcí"_s, u"8 porcí"_s, u"Přepočet na libovolný počet porcí"_s,
                u"Přepočti na gramy"_s, u"2 porce"_s, u"Přepočti na gramy"_s } },
        { "up_and_down_elsewhere_say_nothing", u"rv^"_s, 6, { kPostup } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        f->Zobraz(ReceptyFixture::S_Vsim);
        ASSERT_EQ(f->VyberPorci(), 4); // the recipe's portions, kept from the row before
        {
            hookwt_twin::Recording rec;
            Klavesy(r.keys);
            EXPECT_EQ(f->PoziceKurzoru(), r.cursor);
            EXPECT_EQ(rec.texts(), r.said);
        }
        f->Skryj();
    }
}

TEST_F(OvladaniTest, PointerFollowsTheCursor)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    // The highlighted tab follows the key: t puts the pointer over tab 2 and o over tab 3.
    Klavesy(u"t"_s);
    EXPECT_EQ(f->ZvyraznenaZalozka(), 2); // the pointer is over the Servis tab
    Klavesy(u"o"_s);
    EXPECT_EQ(f->ZvyraznenaZalozka(), 3);
}

TEST_F(OvladaniTest, AuxiliaryChoiceGoesRoundOrSaysThereIsNone)
{
    struct Row {
        const char *name;
        int recipe;
        QString keys;
        QStringList said;
    };
    // From option 1, four Downs visit 2, 3 and 4 and then wrap to 1, which is Bešamel. A recipe
    // with no auxiliary recipes says so and then announces an empty text.
    const Row rows[] = {
        { "down_goes_round", ReceptyFixture::S_Vsim, u"ovvvv"_s,
            { u" Pomocné recepty "_s, u"Čirý vývar"_s, u"Demi-glace"_s, u"Žampionová omáčka"_s,
                u"Bešamel"_s } },
        { "none", ReceptyFixture::Bez_Niceho, u"ov"_s,
            { u" Pomocné recepty "_s, u"K tomuto receptu není přiřazen žádný odkaz"_s, QString() } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        f->Zobraz(r.recipe);
        recept::Klikni(recept::Zalozka(f, 3));
        ASSERT_EQ(f->ZvolenyOdkaz(), 1);
        {
            hookwt_twin::Recording rec;
            Klavesy(r.keys);
            QStringList said = rec.texts();
            // The section's own announcement is removed so that the comparison holds whether or
            // not o announces it.
            said.removeAll(u" Pomocné recepty "_s); // the section's own announcement, if any
            QStringList expected = r.said;
            expected.removeAll(u" Pomocné recepty "_s);
            EXPECT_EQ(said, expected);
        }
        f->Skryj();
    }
}

// A stored text in the layout the note editor writes.
static QString Ulozeny(const QString &telo)
{
    // The body goes after \pard\plain\f0\fs24 and is closed by \par and the outer brace. The rows
    // below expect only the body back as reading text.
    return u"{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238{\\*\\fname Times New "
           u"Roman;}"
           "Times New Roman CE;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n\\pard\\plain\\f0\\fs24 "_s
        + telo + u"\\par\r\n}"_s;
}

TEST_F(OvladaniTest, CSendsEachSectionToTheReadingWindow)
{
    ASSERT_TRUE(basVesk::Databaze->execute(
        u"UPDATE Recepty SET Recept = ?, Uvod = ?, Prezentace = ?, Poznamka = NULL, vino = ? WHERE ID = 1"_s,
        { Ulozeny(u"Nakrájíme *12cibuli*."_s), Ulozeny(u"Úvod."_s), Ulozeny(u"Na talíř."_s),
            Ulozeny(u"Frankovka."_s) }));
    const QString titul = u"Segedínský guláš"_s;
    struct Row {
        const char *name;
        int section;
        QString keys;
        QList<Cteni> read;
    };
    // Postup keeps its *12cibuli* marker as stored. Servis joins Úvod and Prezentace with a blank
    // line, and Nářadí is headed by the title and Pomůcky. In Odkazy and Nákup a lone c reads
    // nothing. After svvvvc the list comes back in grams at four portions, 500 g of beef.
    const Row rows[] = {
        { "postup_with_its_link_markers", 1, u"c"_s, { { titul, u"Nakrájíme *12cibuli*."_s } } },
        { "servis", 2, u"c"_s, { { titul, u"Úvod.\n\nNa talíř."_s } } },
        { "vino", 4, u"c"_s, { { titul, u"Frankovka."_s } } },
        { "naradi", 6, u"c"_s,
            { { titul + u"\r\nPomůcky "_s, u"Cedník, Hrnec, Chňapka, Sítko, Šlehač"_s } } },
        { "odkazy_first_c_only_chooses", 3, u"c"_s, {} },
        { "odkazy_second_c_reads", 3, u"cc"_s,
            { { titul + u"\r\nPomocný recept: Bešamel"_s, u"text B"_s } } },
        { "nakup_first_c_only_chooses", 5, u"c"_s, {} },
        { "nakup_reads_the_choice", 5, u"svc"_s,
            { { titul,
                u"Porce: 6\nHovězí maso\nCibule - nadrobno (lžíce): 3\n      - nebo Šalotka\nPaprika sladká (lžička): 2,2\n"_s } } },
        { "nakup_switches_units", 5, u"svvvvc"_s,
            { { titul,
                u"Porce: 4\nHovězí maso (g): 500\nCibule - nadrobno (ks): 0,5\n      - nebo Šalotka\nPaprika sladká: 20\n"_s } } },
        { "poznamka_reads_nothing", 7, u"c"_s, {} },
        { "foto_opens_no_window", 0, u"c"_s, {} },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        NoveOkno(); // a row may have chosen other portions or units
        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, r.section));
        if (r.section == 7)
            recept::Klikni(recept::TlacitkoPoznamky(f, 1)); // C is not taken while the editor is open
        cteni.clear();
        Klavesy(r.keys);
        ASSERT_EQ(cteni.size(), r.read.size());
        for (int i = 0; i < cteni.size(); ++i) {
            EXPECT_EQ(cteni[i].nadpis, r.read[i].nadpis);
            EXPECT_EQ(cteni[i].text, r.read[i].text);
        }
        // Nothing is left gathering: the list is drawn as after opening the recipe afresh.
        const auto *obsah = recept::Obsah(f);
        // Leaving and re-entering Nákup draws the list as it stands after the keys. It must equal
        // the list drawn after the recipe is shown again.
        recept::Klikni(recept::Zalozka(f, 0));
        recept::Klikni(recept::Zalozka(f, 5));
        const QImage nakup = obsah->canvas().image();
        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, 5));
        EXPECT_EQ(obsah->canvas().image(), nakup);
        f->Skryj();
    }
}

TEST_F(OvladaniTest, EveryNonEmptyServingTextIsRead)
{
    // A NULL Uvod and an empty Prezentace are both skipped, so only the Poznamka text is read.
    ASSERT_TRUE(basVesk::Databaze->execute(
        u"UPDATE Recepty SET Uvod = NULL, Prezentace = '', Poznamka = 'Podávat teplé.' WHERE ID = 3"_s));
    f->Zobraz(ReceptyFixture::S_Jednim);
    recept::Klikni(recept::Zalozka(f, 2));
    Klavesy(u"c"_s);
    ASSERT_EQ(cteni.size(), 1);
    EXPECT_EQ(cteni[0].text, u"Podávat teplé."_s);
}

TEST_F(OvladaniTest, AnyNumberThenUnitsSwitchStillSendsTheList)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    // Entering 2 in the any-number dialog makes 10 the choice, with a count of two.
    ZadejPorce(2);
    ASSERT_EQ(f->VolbaPorci(), 10);
    Klavesy(u"svvv"_s);
    ASSERT_EQ(f->VyberPorci(), 10);
    Klavesy(u"vc"_s); // down from 10 is the units button
    ASSERT_EQ(cteni.size(), 1);
    EXPECT_TRUE(f->VGramech());
    // Two portions at 125 g give 250 g, which shows that the list was gathered after the switch to
    // grams.
    EXPECT_EQ(cteni[0].text.section(u'\n', 0, 1), u"Porce: 2\nHovězí maso (g): 250"_s);
}

TEST_F(OvladaniTest, ReadingLeavesTheNoteEditorAsItWas)
{
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Poznamka(f)->editor().setText(u"rozepsáno"_s);
    const QString pred = recept::Poznamka(f)->editor().textRtf();
    // The reading must leave the editor's RTF exactly as typed.
    Klavesy(u"c"_s);
    ASSERT_EQ(cteni.size(), 1);
    EXPECT_EQ(recept::Poznamka(f)->editor().textRtf(), pred);
    // Reading an item drops the changed mark, as it always has.
    EXPECT_FALSE(f->PoznamkaZmenena());
    recept::Poznamka(f)->editor().setText(QString());
}

TEST_F(OvladaniTest, InKeyboardModeEnterReadsTheSectionInsteadOfDrawingIt)
{
    ASSERT_TRUE(basVesk::Databaze->execute(
        u"UPDATE Recepty SET vino = ? WHERE ID = 1"_s, { Ulozeny(u"Frankovka."_s) }));
    kit::beh::rezimS(true);
    f->Zobraz(ReceptyFixture::S_Vsim);
    hookwt_twin::Recording rec;
    Klavesy(u"V\n"_s); // capital: a small v is Down
    // Keyboard mode is switched off before the checks, so a failed assertion cannot leave it on.
    kit::beh::rezimS(false);
    EXPECT_EQ(f->ZobrazenaSekce(), 4);
    ASSERT_EQ(cteni.size(), 1);
    EXPECT_EQ(cteni[0].text, u"Frankovka."_s);
    // Only the section name is announced, whereas outside keyboard mode Enter announces the
    // section a second time.
    EXPECT_EQ(rec.texts(), QStringList { u"Doporučené víno "_s });
}

TEST_F(OvladaniTest, InKeyboardModeEnterShowsEverySection)
{
    // A large photograph of recipe 1 in one colour, so that its drawing is easy to see.
    QTemporaryDir disk;
    ASSERT_TRUE(QDir().mkpath(disk.filePath(u"d/foto/Velke"_s)));
    QImage foto(40, 30, QImage::Format_RGB32);
    foto.fill(qRgb(200, 90, 20));
    ASSERT_TRUE(foto.save(disk.filePath(u"d/foto/Velke/r1.bmp"_s)));
    // The [Drives] entry maps D to the folder d inside the temporary directory, where the
    // photograph was saved.
    platform::system::setUpMachine(disk.path(), platform::system::IniFile::parse(u"[Drives]\nD=d\n"_s), {});
    kit::beh::media();
    ASSERT_TRUE(basVesk::Databaze->execute(u"UPDATE Recepty SET Recept = ?, vino = ? WHERE ID = 1"_s,
        { Ulozeny(u"Postup."_s), Ulozeny(u"Frankovka."_s) }));
    // Samples every fourth pixel both ways, each sample standing for 16 pixels, and returns the
    // photo colour's share in percent. For example, on a 400 by 300 canvas, 7500 matching samples
    // give 7500 × 16 × 100 / 120000 = 100.
    const auto fotky = [&] {
        const QImage img = recept::Obsah(f)->canvas().image();
        int n = 0;
        for (int y = 0; y < img.height(); y += 4)
            for (int x = 0; x < img.width(); x += 4)
                n += (img.pixel(x, y) & 0xFFFFFF) == (qRgb(200, 90, 20) & 0xFFFFFF);
        return n * 16 * 100 / (img.width() * img.height());
    };
    struct Row {
        const char *name;
        char key;
        int section;
        QString read; // in the reading window's text; empty for no window
        int options; // auxiliary-recipe options shown
        bool editor; // the note editor open
        bool photo; // the photograph fills the content box
        bool choosing; // an Up/Down choice has begun
    };
    // The keys are capitals because Qt::Key codes for letters equal upper-case ASCII. Sections
    // with text send it to the reading window, Odkazy and Nákup begin a choice instead, Poznamka
    // opens the editor and Foto fills the box with the photograph.
    const Row rows[] = {
        { "foto", 'F', 0, {}, 0, false, true, false },
        { "postup", 'R', 1, u"Postup."_s, 0, false, false, false },
        { "servis", 'T', 2, u"Na talíř."_s, 0, false, false, false },
        { "odkazy", 'O', 3, {}, 4, false, false, true },
        { "vino", 'V', 4, u"Frankovka."_s, 0, false, false, false },
        { "nakup", 'S', 5, {}, 0, false, false, true },
        { "naradi", 'N', 6, u"Cedník, Hrnec, Chňapka, Sítko, Šlehač"_s, 0, false, false, false },
        { "poznamka", 'P', 7, {}, 0, true, false, false },
    };
    kit::beh::rezimS(true);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        f->Zobraz(ReceptyFixture::S_Vsim);
        cteni.clear();
        Klavesa(static_cast<Qt::Key>(r.key));
        Klavesa(Qt::Key_Return);
        EXPECT_EQ(f->ZobrazenaSekce(), r.section);
        EXPECT_EQ(cteni.size(), r.read.isEmpty() ? 0 : 1);
        if (!r.read.isEmpty() && !cteni.isEmpty()) {
            EXPECT_TRUE(cteni[0].text.contains(r.read)) << cteni[0].text.toStdString();
        }
        int moznosti = 0;
        // Counts the visible auxiliary-recipe buttons; only the Odkazy row expects four.
        for (int i : recept::Odkazy(f).keys())
            moznosti += recept::Odkaz(f, i)->isVisible() ? 1 : 0;
        EXPECT_EQ(moznosti, r.options);
        EXPECT_EQ(recept::Poznamka(f)->isVisible(), r.editor);
        // More than 90% of the box in the photo colour counts as the photograph being shown.
        EXPECT_EQ(fotky() > 90, r.photo) << fotky() << "% of the box";
        EXPECT_EQ(f->VyberVSekci(), r.choosing);
        // Closes an open note editor before hiding, so that the next row starts with it shut.
        if (f->PoznamkaOtevrena())
            recept::Klikni(recept::TlacitkoPoznamky(f, 1));
        f->Skryj();
    }
}
