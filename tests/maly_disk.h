// A small file system of a test's own (tmpfs in a folder of its temporary
// directory), for the faults that permission bits cannot make when the tests
// run as the superuser: a full disk and a read-only folder. Machines that do
// not let the test mount answer ok() false, and the test takes a fallback.
#pragma once

#include <QString>

class MalyDisk {
public:
    MalyDisk(const QString &slozka, qint64 bajtu);
    ~MalyDisk();
    MalyDisk(const MalyDisk &) = delete;
    MalyDisk &operator=(const MalyDisk &) = delete;

    bool ok() const { return m_pripojeno; }
    QString path() const { return m_slozka; }

    // Fills what is left with one file; uvolni() deletes it again.
    bool zaplneni();
    void uvolni();
    // Mounted again read-only, or writable.
    bool jenProCteni(bool ano);

private:
    QString m_slozka;
    qint64 m_bajtu;
    bool m_pripojeno = false;
};

// One file made read-only for everyone, the superuser included: bound onto
// itself read-only while the object lives (where the test may mount), else
// its write permissions taken away. ok() false when neither holds here.
class SouborJenProCteni {
public:
    explicit SouborJenProCteni(const QString &soubor);
    ~SouborJenProCteni();
    SouborJenProCteni(const SouborJenProCteni &) = delete;
    SouborJenProCteni &operator=(const SouborJenProCteni &) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_soubor;
    bool m_pripojeno = false;
    bool m_ok = false;
};
