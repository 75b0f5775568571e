/*
 * Turns looked-up ingredient rows into display lines and places them on the page. RadkySeznamu
 * builds each line through SlozRadek and TextMnozstvi, SbranySeznam joins the lines for the
 * reading window, and RozvrhniSloupce gives each line a spot in two columns. KoefPorci supplies
 * the factor by which every amount is scaled. The remaining functions read the portion dialog's
 * entry and label the keyboard choices.
 */
#include "recipe/Suroviny.h"

#include "platform/system/numbers.h"
#include "startup/basVesk.h"

namespace suroviny {

using platform::system::formatGeneral;
using platform::system::roundHalfEven;

QString TextMnozstvi(std::optional<double> ulozene, float koef)
{
    if (!ulozene)
        return {};
    // Scaled in double, as the stored amount is a double; kept as a single after
    // the two-decimal rounding, which is what the display rounding expects.
    const float q = static_cast<float>(roundHalfEven(*ulozene * static_cast<double>(koef), 2));
    // The negated comparison also rejects NaN; an amount that rounds to 0.00, such as 0.004 at a
    // factor of 1, is left out of the line.
    if (!(q > 0.f))
        return {};
    return formatGeneral(basVesk::ZaokrouhliMnozstvi(q));
}

QString SlozRadek(const RadekSuroviny &radek, float koef)
{
    QString l = radek.polozka.value_or(QString());
    if (radek.upresneni)
        l += QStringLiteral(" - ") + *radek.upresneni;
    if (radek.jednotka)
        l += QStringLiteral(" (") + radek.jednotka->trimmed() + u')';
    const QString mnozstvi = TextMnozstvi(radek.mnozstvi, koef);
    if (!mnozstvi.isEmpty())
        l += QStringLiteral(": ") + mnozstvi;
    // A missing name leaves a leading blank, as in " - detail", which trimming removes.
    return l.trimmed();
}

QString RadekNahrady(const QString &nazev)
{
    return QStringLiteral("      - nebo ") + nazev;
}

std::vector<Radek> RadkySeznamu(const std::vector<RadekSuroviny> &radky, float koef)
{
    std::vector<Radek> vysledek;
    vysledek.reserve(radky.size());
    for (const RadekSuroviny &r : radky) {
        vysledek.push_back({ SlozRadek(r, koef), false });
        if (r.nahrada)
            vysledek.push_back({ RadekNahrady(*r.nahrada), true });
    }
    return vysledek;
}

QString SbranySeznam(const std::vector<RadekSuroviny> &radky, float koef, int porceRecept)
{
    const QString crlf = QStringLiteral("\r\n");
    // The heading shows the chosen portions: a factor of 1.5 on a 4-portion recipe gives "Porce:
    // 6", and a recipe without a count gives 0.
    QString text = QStringLiteral("Porce: ") + formatGeneral(koef * static_cast<float>(porceRecept)) + crlf;
    for (const Radek &r : RadkySeznamu(radky, koef))
        text += r.text + crlf;
    return text;
}

float KoefPorci(int porce, int porceRecept)
{
    if (porceRecept <= 0)
        return 0.f;
    return static_cast<float>(porce) / static_cast<float>(porceRecept);
}

std::vector<Misto> RozvrhniSloupce(
    const std::vector<Radek> &radky, int vyskaRadku, int horniOkraj, int sirka, int vyska)
{
    std::vector<Misto> mista;
    mista.reserve(radky.size());
    int x = LevyOkraj;
    int y = horniOkraj;
    bool druhySloupec = false;
    bool plno = false;
    for (const Radek &r : radky) {
        // An alternative follows its ingredient wherever that went, so it is not tested.
        if (!r.nahrada && !plno && y + RezervaSloupce >= vyska) {
            if (druhySloupec) {
                plno = true;
            } else {
                druhySloupec = true;
                x = sirka / 2;
                y = horniOkraj;
            }
        }
        mista.push_back({ x, y, !plno });
        if (!plno)
            y += vyskaRadku;
    }
    return mista;
}

std::optional<int> CtiPocetOsob(const QString &zadani)
{
    int i = 0;
    while (i < zadani.size() && zadani.at(i) == u' ')
        ++i;
    int cislo = 0;
    int cislic = 0;
    // At most three digits are read, so "1000" yields 100 and is rejected like "100", while "  5x"
    // yields 5.
    while (i < zadani.size() && zadani.at(i) >= u'0' && zadani.at(i) <= u'9' && cislic < 3) {
        cislo = cislo * 10 + (zadani.at(i).unicode() - u'0');
        ++cislic;
        ++i;
    }
    if (cislic == 0 || cislo < 1 || cislo > 99)
        return std::nullopt;
    return cislo;
}

int DalsiVyberPorci(int vyber, int smer)
{
    // Steps by two and wraps around the range 2 to 12: 12 forward goes to 2, and 2 back goes to
    // 12.
    int v = vyber + 2 * smer;
    if (v > 12)
        v = 2;
    if (v < 2)
        v = 12;
    return v;
}

QString TextVyberuPorci(int vyber, bool jednotkyKg)
{
    // 12 is the units toggle and 10 is the free count; 2 to 4 take "porce", and larger counts take
    // "porcí".
    if (vyber > 10)
        return jednotkyKg ? QStringLiteral("Přepočti na lžíce") : QStringLiteral("Přepočti na gramy");
    if (vyber == 10)
        return QStringLiteral("Přepočet na libovolný počet porcí");
    if (vyber > 4)
        return QString::number(vyber) + QStringLiteral(" porcí");
    return QString::number(vyber) + QStringLiteral(" porce");
}

QString TextPrepoctu(bool jednotkyKg)
{
    return jednotkyKg ? QStringLiteral("Přepočteno na gramy") : QStringLiteral("Přepočteno na lžíce");
}

}
