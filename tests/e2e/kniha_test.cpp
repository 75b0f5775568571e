// The book after the program, seen from outside: the built program under a
// real window manager, a note saved as the user saves one, then each way out.
// Whatever the way, only Vesk.drc is left in the application folder and the
// file copied alone holds the note. One program per book: a second copy on the
// same book ends and says why, copies on two books run side by side.
#include "app/SkutecnaOkna.h"
#include "navigation/frmSeznam.h"
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/richtext/richtextdocument.h"
#include "recipe/frmRecept.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/e2e/spusteny_program.h"
#include "tests/kit/schema.h"
#include "tests/kit/uzivatel.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace e2e;

namespace {

// What a copy of the book file alone holds: whether it is whole, and how many
// recipes carry the note.
struct SamotnaKniha {
    QString kontrola;
    int sPoznamkou = -1;
};

SamotnaKniha CtiSamotnou(const QString &kniha, const QString &poznamka)
{
    SamotnaKniha vysledek;
    QTemporaryDir kam;
    const QString kopie = kam.filePath(QStringLiteral("Vesk.drc"));
    if (!QFile::copy(kniha, kopie))
        return vysledek;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(kopie).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK
        && platform::dao::installCzech(db)) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            vysledek.kontrola = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        const QByteArray text = poznamka.toUtf8();
        if (sqlite3_prepare_v2(
                db, "SELECT count(*) FROM Recepty WHERE instr(Vlastni, ?) > 0", -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_bind_text(st, 1, text.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            vysledek.sPoznamkou = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return vysledek;
}

// How many recipes of the running program's book carry the note.
int SPoznamkou(const QString &kniha, const QString &poznamka)
{
    sqlite3 *db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(QFile::encodeName(kniha).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        const QByteArray text = poznamka.toUtf8();
        if (sqlite3_prepare_v2(
                db, "SELECT count(*) FROM Recepty WHERE instr(Vlastni, ?) > 0", -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_bind_text(st, 1, text.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// The files beside the book that belong to it (its log, the log's index).
QStringList VedleKnihy(const QString &slozka)
{
    QStringList jmena = QDir(slozka).entryList({ QStringLiteral("Vesk.drc*") }, QDir::Files);
    jmena.removeAll(QStringLiteral("Vesk.drc"));
    return jmena;
}

// A click, then the screen given time to change (a new screen builds after it).
void KlikniAPockej(const Displej &d, QPoint kde)
{
    const QImage predtim = d.snimek();
    d.klikni(kde);
    for (QDeadlineTimer limit(15000); !limit.hasExpired();) {
        QTest::qWait(300);
        if (d.snimek() != predtim)
            break;
    }
    QTest::qWait(1000);
}

// The user opens the first recipe of the alphabetical list and saves a note in
// it, as the 800 x 600 screen shows them: "Abecední seznam", "Recepty podle
// abecedy", "Všechny recepty", the book button, "Pozn.", the text, "Ulož".
bool UlozPoznamku(const Displej &d, const SpustenyProgram &program, const QString &text)
{
    for (const QPoint kde :
        { QPoint(400, 295), QPoint(520, 344), QPoint(660, 418), QPoint(385, 383), QPoint(740, 486) })
        KlikniAPockej(d, kde);
    d.spust(QStringLiteral("xdotool"),
        { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text });
    QTest::qWait(500);
    d.klikni(QPoint(470, 421));
    const QString kniha = QDir(program.slozka()).filePath(QStringLiteral("Vesk.drc"));
    for (QDeadlineTimer limit(15000); !limit.hasExpired(); QTest::qWait(300))
        if (SPoznamkou(kniha, text) == 1)
            return true;
    return false;
}

// One way out of the running program.
struct Konec {
    const char *name; // also the test's name
    QStringList klavesy; // typed first (into the program's window)
    QStringList potom; // typed once a question has had time to show
    int signal; // sent after the keys; the program ends by it. 0: it ends with code 0
    bool displejKonci = false; // the display server goes; the program ends with code 1
};

const Konec kKonce[] = {
    { "AltX_Ano", { QStringLiteral("alt+x") }, { QStringLiteral("Return") }, 0 },
    // Under openbox Alt+F4 is the window manager's own close of the window.
    { "AltF4_Ano", { QStringLiteral("alt+F4") }, { QStringLiteral("Return") }, 0 },
    { "SIGTERM_SessionLogout", {}, {}, SIGTERM },
    { "SIGINT_CtrlC", {}, {}, SIGINT },
    { "SIGHUP_TerminalClosed", {}, {}, SIGHUP },
    { "SIGTERM_WhileTheEndQuestionIsOpen", { QStringLiteral("alt+x") }, {}, SIGTERM },
    { "TheDisplayServerGoes", {}, {}, 0, true },
};

void PrintTo(const Konec &k, std::ostream *os)
{
    *os << k.name;
}

class EveryWayOut : public ::testing::TestWithParam<Konec> { };

} // namespace

TEST_P(EveryWayOut, LeavesOneWholeFileWithTheNote)
{
    const Konec &r = GetParam();
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, false, false);
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    QTest::qWait(1500);
    const QString poznamka = QStringLiteral("Poznamka pred koncem %1").arg(QString::fromLatin1(r.name));
    ASSERT_TRUE(UlozPoznamku(d, program, poznamka)) << "the note was not saved";
    const QString okno = oknoProgramu(d)->id;

    if (!r.klavesy.isEmpty()) {
        d.klavesy(okno, r.klavesy);
        QTest::qWait(1500);
    }
    if (!r.potom.isEmpty())
        d.klavesy(okno, r.potom);
    if (r.signal)
        ::kill(pid_t(program.pid()), r.signal);
    if (r.displejKonci)
        d.zastavServer();
    // A signal ends it whatever it does: the bound is generous, the program's own is 2 s.
    ASSERT_TRUE(program.skoncil(r.signal > 0 ? 5000 : 30000)) << "still running";
    if (r.signal > 0)
        EXPECT_TRUE(program.signalem()) << "ended with code " << program.kod();
    else
        EXPECT_TRUE(!program.signalem() && program.kod() == (r.displejKonci ? 1 : 0))
            << "ended with code " << program.kod();

    EXPECT_EQ(VedleKnihy(program.slozka()), QStringList());
    const SamotnaKniha samotna
        = CtiSamotnou(QDir(program.slozka()).filePath(QStringLiteral("Vesk.drc")), poznamka);
    EXPECT_EQ(samotna.kontrola, QStringLiteral("ok"));
    EXPECT_EQ(samotna.sPoznamkou, 1);
}

INSTANTIATE_TEST_SUITE_P(Book, EveryWayOut, ::testing::ValuesIn(kKonce),
    [](const ::testing::TestParamInfo<Konec> &i) { return std::string(i.param.name); });

namespace {

// Notes of the shapes a box lays out longest, as any program that writes the
// book may leave them: one word of 3,000,000 letters, a million paragraphs of
// one letter each. `znacka` is a piece of the note to find it by.
struct DlouhaPoznamka {
    const char *name;
    QString text;
    QString znacka;
    int signal = SIGTERM;
};

QString SHlavickou(const QString &telo)
{
    return QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*"
               "\\fname Arial;}Arial CE;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n\\pard\\plain\\f0\\fs24 ")
        + telo + u'}';
}

std::vector<DlouhaPoznamka> DlouhePoznamky()
{
    return {
        { "SpacelessNote", SHlavickou(QString(3000000, u'x') + QStringLiteral("\\par\r\n")),
            QString(2000, u'x') },
        { "MillionParagraphs", SHlavickou(QStringLiteral("x\\par\r\n").repeated(1000000)),
            QStringLiteral("x\\par\r\n").repeated(200) },
    };
}

// Each note ended by each signal the program ends on.
std::vector<DlouhaPoznamka> DlouhePoznamkySignaly()
{
    std::vector<DlouhaPoznamka> rows;
    const struct {
        int signal;
        const char *name;
    } signaly[] = { { SIGTERM, "SIGTERM" }, { SIGINT, "SIGINT" }, { SIGHUP, "SIGHUP" } };
    for (const DlouhaPoznamka &p : DlouhePoznamky())
        for (const auto &s : signaly) {
            DlouhaPoznamka r = p;
            r.signal = s.signal;
            // The name lives as long as the program: the rows' names are test names.
            r.name
                = qstrdup(QStringLiteral("%1_%2").arg(QLatin1String(p.name), QLatin1String(s.name)).toUtf8());
            rows.push_back(r);
        }
    return rows;
}

// The note stored in the recipe the first line of "Všechny recepty" opens.
bool DejPoznamkuPrvnimu(const QString &kniha, const QString &poznamka)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(kniha).constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK
        && platform::dao::installCzech(db);
    sqlite3_stmt *st = nullptr;
    int id = 0;
    if (ok
        && sqlite3_prepare_v2(db, "SELECT Odkazy FROM Menu WHERE ID = '814'", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        id = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)))
                 .section(u',', 0, 0)
                 .toInt();
    sqlite3_finalize(st);
    st = nullptr;
    const QByteArray text = poznamka.toUtf8();
    ok = ok && id > 0
        && sqlite3_prepare_v2(db, "UPDATE Recepty SET Vlastni = ? WHERE ID = ?", -1, &st, nullptr)
            == SQLITE_OK
        && sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_bind_int(st, 2, id) == SQLITE_OK && sqlite3_step(st) == SQLITE_DONE
        && sqlite3_changes(db) == 1;
    if (!ok)
        ADD_FAILURE() << "cannot store the note in recipe " << id << ": " << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

class SignalDuringLayout : public ::testing::TestWithParam<DlouhaPoznamka> { };

void PrintTo(const DlouhaPoznamka &p, std::ostream *os)
{
    *os << p.name;
}

} // namespace

// The user opens the note while its box is still laying it out, and the
// session ends: the signal ends the program, and the book is one whole file
// that still holds the note.
TEST_P(SignalDuringLayout, EndsTheProgramAndLeavesTheBookWhole)
{
    const DlouhaPoznamka &r = GetParam();
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(
        d, false, false, [&r](const QString &kniha) { return DejPoznamkuPrvnimu(kniha, r.text); });
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    QTest::qWait(1500);
    // "Abecední seznam", "Recepty podle abecedy", "Všechny recepty", the book button.
    for (const QPoint kde : { QPoint(400, 295), QPoint(520, 344), QPoint(660, 418), QPoint(385, 383) })
        KlikniAPockej(d, kde);
    d.klikni(QPoint(740, 486)); // "Pozn."
    QTest::qWait(400);
    d.snimek().save(QDir(testpaths::snimkyDir())
                        .filePath(QStringLiteral("signal-%1.png").arg(QString::fromLatin1(r.name))));
    ASSERT_TRUE(program.bezi());
    QElapsedTimer odSignalu;
    odSignalu.start();
    ::kill(pid_t(program.pid()), r.signal);
    // The program's own bound is 2 s; this one is generous.
    ASSERT_TRUE(program.skoncil(5000)) << "still running";
    RecordProperty("ended_after_ms", int(odSignalu.elapsed()));
    EXPECT_TRUE(program.signalem()) << "ended with code " << program.kod();

    EXPECT_EQ(VedleKnihy(program.slozka()), QStringList());
    const SamotnaKniha samotna
        = CtiSamotnou(QDir(program.slozka()).filePath(QStringLiteral("Vesk.drc")), r.znacka);
    EXPECT_EQ(samotna.kontrola, QStringLiteral("ok"));
    EXPECT_EQ(samotna.sPoznamkou, 1);
}

INSTANTIATE_TEST_SUITE_P(Book, SignalDuringLayout, ::testing::ValuesIn(DlouhePoznamkySignaly()),
    [](const ::testing::TestParamInfo<DlouhaPoznamka> &i) { return std::string(i.param.name); });

namespace {

class NoteWhileLaidOut : public ::testing::TestWithParam<DlouhaPoznamka> { };

// The note of the book's one recipe whose note is longer than a million bytes.
QString DlouhaUlozena(const QString &kniha)
{
    sqlite3 *db = nullptr;
    QString poznamka;
    if (sqlite3_open_v2(QFile::encodeName(kniha).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(
                db, "SELECT Vlastni FROM Recepty WHERE length(Vlastni) > 1000000", -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            poznamka = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return poznamka;
}

QString Text(const QString &ulozeny)
{
    platform::richtext::RichTextDocument d;
    d.setTextRtf(ulozeny);
    return d.text();
}

} // namespace

// The user opens the note and, before its box can have laid it all out, goes
// to its end, types a letter and saves: the keys and the click are answered
// (a box busy with the layout answers nothing for minutes), and the book then
// holds the whole note with the letter at its end.
TEST_P(NoteWhileLaidOut, AnswersKeysAndKeepsTheWholeText)
{
    const DlouhaPoznamka &r = GetParam();
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(
        d, false, false, [&r](const QString &kniha) { return DejPoznamkuPrvnimu(kniha, r.text); });
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    QTest::qWait(1500);
    for (const QPoint kde : { QPoint(400, 295), QPoint(520, 344), QPoint(660, 418), QPoint(385, 383) })
        KlikniAPockej(d, kde);
    d.klikni(QPoint(740, 486)); // "Pozn."
    const std::optional<Okno> okno = oknoProgramu(d);
    ASSERT_TRUE(okno);
    d.klavesy(okno->id, { QStringLiteral("ctrl+End"), QStringLiteral("Z") });
    d.klikni(QPoint(470, 421)); // "Ulož"
    const QString kniha = QDir(program.slozka()).filePath(QStringLiteral("Vesk.drc"));
    // The book held the note as written before the start (the save may come before a first look).
    QString ulozena = DlouhaUlozena(kniha);
    // Not a measure of speed: a bound for a program that never answers.
    for (QDeadlineTimer limit(120000); ulozena == r.text && !limit.hasExpired() && program.bezi();) {
        QTest::qWait(500);
        ulozena = DlouhaUlozena(kniha);
    }
    ASSERT_TRUE(ulozena != r.text) << "the note was not saved";
    EXPECT_TRUE(Text(ulozena) == Text(r.text) + u'Z')
        << "the saved note is not the whole note and the letter";
    EXPECT_TRUE(program.bezi());
}

INSTANTIATE_TEST_SUITE_P(Book, NoteWhileLaidOut, ::testing::ValuesIn(DlouhePoznamky()),
    [](const ::testing::TestParamInfo<DlouhaPoznamka> &i) { return std::string(i.param.name); });

// Declining the display's question, then "Ne" to going on at that resolution:
// the start ends with the book open, and closes it.
TEST(Book, TheStartsOwnEndLeavesOneFile)
{
    Displej d(QSize(1024, 768));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, false, false);
    ASSERT_TRUE(program.ok);
    QList<QStringList> odpovedi { { QStringLiteral("Tab"), QStringLiteral("Return") },
        { QStringLiteral("Tab"), QStringLiteral("Return") } };
    QStringList videna;
    for (QDeadlineTimer limit(30000); !limit.hasExpired() && program.bezi() && !odpovedi.isEmpty();) {
        const QList<Okno> okna = d.okna();
        for (const Okno &o : okna.mid(1)) {
            if (videna.contains(o.id) || odpovedi.isEmpty())
                continue;
            videna << o.id;
            d.klavesy(o.id, odpovedi.takeFirst());
        }
        QTest::qWait(200);
    }
    EXPECT_TRUE(odpovedi.isEmpty()) << "a question did not show";
    ASSERT_TRUE(program.skoncil(20000)) << "still running";
    EXPECT_EQ(program.kod(), 0);
    EXPECT_EQ(VedleKnihy(program.slozka()), QStringList());
}

// Started as nohup or a script's background job starts it, with SIGINT and SIGHUP ignored:
// neither ends it, early in the start or later; SIGTERM does, with the book whole.
TEST(Book, SignalsIgnoredAtTheStartStayIgnored)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    JinyStart jinak;
    jinak.ignorovaneSignaly = { SIGINT, SIGHUP };
    SpustenyProgram program(d, false, false, {}, jinak);
    ASSERT_TRUE(program.ok);
    // While its first steps run (the program's own handlers are made then), and again
    // while it loads its screens.
    ::kill(pid_t(program.pid()), SIGINT);
    ::kill(pid_t(program.pid()), SIGHUP);
    QTest::qWait(300);
    ::kill(pid_t(program.pid()), SIGINT);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    for (const int sig : { SIGHUP, SIGINT }) {
        ::kill(pid_t(program.pid()), sig);
        EXPECT_FALSE(program.skoncil(2000)) << strsignal(sig) << " ended it";
    }
    ASSERT_TRUE(program.bezi());
    ::kill(pid_t(program.pid()), SIGTERM);
    ASSERT_TRUE(program.skoncil(5000)) << "SIGTERM did not end it";
    EXPECT_TRUE(program.signalem()) << "ended with code " << program.kod();
    EXPECT_EQ(VedleKnihy(program.slozka()), QStringList());
    EXPECT_EQ(CtiSamotnou(QDir(program.slozka()).filePath(QStringLiteral("Vesk.drc")), QString()).kontrola,
        QStringLiteral("ok"));
}

// A second copy on the same book, from another session (its own runtime
// folder), ends at once and says in one line that the book is open; copies on
// two books run side by side.
TEST(Book, OneProgramPerBook)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram prvni(d, false, false);
    ASSERT_TRUE(prvni.ok);
    ASSERT_TRUE(cekejNaOkno(d, prvni)) << prvni.vystup().toStdString();

    for (const bool jinyBeh : { true, false }) {
        SCOPED_TRACE(jinyBeh ? "another session" : "the same session");
        QString rekl;
        EXPECT_EQ(prvni.dalsiStart(&rekl, jinyBeh), 0) << rekl.toStdString();
        const QStringList radky
            = rekl.split(u'\n', Qt::SkipEmptyParts)
                  .filter(QStringLiteral("je již otevřena v jiném spuštěném programu Vesk"));
        ASSERT_EQ(radky.size(), 1) << rekl.toStdString();
        EXPECT_TRUE(radky[0].contains(QDir(prvni.slozka()).filePath(QStringLiteral("Vesk.drc"))))
            << radky[0].toStdString();
    }
    EXPECT_TRUE(prvni.bezi());

    SpustenyProgram druhy(d, false, false);
    ASSERT_TRUE(druhy.ok);
    int oken = 0;
    for (QDeadlineTimer limit(30000); !limit.hasExpired() && druhy.bezi() && oken < 2; QTest::qWait(200)) {
        oken = 0;
        for (const Okno &o : d.okna())
            oken += o.titulek == kTitulek;
    }
    EXPECT_EQ(oken, 2) << druhy.vystup().toStdString();
    EXPECT_TRUE(prvni.bezi());
    EXPECT_TRUE(druhy.bezi());
}

namespace {

// A run of the program's book layer on the book, in a process of its own: each note committed,
// then killed by SIGKILL (or, with zavrit, closed as every end of the program does).
bool BehKnihy(const QString &kniha, const QList<std::pair<int, QString>> &poznamky, bool zavrit)
{
    const pid_t dite = ::fork();
    if (dite == 0) {
        auto db = platform::dao::Database::open(kniha);
        if (!db)
            ::_exit(2);
        for (const auto &[id, text] : poznamky) {
            platform::dao::Transaction t(*db);
            if (!db->execute(QStringLiteral("UPDATE Recepty SET Vlastni = ? WHERE ID = ?"), { text, id })
                || !t.commit())
                ::_exit(3);
        }
        if (zavrit) {
            db.reset();
            ::_exit(0);
        }
        ::raise(SIGKILL);
    }
    int stav = 0;
    if (dite < 0 || ::waitpid(dite, &stav, 0) != dite)
        return false;
    return zavrit ? WIFEXITED(stav) && WEXITSTATUS(stav) == 0
                  : WIFSIGNALED(stav) && WTERMSIG(stav) == SIGKILL;
}

// Another program's database, written in log mode and killed: the log it leaves.
bool LogJineDatabaze(const QString &databaze)
{
    const pid_t dite = ::fork();
    if (dite == 0) {
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(databaze).constData(), &db) != SQLITE_OK
            || sqlite3_exec(db,
                   "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; CREATE TABLE t(a); INSERT INTO "
                   "t "
                   "VALUES ('x')",
                   nullptr, nullptr, nullptr)
                != SQLITE_OK)
            ::_exit(2);
        ::raise(SIGKILL);
    }
    int stav = 0;
    return dite > 0 && ::waitpid(dite, &stav, 0) == dite && WIFSIGNALED(stav);
}

// Every table of the book, row by row, as a digest: what the user's data is.
QByteArray Tabulky(const QString &kniha)
{
    sqlite3 *db = nullptr;
    QCryptographicHash otisk(QCryptographicHash::Sha256);
    if (sqlite3_open_v2(QFile::encodeName(kniha).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return QByteArray("<unreadable>");
    QStringList tabulky;
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr)
        == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            tabulky << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    for (const QString &t : tabulky) {
        otisk.addData(t.toUtf8());
        const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(t).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                otisk.addData(QByteArray::number(sqlite3_column_type(st, i)));
                otisk.addData(QByteArrayView(
                    static_cast<const char *>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
            }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return otisk.result().toHex() + ' ' + QByteArray::number(tabulky.size());
}

QByteArray Bajty(const QString &soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct LevyZaznam {
    const char *name;
    // Lays out the book and the log beside it (jinde: a folder of the test's own).
    std::function<bool(const QString &kniha, const QString &jinde)> priprav;
    bool odlozen; // set aside; otherwise folded in
    QList<std::pair<int, QString>> poznamky; // notes the book then holds
};

void PrintTo(const LevyZaznam &z, std::ostream *os)
{
    *os << z.name;
}

const LevyZaznam kLeveZaznamy[] = {
    { "AnotherDatabasesLog",
        [](const QString &kniha, const QString &jinde) {
            const QString o = jinde + QStringLiteral("/o.db");
            return LogJineDatabaze(o)
                && QFile::copy(o + QStringLiteral("-wal"), kniha + QStringLiteral("-wal"));
        },
        true, {} },
    { "AnotherCopysLogWithItsOwnNote",
        [](const QString &kniha, const QString &jinde) {
            const QString kopie = jinde + QStringLiteral("/Vesk.drc");
            return QFile::copy(kniha, kopie) && BehKnihy(kniha, { { 3, QStringLiteral("Tato kniha") } }, true)
                && BehKnihy(kopie, { { 3, QStringLiteral("Jiná kopie") } }, false)
                && QFile::copy(kopie + QStringLiteral("-wal"), kniha + QStringLiteral("-wal"));
        },
        true, { { 3, QStringLiteral("Tato kniha") } } },
    { "AnIdenticalCopysLog",
        [](const QString &kniha, const QString &jinde) {
            const QString kopie = jinde + QStringLiteral("/Vesk.drc");
            return BehKnihy(kniha, {}, true) && QFile::copy(kniha, kopie)
                && BehKnihy(kopie, { { 3, QStringLiteral("Z kopie") } }, false)
                && QFile::copy(kopie + QStringLiteral("-wal"), kniha + QStringLiteral("-wal"));
        },
        true, {} },
    { "ALaterLogBesideABackupPutBack",
        [](const QString &kniha, const QString &jinde) {
            const QString zaloha = jinde + QStringLiteral("/zaloha.drc");
            if (!BehKnihy(kniha, {}, true) || !QFile::copy(kniha, zaloha)
                || !BehKnihy(kniha, { { 4, QStringLiteral("Později") } }, true)
                || !BehKnihy(kniha, { { 5, QStringLiteral("Ještě později") } }, false))
                return false;
            const QByteArray log = Bajty(kniha + QStringLiteral("-wal"));
            QFile::remove(kniha + QStringLiteral("-wal"));
            QFile::remove(kniha + QStringLiteral("-shm"));
            QFile f(kniha + QStringLiteral("-wal"));
            return QFile::remove(kniha) && QFile::copy(zaloha, kniha) && f.open(QIODevice::WriteOnly)
                && f.write(log) == log.size();
        },
        true, {} },
    { "ItsOwnLogAfterSigkillWithSeveralCommits",
        [](const QString &kniha, const QString &) {
            return BehKnihy(kniha,
                { { 1, QStringLiteral("První") }, { 2, QStringLiteral("Druhá") },
                    { 3, QStringLiteral("Třetí") } },
                false);
        },
        false,
        { { 1, QStringLiteral("První") }, { 2, QStringLiteral("Druhá") }, { 3, QStringLiteral("Třetí") } } },
};

} // namespace

// The real start on a book with a log left beside it: only the book's own log is folded in,
// with every note it committed. Any other is set aside under a name of its own, the start says
// so, and every table of the book holds exactly what it held.
class LeftOverLog : public kit::CistyBeh, public ::testing::WithParamInterface<LevyZaznam> { };

TEST_P(LeftOverLog, IsFoldedOnlyIntoItsOwnBook)
{
    const LevyZaznam &r = GetParam();
    SoukromaAplikace app;
    ASSERT_TRUE(app.ok());
    const QString kniha = app.cesta(QStringLiteral("Vesk.drc"));
    QTemporaryDir jinde;
    ASSERT_TRUE(r.priprav(kniha, jinde.path()));
    ASSERT_GT(QFileInfo(kniha + QStringLiteral("-wal")).size(), 0);
    const QByteArray log = Bajty(kniha + QStringLiteral("-wal"));
    // What the book holds, read from its file alone.
    const QString samotna = jinde.filePath(QStringLiteral("samotna.drc"));
    ASSERT_TRUE(QFile::copy(kniha, samotna));
    const QByteArray predtim = Tabulky(samotna);

    QStringList zpravy;
    kit::Uzivatel u({ { QStringLiteral("frmMessage"), [&](platform::forms::Form *m) {
                           zpravy << static_cast<frmMessage *>(m)->Label1->caption();
                           kit::KlikPozdeji(kit::TlacitkoZpravy(m, QStringLiteral("OK")));
                       } } });
    app::Nainstaluj();
    ASSERT_TRUE(basVesk::Main());
    QCoreApplication::processEvents();
    ASSERT_TRUE(basVesk::Databaze);

    const QStringList odlozene = QDir(app.cesta()).entryList({ QStringLiteral("Vesk.drc-wal.odlozeny-*") });
    if (r.odlozen) {
        ASSERT_EQ(odlozene.size(), 1);
        EXPECT_EQ(Bajty(app.cesta(odlozene[0])), log);
        ASSERT_EQ(zpravy.size(), 1);
        EXPECT_EQ(zpravy[0],
            QStringLiteral(
                "Vedle databáze %1 zůstal z dřívějšího běhu záznam změn, který k ní nepatří. Databáze je "
                "otevřena tak, jak byla naposledy celá uložena; záznam změn byl odložen do souboru %2.")
                .arg(QDir::toNativeSeparators(kniha), QDir::toNativeSeparators(app.cesta(odlozene[0]))));
        EXPECT_EQ(Tabulky(kniha), predtim) << "the book changed";
    } else {
        EXPECT_EQ(odlozene, QStringList());
        EXPECT_EQ(zpravy, QStringList());
    }
    for (const auto &[id, text] : r.poznamky) {
        EXPECT_EQ(
            app.hodnota(QStringLiteral("SELECT Vlastni FROM Recepty WHERE ID = %1").arg(id)).toString(), text)
            << "recipe " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Book, LeftOverLog, ::testing::ValuesIn(kLeveZaznamy),
    [](const ::testing::TestParamInfo<LevyZaznam> &i) { return std::string(i.param.name); });

// Damage the start's check could not see, met at the first read while the program runs: the
// page of the first recipe overwritten under it, then the list of all recipes or that recipe
// opened. The program says the book is damaged, with the engine's words, and ends there,
// before the screen it was opening shows anything.
struct PoskozeniZaBehu {
    const char *name;
    const char *strom; // the table whose first leaf page is overwritten
    std::function<void(SoukromaAplikace &app)> otevri; // what the user opens then
};

void PrintTo(const PoskozeniZaBehu &p, std::ostream *os)
{
    *os << p.name;
}

const PoskozeniZaBehu kPoskozeniZaBehu[] = {
    { "TheListOfAllRecipes", "Recepty",
        [](SoukromaAplikace &app) {
            QString seznam;
            for (const QVariant &id : app.sloupec(QStringLiteral("SELECT ID FROM Recepty ORDER BY ID")))
                seznam += id.toString() + u',';
            platform::forms::defaultInstance<frmSeznam>()->Zobraz(seznam, QStringLiteral("recepty"));
        } },
    { "TheFirstRecipe", "Recepty",
        [](SoukromaAplikace &) { platform::forms::defaultInstance<frmRecept>()->Zobraz(1); } },
};

class DamageWhileRunning : public kit::CistyBeh, public ::testing::WithParamInterface<PoskozeniZaBehu> { };

TEST_P(DamageWhileRunning, IsNamedAndEndsTheProgramBeforeTheScreenShows)
{
    const PoskozeniZaBehu &r = GetParam();
    SoukromaAplikace app;
    ASSERT_TRUE(app.ok());
    const QString kniha = app.cesta(QStringLiteral("Vesk.drc"));
    QStringList zpravy;
    kit::Uzivatel u({ { QStringLiteral("frmMessage"), [&](platform::forms::Form *m) {
                           zpravy << static_cast<frmMessage *>(m)->Label1->caption();
                           kit::KlikPozdeji(kit::TlacitkoZpravy(m, QStringLiteral("OK")));
                       } } });
    bool otevreno = false;
    int konecPredObrazovkou = 0;
    app.plocha.zapis = [&](const QString &udalost) {
        if (udalost == u"end" && !otevreno)
            ++konecPredObrazovkou;
    };
    app::Nainstaluj();
    ASSERT_TRUE(basVesk::Main());
    QCoreApplication::processEvents();
    ASSERT_TRUE(basVesk::Databaze);
    ASSERT_EQ(zpravy, QStringList());

    // 3,000 bytes from the start of the page, and the running program's cache of the book's
    // pages let go, so that it reads them from the file again.
    {
        sqlite3 *db = nullptr;
        sqlite3_stmt *st = nullptr;
        int strana = 0;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(kniha).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        if (sqlite3_prepare_v2(db,
                "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path LIMIT 1", -1,
                &st, nullptr)
                == SQLITE_OK
            && sqlite3_bind_text(st, 1, r.strom, -1, SQLITE_STATIC) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            strana = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        ASSERT_GT(strana, 1);
        QFile f(kniha);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(qint64(strana - 1) * 4096));
        ASSERT_EQ(f.write(QByteArray(3000, '\xa5')), 3000);
    }
    ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral("PRAGMA cache_size = 1")));

    r.otevri(app);
    otevreno = true;
    QCoreApplication::processEvents();

    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].startsWith(
        QStringLiteral("Soubor databáze je poškozený. (database disk image is malformed")))
        << zpravy[0].toStdString();
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral(") Databázi %1 nelze dál používat. Program bude ukončen.")
                                       .arg(QDir::toNativeSeparators(kniha))))
        << zpravy[0].toStdString();
    EXPECT_EQ(konecPredObrazovkou, 1);
}

INSTANTIATE_TEST_SUITE_P(Book, DamageWhileRunning, ::testing::ValuesIn(kPoskozeniZaBehu),
    [](const ::testing::TestParamInfo<PoskozeniZaBehu> &i) { return std::string(i.param.name); });
