// The book after the program, seen from outside: the built program under a
// real window manager, a note saved as the user saves one, then each way out.
// Whatever the way, only Vesk.drc is left in the application folder and the
// file copied alone holds the note. One program per book: a second copy on the
// same book ends and says why, copies on two books run side by side.
#include "app/SkutecnaOkna.h"
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/e2e/spusteny_program.h"
#include "tests/kit/schema.h"
#include "tests/kit/uzivatel.h"

#include <QElapsedTimer>
#include <csignal>
#include <cstring>
#include <functional>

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
// session ends: SIGTERM ends the program, and the book is one whole file that
// still holds the note.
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
    ::kill(pid_t(program.pid()), SIGTERM);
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

INSTANTIATE_TEST_SUITE_P(Book, SignalDuringLayout, ::testing::ValuesIn(DlouhePoznamky()),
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

// In the program itself: a log left beside the book by a run of another book does not fit
// it. The start sets it aside under a name of its own, says so, and opens the book as it
// lay, which then holds the notes saved on.
class KnihaPriStartu : public kit::CistyBeh { };

TEST_F(KnihaPriStartu, ALogOfAnotherBookIsSetAsideAndSaid)
{
    SoukromaAplikace app;
    ASSERT_TRUE(app.ok());
    const QString kniha = app.cesta(QStringLiteral("Vesk.drc"));
    const QByteArray predtim = [&] {
        QFile f(kniha);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    {
        // Another book, small, whose run was killed after it wrote.
        QTemporaryDir jinde;
        const QString jina = jinde.filePath(QStringLiteral("Vesk.drc"));
        ASSERT_TRUE(kit::vytvorVesk(jina));
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(jina).constData(), &db), SQLITE_OK);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(
            sqlite3_exec(db,
                "PRAGMA journal_mode = WAL; INSERT INTO Nastav (ID, Nazev, hodnota) VALUES (1, 'Cizí', 1)",
                nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(QFile::copy(jina + QStringLiteral("-wal"), kniha + QStringLiteral("-wal")));
    }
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
    ASSERT_EQ(odlozene.size(), 1);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_EQ(zpravy[0],
        QStringLiteral(
            "Vedle databáze %1 zůstal z dřívějšího běhu záznam změn, který k ní nepatří. Databáze je "
            "otevřena tak, jak byla naposledy celá uložena; záznam změn byl odložen do souboru %2.")
            .arg(QDir::toNativeSeparators(kniha), QDir::toNativeSeparators(app.cesta(odlozene[0]))));
    // The book as it lay: the settings of the sample, no row of the other book.
    EXPECT_EQ(
        app.hodnota(QStringLiteral("SELECT count(*) FROM Nastav WHERE hex(Nazev) = hex('Cizí')")).toInt(), 0);
    QFile f(kniha);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), predtim) << "the book was written before it was judged";
}
