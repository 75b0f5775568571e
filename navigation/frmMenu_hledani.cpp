#include "navigation/frmMenu_hledani.h"

#include "platform/dao/czech.h"
#include "platform/dao/database.h"

#include "navigation/frmMenu.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

namespace hledani {

QString ZapisVysledky(platform::dao::Database &db, const QString &Zacatek, QString *Chyba)
{
    using platform::dao::RecordsetType;

    // One transaction: the rows reach the file in one write, not one each.
    platform::dao::Transaction transakce(db);
    db.execute(QStringLiteral("DELETE * FROM Menu WHERE ID LIKE '0*'"));
    auto rsMenu = db.openRecordset(QStringLiteral("Menu"), RecordsetType::Table);
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Suroviny WHERE Polozka LIKE ?"),
        { platform::dao::escapeLikePattern(Zacatek) + u'*' });
    // A query that cannot run counts as finding nothing.
    int n = 0;
    if (rs->isOpen() && !rs->eof()) {
        rs->moveLast();
        n = rs->recordCount();
        rs->moveFirst();
    }

    QString zprava;
    if (n == 0) {
        zprava = NicNenalezeno;
    } else if (n > MaxVysledku) {
        zprava = PrilisMnoho;
    } else {
        for (int r = 1; r <= n && !rs->eof(); ++r, rs->moveNext()) {
            rsMenu->addNew();
            rsMenu->setField(QStringLiteral("id"), QStringLiteral("0%1").arg(r, 2, 10, QLatin1Char('0')));
            rsMenu->setField(QStringLiteral("Label"), rs->field(QStringLiteral("polozka")));
            rsMenu->setField(QStringLiteral("Odkazy"), rs->fields(QStringLiteral("id")).toString());
            rsMenu->update();
        }
    }
    if (!zprava.isEmpty()) {
        rsMenu->addNew();
        rsMenu->setField(QStringLiteral("id"), QStringLiteral("00"));
        rsMenu->setField(QStringLiteral("Label"), zprava);
        rsMenu->setField(QStringLiteral("Odkazy"), QStringLiteral("F"));
        rsMenu->update();
    }
    rs->close();
    rsMenu->close();
    // Results that did not reach the file must not be shown: the menu would read old rows.
    if (!transakce.commit()) {
        if (Chyba)
            *Chyba = transakce.errorString();
        return NezapsanoHledani;
    }
    return zprava;
}

}

void frmMenu::HledejSuroviny()
{
    const QString s = Text1->text().trimmed();
    if (s.isEmpty())
        return;

    QString chyba;
    const QString zprava
        = basVesk::Databaze ? hledani::ZapisVysledky(*basVesk::Databaze, s, &chyba) : hledani::NicNenalezeno;
    if (zprava == hledani::NezapsanoHledani) {
        basVesk::ZobrazZpravu(
            zprava + (chyba.isEmpty() ? QString() : QStringLiteral("\n") + chyba), 48, false);
        return;
    }
    if (!zprava.isEmpty())
        platform::system::beep();

    // One result menu at a time, whether or not hasChild still knows of it.
    if (frmPodmenu) {
        frmPodmenu->unload();
        frmPodmenu = nullptr;
    }
    frmPodmenu = platform::forms::newInstance<frmMenu>();
    frmPodmenu->parent = this;
    hasChild = true;
    frmPodmenu->Zobraz(QStringLiteral("0"), float(left()), int32_t(platform::system::roundHalfEven(width())),
        float(top() + Text1->top()), true);
    if (!zprava.isEmpty())
        frmPodmenu->setCaption(zprava);
}
