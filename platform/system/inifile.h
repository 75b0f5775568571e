// The program's settings file, read as plain "key=value" lines
// under "[group]" headers. Values are taken as written: a Windows path with a
// trailing backslash or a "800,600" pair means what it says. A value in double
// quotes (as QSettings writes it) loses the quotes and its \\ and \" escapes;
// a semicolon after a blank starts a comment.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::system {

class IniFile {
public:
    IniFile() = default;

    // A missing or unreadable file gives an empty set: every value missing.
    static IniFile load(const QString &path);
    static IniFile parse(const QString &text);

    // Group and key names match without regard to case.
    std::optional<QString> value(const QString &group, const QString &key) const;
    // The keys of a group in file order, as written.
    QStringList keys(const QString &group) const;

private:
    struct Group {
        QStringList keys;
        QHash<QString, QString> values; // lower-case key -> value
    };
    QHash<QString, Group> m_groups; // lower-case group name
};

}
