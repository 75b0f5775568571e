/*
 * Reads menu rows through LIKE patterns, turns them into a title and items, and parses IDs and
 * comma lists into 16-bit numbers. NactiRadky normalises the ID with ZakladVzoru and asks Dotaz
 * for its one-character extensions. If there are none, it falls back to a prefix query. SestavMenu
 * maps each row through PolozkaZRadku. DrzeneNazvy keeps one table's names in a file-level slot
 * that NazvyDrzenePro reads.
 */
#include "navigation/basMenu.h"

#include "platform/system/numbers.h"

#include "platform/dao/czech.h"
#include "platform/dao/database.h"

#include <limits>
#include <optional>

using platform::dao::Database;
using platform::dao::RecordsetType;

namespace basMenu {

namespace {

bool JenCislice(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// X as the patterns want it: a whole number without leading zeros ("0" stays
// "0"); anything else is matched literally, never as a pattern.
QString ZakladVzoru(const QString &X)
{
    if (!JenCislice(X))
        return platform::dao::escapeLikePattern(X);
    qsizetype i = 0;
    // The loop stops one character short of the end, so "007" gives "7" and "000" gives "0".
    while (i < X.size() - 1 && X.at(i) == u'0')
        ++i;
    return X.mid(i);
}

std::vector<RadekMenu> Dotaz(Database &Db, const QString &Vzor, bool VynechPrvni)
{
    std::vector<RadekMenu> radky;
    auto rs = Db.openRecordset(QStringLiteral("SELECT * FROM menu WHERE ID LIKE ? ORDER BY Id"), { Vzor },
        RecordsetType::ForwardOnly);
    bool prvni = true;
    // An unopened recordset yields no rows instead of being read.
    for (; rs->isOpen() && !rs->eof(); rs->moveNext()) {
        if (prvni && VynechPrvni) {
            prvni = false;
            continue;
        }
        prvni = false;
        const auto text = [&](const char *pole) {
            const auto f = rs->fields(QLatin1String(pole));
            return f.isNull() ? QString() : f.toString();
        };
        radky.push_back({ text("ID"), text("Label"), text("Odkazy") });
    }
    rs->close();
    return radky;
}

}

std::vector<RadekMenu> NactiRadky(Database &Db, const QString &Id)
{
    const QString X = Id.trimmed();
    const QString zaklad = ZakladVzoru(X);
    // For example, "07" becomes the pattern "7?". If nothing matches, "7*" is read without its
    // first row in ID order, while "0" keeps every row of "0*".
    std::vector<RadekMenu> radky = Dotaz(Db, zaklad + u'?', false);
    if (!radky.empty())
        return radky;
    if (zaklad == QLatin1String("0"))
        return Dotaz(Db, QStringLiteral("0*"), false);
    return Dotaz(Db, zaklad + u'*', true);
}

Volba VolbaKodu(const QString &Odkazy)
{
    if (Odkazy.isEmpty())
        return Volba::Podmenu;
    if (Odkazy == QLatin1String("D"))
        return Volba::PodmenuVlevo;
    if (Odkazy == QLatin1String("F"))
        return Volba::Zakazano;
    return Volba::Akce;
}

Polozka PolozkaZRadku(const RadekMenu &Radek)
{
    Polozka p;
    p.Kod = Radek.Odkazy;
    if (Radek.Label.startsWith(u'@')) {
        p.Text = Radek.Label.mid(1);
        p.Nadpis = true;
    } else {
        p.Text = Radek.Label + QStringLiteral("   ");
    }
    return p;
}

ObsahMenu SestavMenu(const std::vector<RadekMenu> &Radky, bool Horni)
{
    ObsahMenu menu;
    auto it = Radky.begin();
    // With no rows, even a top-level menu gets no title.
    if (Horni && it != Radky.end()) {
        menu.MaTitulek = true;
        menu.Titulek = it->Label + u' ';
        ++it;
    }
    for (; it != Radky.end(); ++it)
        menu.Polozky.push_back(PolozkaZRadku(*it));
    return menu;
}

QString IdPodmenu(const QString &X, int k)
{
    // Plain concatenation: X "12" with k 3 gives "123", and with k 10 gives "1210".
    return X + QString::number(k);
}

std::optional<int16_t> CisloMenu(const QString &X)
{
    bool ok = false;
    const qlonglong n = X.trimmed().toLongLong(&ok);
    // toLongLong refuses fractions, so "1.5" gives nothing, and "40000" gives nothing because it
    // is out of range.
    if (!ok || n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(n);
}

std::optional<int16_t> CeleCislo(const QString &Text)
{
    bool ok = false;
    const double d = Text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    const std::optional<int> n = platform::system::toInt16(d);
    if (!n)
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

QList<int16_t> CtiSeznamId(const QString &Seznam, int maxPolozek)
{
    QList<int16_t> ids;
    qsizetype pozice = 0;
    // Trace of "12,5,40,": the cuts at commas 2, 4 and 7 give 12, 5 and 40, and then pozice 8
    // fails the size - 1 test. A last entry without a comma ends the loop through indexOf's -1. An
    // empty entry stops it because it is not a number.
    while (pozice < Seznam.size() - 1 && ids.size() < maxPolozek) {
        const qsizetype carka = Seznam.indexOf(u',', pozice);
        if (carka < 0)
            break;
        // Only a number goes on as a key; the list ends at anything else.
        const auto id = CeleCislo(Seznam.mid(pozice, carka - pozice));
        if (!id)
            break;
        ids.append(*id);
        pozice = carka + 1;
    }
    return ids;
}

}

namespace basMenu {

namespace {

struct Drzene {
    QString tabulka;
    std::map<int, QString> nazvy;
};
// There is one slot for the whole program: a newer holder replaces the names, and destroying any
// holder clears them.
std::optional<Drzene> drzene;

}

DrzeneNazvy::DrzeneNazvy(const QString &Tabulka, std::map<int, QString> Nazvy)
{
    drzene = Drzene { Tabulka, std::move(Nazvy) };
}

DrzeneNazvy::~DrzeneNazvy()
{
    drzene.reset();
}

const std::map<int, QString> *NazvyDrzenePro(const QString &Tabulka)
{
    // The table name matches regardless of case. The pointer stays valid only until the slot is
    // replaced or cleared.
    return drzene && drzene->tabulka.compare(Tabulka, Qt::CaseInsensitive) == 0 ? &drzene->nazvy : nullptr;
}

}
