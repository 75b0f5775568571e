/*
 * Reads a recipe's link rows through basRecepty::NactiSpojSur, then fills in each row's names by
 * seeking its keys in tables indexed on PrimaryKey. Amount and unit come from the gram or spoon
 * fields, as jednotkyKg chooses.
 */
#include "recipe/SurovinyData.h"

#include "platform/dao/database.h"
#include "recipe/basRecepty.h"

namespace suroviny {

using platform::dao::Database;
using platform::dao::Recordset;
using platform::dao::RecordsetType;

namespace {

std::unique_ptr<Recordset> Tabulka(Database &db, const QString &jmeno)
{
    auto rs = db.openRecordset(jmeno, RecordsetType::Table);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

std::optional<QString> Nazev(Recordset &tabulka, int klic)
{
    // A key of 0 or less is never sought; a closed table, a seek that fails or misses, or a null
    // field also gives no name.
    if (klic <= 0 || !tabulka.isOpen())
        return std::nullopt;
    if (!tabulka.seek(QStringLiteral("="), klic) || tabulka.noMatch())
        return std::nullopt;
    const auto f = tabulka.fields(QStringLiteral("polozka"));
    if (f.isNull())
        return std::nullopt;
    return f.toString();
}

}

std::vector<RadekSuroviny> NactiSuroviny(Database &db, int idReceptu, bool jednotkyKg)
{
    std::vector<RadekSuroviny> radky;
    const auto spoj = basRecepty::NactiSpojSur(db, idReceptu);
    if (spoj.empty())
        return radky;
    // Each table is opened once and sought again for every row; the ingredient and its alternative
    // each read Suroviny through their own recordset.
    auto suroviny = Tabulka(db, QStringLiteral("Suroviny"));
    auto nahrady = Tabulka(db, QStringLiteral("Suroviny"));
    auto upresneni = Tabulka(db, QStringLiteral("Upresneni"));
    auto jednotky = Tabulka(db, QStringLiteral("Jednotky"));
    radky.reserve(spoj.size());
    for (const basRecepty::RadekSpojSur &s : spoj) {
        RadekSuroviny r;
        r.polozka = Nazev(*suroviny, s.ID_Polozky);
        r.upresneni = Nazev(*upresneni, s.ID_Upresneni);
        r.jednotka = Nazev(*jednotky, jednotkyKg ? s.ID_JdnKg : s.ID_Jdnlzice);
        r.mnozstvi = jednotkyKg ? s.MnozstviKg : s.MnozstviLzice;
        r.nahrada = Nazev(*nahrady, s.ID_nahrSur);
        radky.push_back(std::move(r));
    }
    return radky;
}

}
