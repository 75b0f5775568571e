// The generated sample disc is complete: every media file a row points to, and
// every fixed media path the program opens, exists (names matched without
// regard to case, as the disc's file systems do); the stored texts keep the
// layout their readers rely on; every recipe has every section; every menu
// item leads somewhere that exists.
#include "platform/dao/czech.h"
#include "platform/system/codepage.h"
#include "resources/tools/hotspotart.h"
#include "sampledata/generator.h"
#include "sampledata/menufit.h"
#include "sampledata/sqlitefile.h"
#include "tests/testpaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <set>

namespace {

// A path as the program writes it ("foto\Velke\r12.bmp"), each component found
// without regard to case. Empty when some component does not exist.
QString resolveNoCase(const QString &root, const QString &windowsPath)
{
    // Each component is matched against the directory's entries without regard to case. If several
    // entries differ only in case, the last one listed wins. Example: "foto\Velke\r12.bmp" finds
    // FOTO/velke/R12.BMP. An empty path gives the root itself.
    QString at = root;
    for (const QString &part : windowsPath.split('\\', Qt::SkipEmptyParts)) {
        QString found;
        for (const QString &entry : QDir(at).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry.compare(part, Qt::CaseInsensitive) == 0)
                found = entry;
        // The empty result makes onDisc false and QImage or QFile find no file.
        if (found.isEmpty())
            return {};
        at = QDir(at).filePath(found);
    }
    return at;
}

class Db {
public:
    // A failed open is recorded as a test failure, but construction goes on, so later queries fail
    // on their own.
    explicit Db(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path.toStdString();
        // The book keeps a write-ahead log: a reader opening it while another test's
        // reader sets up or folds the log away waits instead of failing busy.
        sqlite3_busy_timeout(m_db, 10000);
        // The collation goes on so that queries on columns that use it can run.
        platform::dao::installCzech(m_db);
    }
    ~Db() { sqlite3_close(m_db); }

    // A failed prepare records a failure and returns no rows. QString parameters bind as text,
    // Double as real and everything else as an integer.
    std::vector<QVariantList> rows(const QString &sql, const QVariantList &params = {}) const
    {
        std::vector<QVariantList> out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(m_db) << " in " << sql.toStdString();
            return out;
        }
        for (int i = 0; i < params.size(); ++i) {
            // The temporary from toUtf8 lives through the call, and SQLITE_TRANSIENT has SQLite
            // copy it.
            if (params[i].typeId() == QMetaType::QString)
                sqlite3_bind_text(st, i + 1, params[i].toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            else if (params[i].typeId() == QMetaType::Double)
                sqlite3_bind_double(st, i + 1, params[i].toDouble());
            else
                sqlite3_bind_int64(st, i + 1, params[i].toLongLong());
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QVariantList row;
            // Each value is converted by the type SQLite reports for it: NULL becomes an invalid
            // QVariant, INTEGER a qlonglong, FLOAT a double, BLOB a QByteArray and TEXT a QString
            // read as UTF-8.
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL:
                    row << QVariant();
                    break;
                case SQLITE_INTEGER:
                    row << qlonglong(sqlite3_column_int64(st, c));
                    break;
                case SQLITE_FLOAT:
                    row << sqlite3_column_double(st, c);
                    break;
                case SQLITE_BLOB:
                    row << QByteArray(
                        static_cast<const char *>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c));
                    break;
                default:
                    row << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
                }
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    }

    // Gives the first column of the first row, or -1 when there is none, which a failed prepare
    // also produces; an expectation of at least 1 then fails.
    qlonglong count(const QString &sql, const QVariantList &params = {}) const
    {
        const auto r = rows(sql, params);
        return r.empty() ? -1 : r.front().value(0).toLongLong();
    }

private:
    sqlite3 *m_db = nullptr;
};

// The font and colour tables as the program's reader finds them, and where its body starts.
struct TextLayout {
    // Name and charset of each font, in table order.
    std::vector<std::pair<QString, int>> fonts;
    // Colours in table order, so a \cfN in the body selects entry N.
    std::vector<QRgb> colours;
    qsizetype bodyStart = -1;
};

// Scans the font table group by group. Each entry's charset comes from its \fcharset word. Its
// name is the text after a space up to the next delimiter, and a \fname group overrides the
// others. The entry is recorded when its own group closes. Example:
// "{\f1\fnil\fcharset238{\*\fname Arial;}Arial;}" gives ("Arial", 238). Without a font table the
// scan starts at 6, just past "{\rtf1".
TextLayout readLayout(const QString &t)
{
    TextLayout out;
    qsizetype pos = t.indexOf("fonttbl");
    pos = pos < 0 ? 6 : pos + 7;
    // braces starts at 1 for the font table's own group, so the loop ends when that group closes;
    // groups counts the depth inside it, and an entry is complete when it falls back to 0.
    int braces = 1, groups = 0;
    QString token, name;
    int charset = 0;
    bool named = false;
    const QString delimiters = ";} ,{\\";
    while (pos < t.size() && braces > 0) {
        QChar ch = t[pos];
        if (delimiters.contains(ch)) {
            if (token.contains("fcharset")) {
                charset = token.mid(8).toInt();
            } else if ((token.contains("fname") || ch == ' ') && !named) {
                named = token.contains("fname");
                qsizetype end = pos + 1;
                while (end < t.size() && !QStringLiteral(";},{\\").contains(t[end]))
                    ++end;
                name = t.mid(pos + 1, end - pos - 1);
                pos = end;
                ch = pos < t.size() ? t[pos] : QChar();
            }
            token.clear();
            if (ch == '{') {
                ++braces;
                ++groups;
            } else if (ch == '}') {
                --braces;
                if (--groups == 0) {
                    out.fonts.emplace_back(name, charset);
                    name.clear();
                    charset = 0;
                    named = false;
                }
            }
        } else {
            token += ch;
        }
        ++pos;
    }
    // The loop leaves pos one past the font table's closing brace.
    pos += 14; // 15 after the font table's closing brace: the second letter of the first \red
    // Starting inside the first \red, component is already 1. Each backslash moves to the next
    // component and each ';' ends an entry. Example: "\red128\green0\blue0;" gives qRgb(128, 0,
    // 0). After ';' component is 0, so digits before the next backslash are ignored.
    int component = 1;
    QString parts[4];
    for (; pos < t.size(); ++pos) {
        const QChar ch = t[pos];
        if (ch == '}')
            break;
        if (ch == ';') {
            out.colours.push_back(qRgb(parts[1].toInt(), parts[2].toInt(), parts[3].toInt()));
            component = 0;
            parts[1] = parts[2] = parts[3] = QString();
        } else if (ch == '\\') {
            component = component % 3 + 1;
        } else if (ch.isDigit() && component > 0) {
            parts[component] += ch;
        }
    }
    // "\par" also matches "\pard", so the body starts at the first paragraph or plain control word
    // after the colour table. If either one is missing, the body is the whole text.
    const qsizetype plain = t.indexOf("\\plain", pos + 1), par = t.indexOf("\\par", pos + 1);
    out.bodyStart = plain < 0 || par < 0 ? 0 : std::min(plain, par);
    return out;
}

// A link as read back from the RTF body.
struct Link {
    QChar marker;
    int number;
    QString text;
};

// The links of a body as the markers delimit them. A link must close inside its paragraph.
std::vector<Link> linksOf(const QString &body, QString *problem)
{
    // The first marker opens a link and the next marker of any kind closes it; the opener gives
    // the kind. The inside is a number of 1 to 999 without a leading zero, then text, and the same
    // digit rule as when writing applies: "*12Salt*" gives ('*', 12, "Salt"). A bad link is
    // dropped, and problem keeps the last problem found.
    std::vector<Link> links;
    const QString markers = "*#@";
    qsizetype open = -1;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (!markers.contains(body[i]))
            continue;
        if (open < 0) {
            open = i;
            continue;
        }
        const QString inside = body.mid(open + 1, i - open - 1);
        if (inside.contains("\\par"))
            *problem = "a link runs over a paragraph end: " + inside;
        // The number part is greedy up to three digits, so "1234" reads as 123 with text "4".
        const QRegularExpressionMatch m = QRegularExpression("^([1-9][0-9]{0,2})(.*)$").match(inside);
        if (!m.hasMatch() || m.captured(2).isEmpty()
            || (m.captured(1).size() < 3 && m.captured(2)[0].isDigit()))
            *problem = "a link without a number or text: " + inside;
        else
            links.push_back({ body[open], m.captured(1).toInt(), m.captured(2) });
        open = -1;
    }
    if (open >= 0)
        *problem = "a link is never closed";
    return links;
}

class SampleDisc : public ::testing::Test {
protected:
    // The application folder the build laid out; a fresh one when there is none.
    static void SetUpTestSuite()
    {
        // The application folder from the build is used when it already holds Vesk.drc. Otherwise
        // the base set is generated once into a temporary folder, which every test of the suite
        // shares until teardown.
        s_root = testpaths::appDir();
        if (s_root.isEmpty())
            s_root = QStringLiteral(SAMPLE_APP_DIR);
        if (s_root.isEmpty() || !QFile::exists(QDir(s_root).filePath("Vesk.drc"))) {
            s_dir = new QTemporaryDir;
            sample::generate({ s_dir->path(), sample::kZakladniRecepty });
            s_root = s_dir->path();
        }
        s_db = new Db(QDir(s_root).filePath("Vesk.drc"));
    }
    static void TearDownTestSuite()
    {
        // The database closes before its temporary folder is removed.
        delete s_db;
        delete s_dir;
        s_dir = nullptr;
    }

    static QString root() { return s_root; }
    static QString disc() { return QDir(s_root).filePath("disc"); }
    static bool onDisc(const QString &windowsPath) { return !resolveNoCase(disc(), windowsPath).isEmpty(); }
    static const Db &db() { return *s_db; }

    // Every stored text with where it comes from; recipe texts know their recipe.
    struct Stored {
        QString where;
        QString rtf;
        int recipe; // 0: not a recipe's own text
        int auxiliary; // Odkazy.ID, or 0
    };
    // Every non-null text column of each recipe (field 1 Recept through 6 Vlastni), every
    // auxiliary text, quick recipe and help page.
    static std::vector<Stored> storedTexts()
    {
        std::vector<Stored> out;
        for (const QVariantList &r :
            db().rows("SELECT ID, Recept, Uvod, Prezentace, Poznamka, vino, Vlastni FROM Recepty"))
            for (int c = 1; c < r.size(); ++c)
                if (!r[c].isNull())
                    out.push_back({ QStringLiteral("recipe %1 field %2").arg(r[0].toInt()).arg(c),
                        r[c].toString(), r[0].toInt(), 0 });
        for (const QVariantList &r : db().rows("SELECT ID, Text FROM Odkazy"))
            out.push_back(
                { QStringLiteral("auxiliary %1").arg(r[0].toInt()), r[1].toString(), 0, r[0].toInt() });
        for (const QVariantList &r : db().rows("SELECT ID, Recept FROM RychleRecepty"))
            out.push_back({ QStringLiteral("quick recipe %1").arg(r[0].toInt()), r[1].toString(), 0, 0 });
        for (const QVariantList &r : db().rows("SELECT ID, Recept FROM Help"))
            out.push_back({ QStringLiteral("help %1").arg(r[0].toInt()), r[1].toString(), 0, 0 });
        return out;
    }

    static QString s_root;
    static QTemporaryDir *s_dir;
    static Db *s_db;
};

QString SampleDisc::s_root;
QTemporaryDir *SampleDisc::s_dir = nullptr;
Db *SampleDisc::s_db = nullptr;

TEST_F(SampleDisc, EveryFixedMediaPathExistsWhateverItsCase)
{
    // Each spelling the program uses somewhere.
    const char *const paths[] = {
        "Hudba.wav",
        "HUDBA.WAV",
        "hudba.wav",
        "zvuky\\Vina.WAV",
        "zvuky\\vina.wav",
        "video\\UVOD.AVI",
        "video\\zaver.AVI",
        "foto\\sitCela.bmp",
        "foto\\sit0.bmp",
        "foto\\sit1.bmp",
        "foto\\sit2.bmp",
        "foto\\sit3.bmp",
        "foto\\vino256.bmp",
        "foto\\sponzor\\1.bmp",
        "foto\\sponzor\\9.bmp",
        "foto\\sponzor\\91.bmp",
        "foto\\sponzor\\92.bmp",
        "foto\\sponzor\\13.bmp",
    };
    for (const char *p : paths)
        EXPECT_TRUE(onDisc(QString::fromUtf8(p))) << p;
    // Without this check, a resolver that always succeeded would pass every case above.
    EXPECT_FALSE(onDisc("foto\\sponzor\\2.bmp")) << "the resolver must not find what is not there";
}

TEST_F(SampleDisc, EveryRecipeHasItsMediaFiles)
{
    const auto recipes = db().rows("SELECT ID FROM Recepty");
    ASSERT_FALSE(recipes.empty());
    // Male and male are both checked because both spellings are used; the sound name starts with
    // the Czech letter č.
    const char *const patterns[] = { "foto\\Podklad\\r%1.bmp", "zvuky\\č%1.wav", "foto\\Velke\\r%1.bmp",
        "foto\\Recepty\\r%1.bmp", "foto\\Male\\r%1.bmp", "foto\\male\\r%1.bmp" };
    for (const QVariantList &r : recipes)
        for (const char *pattern : patterns) {
            const QString path = QString::fromUtf8(pattern).arg(r[0].toInt());
            EXPECT_TRUE(onDisc(path)) << path.toStdString();
        }
    // The sound's name carries the Czech letter itself, in either case.
    EXPECT_TRUE(onDisc(QString::fromUtf8("zvuky\\Č12.WAV")));
}

TEST_F(SampleDisc, PicturesHaveTheSizesTheScreensShowThem)
{
    struct Case {
        const char *path;
        QSize size;
    };
    const Case cases[] = {
        { "foto\\sitCela.bmp", { 800, 600 } },
        { "foto\\sit3.bmp", { 800, 600 } },
        { "foto\\sponzor\\13.bmp", { 784, 584 } },
        { "foto\\Recepty\\r7.bmp", { 784, 584 } },
        { "foto\\Velke\\r7.bmp", { 660, 460 } },
        { "foto\\Podklad\\r7.bmp", { 660, 460 } },
        { "foto\\Male\\r7.bmp", { 417, 289 } },
        { "foto\\vino256.bmp", { 417, 289 } },
        { "foto\\podfota\\male\\r7t1.bmp", { 400, 300 } },
    };
    for (const Case &c : cases) {
        const QImage img(resolveNoCase(disc(), QString::fromUtf8(c.path)));
        EXPECT_EQ(img.size(), c.size) << c.path;
    }
    // The wine background is stored as 8-bit indexed colour, the 256 colours it is shown with.
    EXPECT_EQ(QImage(resolveNoCase(disc(), "foto\\vino256.bmp")).format(), QImage::Format_Indexed8);

    Db zur(QDir(root()).filePath("ZUr.bj"));
    const auto backgrounds = zur.rows("SELECT obr FROM TabObr");
    // At least three backgrounds are stored; the grid is the last row.
    ASSERT_GE(backgrounds.size(), 3u);
    for (const QVariantList &row : backgrounds)
        EXPECT_EQ(QImage::fromData(row[0].toByteArray()).size(), QSize(800, 600));
    // The grid's background is the whole grid the group clicks restore.
    EXPECT_EQ(QImage::fromData(backgrounds.back()[0].toByteArray()),
        QImage(resolveNoCase(disc(), "foto\\sitCela.bmp")).convertToFormat(QImage::Format_RGB32));
}

// Each hot spot's object stands in the background exactly as the first frame
// of its animation shows it, so hovering moves the object in place.
TEST_F(SampleDisc, MainScreenShowsEachObjectWhereItsAnimationPlays)
{
    Db zur(QDir(root()).filePath("ZUr.bj"));
    const auto backgrounds = zur.rows("SELECT obr FROM TabObr");
    ASSERT_GE(backgrounds.size(), 1u);
    // The first stored background is the main screen.
    const QImage main
        = QImage::fromData(backgrounds.front()[0].toByteArray()).convertToFormat(QImage::Format_RGB32);
    // Only fully opaque pixels of frame 1 are compared. OR-ing in 0xff000000 gives them the opaque
    // alpha every RGB32 background pixel has. f.at places the frame on the background.
    for (int i = 0; i < art::kHotSpots; ++i) {
        SCOPED_TRACE(i);
        const art::HotSpotFrames f = art::framesOf(i);
        const QImage first = art::frame(i, 1);
        int differ = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (qAlpha(first.pixel(x, y)) == 255
                    && main.pixel(f.at + QPoint(x, y)) != (first.pixel(x, y) | 0xff000000u))
                    ++differ;
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(SampleDisc, EveryTopLevelMenuHeadingFitsItsMenu)
{
    const auto rows = db().rows("SELECT ID, Label FROM Menu");
    std::vector<sample::MenuRadek> menu;
    for (const QVariantList &r : rows)
        menu.push_back({ r[0].toString(), r[1].toString() });
    // An empty list means that no top-level heading is cut.
    EXPECT_EQ(sample::headingsThatDoNotFit(menu), QStringList());
}

TEST_F(SampleDisc, StoredTextsKeepTheLayoutTheirReadersRelyOn)
{
    const auto texts = storedTexts();
    // Fewer than about two hundred texts would mean the sample's texts are not all there.
    ASSERT_GT(texts.size(), 200u);
    for (const Stored &s : texts) {
        SCOPED_TRACE(s.where.toStdString());
        const QString &t = s.rtf;
        ASSERT_TRUE(t.startsWith("{\\rtf1")) << t.left(40).toStdString();
        // Every text ends with a paragraph mark, a line break and the closing brace.
        EXPECT_TRUE(t.endsWith("\\par\r\n}"));
        const TextLayout layout = readLayout(t);
        ASSERT_FALSE(layout.fonts.empty());
        for (const auto &font : layout.fonts) {
            // Only fonts declared with charset 238 have their names checked.
            if (font.second == 238) {
                EXPECT_TRUE(
                    font.first == "Arial" || font.first == "Times New Roman" || font.first == "MS Sans Serif")
                    << font.first.toStdString();
            }
        }
        ASSERT_FALSE(layout.colours.empty());
        // Colour 0 must be black, the default that {/c} returns to.
        EXPECT_EQ(layout.colours.front(), qRgb(0, 0, 0));
        const QString body = t.mid(layout.bodyStart);
        EXPECT_TRUE(body.startsWith("\\pard")) << body.left(20).toStdString();
        // The one brace allowed is the document's closing brace, so the body has no nested groups.
        EXPECT_EQ(body.count('{') + body.count('}'), 1) << "the body holds no groups";
        for (QChar ch : t)
            EXPECT_LT(ch.unicode(), 128) << "text outside 7-bit ASCII must be escaped";
        // Every font and colour the body selects is in its table.
        for (const auto &m : QRegularExpression(R"(\\f([1-9])(?![0-9s]))").globalMatch(body))
            EXPECT_LT(m.captured(1).toInt() + 1, int(layout.fonts.size()) + 1);
        for (const auto &m : QRegularExpression(R"(\\cf([0-9]+))").globalMatch(body))
            EXPECT_LT(m.captured(1).toInt(), int(layout.colours.size()));
        // Each \'xx escape, decoded as code page 1250, must not be a control character.
        for (const auto &m : QRegularExpression(R"(\\'([0-9a-f]{2}))").globalMatch(body))
            EXPECT_NE(platform::system::fromCp1250(uchar(m.captured(1).toInt(nullptr, 16))).category(),
                QChar::Other_Control);
    }
}

TEST_F(SampleDisc, EveryLinkInAStoredTextHasItsTarget)
{
    std::set<int> terms;
    for (const QVariantList &r : db().rows("SELECT ID FROM IndexHesla"))
        terms.insert(r[0].toInt());
    // Counts of term, video and photograph links, in that order.
    int counted[3] = {};
    for (const Stored &s : storedTexts()) {
        SCOPED_TRACE(s.where.toStdString());
        QString problem;
        const auto links = linksOf(s.rtf.mid(readLayout(s.rtf).bodyStart), &problem);
        EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
        for (const Link &l : links) {
            if (l.marker == '*') {
                ++counted[0];
                EXPECT_TRUE(terms.count(l.number)) << "term " << l.number;
            } else if (l.marker == '@') {
                ++counted[1];
                // A video link N opens VIDEO\N.AVI on the disc.
                EXPECT_TRUE(onDisc(QStringLiteral("VIDEO\\%1.AVI").arg(l.number))) << "video " << l.number;
            } else {
                ++counted[2];
                // A photograph is named by the recipe on screen, so it must exist for
                // every recipe that shows this text.
                std::vector<int> recipes;
                // A recipe's own text shows on that recipe's screen. An auxiliary text shows on
                // every recipe SpojOdkazy joins it to. Quick recipes and help pages have neither,
                // so a photograph link there fails.
                if (s.recipe)
                    recipes.push_back(s.recipe);
                if (s.auxiliary) {
                    for (const QVariantList &r :
                        db().rows("SELECT ID_Receptu FROM SpojOdkazy WHERE ID_Polozky = ?", { s.auxiliary }))
                        recipes.push_back(r[0].toInt());
                }
                EXPECT_FALSE(recipes.empty()) << "a photograph link outside the recipe screen's texts";
                for (int id : recipes)
                    EXPECT_TRUE(
                        onDisc(QStringLiteral("foto\\podfota\\male\\r%1t%2.bmp").arg(id).arg(l.number)))
                        << "photograph " << l.number << " of recipe " << id;
            }
        }
    }
    // The minimum counts make sure the sample exercises every kind of link.
    EXPECT_GT(counted[0], 20);
    EXPECT_GT(counted[1], 5);
    EXPECT_GT(counted[2], 5);
}

TEST_F(SampleDisc, EveryRecipeFillsEverySection)
{
    const auto recipes
        = db().rows("SELECT ID, Nazev, DlouhyNazev, Porce, Recept, Uvod, Prezentace, Poznamka, vino "
                    "FROM Recepty");
    ASSERT_GE(recipes.size(), 12u);
    int bezNaradi = 0;
    for (const QVariantList &r : recipes) {
        const int id = r[0].toInt();
        SCOPED_TRACE(id);
        // Columns 1, 2 and 4 to 8 are Nazev, DlouhyNazev and the five texts; Porce (column 3) must
        // lie in 1 to 255.
        for (int c : { 1, 2, 4, 5, 6, 7, 8 })
            EXPECT_FALSE(r[c].toString().trimmed().isEmpty()) << "column " << c;
        EXPECT_GE(r[3].toInt(), 1);
        EXPECT_LE(r[3].toInt(), 255);
        // At least three ingredient lines and one wine per recipe; tools are counted separately.
        EXPECT_GE(db().count("SELECT COUNT(*) FROM SpojSur WHERE ID_Receptu = ?", { id }), 3);
        if (db().count("SELECT COUNT(*) FROM SpojPomucky WHERE ID_Receptu = ?", { id }) < 1)
            ++bezNaradi;
        EXPECT_GE(db().count("SELECT COUNT(*) FROM SpojVino WHERE ID_Receptu = ?", { id }), 1);
    }
    // One recipe shows the empty tools section on purpose; the others all list tools.
    EXPECT_LE(bezNaradi, 1);
    // Every link of the joining tables names a row; 0 is allowed only where it means none.
    const struct {
        const char *sql;
    } dangling[] = {
        { "SELECT COUNT(*) FROM SpojSur WHERE ID_Polozky NOT IN (SELECT ID FROM Suroviny)" },
        { "SELECT COUNT(*) FROM SpojSur WHERE ID_Upresneni <> 0 AND ID_Upresneni NOT IN (SELECT ID FROM "
          "Upresneni)" },
        { "SELECT COUNT(*) FROM SpojSur WHERE ID_JdnKg <> 0 AND ID_JdnKg NOT IN (SELECT ID FROM Jednotky)" },
        { "SELECT COUNT(*) FROM SpojSur WHERE ID_Jdnlzice <> 0 AND ID_Jdnlzice NOT IN (SELECT ID FROM "
          "Jednotky)" },
        { "SELECT COUNT(*) FROM SpojSur WHERE ID_nahrSur <> 0 AND ID_nahrSur NOT IN (SELECT ID FROM "
          "Suroviny)" },
        { "SELECT COUNT(*) FROM SpojSur WHERE ID_Receptu NOT IN (SELECT ID FROM Recepty)" },
        { "SELECT COUNT(*) FROM SpojPomucky WHERE ID_Polozky NOT IN (SELECT ID FROM Pomucky)" },
        { "SELECT COUNT(*) FROM SpojOdkazy WHERE ID_Polozky NOT IN (SELECT ID FROM Odkazy)" },
        { "SELECT COUNT(*) FROM SpojVino WHERE ID_Polozky NOT IN (SELECT ID FROM Vino)" },
    };
    for (const auto &d : dangling)
        EXPECT_EQ(db().count(d.sql), 0) << d.sql;
}

TEST_F(SampleDisc, SampleHoldsTheCasesTheScreensDistinguish)
{
    const struct {
        const char *what;
        const char *sql;
        qlonglong atLeast;
    } cases[] = {
        { "recipe without auxiliary recipes",
            "SELECT COUNT(*) FROM Recepty WHERE ID NOT IN (SELECT ID_Receptu FROM SpojOdkazy)", 1 },
        { "recipe with one auxiliary recipe",
            "SELECT COUNT(*) FROM (SELECT ID_Receptu FROM SpojOdkazy GROUP BY ID_Receptu HAVING COUNT(*) = "
            "1)",
            1 },
        { "recipe with several auxiliary recipes",
            "SELECT COUNT(*) FROM (SELECT ID_Receptu FROM SpojOdkazy GROUP BY ID_Receptu HAVING COUNT(*) >= "
            "3)",
            1 },
        { "recipe with a personal note", "SELECT COUNT(*) FROM Recepty WHERE Vlastni IS NOT NULL", 1 },
        { "recipe never given a note", "SELECT COUNT(*) FROM Recepty WHERE Vlastni IS NULL", 1 },
        { "line with a detail", "SELECT COUNT(*) FROM SpojSur WHERE ID_Upresneni > 0", 1 },
        { "line with an alternative", "SELECT COUNT(*) FROM SpojSur WHERE ID_nahrSur > 0", 1 },
        { "line without amount or unit", "SELECT COUNT(*) FROM SpojSur WHERE MnozstviKg = 0 AND ID_JdnKg = 0",
            1 },
        { "line in grams and in spoons",
            "SELECT COUNT(*) FROM SpojSur WHERE ID_JdnKg > 0 AND ID_Jdnlzice > 0 AND ID_JdnKg <> ID_Jdnlzice",
            1 },
        { "line with a fractional amount",
            "SELECT COUNT(*) FROM SpojSur WHERE MnozstviLzice <> CAST(MnozstviLzice AS INTEGER)", 1 },
        { "unit with blanks around it", "SELECT COUNT(*) FROM Jednotky WHERE Polozka <> TRIM(Polozka)", 1 },
        { "long title on two lines", "SELECT COUNT(*) FROM Recepty WHERE LENGTH(DlouhyNazev) > 90", 1 },
        { "title that must shrink", "SELECT COUNT(*) FROM Recepty WHERE LENGTH(DlouhyNazev) > 140", 1 },
        { "help topics in the list", "SELECT COUNT(*) FROM Help WHERE ID > 1 AND ID < 10000", 8 },
        { "help pages outside the list", "SELECT COUNT(*) FROM Help WHERE ID <= 1 OR ID >= 10000", 1 },
        { "terms", "SELECT COUNT(*) FROM IndexHesla WHERE ID < 500", 20 },
        { "quick recipes", "SELECT COUNT(*) FROM RychleRecepty", 10 },
    };
    for (const auto &c : cases)
        EXPECT_GE(db().count(c.sql), c.atLeast) << c.what;

    // These four help topics must exist, one row each.
    for (int topic : { 10, 100, 200, 300 })
        EXPECT_EQ(db().count("SELECT COUNT(*) FROM Help WHERE ID = ?", { topic }), 1)
            << "help topic " << topic;
    // Term 1 is the one shown when a linked term is missing.
    EXPECT_EQ(db().count("SELECT COUNT(*) FROM IndexHesla WHERE ID = 1"), 1)
        << "the term shown for a missing one";
    EXPECT_EQ(db().count("SELECT COUNT(*) FROM Nastav"), 5);

    // Sponsor page 13: three digits each of red, green and blue, then a caption.
    const auto sponsor
        = db().rows("SELECT ID, nazvy FROM IndexHesla WHERE ID BETWEEN 500 AND 509 ORDER BY ID");
    ASSERT_EQ(sponsor.size(), 10u);
    for (const QVariantList &r : sponsor) {
        const QRegularExpressionMatch m
            = QRegularExpression("^(\\d{3})(\\d{3})(\\d{3})(.+)$").match(r[1].toString());
        ASSERT_TRUE(m.hasMatch()) << r[1].toString().toStdString();
        for (int k = 1; k <= 3; ++k)
            EXPECT_LE(m.captured(k).toInt(), 255);
    }
}

TEST_F(SampleDisc, SampleHoldsTheCasesOfTheShoppingListTitleAndTerms)
{
    // Amounts for the stored portions that land on each edge of the display rounding:
    // nothing left at two decimals, hundredths, tenths with halves to even, whole
    // numbers, tens.
    const double amounts[]
        = { 0.004, 0.006, 0.05, 0.125, 0.25, 2.25, 9.96, 12.5, 13.5, 99.5, 125, 135, 1234 };
    // ?1 appears twice and takes the one bound value. AND binds tighter than OR, so either a gram
    // amount with a gram unit or a spoon amount with a spoon unit counts.
    for (double a : amounts)
        EXPECT_GE(
            db().count("SELECT COUNT(*) FROM SpojSur WHERE ABS(MnozstviKg - ?1) < 1e-9 AND ID_JdnKg > 0 "
                       "OR ABS(MnozstviLzice - ?1) < 1e-9 AND ID_Jdnlzice > 0",
                { a }),
            1)
            << "amount " << a;

    const struct {
        const char *what;
        const char *sql;
    } cases[] = {
        { "recipe for portions that no portion button offers",
            "SELECT COUNT(*) FROM Recepty WHERE Porce = 3" },
        { "line with a detail and an alternative",
            "SELECT COUNT(*) FROM SpojSur WHERE ID_Upresneni > 0 AND ID_nahrSur > 0" },
        { "line with a unit and amount in grams only",
            "SELECT COUNT(*) FROM SpojSur WHERE ID_JdnKg > 0 AND MnozstviKg > 0 AND ID_Jdnlzice = 0 AND "
            "MnozstviLzice = 0" },
        { "line with a unit and amount in spoons only",
            "SELECT COUNT(*) FROM SpojSur WHERE ID_Jdnlzice > 0 AND MnozstviLzice > 0 AND ID_JdnKg = 0 AND "
            "MnozstviKg = 0" },
        { "recipe whose list fills both columns",
            "SELECT COUNT(*) FROM (SELECT ID_Receptu FROM SpojSur GROUP BY ID_Receptu "
            "HAVING COUNT(*) + SUM(ID_nahrSur > 0) >= 44)" },
        { "recipe without tools",
            "SELECT COUNT(*) FROM Recepty WHERE ID NOT IN (SELECT ID_Receptu FROM SpojPomucky)" },
        { "two-line title with no blank at or after its middle",
            "SELECT COUNT(*) FROM Recepty WHERE LENGTH(DlouhyNazev) > 80 AND INSTR(DlouhyNazev, ' ') > 0 "
            "AND INSTR(SUBSTR(DlouhyNazev, LENGTH(DlouhyNazev) / 2), ' ') = 0" },
        { "term that wraps over several lines",
            "SELECT COUNT(*) FROM IndexHesla WHERE ID < 500 AND LENGTH(Text) > 500" },
    };
    for (const auto &c : cases)
        EXPECT_GE(db().count(c.sql), 1) << c.what;

    // The long term is one a recipe text links to, so the window can be opened on it.
    const auto dlouhe = db().rows("SELECT ID FROM IndexHesla WHERE ID < 500 AND LENGTH(Text) > 500");
    ASSERT_FALSE(dlouhe.empty());
    bool odkazovane = false;
    for (const Stored &s : storedTexts()) {
        QString problem;
        for (const Link &l : linksOf(s.rtf.mid(readLayout(s.rtf).bodyStart), &problem))
            odkazovane = odkazovane || (l.marker == '*' && l.number == dlouhe.front()[0].toInt());
    }
    EXPECT_TRUE(odkazovane) << "term " << dlouhe.front()[0].toInt();
}

// The rows of menu X by the first rule of the menu tree: X plus one character.
std::vector<QVariantList> menuRows(const Db &db, const QString &id)
{
    // For "3" this selects IDs "30" to "39" but not "310". The lengths bind as integers and the
    // prefix as text.
    return db.rows(
        "SELECT ID, Label, Odkazy FROM Menu WHERE LENGTH(ID) = ? AND SUBSTR(ID, 1, ?) = ? ORDER BY ID",
        { id.size() + 1, id.size(), id });
}

TEST_F(SampleDisc, EveryMenuItemLeadsSomewhereThatExists)
{
    std::set<int> listed;
    int actions = 0;
    // Walks menu X; a top-level menu's first row is its heading.
    std::function<void(const QString &, bool)> walk = [&](const QString &id, bool topLevel) {
        SCOPED_TRACE(("menu " + id).toStdString());
        const auto rows = menuRows(db(), id);
        ASSERT_GE(rows.size(), topLevel ? 2u : 1u);
        const int kod = id.toInt();
        for (size_t i = topLevel ? 1 : 0; i < rows.size(); ++i) {
            const int index = int(i) + (topLevel ? 0 : 1);
            const QString code = rows[i][2].toString();
            EXPECT_EQ(rows[i][0].toString(), id + QString::number(index)) << "items are numbered from 1";
            // An empty code or "D" opens a submenu, which is walked in turn; "F" rows are neither
            // walked nor checked.
            if (code.isEmpty() || code == "D") {
                walk(id + QString::number(index), false);
                continue;
            }
            if (code == "F")
                continue;
            ++actions;
            // What an action's code means depends on the menu it sits in, kod being that menu's
            // number. Menus 1, 9 and 13 need their sponsor page; menu 4 needs a help row for each
            // item after the first; menu 18 needs a video; menus 10 and 7 are not checked.
            if (kod == 1 || kod == 9 || kod == 13) {
                EXPECT_TRUE(onDisc(QStringLiteral("foto\\sponzor\\%1.bmp").arg(kod)));
            } else if (kod == 4) {
                if (index > 1) {
                    EXPECT_EQ(db().count("SELECT COUNT(*) FROM Help WHERE ID = ?", { code.toInt() }), 1)
                        << code.toStdString();
                }
            } else if (kod == 18) {
                EXPECT_TRUE(onDisc(QStringLiteral("VIDEO\\%1.AVI").arg(code.toInt()))) << code.toStdString();
            } else if (kod != 10 && kod != 7) {
                // Other menus hold lists such as "3,12," of recipe IDs when the menu is 3, 6 or 15
                // or ends in 1, and of quick recipe IDs otherwise.
                const bool recipes = kod == 3 || kod == 6 || kod == 15 || kod % 10 == 1;
                ASSERT_TRUE(QRegularExpression("^([0-9]+,)+$").match(code).hasMatch()) << code.toStdString();
                for (const QString &part : code.split(',', Qt::SkipEmptyParts)) {
                    const int listId = part.toInt();
                    EXPECT_EQ(db().count(recipes ? "SELECT COUNT(*) FROM Recepty WHERE ID = ?"
                                                 : "SELECT COUNT(*) FROM RychleRecepty WHERE ID = ?",
                                  { listId }),
                        1)
                        << (recipes ? "recipe " : "quick recipe ") << listId;
                    if (recipes)
                        listed.insert(listId);
                }
            }
        }
    };
    for (int hotSpot = 1; hotSpot <= 18; ++hotSpot)
        if (hotSpot != 7) // hot spot 7 opens the sound settings, not a menu
            walk(QString::number(hotSpot), true);
    // More than 40 actions must be checked, so a walk that found too few menus would fail.
    EXPECT_GT(actions, 40);
    // Each recipe must appear in at least one recipe list reached from the hot spots.
    EXPECT_EQ(qlonglong(listed.size()), db().count("SELECT COUNT(*) FROM Recepty"))
        << "every recipe is reachable";
    EXPECT_EQ(db().count("SELECT COUNT(*) FROM Menu WHERE ID LIKE '0%'"), 0) << "no scratch rows of a search";
}

TEST_F(SampleDisc, SoundsAndVideosAreWholeFiles)
{
    // A file that cannot be read, or an empty resolved path, gives empty bytes, and the size check
    // then fails.
    auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const char *wav : { "Hudba.wav", "zvuky\\Vina.WAV", "zvuky\\č1.wav" }) {
        const QByteArray b = bytes(resolveNoCase(disc(), QString::fromUtf8(wav)));
        // These checks assume the 44-byte header: RIFF size at 4 equals file size minus 8, format
        // tag 1 (PCM) at 20, and the data size at 40 covers everything after the header.
        ASSERT_GT(b.size(), 44) << wav;
        EXPECT_TRUE(b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ") << wav;
        EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 20), 1) << wav << " is PCM";
        EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 4), quint32(b.size() - 8)) << wav;
        EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 40), quint32(b.size() - 44)) << wav;
    }
    for (const char *avi : { "video\\UVOD.AVI", "video\\zaver.AVI", "video\\1.AVI" }) {
        const QByteArray b = bytes(resolveNoCase(disc(), QString::fromUtf8(avi)));
        ASSERT_GT(b.size(), 1000) << avi;
        EXPECT_TRUE(b.startsWith("RIFF") && b.mid(8, 4) == "AVI ") << avi;
        EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 4), quint32(b.size() - 8)) << avi;
        // The header's frame count equals the frames in the data and in the index.
        const quint32 frames = qFromLittleEndian<quint32>(b.constData() + b.indexOf("avih") + 8 + 16);
        const qsizetype index = b.lastIndexOf("idx1");
        ASSERT_GT(index, 0) << avi;
        // Between "movi" and "idx1", each frame is one "00dc" chunk, and the index names each
        // frame once more.
        EXPECT_EQ(quint32(b.mid(b.indexOf("movi"), index - b.indexOf("movi")).count("00dc")), frames) << avi;
        EXPECT_EQ(quint32(b.mid(index).count("00dc")), frames) << avi;
        EXPECT_GT(frames, 20u) << avi;
        const qsizetype firstFrame = b.indexOf("00dc", b.indexOf("movi"));
        // Past the chunk id and size comes the frame's data, which must open with the JPEG start
        // marker FF D8.
        EXPECT_EQ(b.mid(firstFrame + 8, 2), QByteArray("\xFF\xD8")) << avi << " frames are JPEG";
    }
}

TEST_F(SampleDisc, SettingsFileMapsTheDiscAsACdromDrive)
{
    QSettings ini(QDir(root()).filePath("vesk.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Drives/D").toString(), "disc");
    EXPECT_EQ(ini.value("CDROM/Drives").toString(), "D");
    EXPECT_FALSE(ini.contains("Registry/CDPath")) << "a plain installation has no registry value";
    EXPECT_TRUE(QFileInfo(QDir(disc()).filePath("Hudba.wav")).isFile())
        << "the disc marker the start looks for";
}

TEST(SampleDiscSize, ManyRecipesRepeatTheBaseSetAndShareItsMedia)
{
    QTemporaryDir dir;
    // With 57 recipes, recipe 57 repeats recipe 7, as the comparisons below show: the same
    // ingredient count and recipe text and media of the same size, but a different name.
    sample::generate({ dir.path(), 57 });
    const QString discPath = QDir(dir.path()).filePath("disc");
    Db db(QDir(dir.path()).filePath("Vesk.drc"));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM Recepty"), 57);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM SpojSur WHERE ID_Receptu = 57"),
        db.count("SELECT COUNT(*) FROM SpojSur WHERE ID_Receptu = 7"));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM Recepty WHERE ID = 57 AND Recept = (SELECT Recept FROM Recepty "
                       "WHERE ID = 7)"),
        1);
    EXPECT_NE(db.rows("SELECT Nazev FROM Recepty WHERE ID = 57").front()[0],
        db.rows("SELECT Nazev FROM Recepty WHERE ID = 7").front()[0]);
    for (const char *pattern : { "foto\\Velke\\r%1.bmp", "zvuky\\č%1.wav", "foto\\podfota\\male\\r%1t1.bmp" })
        EXPECT_EQ(QFileInfo(resolveNoCase(discPath, QString::fromUtf8(pattern).arg(57))).size(),
            QFileInfo(resolveNoCase(discPath, QString::fromUtf8(pattern).arg(7))).size())
            << pattern;
    // Zero recipes and 32768 recipes are both refused with Failure.
    EXPECT_THROW(sample::generate({ dir.path(), 0 }), sample::Failure);
    EXPECT_THROW(sample::generate({ dir.path(), 32768 }), sample::Failure);
}

// Books for measuring memory: each recipe beyond the base set decodes a picture
// of its own, of the size its screen shows, not its base recipe's under another name.
TEST(SampleDiscSize, DistinctPicturesGiveEachRecipeItsOwnPhotosAndBackground)
{
    QTemporaryDir dir;
    // 57 and 107 both repeat recipe 7.
    sample::generate({ .folder = dir.path(), .recepty = 107, .vlastniObrazky = true });
    const QString discPath = QDir(dir.path()).filePath("disc");
    const auto picture = [&](const char *pattern, int id) {
        return QImage(resolveNoCase(discPath, QString::fromUtf8(pattern).arg(id)))
            .convertToFormat(QImage::Format_RGB32);
    };
    for (const char *pattern : { "foto\\Velke\\r%1.bmp", "foto\\Recepty\\r%1.bmp", "foto\\Male\\r%1.bmp",
             "foto\\Podklad\\r%1.bmp" }) {
        SCOPED_TRACE(pattern);
        const QImage base = picture(pattern, 7), own = picture(pattern, 57), again = picture(pattern, 107);
        ASSERT_FALSE(own.isNull());
        EXPECT_EQ(own.size(), base.size());
        EXPECT_NE(own, base);
        EXPECT_NE(own, again);
    }
    // What no memory row opens stays shared.
    EXPECT_EQ(picture("foto\\podfota\\male\\r%1t1.bmp", 57), picture("foto\\podfota\\male\\r%1t1.bmp", 7));
}

}
