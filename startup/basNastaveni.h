// The sound settings in the table Nastav: the one place that reads them (the start, the
// settings dialog) and writes them (the dialog). Rows count by their order in the key, not
// by the key itself.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace basVesk {

struct RadekNastaveni {
    QString Nazev;
    std::optional<bool> Hodnota; // nullopt: a stored value that is no Boolean
};

// The rows in key order; nullopt (the reason in *Duvod) when the table cannot be read.
std::optional<QList<RadekNastaveni>> CtiNastaveni(QString *Duvod = nullptr);

// Stores Hodnoty over the first rows, in key order, in one transaction: a row is written
// only where its stored value differs. False with the reason, and nothing written, when
// any of it fails.
bool UlozNastaveni(const QList<bool> &Hodnoty, QString *Duvod);

}
