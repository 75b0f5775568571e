/*
 * Reads the settings text into groups of key-value pairs. parse trims each line and skips blank
 * lines and lines starting with ';' or '#'. A bracketed line sets the current group, in lower
 * case; any other line is split at its first '='. Lines before any header go to the group with an
 * empty name. A repeated key overwrites the value but keeps the spelling and place of its first
 * appearance.
 */
#include "platform/system/inifile.h"

#include <QFile>

namespace platform::system {

static QString unquoted(const QString &value)
{
    // A value shorter than two characters, or not quoted at both ends, comes back unchanged.
    if (value.size() < 2 || !value.startsWith(u'"') || !value.endsWith(u'"'))
        return value;
    QString out;
    const QString inner = value.mid(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        // Only an escaped backslash or quote loses its backslash; any other backslash is kept
        // along with the character after it.
        if (inner[i] == u'\\' && i + 1 < inner.size() && (inner[i + 1] == u'\\' || inner[i + 1] == u'"'))
            ++i;
        out += inner[i];
    }
    return out;
}

// "D=disc   ; the sample disc": a semicolon after a blank starts a comment.
static QString withoutComment(const QString &value)
{
    // Starting at 1 means a semicolon needs a character before it, so a value that begins with ';'
    // keeps it.
    for (qsizetype i = 1; i < value.size(); ++i)
        if (value[i] == u';' && value[i - 1].isSpace())
            return value.left(i);
    return value;
}

IniFile IniFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parse(QString::fromUtf8(file.readAll()));
}

IniFile IniFile::parse(const QString &text)
{
    IniFile ini;
    QString group;
    const QStringList lines = text.split(u'\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 drops lines with no '=' and lines that start with one, which would have an empty
        // key.
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        Group &g = ini.m_groups[group];
        const QString lower = key.toLower();
        if (!g.values.contains(lower))
            g.keys.append(key);
        // The comment is cut first, then the blanks, then the quotes: 'x = "a b"  ; note' gives a
        // b.
        g.values.insert(lower, unquoted(withoutComment(line.mid(eq + 1)).trimmed()));
    }
    return ini;
}

std::optional<QString> IniFile::value(const QString &group, const QString &key) const
{
    const auto g = m_groups.constFind(group.toLower());
    if (g == m_groups.constEnd())
        return std::nullopt;
    const auto v = g->values.constFind(key.toLower());
    if (v == g->values.constEnd())
        return std::nullopt;
    return *v;
}

QStringList IniFile::keys(const QString &group) const
{
    // An unknown group yields a default Group, so the list is empty.
    return m_groups.value(group.toLower()).keys;
}

}
