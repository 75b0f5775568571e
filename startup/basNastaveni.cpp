/*
 * Reads and writes the settings rows of table Nastav through the open database Databaze. Both
 * directions walk the rows in PrimaryKey index order. CtiNastaveni returns each row's name with
 * its Boolean. UlozNastaveni writes a list of Booleans back by position inside one transaction,
 * and it edits only the rows whose value differs.
 */
#include "startup/basNastaveni.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/system/numbers.h"
#include "startup/basVesk.h"

namespace basVesk {

namespace {

std::unique_ptr<platform::dao::Recordset> otevri(QString *duvod)
{
    // duvod must point somewhere; CtiNastaveni passes a local string when its own caller passes
    // null.
    if (!Databaze) {
        *duvod = QStringLiteral("the database is closed");
        return nullptr;
    }
    std::unique_ptr<platform::dao::Recordset> rs = Databaze->openRecordset(QStringLiteral("Nastav"));
    if (!rs->isOpen()) {
        *duvod = rs->errorString();
        return nullptr;
    }
    // The index fixes the row order, and UlozNastaveni relies on that order to match values to
    // rows.
    rs->setIndex(QStringLiteral("PrimaryKey"));
    return rs;
}

}

std::optional<QList<RadekNastaveni>> CtiNastaveni(QString *Duvod)
{
    QString ignored;
    QString &duvod = Duvod ? *Duvod : ignored;
    std::unique_ptr<platform::dao::Recordset> rs = otevri(&duvod);
    if (!rs)
        return std::nullopt;
    QList<RadekNastaveni> radky;
    // Reaching the end stops the loop normally. A failed move instead returns nullopt with the
    // recordset's reason.
    bool ok = rs->moveFirst();
    while (ok && !rs->eof()) {
        radky << RadekNastaveni { rs->field(QStringLiteral("Nazev")).toString(),
            platform::system::readBoolean(rs->field(QStringLiteral("hodnota"))) };
        ok = rs->moveNext();
    }
    if (!ok) {
        duvod = rs->errorString();
        return std::nullopt;
    }
    return radky;
}

bool UlozNastaveni(const QList<bool> &Hodnoty, QString *Duvod)
{
    if (!Databaze) {
        *Duvod = QStringLiteral("the database is closed");
        return false;
    }
    platform::dao::Transaction transakce(*Databaze);
    if (!transakce.isActive()) {
        *Duvod = transakce.errorString();
        return false;
    }
    std::unique_ptr<platform::dao::Recordset> rs = otevri(Duvod);
    if (!rs)
        return false;
    bool ok = rs->moveFirst();
    // With fewer values than rows, the remaining rows stay as they are. Values beyond the last row
    // are ignored.
    for (const bool hodnota : Hodnoty) {
        if (!ok || rs->eof())
            break;
        // A value that cannot be read as a Boolean differs from either.
        if (platform::system::readBoolean(rs->field(QStringLiteral("hodnota"))) != hodnota
            && !(rs->edit() && rs->setField(QStringLiteral("hodnota"), hodnota) && rs->update())) {
            *Duvod = rs->errorString();
            // The pending edit is dropped before returning.
            rs->cancelUpdate();
            return false; // the transaction rolls back what was written before
        }
        ok = rs->moveNext();
    }
    if (!ok) {
        *Duvod = rs->errorString();
        return false;
    }
    // The recordset is closed before the commit.
    rs->close();
    if (!transakce.commit()) {
        *Duvod = transakce.errorString();
        return false;
    }
    return true;
}

}
