/*
 * Reads the ingredient rows of one recipe from SpojSur and turns each row's linked IDs into names
 * through the Suroviny, Upresneni and Jednotky tables. Each name is looked up by a keyed seek on
 * the table's primary key. jednotkyKg chooses whether a row's unit and amount come from the kg
 * columns or the spoon columns. Every field of a RadekSuroviny is optional, so a missing link, an
 * unknown key or a Null value leaves that field empty rather than blank.
 */
#include "recipe/suroviny_data.h"

#include "platform/dao/database.h"

namespace suroviny {

using platform::dao::Database;
using platform::dao::Recordset;
using platform::dao::RecordsetType;

namespace {

std::unique_ptr<Recordset> Tabulka(Database &db, const QString &jmeno)
{
    // Nazev's seek with "=" needs a table-type recordset with its index set, so every lookup table
    // is opened through here.
    auto rs = db.openRecordset(jmeno, RecordsetType::Table);
    rs->setIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

// A link of 0 or Null names nothing.
qlonglong Odkaz(const Recordset &rs, const QString &pole)
{
    const auto f = rs.fields(pole);
    return f.isNull() ? 0 : f.toLongLong();
}

std::optional<QString> Nazev(Recordset &tabulka, qlonglong klic)
{
    // A link of 0 or less, or a table that failed to open, gives no name rather than an empty one.
    if (klic <= 0 || !tabulka.isOpen())
        return std::nullopt;
    // A failed seek and a seek that finds no row both read as no name.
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
    auto suroviny = Tabulka(db, QStringLiteral("Suroviny"));
    // The substitute ingredient is looked up in the same Suroviny table, through a cursor of its
    // own.
    auto nahrady = Tabulka(db, QStringLiteral("Suroviny"));
    auto upresneni = Tabulka(db, QStringLiteral("Upresneni"));
    auto jednotky = Tabulka(db, QStringLiteral("Jednotky"));
    auto spoj = db.openRecordset(QStringLiteral("SELECT * FROM SpojSur WHERE ID_Receptu = ?"), {idReceptu},
                                 RecordsetType::Dynaset);
    // If the SpojSur query did not open, the recipe reads as having no ingredients.
    if (!spoj->isOpen())
        return radky;

    // For example, with jednotkyKg true a row's unit comes from ID_JdnKg and its amount from
    // MnozstviKg.
    const QString poleJednotky = jednotkyKg ? QStringLiteral("ID_JdnKg") : QStringLiteral("ID_Jdnlzice");
    const QString poleMnozstvi = jednotkyKg ? QStringLiteral("MnozstviKg") : QStringLiteral("MnozstviLzice");
    for (spoj->moveFirst(); !spoj->eof(); spoj->moveNext()) {
        RadekSuroviny r;
        r.polozka = Nazev(*suroviny, Odkaz(*spoj, QStringLiteral("ID_Polozky")));
        r.upresneni = Nazev(*upresneni, Odkaz(*spoj, QStringLiteral("ID_Upresneni")));
        r.jednotka = Nazev(*jednotky, Odkaz(*spoj, poleJednotky));
        const auto mnozstvi = spoj->fields(poleMnozstvi);
        // A Null amount, or one that does not convert to a number, leaves mnozstvi unset, so the
        // row still appears without a quantity.
        if (!mnozstvi.isNull()) {
            bool ok = false;
            const double m = mnozstvi.value().toDouble(&ok);
            if (ok)
                r.mnozstvi = m;
        }
        r.nahrada = Nazev(*nahrady, Odkaz(*spoj, QStringLiteral("ID_nahrSur")));
        radky.push_back(std::move(r));
    }
    return radky;
}

}
