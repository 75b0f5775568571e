/*
 * Gives SQLite a Czech collation and a Jet-style LIKE. Each character maps to a Weight: the
 * primary part orders kinds and alphabet ranks, and the secondary part holds an accent. Reader
 * turns a text into weights and joins "ch" into one. czechCompare compares all primaries first and
 * looks at secondaries only on a tie. A LIKE pattern is compiled into tokens that matchTokens runs
 * over the text, and a set's ranges are judged with czechCompare. installCzech registers both on
 * one connection, and the SQL like() keeps each statement's compiled pattern.
 */
#include "platform/dao/czech.h"

#include <sqlite3.h>

#include <QList>
#include <QStringView>

#include <array>
#include <vector>

namespace platform::dao {

namespace {

// Primary weights by kind, so that blanks < punctuation < digits < letters.
constexpr quint32 kBlank = 1;
// The bands never overlap. Punctuation tops out at 0x100 + 0x10FFFF = 0x1100FF, below kDigit, and
// a Czech letter adds at most rank 30, far below kOtherLetter.
constexpr quint32 kPunctuation = 0x100; // + code point
constexpr quint32 kDigit = 0x200000; // + digit value
constexpr quint32 kCzechLetter = 0x300000; // + rank in the alphabet below
constexpr quint32 kOtherLetter = 0x400000; // + code point of the lower-case letter

// "ch" is handled by the reader; it takes the rank right after "h".
constexpr char32_t kAlphabet[]
    = { U'a', U'b', U'c', U'č', U'd', U'e', U'f', U'g', U'h', 0 /* ch */, U'i', U'j', U'k', U'l', U'm', U'n',
          U'o', U'p', U'q', U'r', U'ř', U's', U'š', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'ž' };
// This is the index of the 0 slot in kAlphabet. alphabetRank never returns it, because it refuses
// a lookup of 0.
constexpr quint32 kChRank = 9;

// Two texts differ at the secondary level only when every primary weight is equal.
struct Weight {
    quint32 primary = 0;
    quint32 secondary = 0;
};

// Linear search over the 31 entries; quint32(-1) means the letter is not in the Czech alphabet.
quint32 alphabetRank(char32_t lower)
{
    for (quint32 i = 0; i < std::size(kAlphabet); ++i) {
        if (kAlphabet[i] == lower && lower != 0)
            return i;
    }
    return quint32(-1);
}

// The Czech alphabet is tried first, so č and ř get ranks of their own instead of falling under c
// and r with an accent. For example, 'C' lowercases to 'c' and weighs 0x300002.
Weight computeWeight(char32_t c)
{
    const char32_t lower = QChar::toLower(c);
    if (const quint32 rank = alphabetRank(lower); rank != quint32(-1))
        return { kCzechLetter + rank, 0 };
    if (QChar::isSpace(c))
        return { kBlank, 0 };
    if (QChar::isDigit(c))
        return { kDigit + quint32(QChar::digitValue(c)), 0 };
    if (QChar::isLetter(c)) {
        // Accented letters outside the Czech alphabet sort with their base letter; the
        // accent only breaks ties.
        char32_t base = lower;
        quint32 mark = 0;
        // Example: ů decomposes to u and U+030A, so it weighs {0x300000 + 24, 0x30A} and sorts
        // with u. Only the first mark found is kept.
        while (QChar::decompositionTag(base) == QChar::Canonical) {
            const QList<uint> parts = QChar::decomposition(base).toUcs4();
            if (parts.size() < 2)
                break;
            base = parts.at(0);
            if (mark == 0)
                mark = parts.at(1);
        }
        base = QChar::toLower(base);
        // base != lower rules out letters that did not decompose. A letter whose base is outside
        // the alphabet keeps its own code point and loses the mark.
        if (const quint32 rank = alphabetRank(base); rank != quint32(-1) && base != lower)
            return { kCzechLetter + rank, mark };
        return { kOtherLetter + lower, 0 };
    }
    return { kPunctuation + c, 0 };
}

// Latin text is nearly all the databases hold; look those weights up.
const std::array<Weight, 0x250> &latinWeights()
{
    // Built once, on first use, as a function-local static covering U+0000 to U+024F.
    static const std::array<Weight, 0x250> table = [] {
        std::array<Weight, 0x250> t {};
        for (char32_t c = 0; c < t.size(); ++c)
            t[c] = computeWeight(c);
        return t;
    }();
    return table;
}

Weight weightOf(char32_t c)
{
    if (c < 0x250)
        return latinWeights()[c];
    return computeWeight(c);
}

// Reads a text as a sequence of collation elements, joining "ch" into one.
class Reader {
public:
    explicit Reader(QStringView text)
        : m_text(text)
    {
    }

    // Returns false once the text is used up. "ch", "Ch", "cH" and "CH" all become the single
    // weight that follows h.
    bool next(Weight *w)
    {
        if (m_pos >= m_text.size())
            return false;
        const char32_t c = take();
        if ((c == U'c' || c == U'C') && m_pos < m_text.size()) {
            const QChar h = m_text.at(m_pos);
            if (h == u'h' || h == u'H') {
                ++m_pos;
                *w = { kCzechLetter + kChRank, 0 };
                return true;
            }
        }
        *w = weightOf(c);
        return true;
    }

private:
    // Joins a surrogate pair into one code point. A lone surrogate is returned as it is and weighs
    // as punctuation.
    char32_t take()
    {
        const QChar c = m_text.at(m_pos++);
        if (c.isHighSurrogate() && m_pos < m_text.size() && m_text.at(m_pos).isLowSurrogate())
            return QChar::surrogateToUcs4(c, m_text.at(m_pos++));
        return c.unicode();
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

// Walks both texts in step. When one runs out first, it sorts first, so "Kmín" comes before
// "Kmínx".
template <typename Key> int compareLevel(QStringView a, QStringView b, Key key)
{
    Reader ra(a), rb(b);
    Weight wa, wb;
    for (;;) {
        const bool ha = ra.next(&wa);
        const bool hb = rb.next(&wb);
        if (!ha || !hb)
            return ha ? 1 : (hb ? -1 : 0);
        const quint32 ka = key(wa), kb = key(wb);
        if (ka != kb)
            return ka < kb ? -1 : 1;
    }
}

// SQLite hands over UTF-8 bytes with their length and no terminating zero, as registered with
// SQLITE_UTF8.
int czechCollation(void *, int lengthA, const void *a, int lengthB, const void *b)
{
    const QString ta = QString::fromUtf8(static_cast<const char *>(a), lengthA);
    const QString tb = QString::fromUtf8(static_cast<const char *>(b), lengthB);
    return czechCompare(ta, tb);
}

// ---- LIKE ------------------------------------------------------------------

char32_t fold(char32_t c)
{
    // Both pattern and text go through this fold, so Literal and Set compare without regard to
    // case.
    return QChar::toLower(c);
}

// ch serves Literal tokens; negated and ranges serve Set only.
struct Token {
    enum Kind { Literal, AnyRun, AnyOne, Digit, Set } kind = Literal;
    char32_t ch = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges; // inclusive, folded
};

// Example: "[!0-9]x*" gives a negated Set with the range 0–9, a Literal x and an AnyRun. "[*]" is
// a Set holding only *, which is how escapeLikePattern makes a wildcard literal.
std::vector<Token> compilePattern(const QList<uint> &p)
{
    std::vector<Token> tokens;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const char32_t c = p.at(i);
        Token t;
        if (c == U'*') {
            t.kind = Token::AnyRun;
        } else if (c == U'?') {
            t.kind = Token::AnyOne;
        } else if (c == U'#') {
            t.kind = Token::Digit;
        } else if (c == U'[') {
            qsizetype first = i + 1;
            const bool negated = first < p.size() && p.at(first) == U'!';
            if (negated)
                ++first;
            qsizetype close = first;
            while (close < p.size() && p.at(close) != U']')
                ++close;
            // An unclosed "[" becomes a literal, and scanning goes on with the next character, so
            // "[ab" matches the text "[ab".
            if (close >= p.size()) {
                t.ch = U'[';
                tokens.push_back(t);
                continue;
            }
            i = close;
            if (close == first)
                continue; // "[]" stands for nothing at all
            t.kind = Token::Set;
            t.negated = negated;
            for (qsizetype j = first; j < close; ++j) {
                const char32_t lo = fold(p.at(j));
                // A dash makes a range only with a character on each side inside the brackets;
                // "[a-]" holds a and - separately.
                if (j + 2 < close && p.at(j + 1) == U'-') {
                    t.ranges.emplace_back(lo, fold(p.at(j + 2)));
                    j += 2;
                } else {
                    t.ranges.emplace_back(lo, lo);
                }
            }
        } else {
            t.kind = Token::Literal;
            t.ch = fold(c);
        }
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// Example: [a-c] takes in á (primary a, secondary U+0301 above a's 0) but not č, whose rank 3 lies
// after c's 2. A one-character entry compares folded code points.
bool inRange(char32_t c, char32_t lo, char32_t hi)
{
    if (lo == hi)
        return c == lo;
    // Ranges follow the alphabet, so that [a-z] takes in č and ř as a Czech reader expects.
    const QString sc = QString::fromUcs4(&c, 1);
    return czechCompare(QString::fromUcs4(&lo, 1), sc) <= 0
        && czechCompare(sc, QString::fromUcs4(&hi, 1)) <= 0;
}

bool matchOne(const Token &t, char32_t c)
{
    // Digit accepts only ASCII 0–9, unfolded. AnyRun never decides here, because matchTokens
    // handles it first.
    switch (t.kind) {
    case Token::Literal:
        return t.ch == fold(c);
    case Token::AnyOne:
        return true;
    case Token::Digit:
        return c >= U'0' && c <= U'9';
    case Token::Set: {
        const char32_t f = fold(c);
        bool found = false;
        for (const auto &[lo, hi] : t.ranges) {
            if (inRange(f, lo, hi)) {
                found = true;
                break;
            }
        }
        return found != t.negated;
    }
    case Token::AnyRun:
        break;
    }
    return false;
}

// Example: for "*x" against "Kmínx", each mismatch moves the star's start one character on, until
// x meets the last character. Against "Kmín", the text runs out with x unmatched. Trailing stars
// match nothing, so "*" matches the empty text.
bool matchTokens(const std::vector<Token> &tokens, const QList<uint> &text)
{
    // Every token but "*" takes exactly one character, so remembering the last "*" is enough.
    size_t ti = 0;
    qsizetype si = 0;
    size_t starToken = size_t(-1);
    qsizetype starText = 0;
    while (si < text.size()) {
        if (ti < tokens.size() && tokens[ti].kind == Token::AnyRun) {
            starToken = ti++;
            starText = si;
        } else if (ti < tokens.size() && matchOne(tokens[ti], text.at(si))) {
            ++ti;
            ++si;
        } else if (starToken != size_t(-1)) {
            ti = starToken + 1;
            si = ++starText;
        } else {
            return false;
        }
    }
    while (ti < tokens.size() && tokens[ti].kind == Token::AnyRun)
        ++ti;
    return ti == tokens.size();
}

QString valueText(sqlite3_value *v)
{
    // The text pointer is taken before the byte count, so the count is that of the UTF-8 form; a
    // number is read as its text.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(v));
}

void likeFunction(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // SQL's "x LIKE y" calls like(y, x), so argv[0] is the pattern and argv[1] the text.
    if (argc != 2)
        return sqlite3_result_error(ctx, "like() takes two arguments", -1);
    // SQL's like(pattern, text): Null on either side gives Null, as for the built-in LIKE.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(ctx);
    using Pattern = std::vector<Token>;
    const QList<uint> text = valueText(argv[1]).toUcs4();
    // A query matches one pattern against every row: compile it once per statement.
    if (const auto *cached = static_cast<const Pattern *>(sqlite3_get_auxdata(ctx, 0)))
        return sqlite3_result_int(ctx, matchTokens(*cached, text) ? 1 : 0);
    // Compiled on the first row. SQLite keeps slot 0 for later rows only while the pattern
    // argument stays constant.
    auto *pattern = new Pattern(compilePattern(valueText(argv[0]).toUcs4()));
    // The result is set before the handover, since the pointer may be gone once
    // sqlite3_set_auxdata returns.
    sqlite3_result_int(ctx, matchTokens(*pattern, text) ? 1 : 0);
    // SQLite owns the pattern from here and may free it at once.
    sqlite3_set_auxdata(ctx, 0, pattern, [](void *p) { delete static_cast<Pattern *>(p); });
}

} // namespace

// Example: "Kmin" and "Kmín" tie on primaries and differ on the second pass (0 against U+0301), so
// Kmin comes first. "Hrachovka" sorts before "Chléb", because h ranks 8 and ch ranks 9.
int czechCompare(const QString &a, const QString &b)
{
    if (const int r = compareLevel(a, b, [](const Weight &w) { return w.primary; }))
        return r;
    return compareLevel(a, b, [](const Weight &w) { return w.secondary; });
}

bool czechLike(const QString &pattern, const QString &text)
{
    // The pattern is compiled anew on every call.
    return matchTokens(compilePattern(pattern.toUcs4()), text.toUcs4());
}

// Example: "Cukr *moučka*" becomes "Cukr [*]moučka[*]" and "Pepř #1" becomes "Pepř [#]1". "!", "-"
// and "]" need no brackets, being plain outside a set.
QString escapeLikePattern(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') {
            out += u'[';
            out += c;
            out += u']';
        } else {
            out += c;
        }
    }
    return out;
}

// A null handle or a failed collation returns false before like() is touched. The result is true
// only when both registrations succeed.
bool installCzech(sqlite3 *db)
{
    if (!db)
        return false;
    if (sqlite3_create_collation_v2(db, "CZECH", SQLITE_UTF8, nullptr, czechCollation, nullptr) != SQLITE_OK)
        return false;
    // Only the two-argument like() is replaced; SQLITE_DETERMINISTIC lets SQLite treat equal
    // arguments as giving equal results.
    return sqlite3_create_function_v2(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
               likeFunction, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

} // namespace platform::dao
