// The printed page around the text column: where an item's column lies on
// the paper, what every page start draws (the logo and the header line),
// where the photo beside the ingredient list goes and how far the text below
// it starts, when a heading or an ingredient block moves to the next page,
// and which sections of a recipe print in which order. Plain values over a
// measuring interface, as SazbaTisku's lines are; the print window draws them.
//
// Lengths are twips; the arithmetic rounds where the printed pages always did.
#pragma once

#include "printing/SazbaTisku.h"

#include <QList>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace sazba {

// The paper as the printer measures it.
struct Papir {
    double levy = 0; // where the printable area starts
    double horni = 0;
    double sirka = 0; // the printable width
    double vyska = 0; // the printable height
    double vyskaListu = 0; // the sheet's height
};

// A text placed by its top, in the printer's colour.
struct Napis {
    QString text;
    FontSpec pismo;
    double x = 0;
    double y = 0;
};

// What a page start draws before the column's first line.
struct ZacatekStrany {
    bool novyList = false; // every page but the document's first starts a sheet
    QRect logo; // empty: no logo
    Napis hlavicka;
    Pero text; // where the printer stands for the column's first line
};

// The small photo in the left half of the column, the list beside it in the right half.
struct Foto {
    QRect misto;
    int strana = 0; // the page it lies on; 0: no photo
    int levyOkrajSeznamu = 0;
};

// One section of a recipe's page; each is followed by a tenth of the item's
// progress, printed or not.
struct Oddil {
    enum Druh { Foto, Nakup, Texty, VlastniPoznamka, Naradi, Odkazy };
    Druh druh;
    bool tisknout = false; // its box is checked
    struct Text {
        QString stav; // the status line while it prints
        QString pole; // the stored text's field
    };
    QList<Text> texty; // for Texty
};

class StranaTisku {
public:
    // `logo`: the size of the logo's image control; pages carry it at an eighth.
    StranaTisku(const Papir &papir, QSizeF logo, const rtflayout::TextMetrics &metrika);

    static FontSpec pismoTextu(); // the running text's
    static FontSpec pismoTitulu(); // an item's title
    static FontSpec pismoNadpisu(int velikost, bool podtrzeni); // a list's heading

    // The column an item starts with: a tenth of the printable width on each
    // side, below the header band (at least 1200, more for a tall logo).
    Stranka sloupec() const;
    // A column of the given measures, with where a fresh page's text starts.
    Stranka sloupec(int levyOkraj, int sirkaTextu, int horniOkraj, int vyskaStranky) const;

    // The logo and the header at the page's left and right tenth, centred in
    // the column's header band, whatever column the photo left.
    ZacatekStrany zacatek(const Stranka &sloupec, bool prvniStranaDokumentu) const;

    // The photo at the top of the list beside it, its width what the half
    // column leaves but three letters of the running font.
    Foto foto(int levyOkrajTextu, double y, int strana) const;
    // Where the text below the list goes on: under the photo on its own page,
    // or where the list ended.
    static double podFotem(const Foto &foto, int strana, double y);

    // A heading goes to the next page when it and a line after it don't fit.
    bool nadpisNaDalsiStranu(const Stranka &sloupec, double y, const FontSpec &nadpis) const;
    // An ingredient with its alternatives goes to the next page together when
    // they would reach the printable area's bottom.
    bool surovinaNaDalsiStranu(double y, int nahrad, const FontSpec &pismo) const;

    // A recipe's sections after its title, in the order they print, from the
    // dialog's checked boxes (0 tools, 1 shopping, 2 photo, 3 links, 4 wine,
    // 5 method, 6 serving, 7 own note).
    static QList<Oddil> oddilyReceptu(const QList<int> &zaskrtnute);

private:
    int levyOkrajStranky() const;
    int vyskaLoga() const;
    int sirkaLoga() const;

    Papir m_papir;
    QSizeF m_logo;
    const rtflayout::TextMetrics &m_metrika;
};

}
