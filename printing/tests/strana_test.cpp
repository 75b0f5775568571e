// The printed page with fixed metrics: where an item's column lies on the
// paper, what a page start draws, where the photo and the text below it go,
// when a heading or an ingredient block moves on, and the recipe's sections.
#include "printing/StranaTisku.h"
#include "printing/tests/pevna_metrika.h"

#include <gtest/gtest.h>

using sazba::FontSpec;
using sazba::Oddil;
using sazba::Papir;
using sazba::StranaTisku;

namespace {

const tisk::PevnaMetrika kMetrika;

// A4 with 360-twip margins, as the PDF printer has it.
const Papir kA4 { .levy = 0, .horni = 0, .sirka = 11186, .vyska = 16118, .vyskaListu = 16838 };
// The print window's logo control.
const QSizeF kLogo(3570, 5655);

TEST(StranaTisku, TheColumnIsATenthInFromEachSideBelowTheHeaderBand)
{
    const struct {
        const char *co;
        Papir papir;
        QSizeF logo;
        int levy, sirka, horni, vyska;
    } pripady[] = {
        { "A4 with the logo", kA4, kLogo, 1119, 8948, 1200, 16838 },
        { "narrow paper, the fifths rounded down", { 0, 0, 4999, 7000, 8000 }, kLogo, 500, 3999, 1200, 8000 },
        { "a paper inset and a logo taller than the band", { 100, 300, 20000, 30000, 31000 }, { 800, 9600 },
            2100, 15800, 1500, 31000 },
        { "no logo", kA4, {}, 1119, 8948, 1200, 16838 },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        const sazba::Stranka s = StranaTisku(c.papir, c.logo, kMetrika).sloupec();
        EXPECT_EQ(s.levyOkraj, c.levy);
        EXPECT_EQ(s.sirkaTextu, c.sirka);
        EXPECT_EQ(s.horniOkraj, c.horni);
        EXPECT_EQ(s.vyskaStranky, c.vyska);
        // A fresh page's text starts a line of the running 12 points below the band.
        EXPECT_EQ(s.zacatekTextu, c.horni + 240);
        EXPECT_EQ(s.pismoStranky, StranaTisku::pismoTextu());
    }
}

TEST(StranaTisku, APageStartDrawsTheLogoAndTheHeaderInTheBandAndASheetAfterTheFirst)
{
    const struct {
        const char *co;
        QSizeF logo;
        int horni; // the column's header band
        bool prvni;
        bool novyList;
        QRect logoNaPapire;
        double hlavickaY;
    } pripady[] = {
        // The logo at an eighth, 446 x 706, centred in the band; the header's
        // middle beside the logo's middle.
        { "the document's first page", kLogo, 1200, true, false, { 1119, 247, 446, 706 }, 520 },
        { "any later page", kLogo, 1200, false, true, { 1119, 247, 446, 706 }, 520 },
        { "a deeper band", kLogo, 2000, false, true, { 1119, 647, 446, 706 }, 920 },
        { "no logo", {}, 1200, true, false, {}, 520 },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        const StranaTisku strana(kA4, c.logo, kMetrika);
        sazba::Stranka sloupec = strana.sloupec(1119, 8948, c.horni, 16838);
        // The photo's column beside the list changes nothing of the page start.
        sloupec.levyOkraj = 5593;
        const sazba::ZacatekStrany z = strana.zacatek(sloupec, c.prvni);
        EXPECT_EQ(z.novyList, c.novyList);
        EXPECT_EQ(z.logo, c.logoNaPapire);
        EXPECT_EQ(z.hlavicka.text, QStringLiteral("CD talvirna - Morivale Vesky"));
        EXPECT_EQ(z.hlavicka.pismo.size, 8);
        EXPECT_TRUE(z.hlavicka.pismo.italic);
        // It ends at the right tenth: 11186 - 1119, less 28 letters of 8 points.
        EXPECT_EQ(z.hlavicka.x, 10067 - 28 * 80);
        EXPECT_EQ(z.hlavicka.y, c.hlavickaY);
        EXPECT_EQ(z.text.x, 0);
        EXPECT_EQ(z.text.y, c.horni + 240);
        EXPECT_EQ(z.text.pismo, StranaTisku::pismoTextu());
    }
}

TEST(StranaTisku, ThePhotoTakesTheLeftHalfAndTheTextGoesOnBelowItOnItsPageOnly)
{
    const StranaTisku strana(kA4, kLogo, kMetrika);
    // Half the column less three letters of 12 points wide, three quarters of that high.
    const sazba::Foto foto = strana.foto(1119, 2000.4, 1);
    EXPECT_EQ(foto.misto, QRect(1119, 2000, 4114, 3085));
    EXPECT_EQ(foto.levyOkrajSeznamu, 5593);
    EXPECT_EQ(foto.strana, 1);

    const struct {
        const char *co;
        sazba::Foto foto;
        int strana;
        double y, pak;
    } pripady[] = {
        { "a short list ends beside the photo", foto, 1, 3000, 5085 },
        { "a long list ends below it", foto, 1, 6000, 6000 },
        { "the list broke onto the next page", foto, 2, 3000, 3000 },
        { "no photo", {}, 1, 1500, 1500 },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.co);
        EXPECT_EQ(StranaTisku::podFotem(c.foto, c.strana, c.y), c.pak);
    }
}

TEST(StranaTisku, AHeadingOrAnIngredientBlockThatWouldNotFitStartsTheNextPage)
{
    const StranaTisku strana(kA4, kLogo, kMetrika);
    const sazba::Stranka sloupec = strana.sloupec();
    const FontSpec nadpis = StranaTisku::pismoNadpisu(12, false);
    // Two heading lines of 240 and the band must fit above the sheet's 16838.
    EXPECT_FALSE(strana.nadpisNaDalsiStranu(sloupec, 15158, nadpis));
    EXPECT_TRUE(strana.nadpisNaDalsiStranu(sloupec, 15158.5, nadpis));
    // 400 and the alternatives' lines must end above the printable 16118.
    const struct {
        int nahrad;
        double y;
        bool dalsi;
    } pripady[] = { { 0, 15717, false }, { 0, 15718, true }, { 2, 15237, false }, { 2, 15238, true } };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::Message() << c.nahrad << " alternatives at " << c.y);
        EXPECT_EQ(strana.surovinaNaDalsiStranu(c.y, c.nahrad, StranaTisku::pismoTextu()), c.dalsi);
    }
}

TEST(StranaTisku, ARecipesSectionsPrintInTheirOrderAsTheirBoxesAreChecked)
{
    const QList<Oddil::Druh> poradi { Oddil::Foto, Oddil::Nakup, Oddil::Texty, Oddil::Texty, Oddil::Texty,
        Oddil::VlastniPoznamka, Oddil::Naradi, Oddil::Odkazy };
    const struct {
        QList<int> zaskrtnute;
        QList<bool> tisknout;
    } pripady[] = {
        { { 0, 1, 2, 3, 4, 5, 6, 7 }, { true, true, true, true, true, true, true, true } },
        { {}, { false, false, false, false, false, false, false, false } },
        // Tools, photo, wine and own note.
        { { 0, 2, 4, 7 }, { true, false, false, false, true, true, true, false } },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(testing::PrintToString(c.zaskrtnute));
        const QList<Oddil> oddily = StranaTisku::oddilyReceptu(c.zaskrtnute);
        QList<Oddil::Druh> druhy;
        QList<bool> tisknout;
        for (const Oddil &o : oddily) {
            druhy << o.druh;
            tisknout << o.tisknout;
        }
        EXPECT_EQ(druhy, poradi);
        EXPECT_EQ(tisknout, c.tisknout);
        // The method's three texts, then serving, then wine.
        QStringList pole;
        for (const Oddil &o : oddily)
            for (const Oddil::Text &t : o.texty)
                pole << t.pole;
        EXPECT_EQ(pole, (QStringList { "Uvod", "Recept", "Poznamka", "Prezentace", "vino" }));
        EXPECT_EQ(oddily[4].texty.value(0).stav, QStringLiteral(" Tisknu víno ... "));
    }
}

}
