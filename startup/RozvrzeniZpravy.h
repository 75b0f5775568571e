// The message box's arithmetic, apart from its window: the style code split
// into button set, icon and default button, the buttons of each set with the
// codes they answer, and where text, icon, buttons and edges go (twips).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace basVesk {

struct StylZpravy {
    int sada = 0; // button set
    int ikona = 0; // 0 none, 1 critical, 2 question, 3 exclamation, 4 information
    int vychozi = 0; // 0-based index of the button that holds the focus
    bool operator==(const StylZpravy &) const = default;
};

// Style = set + 16 x icon + 256 x default, taken apart by counting down.
StylZpravy RozlozStyl(int32_t Buttons);

struct TlacitkoZpravy {
    QString popis;
    int kod = 0;
    bool operator==(const TlacitkoZpravy &) const = default;
};

// The buttons of a set, left to right. Sets outside 0-5 keep the lone "OK",
// which then answers 0.
std::vector<TlacitkoZpravy> TlacitkaSady(int sada);

inline constexpr int MaxSirkaTextu = 6000; // half the logical screen
inline constexpr int OkrajZpravy = 180;
inline constexpr int VelikostIkony = 480;
inline constexpr int SirkaTlacitka = 975;
inline constexpr int VyskaTlacitka = 375;

struct RozvrzeniZpravy {
    int textLeft = 0, textTop = 0;
    bool sIkonou = false;
    int ikonaLeft = 0, ikonaTop = 0;
    int radaTop = 0; // top of the button row
    int sirka = 0, vyska = 0; // the box
    bool operator==(const RozvrzeniZpravy &) const = default;
};

// textSirka, textVyska: the label's size once the text is set (and wrapped
// at MaxSirkaTextu when it was wider).
RozvrzeniZpravy RozvrhniZpravu(int textSirka, int textVyska, bool sIkonou, int pocetTlacitek);

// Left edges of the buttons for the box's inner width.
std::vector<double> PolohyTlacitek(double vnitrniSirka, int pocetTlacitek);

}
