// The print job: the chosen items of one table printed with the chosen
// sections, portions and units, one after another into one document on a
// printer, and the document handed to the print system or dropped. It takes
// what the dialog chose as values, reads the items from the book, lays them
// out with StranaTisku and SazbaTisku and draws them; what it is doing it
// reports to a PrubehTisku, which the print window shows. No widget here.
#pragma once

#include "platform/printer/printer.h"
#include "printing/SazbaTisku.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform::dao {
class Recordset;
}
namespace sazba {
class StranaTisku;
}

// The page header's logo: its picture, and the size an eighth of which it takes on paper.
struct LogoTisku {
    QImage obraz;
    QSizeF rozmer;
};
// The program's own: the bitmap "LogoTisku" at 3570 x 5655 twips.
LogoTisku VychoziLogoTisku();

// What the user chose to print.
struct ZadaniTisku {
    QString tabulka; // "Recepty", "Help" or "RychleRecepty", in any case
    QList<int> polozky; // the items' IDs in the order they print; a job takes the first 256
    QList<int> casti = { 0, 1, 2, 3, 4, 5, 6, 7 }; // a recipe's sections (the dialog's boxes)
    int porce = 0; // the portions the ingredient list is rescaled to and "Porce:" shows
    bool gramy = false; // amounts in grams and spoons instead of the recipe's own units
    LogoTisku logo;
};

// What a job tells its window while it prints. Each call comes between two
// steps of the job; none is needed for the pages, so a job may run without
// anyone watching (the base class shows nothing).
class PrubehTisku {
public:
    virtual ~PrubehTisku() = default;
    // The item `poradi` of the list (from 0) is next, under its name.
    virtual void dalsiPolozka(int poradi, const QString &nazev)
    {
        Q_UNUSED(poradi)
        Q_UNUSED(nazev)
    }
    // An item's pages are being laid out.
    virtual void zacinaPolozka() { }
    // What the job prints now; `ihned`: shown before the job goes on.
    virtual void stav(const QString &text, bool ihned)
    {
        Q_UNUSED(text)
        Q_UNUSED(ihned)
    }
    // The progress inside an item: its range, and where it stands.
    virtual void rozsahPolozky(int maximum) { Q_UNUSED(maximum) }
    virtual void postupPolozky(double hodnota) { Q_UNUSED(hodnota) }
    // Where the list's progress stands inside a recipe: its place in the list
    // and a tenth for the title and for each section done.
    virtual void postupSeznamu(double hodnota) { Q_UNUSED(hodnota) }
    // The finished pages go to the print system, which may keep the job waiting.
    virtual void predavani() { }
    // Pending events may run: the window paints and its "Storno" answers.
    virtual void udalosti() { }
};

class TiskovaUloha {
public:
    // The printer and the progress display must outlive the job.
    TiskovaUloha(ZadaniTisku zadani, platform::printer::Printer &tiskarna, PrubehTisku &prubeh);
    ~TiskovaUloha();
    TiskovaUloha(const TiskovaUloha &) = delete;
    TiskovaUloha &operator=(const TiskovaUloha &) = delete;

    enum class Konec {
        Vytisknuto, // the document reached the print system
        Preruseno, // the user cancelled; nothing reached it
        TiskarnaNelze, // it did not reach the print system: nothing was printed
    };

    // The whole job: every chosen item of the table found in the book, then
    // the document's end. Between the two the window may show that the items
    // are done.
    void tiskniPolozky();
    Konec dokonci();

    // Stops the job at its next section or line; the document is dropped then.
    void prerus() { m_prerusit = true; }
    bool prerusena() const { return m_prerusit; }

    // --- the steps of a job, as tiskniPolozky takes them ---
    // The items come from this table; false when it cannot be read.
    bool otevriTabulku(const QString &tabulka);
    // The next page started is the document's first: no new sheet before it.
    void zacniDokument() { m_prvniStrana = true; }
    // Stands on the item `id` of the open table; false when there is none.
    bool najdiPolozku(const QVariant &id);
    // The item the job stands on: its ID and its name.
    const QVariant &idPolozky() const { return m_id; }
    QString nazevPolozky() const;
    // Prints the item the job stands on: a recipe with its chosen sections, or
    // a help topic or quick recipe with its title and text.
    void tiskniPolozku();
    // Lets go of the table the items came from.
    void zavriTabulku();

    const ZadaniTisku &zadani() const { return m_zadani; }
    platform::printer::Printer &tiskarna() const { return m_p; }

    // What prints each item instead of tiskniPolozku's recipe page, for tests
    // of the dialog; empty: the job's own.
    using TiskPolozky = std::function<void(TiskovaUloha &uloha)>;
    static void NahradTiskPolozky(TiskPolozky tisk);

    // --- the printed page ---
    // The text column: where the lines start, how wide they run, the header
    // band above them and the page's height, in twips. Every item sets it from
    // the printer's page; the photo moves the column beside it.
    void nastavSloupec(int32_t levyOkraj, int32_t sirkaTextu, int32_t horniOkraj, int32_t vyskaStranky);
    // The text column of the page being printed, for the line setting.
    sazba::Stranka strankaTextu() const;
    // The page start: a new sheet except for the document's first, the logo
    // and the header line, the printer at the column's first line.
    void novaStrana();
    // Both print in the printer's position and font and leave it after the text.
    void tiskniRtf(QString &text); // a stored text; emptied
    void tiskniText(QString &text); // a plain string; a blank is added after its last word
    // A list's heading in Arial of that size (0 reads 12); the running font after it.
    void tiskniNadpis(const QString &text, int16_t &velikost, bool podtrzeni);
    // The ingredients of the item rescaled by `koef`, each in the column's left edge.
    void tiskniSuroviny(float koef);

private:
    friend class KresleniRadku;
    struct Kroky;

    sazba::StranaTisku strana(const rtflayout::TextMetrics &metrika) const;
    QString pole(const QString &jmeno) const;
    // Leaves the printer where a drawn text ends.
    void dokonciText(const sazba::Sazba &sazba, bool prerusitelne);
    void tiskniPomucky();
    void tiskniOdkazy();
    void krokSeznamu();

    ZadaniTisku m_zadani;
    platform::printer::Printer &m_p;
    PrubehTisku &m_prubeh;

    QString m_tabulka;
    std::unique_ptr<platform::dao::Recordset> m_rs; // standing on the item being printed
    QVariant m_id;
    bool m_prvniStrana = true;
    bool m_prerusit = false;
    double m_postupSeznamu = 0;
    // The text column, set at the start of every item; the photo moves its
    // left edge beside it for the ingredient list.
    sazba::Stranka m_sloupec;
    QRgb m_barvaTextu = 0; // the colour the last stored text left to the next
};
