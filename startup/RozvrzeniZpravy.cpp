/*
 * Computes the message box's numbers without touching a window. A style code is split into set,
 * icon and default button, and a set is mapped to its captions and answer codes. From the measured
 * text size, RozvrhniZpravu places the text, the icon and the button row and sizes the box.
 * PolohyTlacitek then spreads the buttons across the inner width.
 */
#include "startup/RozvrzeniZpravy.h"

#include "platform/system/numbers.h"

namespace basVesk {

using platform::system::roundHalfEven;

StylZpravy RozlozStyl(int32_t Buttons)
{
    StylZpravy s;
    int32_t zbytek = Buttons;
    // Example: 292 gives vychozi 1 (256), then ikona 2 (32), then sada 4. A negative code skips
    // both loops and lands whole in sada.
    while (zbytek >= 256) {
        ++s.vychozi;
        zbytek -= 256;
    }
    while (zbytek >= 16) {
        ++s.ikona;
        zbytek -= 16;
    }
    s.sada = zbytek;
    return s;
}

std::vector<TlacitkoZpravy> TlacitkaSady(int sada)
{
    switch (sada) {
    case 0:
        return { { QStringLiteral("OK"), 6 } };
    case 1:
        return { { QStringLiteral("Ano"), 6 }, { QStringLiteral("Storno"), 2 } };
    case 2:
        return { { QStringLiteral("Storno"), 3 }, { QStringLiteral("Znovu"), 4 },
            { QString::fromUtf8("Pokračovat"), 5 } };
    case 3:
        return { { QStringLiteral("Ano"), 6 }, { QStringLiteral("Ne"), 7 }, { QStringLiteral("Storno"), 2 } };
    case 4:
        return { { QStringLiteral("Ano"), 6 }, { QStringLiteral("Ne"), 7 } };
    case 5:
        return { { QStringLiteral("Znovu"), 4 }, { QStringLiteral("Storno"), 2 } };
    default:
        // Any other set shows a single "OK" that answers 0.
        return { { QStringLiteral("OK"), 0 } };
    }
}

RozvrzeniZpravy RozvrhniZpravu(int textSirka, int textVyska, bool sIkonou, int pocetTlacitek)
{
    RozvrzeniZpravy r;
    r.sIkonou = sIkonou;
    // Text lower than the icon is centred on the icon; otherwise the icon is centred on the text.
    // Example: text 300 high gives textTop 270, ikonaTop 180, radaTop 840 and box height 1395.
    const bool nizky = textVyska < VelikostIkony;
    if (sIkonou) {
        r.textLeft = 840;
        r.ikonaLeft = OkrajZpravy;
        if (nizky) {
            r.textTop = OkrajZpravy + (VelikostIkony - textVyska) / 2;
            r.ikonaTop = OkrajZpravy;
        } else {
            r.textTop = OkrajZpravy;
            r.ikonaTop = OkrajZpravy + (textVyska - VelikostIkony) / 2;
        }
    } else {
        r.textLeft = OkrajZpravy;
        r.textTop = OkrajZpravy;
    }
    r.radaTop = (nizky && sIkonou) ? OkrajZpravy + VelikostIkony + OkrajZpravy
                                   : OkrajZpravy + textVyska + OkrajZpravy;
    r.vyska = r.radaTop + VyskaTlacitka + OkrajZpravy;
    r.sirka = r.textLeft + textSirka + OkrajZpravy;
    // Each button needs 1075 plus a 360 margin, so two buttons force a width of at least 2510.
    const int nejmene = pocetTlacitek * 1075 + 360;
    if (r.sirka < nejmene)
        r.sirka = nejmene;
    return r;
}

std::vector<double> PolohyTlacitek(double vnitrniSirka, int pocetTlacitek)
{
    // The centre is rounded half to even. Example: an inner width of 4000 gives C 2000, so a lone
    // button starts at 1513.
    const double C = roundHalfEven(vnitrniSirka / 2);
    switch (pocetTlacitek) {
    case 1:
        return { C - 487 };
    case 2:
        return { C - 1075, C + 100 };
    case 3:
        return { C - 1562.5, C - 487, C + 687 };
    default:
        return {};
    }
}

}
