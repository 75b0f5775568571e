// A database file and one of its tables, walked a row at a time in key order, with the current
// row's values for controls bound to it (the loading screen's pictures). Moves go through the
// control so that bound controls hear of them.
#pragma once

#include "platform/dao/database.h"

#include <QObject>

namespace platform::dao {

class DataControl : public QObject {
    Q_OBJECT

public:
    explicit DataControl(QObject *parent = nullptr);
    ~DataControl() override;

    void setDatabaseName(const QString &path) { m_databaseName = path; }
    void setRecordSource(const QString &source) { m_recordSource = source; }
    // A database only read through the control opens read-only: a write-protected copy works.
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // (Re)opens the database and the source and stands on the first row. False, with
    // errorString(), when either cannot be opened or no source is set (the database
    // is then not opened).
    bool refresh();
    // nullptr until refresh() succeeds; read through it, move through the control.
    const Recordset *recordset() const { return m_recordset.get(); }

    bool moveFirst();
    bool moveLast();
    bool movePrevious();

    // The current row's field (an invalid QVariant for Null or without a current row);
    // a picture field holds the bytes of an image file.
    QVariant value(const QString &field) const;
    // The current row's field as its bytes, read straight into them: a picture of
    // a megabyte is copied once, not twice. Empty for Null, without a current row
    // or when the field cannot be read.
    QByteArray bytes(const QString &field) const;
    // The current row's field, to be read a piece at a time later, also after close():
    // a read-only database is read whole into memory and its bytes cannot change.
    // nullptr for a database on disk (read its values now: bytes()) or without a
    // current row.
    std::shared_ptr<LongValue> keptValue(const QString &field) const;

    // Ends the recordset and the database.
    void close();
    QString errorString() const { return m_error; }

signals:
    void currentChanged();

private:
    // Bound controls hear of the move; a failing one cannot break the caller's walk.
    void changed();
    bool moved(bool ok);

    QString m_databaseName;
    QString m_recordSource;
    bool m_readOnly = false;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Recordset> m_recordset;
    QString m_error;
};

} // namespace platform::dao
