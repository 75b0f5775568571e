// Where the recipe title goes on the 800-pixel screen: font size, one or two
// lines and their positions. Pure arithmetic over a measuring callback, so the
// rules can be checked without a window.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace TitulekReceptu {

inline constexpr int VelikostStart = 18;
// The shrinking stops here: smaller titles are no longer readable, and a
// title that still does not fit is clipped rather than shrunk further.
inline constexpr int VelikostNejmensi = 10;
// Top of the header band painted under the title (ZAHLAVI at y = 13); it
// ends at the content box's top.
inline constexpr int PasNahore = 13;

struct Mereni {
    // Width of a text in pixels at a font size (letter spacing included).
    std::function<int(const QString &text, int velikost)> sirka;
    // Height of one text line in pixels at a font size (the height of "A").
    std::function<int(int velikost)> vyska;
};

struct Radek {
    QString text;
    int x = 0; // the black copy; the light copy stands posunSvetle pixels away
    int y = 0; // top of the text line
};

struct Rozvrzeni {
    int velikost = VelikostStart;
    int posunSvetle = 0; // -2 for one line, -4 for two lines
    std::vector<Radek> radky; // empty: nothing to draw
};

// picLeft and picTop: the content box's top-left corner on the screen.
Rozvrzeni Rozvrhni(const QString &titulek, const Mereni &mereni, int picLeft, int picTop);

}
