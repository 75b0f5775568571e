#include "platform/dao/datacontrol.h"

#include "platform/forms/guard.h"

namespace platform::dao {

DataControl::DataControl(QObject *parent)
    : QObject(parent)
{
}

DataControl::~DataControl() = default;

bool DataControl::refresh()
{
    close();
    // Without a source there is nothing to walk: the database is not opened (a
    // picture file only read is read whole) just to be closed again.
    if (m_recordSource.trimmed().isEmpty()) {
        m_error = QStringLiteral("no record source is set");
        return false;
    }
    m_database
        = Database::open(m_databaseName, &m_error, m_readOnly ? OpenMode::ReadOnly : OpenMode::ReadWrite);
    if (!m_database)
        return false;
    // A table is walked a row at a time, in key order (the stored order of a table
    // without a key): opening a picture table must not copy out every picture.
    auto rs = m_database->openRecordset(m_recordSource, RecordsetType::Default,
        m_readOnly ? RecordsetOption::ReadOnly : RecordsetOption::None);
    if (!rs->isOpen()) {
        m_error = rs->errorString();
        close();
        return false;
    }
    m_recordset = std::move(rs);
    changed();
    return true;
}

void DataControl::changed()
{
    platform::forms::guard("Reposition", [this] { emit currentChanged(); });
}

bool DataControl::moved(bool ok)
{
    if (!ok)
        m_error = m_recordset->errorString();
    changed();
    return ok;
}

bool DataControl::moveFirst()
{
    if (!m_recordset)
        return false;
    return moved(m_recordset->moveFirst());
}

bool DataControl::moveLast()
{
    if (!m_recordset)
        return false;
    return moved(m_recordset->moveLast());
}

bool DataControl::movePrevious()
{
    if (!m_recordset)
        return false;
    return moved(m_recordset->movePrevious());
}

QVariant DataControl::value(const QString &field) const
{
    if (!m_recordset)
        return QVariant();
    return m_recordset->field(field);
}

QByteArray DataControl::bytes(const QString &field) const
{
    if (!m_recordset)
        return QByteArray();
    const std::shared_ptr<LongValue> hodnota = m_recordset->longValue(field);
    QByteArray out;
    if (!hodnota || !hodnota->read(0, hodnota->size(), &out))
        return QByteArray();
    return out;
}

std::shared_ptr<LongValue> DataControl::keptValue(const QString &field) const
{
    if (!m_recordset)
        return nullptr;
    std::shared_ptr<LongValue> hodnota = m_recordset->longValue(field);
    // Asked first: a value of a database on disk is not opened only to be let go.
    if (!hodnota->keepDatabase() || hodnota->size() < 0)
        return nullptr;
    return hodnota;
}

void DataControl::close()
{
    const bool hadRows = m_recordset != nullptr;
    m_recordset.reset();
    m_database.reset();
    if (hadRows)
        changed();
}

} // namespace platform::dao
