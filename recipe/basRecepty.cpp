/*
 * Reads the recipe screen's rows through the DAO layer. Each list reader opens a recordset with
 * the recipe ID bound, walks it from first to eof into plain structs or strings, and closes it; a
 * recordset that did not open gives an empty result. NactiOdkaz instead seeks one row by primary
 * key in the table itself and hands back the Text field as a LongValue handle.
 */
#include "recipe/basRecepty.h"

#include "platform/dao/database.h"

namespace basRecepty {

using platform::dao::Database;
using platform::dao::Recordset;
using platform::dao::RecordsetOption;
using platform::dao::RecordsetType;

namespace {

// A Null link and a stored number both read as an int, and Null becomes 0, the same as no link.
int Odkaz(const Recordset &rs, const QString &pole)
{
    const auto f = rs.fields(pole);
    return f.isNull() ? 0 : f.toInt();
}

// Unlike links, a Null quantity stays apart from 0, so a missing amount can be told from a stored
// zero.
std::optional<double> Cislo(const Recordset &rs, const QString &pole)
{
    const auto f = rs.fields(pole);
    if (f.isNull())
        return std::nullopt;
    return f.toDouble();
}

}

std::vector<RadekSpojSur> NactiSpojSur(Database &db, int idReceptu)
{
    auto rs = db.openRecordset(
        QStringLiteral("SELECT * FROM SpojSur WHERE ID_Receptu = ?"), { idReceptu }, RecordsetType::Dynaset);
    std::vector<RadekSpojSur> radky;
    if (!rs->isOpen())
        return radky;
    // The query has no ORDER BY, so the list keeps the order in which the recordset delivers the
    // rows.
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        RadekSpojSur r;
        r.ID_Polozky = Odkaz(*rs, QStringLiteral("ID_Polozky"));
        r.ID_Upresneni = Odkaz(*rs, QStringLiteral("ID_Upresneni"));
        r.ID_JdnKg = Odkaz(*rs, QStringLiteral("ID_JdnKg"));
        r.MnozstviKg = Cislo(*rs, QStringLiteral("MnozstviKg"));
        r.ID_Jdnlzice = Odkaz(*rs, QStringLiteral("ID_Jdnlzice"));
        r.MnozstviLzice = Cislo(*rs, QStringLiteral("MnozstviLzice"));
        r.ID_nahrSur = Odkaz(*rs, QStringLiteral("ID_nahrSur"));
        radky.push_back(r);
    }
    rs->close();
    return radky;
}

QStringList NactiNaradi(Database &db, int idReceptu)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT Polozka FROM Pomucky, SpojPomucky WHERE ID_Receptu = ? "
                                              "AND ID = ID_Polozky ORDER BY Polozka"),
        { idReceptu }, RecordsetType::Dynaset, RecordsetOption::ReadOnly);
    QStringList nazvy;
    if (!rs->isOpen())
        return nazvy;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        nazvy << rs->fields(QStringLiteral("polozka")).toString();
    rs->close();
    return nazvy;
}

std::vector<PomocnyRecept> NactiOdkazy(Database &db, int idReceptu)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT ID_Polozky, Polozka FROM Odkazy, SpojOdkazy "
                                              "WHERE ID_Receptu = ? AND ID = ID_Polozky ORDER BY Polozka"),
        { idReceptu }, RecordsetType::Dynaset, RecordsetOption::ReadOnly);
    std::vector<PomocnyRecept> odkazy;
    if (!rs->isOpen())
        return odkazy;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        odkazy.push_back({ rs->fields(QStringLiteral("ID_Polozky")).toInt(),
            rs->fields(QStringLiteral("polozka")).toString() });
    rs->close();
    return odkazy;
}

std::optional<TextOdkazu> NactiOdkaz(Database &db, int id)
{
    // The table, not a query: its rows' texts are read only when asked for.
    auto rs = db.openRecordset(QStringLiteral("Odkazy"), RecordsetType::Table, RecordsetOption::ReadOnly);
    // A failed open, a missing PrimaryKey index, a failed seek or no matching row each give
    // nothing; the ID is widened to qlonglong for the seek.
    if (!rs->isOpen() || !rs->setIndex(QStringLiteral("PrimaryKey"))
        || !rs->seek(QStringLiteral("="), QVariant::fromValue<qlonglong>(id)) || rs->noMatch())
        return std::nullopt;
    // The title and the handle are taken before close; the caller later reads the text through the
    // handle.
    TextOdkazu t { rs->fields(QStringLiteral("Polozka")).toString(), rs->longValue(QStringLiteral("Text")) };
    rs->close();
    return t;
}

}
