// The printed lists of a recipe: ingredients rescaled to the chosen portions,
// tools, auxiliary recipes, and the section headings.
#include "printing/frmPrint.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "printing/MetrikaTiskarny.h"
#include "printing/StranaTisku.h"
#include "recipe/Suroviny.h"
#include "recipe/SurovinyData.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

using platform::dao::RecordsetOption;
using platform::dao::RecordsetType;
using platform::forms::FontSpec;
using sazba::StranaTisku;

// Loads the ingredient rows of AktId, in grams when chkZobrKg is checked, turns them into printed
// lines scaled by koef, and prints each line at the column's left margin. Without an open database
// nothing is printed.
void frmPrint::TiskniSuroviny(float &koef)
{
    if (!basVesk::Databaze)
        return;
    auto &p = Tiskarna();
    const MetrikaTiskarny metrika(p);
    const StranaTisku strana = Strana(metrika);
    // A missing chkZobrKg counts as unchecked, so amounts stay in their stored units.
    const bool gramy = chkZobrKg && chkZobrKg->value() == 1;
    const auto radky = suroviny::NactiSuroviny(*basVesk::Databaze, AktId.toInt(), gramy);
    const auto seznam = suroviny::RadkySeznamu(radky, koef);
    for (size_t i = 0; i < seznam.size(); ++i) {
        const suroviny::Radek &r = seznam[i];
        // An ingredient and its alternatives are one block: the page test
        // counts the alternatives' lines too, so they move on together and
        // none of them prints below the printable area.
        if (!r.nahrada) {
            // Counts the alternative rows that directly follow this ingredient. For example, an
            // ingredient at index 2 with alternatives at 3 and 4 gives nahrad = 2. The count stops
            // at the list's end or at the first row that is not an alternative.
            size_t nahrad = 0;
            while (i + 1 + nahrad < seznam.size() && seznam[i + 1 + nahrad].nahrada)
                ++nahrad;
            if (strana.surovinaNaDalsiStranu(p.currentY(), int(nahrad), p.font()))
                NovaStrana();
        }
        p.setCurrentX(m_sloupec.levyOkraj);
        p.print(r.text);
    }
}

// Prints the recipe's tools, sorted by name, as one comma-separated line under a "Pomůcky: "
// heading.
void frmPrint::TiskniPomucky()
{
    if (!basVesk::Databaze)
        return;
    auto rs = basVesk::Databaze->openRecordset(
        QStringLiteral("SELECT Polozka FROM Pomucky, SpojPomucky "
                       "WHERE ID_Receptu = ? AND ID = ID_Polozky ORDER BY Polozka"),
        { AktId }, RecordsetType::Dynaset, RecordsetOption::ReadOnly);
    // A recipe with no tools, or a query that did not open, prints nothing, not even the heading.
    if (!rs->isOpen() || rs->eof()) {
        rs->close();
        return;
    }
    QString nadpis = QStringLiteral("Pomůcky: ");
    int16_t velikost = 0;
    bool podtrzeni = false;
    // A size of 0 makes TiskniNadpis use its default of 12.
    TiskniNadpis(nadpis, velikost, podtrzeni);
    // The first name starts the line without a separator and each further one is prefixed with ",
    // ", so A, B, C print as "A, B, C".
    QString seznam = rs->field(QStringLiteral("Polozka")).toString();
    for (rs->moveNext(); !rs->eof(); rs->moveNext())
        seznam += QStringLiteral(", ") + rs->field(QStringLiteral("Polozka")).toString();
    TiskniText(seznam);
    rs->close();
}

// For each auxiliary recipe linked to AktId, in name order, prints two empty lines, an "Odkaz: "
// heading with its name, and its stored rich text. Prerusit is checked before each row and again
// after pending events have run, so a cancel stops before the next text starts.
void frmPrint::TiskniOdkazy()
{
    if (!basVesk::Databaze)
        return;
    auto &p = Tiskarna();
    auto rs
        = basVesk::Databaze->openRecordset(QStringLiteral("SELECT Polozka, ID, Text FROM SpojOdkazy, Odkazy "
                                                          "WHERE Odkazy.ID = SpojOdkazy.ID_Polozky "
                                                          "AND SpojOdkazy.ID_Receptu = ? ORDER BY Polozka"),
            { AktId }, RecordsetType::Dynaset, RecordsetOption::ReadOnly);
    // A recordset that did not open never enters the loop, but it is still closed below.
    while (rs->isOpen() && !rs->eof() && !Prerusit) {
        const QString polozka = rs->field(QStringLiteral("Polozka")).toString();
        p.newLine();
        p.newLine();
        QString nadpis = QStringLiteral("Odkaz: ") + polozka;
        int16_t velikost = 0;
        bool podtrzeni = false;
        TiskniNadpis(nadpis, velikost, podtrzeni);
        if (Label1)
            Label1->setCaption(QStringLiteral(" Tisknu odkaz ") + polozka + QStringLiteral(" ... "));
        basVesk::ZpracujUdalosti();
        if (Prerusit)
            break;
        const QVariant v = rs->field(QStringLiteral("Text"));
        // A null Text becomes an empty string, and TiskniRtf then prints nothing.
        QString text = v.isNull() ? QString() : v.toString();
        TiskniRtf(text);
        rs->moveNext();
    }
    rs->close();
}

// Prints text in the heading font, first starting a new page when StranaTisku judges that the
// heading does not fit at the current y. A size of 0 is replaced by 12 and written back to the
// caller.
void frmPrint::TiskniNadpis(QString &text, int16_t &size, bool &underline)
{
    auto &p = Tiskarna();
    if (size == 0)
        size = 12;
    const FontSpec nadpis = StranaTisku::pismoNadpisu(size, underline);
    p.font() = nadpis;
    p.print(QStringLiteral(" "));
    const MetrikaTiskarny metrika(p);
    if (Strana(metrika).nadpisNaDalsiStranu(m_sloupec, p.currentY(), nadpis)) {
        NovaStrana();
        // NovaStrana leaves the body font set for the new page, so the heading font must be set
        // again.
        p.font() = nadpis;
    }
    p.setCurrentX(m_sloupec.levyOkraj);
    p.print(text);
    p.print(QStringLiteral(" "));
    // Whatever the heading used, the caller continues in the body text font.
    p.font() = StranaTisku::pismoTextu();
}
