// The print job over values: the chosen items printed in their order into one
// document, what it tells its window on the way, and a cancel from there.
#include "printing/TiskovaUloha.h"

#include "platform/printer/printer.h"
#include "printing/tests/tiskprostredi.h"
#include "tests/kit/cisty_beh.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using namespace tisk;

namespace {

// Notes what the job reports; `priUdalostech` runs whenever it lets events run.
struct Zapis : PrubehTisku {
    void dalsiPolozka(int poradi, const QString &nazev) override
    {
        polozky << QStringLiteral("%1 %2").arg(poradi).arg(nazev);
        zaznam << QStringLiteral("položka");
    }
    void stav(const QString &text, bool) override { zaznam << text.trimmed(); }
    void postupSeznamu(double hodnota) override { seznam = hodnota; }
    void predavani() override { zaznam << QStringLiteral("předávání"); }
    void udalosti() override
    {
        if (priUdalostech)
            priUdalostech();
    }

    QStringList polozky;
    QStringList zaznam;
    double seznam = 0; // where the list's progress stands
    std::function<void()> priUdalostech;
};

class PrintJobOverValues : public kit::CistyBeh { };

}

TEST_F(PrintJobOverValues, TheItemsFoundPrintInTheirOrderEachReportedByName)
{
    struct Pripad {
        const char *tabulka;
        QList<int> ids;
        QList<int> casti;
        QStringList polozky; // reported: the place in the list and the name
        QStringList naPapire; // in this order (a recipe's title is its long name)
        QStringList stavy; // every status and report, in order
        double seznam; // where the list's progress ends
    };
    const Pripad pripady[] = {
        // The recipe 4 is not in the book: it is passed over, and keeps its place.
        { "Recepty", { 2, 4, 1 }, { 1, 5 }, { "0 Anglický koláč", "2 Bramboráky" },
            { "Porce: 3", "Bramboráky s česnekem", "Porce: 3", "nastrouhejte brambory" },
            { "položka", "Tisknu recept ...", "Tisknu Suroviny ...", "Tisknu úvod ...", "Tisknu recept ...",
                "Tisknu poznámku ...", "položka", "Tisknu recept ...", "Tisknu Suroviny ...",
                "Tisknu úvod ...", "Tisknu recept ...", "Tisknu poznámku ...", "předávání" },
            2.9 },
        { "help", { 11, 10 }, {}, { "0 Seznamy", "1 Tisk" }, { "Seznamy", "Tisk", "Tisk vybranych polozek" },
            { "položka", "Tisknu recept ...", "položka", "Tisknu recept ...", "předávání" }, 0 },
    };
    for (const Pripad &c : pripady) {
        SCOPED_TRACE(c.tabulka);
        Prostredi p;
        ASSERT_TRUE(p.ok());
        ZadaniTisku z;
        z.tabulka = QString::fromLatin1(c.tabulka);
        z.polozky = c.ids;
        z.casti = c.casti;
        z.porce = 3;
        Zapis zapis;
        TiskovaUloha uloha(z, platform::printer::printer(), zapis);
        uloha.tiskniPolozky();
        EXPECT_EQ(uloha.dokonci(), TiskovaUloha::Konec::Vytisknuto);
        EXPECT_EQ(zapis.polozky, c.polozky);
        EXPECT_EQ(zapis.zaznam, c.stavy);
        EXPECT_NEAR(zapis.seznam, c.seznam, 1e-9);
        const QString text = pdfText(p.soubor(QStringLiteral("tisk.pdf")));
        qsizetype kde = 0;
        for (const QString &slova : c.naPapire) {
            const qsizetype nalezeno = text.indexOf(slova, kde);
            ASSERT_GE(nalezeno, 0) << qPrintable(slova) << "\n" << qPrintable(text);
            kde = nalezeno + 1;
        }
    }
}

TEST_F(PrintJobOverValues, ACancelFromTheWindowStopsBeforeTheNextItemAndDropsTheDocument)
{
    Prostredi p;
    ASSERT_TRUE(p.ok());
    ZadaniTisku z;
    z.tabulka = QStringLiteral("Recepty");
    z.polozky = { 1, 2, 3 };
    Zapis zapis;
    TiskovaUloha uloha(z, platform::printer::printer(), zapis);
    // "Storno" answered while the window shows the second item's name.
    zapis.priUdalostech = [&] {
        if (zapis.polozky.size() == 2)
            uloha.prerus();
    };
    uloha.tiskniPolozky();
    EXPECT_EQ(uloha.dokonci(), TiskovaUloha::Konec::Preruseno);
    EXPECT_EQ(zapis.polozky, (QStringList { "0 Bramboráky", "1 Anglický koláč" }));
    EXPECT_FALSE(zapis.zaznam.contains(QStringLiteral("předávání")));
    EXPECT_FALSE(QFile::exists(p.soubor(QStringLiteral("tisk.pdf")))) << "the dropped document left a file";
}
