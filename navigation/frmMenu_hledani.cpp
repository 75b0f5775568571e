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

    // The first statement that fails ends the search: what it wrote is rolled back, and its
    // reason is the one told (a later one would only say the transaction was gone).
    const auto nezapsano = [&](const QString &proc) {
        if (Chyba)
            *Chyba = proc;
        return NezapsanoHledani;
    };

    // One transaction: the rows reach the file in one write, not one each. They are worked out
    // again at every search, so the write does not wait for the disk: a power cut may take
    // them back, never a saved note or the file's soundness.
    platform::dao::Transaction transakce(db, platform::dao::Durability::Unflushed);
    if (!transakce.isActive())
        return nezapsano(transakce.errorString());
    if (!db.execute(QStringLiteral("DELETE * FROM Menu WHERE ID LIKE '0*'")))
        return nezapsano(db.errorString());
    auto rsMenu = db.openRecordset(QStringLiteral("Menu"), RecordsetType::Table);
    if (!rsMenu->isOpen())
        return nezapsano(rsMenu->errorString());
    const auto pridej = [&rsMenu](const QString &id, const QVariant &label, const QString &odkazy) {
        return rsMenu->addNew() && rsMenu->setField(QStringLiteral("id"), id)
            && rsMenu->setField(QStringLiteral("Label"), label)
            && rsMenu->setField(QStringLiteral("Odkazy"), odkazy) && rsMenu->update();
    };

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
            if (!pridej(QStringLiteral("0%1").arg(r, 2, 10, QLatin1Char('0')),
                    rs->field(QStringLiteral("polozka")), rs->fields(QStringLiteral("id")).toString()))
                return nezapsano(rsMenu->errorString());
        }
    }
    if (!zprava.isEmpty() && !pridej(QStringLiteral("00"), zprava, QStringLiteral("F")))
        return nezapsano(rsMenu->errorString());
    rs->close();
    rsMenu->close();
    // Results that did not reach the file must not be shown: the menu would read old rows.
    if (!transakce.commit())
        return nezapsano(transakce.errorString());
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
    hasChild = true;
    frmPodmenu->Zobraz(this, QStringLiteral("0"), float(left()),
        int32_t(platform::system::roundHalfEven(width())), float(top() + Text1->top()), true);
    if (!zprava.isEmpty())
        frmPodmenu->setCaption(zprava);
}
