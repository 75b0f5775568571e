#include "navigation/ProvedOdkaz.h"

#include "navigation/ZobrazNapovedu.h"
#include "navigation/basMenu.h"
#include "navigation/frmHlavni.h"
#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "recipe/frmFotoBig.h"
#include "startup/Okna.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"

#include "navigation/frmSeznam.h"
#include "navigation/frmSit.h"

#include <QList>
#include <map>
#include <optional>

using platform::forms::Form;
using platform::forms::Screen;

namespace basVesk {

namespace {

constexpr int Presypaci = 11;
constexpr int Vychozi = 0;

void SeznamZobraz(const QString &pSeznam, const QString &Tabulka)
{
    platform::forms::defaultInstance<frmSeznam>()->Zobraz(pSeznam, Tabulka);
}

// Format(Index, "000"): the search writes result r as "0" + r in two digits,
// which is r in three.
QString TriCifry(int16_t Index)
{
    const int a = Index < 0 ? -int(Index) : int(Index);
    return (Index < 0 ? QStringLiteral("-") : QString())
        + QStringLiteral("%1").arg(a, 3, 10, QLatin1Char('0'));
}

// Only the first so many recipes of a result are ever listed: the list
// screen holds no more.
constexpr int KapacitaSeznamu = frmSeznam::MaxPolozek;

qlonglong Cislo(platform::dao::Database &db, const QString &dotaz, const QVariantList &hodnoty)
{
    auto rs = db.openRecordset(dotaz, hodnoty);
    const qlonglong n = rs->isOpen() && !rs->eof() ? rs->fields(QStringLiteral("n")).toLongLong() : 0;
    rs->close();
    return n;
}

// The recipes that use an ingredient, once each, in Czech name order (equal
// names by ID), at most as many as the list holds. Which way is cheaper
// depends on how many recipes use it: a few are all read and sorted; with
// many, the recipes are walked in name order (an index keeps it) until the
// list is full, which takes about Kapacita x recipes / hits steps.
QString ReceptySeSurovinouVPoradi(
    platform::dao::Database &db, qlonglong surovina, std::map<int, QString> *nazvy = nullptr)
{
    const qlonglong radku
        = Cislo(db, QStringLiteral("SELECT COUNT(*) AS n FROM SpojSur WHERE ID_Polozky = ?"), { surovina });
    if (radku == 0)
        return {};
    const qlonglong receptu = Cislo(db, QStringLiteral("SELECT MAX(ID) AS n FROM Recepty"), {});
    // A step of the walk costs about a third of reading and sorting one hit.
    const bool pruchod = 3 * radku * radku > qlonglong(KapacitaSeznamu) * receptu;
    const QString dotaz = pruchod
        ? QStringLiteral("SELECT Recepty.ID AS ID, Recepty.Nazev AS Nazev FROM Recepty "
                         "WHERE EXISTS (SELECT 1 FROM SpojSur WHERE SpojSur.ID_Polozky = ? AND "
                         "SpojSur.ID_Receptu = Recepty.ID) "
                         "ORDER BY Recepty.Nazev, Recepty.ID LIMIT ?")
        : QStringLiteral("SELECT Recepty.ID AS ID, Recepty.Nazev AS Nazev FROM (SELECT DISTINCT ID_Receptu "
                         "FROM SpojSur WHERE "
                         "ID_Polozky = ?) AS S "
                         "CROSS JOIN Recepty ON Recepty.ID = S.ID_Receptu "
                         "ORDER BY Recepty.Nazev, Recepty.ID LIMIT ?");
    QString seznam;
    auto rs = db.openRecordset(dotaz, { surovina, KapacitaSeznamu });
    for (; rs->isOpen() && !rs->eof(); rs->moveNext()) {
        seznam += rs->fields(QStringLiteral("ID")).toString() + u',';
        // Both ways read the name (to order by it): the list then need not read it again.
        if (nazvy)
            (*nazvy)[rs->fields(QStringLiteral("ID")).toInt()]
                = rs->fields(QStringLiteral("Nazev")).toString();
    }
    rs->close();
    return seznam;
}

// The recipes that use the ingredient of search result Index, as an ID list
// in name order; empty when the row or the recipes are missing.
QString ReceptySeSurovinou(int16_t Index, std::map<int, QString> *nazvy = nullptr)
{
    Screen::setMousePointer(Presypaci);
    if (!Databaze)
        return {};
    std::optional<qlonglong> surovina;
    auto rsMenu = Databaze->openRecordset(QStringLiteral("Menu"), platform::dao::RecordsetType::Table);
    rsMenu->setIndex(QStringLiteral("PrimaryKey"));
    if (rsMenu->seek(QStringLiteral("="), TriCifry(Index)) && !rsMenu->noMatch()) {
        // The link code was pasted into the query text; only a whole number
        // made a query that runs, so only that is bound.
        bool ok = false;
        const qlonglong id = rsMenu->fields(QStringLiteral("Odkazy")).toString().trimmed().toLongLong(&ok);
        if (ok)
            surovina = id;
    }
    const QString seznam = surovina ? ReceptySeSurovinouVPoradi(*Databaze, *surovina, nazvy) : QString();
    rsMenu->close();
    return seznam;
}

bool SeznamReceptu(int16_t Kod)
{
    const int posledni = (Kod < 0 ? -int(Kod) : int(Kod)) % 10;
    return Kod == 3 || Kod == 6 || Kod == 15 || posledni == 1;
}

void Akce(int16_t Index, int16_t Kod, const QString &Parametr)
{
    switch (Kod) {
    case 0: {
        std::map<int, QString> nazvy;
        const QString seznam = ReceptySeSurovinou(Index, &nazvy);
        if (!seznam.isEmpty()) {
            const basMenu::DrzeneNazvy drzene(QStringLiteral("Recepty"), std::move(nazvy));
            SeznamZobraz(seznam, QStringLiteral("recepty"));
        } else
            platform::system::beep();
        break;
    }
    case 1:
    case 9:
    case 13:
        okna().frmSponzorZobraz(Kod, QString());
        break;
    case 4:
        if (Index == 1) {
            ZobrazNapovedu(QStringLiteral("10"));
        } else if (const auto co = basMenu::CeleCislo(Parametr)) {
            okna().FrmTabulkyZobraz(*co, QString(), QString());
        }
        break;
    case 7:
    case 71:
    case 72:
        okna().frmNastavHudbuZobraz();
        break;
    case 10:
        if (Index == 1) {
            QList<int> vse;
            for (int id = 1; id <= 50; ++id)
                vse.append(id);
            frmFotoBig::Zobraz(QStringLiteral("1"), true, false, vse, 0);
        } else {
            platform::forms::defaultInstance<frmSit>()->Zobraz();
        }
        break;
    case 18:
        if (const auto video = platform::system::toInt16(platform::system::val(Parametr)))
            okna().frmVideoZobraz(*video);
        break;
    default:
        SeznamZobraz(
            Parametr, SeznamReceptu(Kod) ? QStringLiteral("recepty") : QStringLiteral("RychleRecepty"));
        break;
    }
}

}

void ProvedOdkaz(int16_t Index, int16_t Kod, const QString &Parametr)
{
    const bool hlavni = platform::forms::hasDefaultInstance<frmHlavni>();
    if (hlavni)
        platform::forms::defaultInstance<frmHlavni>()->TmrPohyby->setEnabled(false);
    for (Form *f : platform::forms::loadedForms()) {
        if (f->name() == QLatin1String("frmMenu"))
            f->hide();
    }
    Screen::setMousePointer(Presypaci);

    // The menus must close and the pointer come back whatever the action did.
    platform::forms::guard("ProvedOdkaz", [&] { Akce(Index, Kod, Parametr); });

    if (platform::forms::hasDefaultInstance<frmHlavni>())
        platform::forms::defaultInstance<frmHlavni>()->SkryjMenu();
    Screen::setMousePointer(Vychozi);
}

}
