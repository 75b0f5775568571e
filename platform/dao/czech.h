// Czech text rules for the databases: the alphabet order the users read lists in, and a
// LIKE that understands the wildcards stored queries are written with.
#pragma once

#include <QString>

struct sqlite3;

namespace platform::dao {

// Czech alphabet order, without regard to case: "ch" is one letter after "h"; č, ř, š, ž
// are letters of their own; other accented letters sort with their base letter and only
// break ties (a < á). Negative, zero or positive like QString::compare.
int czechCompare(const QString &a, const QString &b);

// Jet-style pattern match, case-insensitive for Czech letters: * any run, ? one character,
// # one digit, [abc] [a-z] [!abc] a set. An unclosed "[" matches itself.
bool czechLike(const QString &pattern, const QString &text);

// Makes typed text a literal for czechLike: every wildcard character is put in brackets.
QString escapeLikePattern(const QString &text);

// Registers the collation "CZECH" and replaces like() on this connection.
bool installCzech(sqlite3 *db);

} // namespace platform::dao
