// For tests: the built twin of the announcement library and what it recorded.
//
//   hookwt_twin::Recording rec;               // from now on texts are kept
//   kit::beh::aplikace(hookwt_twin::folder());
//   ... act ...
//   EXPECT_EQ(rec.texts(), QStringList{...});
//
// A test that needs its own application folder (a copy of the sample
// database, say) links the twin into it with installInto().
#pragma once

#include <QString>
#include <QStringList>

namespace hookwt_twin {

QString libraryPath(); // absolute path of the twin, named libHookWt.so
QString folder(); // the folder holding it
// A folder whose libHookWt.so has no HookMessage.
QString folderWithoutFunction();

// Makes folder/libHookWt.so a link to the twin.
bool installInto(const QString &folder);

// Points the twin at a fresh record while it lives.
class Recording {
public:
    Recording();
    ~Recording();
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;

    QStringList texts() const; // decoded from code page 1250, in order
    QList<QByteArray> bytes() const; // exactly as handed over

private:
    QString m_path;
    QByteArray m_previous;
};

}
