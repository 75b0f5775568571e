// Where a document for the print system is written before it is handed over:
// a private folder of its own in the temporary folder, and a file in it whose
// every write is checked, so that only a whole document goes to a queue.
#pragma once

#include <QIODevice>
#include <QString>

#include <sys/types.h>

namespace platform::printer {

// A folder private to the user (0700) named vesk-tisk-XXXXXX, held while the
// object lives and removed with it. A program killed during a print leaves
// it behind: removeAbandonedJobFolders() takes those away.
class JobFolder {
public:
    JobFolder();
    ~JobFolder();
    JobFolder(const JobFolder &) = delete;
    JobFolder &operator=(const JobFolder &) = delete;

    bool isValid() const { return m_lock >= 0; }
    // The document's file: the one name besides the lock that the folder holds.
    QString documentPath() const;

private:
    QString filePath(const QString &name) const;

    QString m_path;
    int m_lock = -1; // holds the folder's lock while the job lives
};

// The folder documents are written in: TMPDIR when it names a folder that
// is there, else the system's own temporary folder (never the working one).
QString temporaryFolder();

// Removes, from the temporary folder, the job folders of this user that no
// living print holds; nothing else (another user's, other names, files
// other than a job's own by their exact names are left where they are, and
// so is a folder that still holds any).
void removeAbandonedJobFolders();

// A file written through a buffer of its own: any write that fails, the
// flush and the close included, marks it failed, and so does a file no longer
// at its path when it is finished (its folder removed meanwhile).
class CheckedFile : public QIODevice {
public:
    explicit CheckedFile(const QString &path);
    ~CheckedFile() override;

    // Creates (or empties) the file and opens it for writing.
    bool create();
    // Writes out the rest and closes the file; true when all of it is in the
    // file at its path.
    bool finish();
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool flushBuffer();

    QString m_path;
    int m_fd = -1;
    QByteArray m_buffer;
    qint64 m_written = 0;
    bool m_failed = false;
};

}
