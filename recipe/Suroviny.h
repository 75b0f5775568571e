// The shopping list without widgets: how one ingredient row becomes a line,
// how amounts are rescaled and rounded for display, where lines go in the two
// columns, and what the portion dialog accepts.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace suroviny {

// One ingredient row with its names already looked up. A link of 0, or a
// lookup that found nothing, leaves the optional name empty: the line then
// gets nothing from it, and never anything from the row before.
struct RadekSuroviny {
    std::optional<QString> polozka; // the ingredient
    std::optional<QString> upresneni; // " - " detail
    std::optional<QString> jednotka; // unit of the chosen system, as stored
    std::optional<double> mnozstvi; // amount of the chosen system for the recipe's portions
    std::optional<QString> nahrada; // the alternative ingredient
};

// The amount for the chosen portions as shown: "" when it comes to 0 or less.
QString TextMnozstvi(std::optional<double> ulozene, float koef);

// "name - detail (unit): amount", without blanks at either end.
QString SlozRadek(const RadekSuroviny &radek, float koef);

// The indented alternative line; the alternative keeps its own blanks.
QString RadekNahrady(const QString &nazev);

// Every line of the list in order: each row, then its alternative if any.
struct Radek {
    QString text;
    bool nahrada = false;
};
std::vector<Radek> RadkySeznamu(const std::vector<RadekSuroviny> &radky, float koef);

// The list gathered as text for the reading window, with its "Porce: " heading.
QString SbranySeznam(const std::vector<RadekSuroviny> &radky, float koef, int porceRecept);

// The factor for the chosen portions. A recipe without a portion count gets 0:
// its ingredients are listed, but without amounts.
float KoefPorci(int porce, int porceRecept);

// Where each line goes, in twips of the content box. A line is not drawn
// when the second column has no room left for it.
struct Misto {
    int x = 0;
    int y = 0;
    bool kreslit = true;
};
std::vector<Misto> RozvrhniSloupce(
    const std::vector<Radek> &radky, int vyskaRadku, int horniOkraj, int sirka, int vyska);

inline constexpr int LevyOkraj = 75;
inline constexpr int RezervaSloupce = 400;

// The portion dialog: a whole number of persons from 1 to 99 at the start of
// the entry ("5x" is 5), or nothing.
std::optional<int> CtiPocetOsob(const QString &zadani);

// What the keyboard sub-selection of the shopping list says.
int DalsiVyberPorci(int vyber, int smer);
QString TextVyberuPorci(int vyber, bool jednotkyKg);

// What the units toggle says once the system has changed.
QString TextPrepoctu(bool jednotkyKg);

}
