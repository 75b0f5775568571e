// The personal note against a database that cannot take it: each fault is
// reported, the note stays in the open editor marked changed, and once the
// fault is gone the same "Ulož" stores it for good.
#include "platform/dao/czech.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/codepage.h"
#include "recipe/tests/receptove_okno.h"
#include "recipe/tests/receptove_ovladace.h"
#include "tests/kit/uzivatel.h"
#include "tests/maly_disk.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using PoznamkaChybyTest = ReceptH8Test;

// Another program with the same file open.
class JinyProgram {
public:
    explicit JinyProgram(const QString &soubor)
    {
        sqlite3_open_v2(QFile::encodeName(soubor).constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        platform::dao::installCzech(m_db);
    }
    ~JinyProgram() { sqlite3_close(m_db); }
    bool prikaz(const char *sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3 *m_db = nullptr;
};

// Where the note's database lies for one case, and how its fault comes and goes.
struct Misto {
    QTemporaryDir tmp;
    std::unique_ptr<MalyDisk> disk;
    QString slozka;
    QString soubor;
    std::unique_ptr<JinyProgram> jiny;
};

bool vlastniDisk(const Misto &m)
{
    return m.disk && m.disk->ok();
}

struct Chyba {
    const char *nazev;
    qint64 disk; // bytes of a tmpfs of its own; 0: a plain temporary folder
    std::function<bool(Misto &)> zavada; // false: the machine cannot make it
    std::function<void(Misto &)> naprava;
};

void otevri(const QString &soubor, platform::dao::OpenMode rezim = platform::dao::OpenMode::ReadWrite)
{
    kit::beh::kniha(nullptr);
    QString proc;
    kit::beh::kniha(platform::dao::Database::open(soubor, &proc, rezim));
    ASSERT_NE(basVesk::Databaze, nullptr) << proc.toStdString();
    basVesk::Databaze->setBusyTimeout(200);
}

const Chyba kChyby[] = {
    { "read-only file", 0,
        [](Misto &) {
            // The connection the screen reads through can no longer write: the same as a file made read-only.
            return basVesk::Databaze->openRecordset(u"PRAGMA query_only = 1"_s)->isOpen();
        },
        [](Misto &) { basVesk::Databaze->openRecordset(u"PRAGMA query_only = 0"_s); } },
    { "locked by another program", 0,
        [](Misto &m) {
            m.jiny = std::make_unique<JinyProgram>(m.soubor);
            return m.jiny->prikaz("BEGIN IMMEDIATE; UPDATE Recepty SET Nazev = Nazev WHERE ID = 2;");
        },
        [](Misto &m) { m.jiny.reset(); } },
    { "full disk", 4 << 20,
        [](Misto &m) {
            if (vlastniDisk(m))
                return m.disk->zaplneni();
            // Without a disk of its own, the database's own size limit.
            auto pocet = basVesk::Databaze->openRecordset(u"PRAGMA page_count"_s);
            const int stran = pocet->fields(u"page_count"_s).toInt();
            return basVesk::Databaze->openRecordset(u"PRAGMA max_page_count = %1"_s.arg(stran))->isOpen();
        },
        [](Misto &m) {
            if (vlastniDisk(m))
                m.disk->uvolni();
            else
                basVesk::Databaze->openRecordset(u"PRAGMA max_page_count = 1073741823"_s);
        } },
};

}

TEST_F(PoznamkaChybyTest, AFaultIsReportedAndTheNoteKeptUntilItCanBeSaved)
{
    // Long enough that it cannot fit into what is left of a full page.
    const QString poznamka = u"Ahoj "_s.repeated(2000).trimmed();
    for (const Chyba &c : kChyby) {
        SCOPED_TRACE(c.nazev);
        Misto m;
        m.slozka = m.tmp.filePath(u"data"_s);
        if (c.disk)
            m.disk = std::make_unique<MalyDisk>(m.slozka, c.disk);
        QDir().mkpath(m.slozka);
        m.soubor = m.slozka + u"/Vesk.drc"_s;
        const QString puvodni = basVesk::Databaze->path();
        kit::beh::kniha(nullptr);
        ASSERT_TRUE(QFile::copy(puvodni, m.soubor));
        otevri(m.soubor);

        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, 7));
        recept::Poznamka(f)->editor().setText(poznamka);
        ASSERT_TRUE(f->PoznamkaZmenena());
        const bool zavada = c.zavada(m);
        if (!zavada) {
            c.naprava(m);
            recept::Klikni(recept::TlacitkoPoznamky(f, 1));
            f->Skryj();
            otevri(puvodni);
            continue;
        }
        {
            Odpovidac uzivatel;
            recept::Klikni(recept::TlacitkoPoznamky(f, 0)); // not stored: the editor stays open
            ASSERT_EQ(uzivatel.zpravy.size(), 1);
            EXPECT_TRUE(uzivatel.zpravy[0].startsWith(u"Poznámku se nepodařilo uložit.\n"_s))
                << uzivatel.zpravy[0].toStdString();
        }
        EXPECT_TRUE(f->PoznamkaOtevrena());
        EXPECT_TRUE(recept::Poznamka(f)->isVisible());
        EXPECT_TRUE(f->PoznamkaZmenena());
        EXPECT_EQ(recept::Poznamka(f)->editor().text(), poznamka);

        c.naprava(m);
        {
            Odpovidac uzivatel;
            recept::Klikni(recept::TlacitkoPoznamky(f, 0));
            EXPECT_FALSE(f->PoznamkaOtevrena());
            EXPECT_TRUE(uzivatel.zpravy.isEmpty());
        }
        EXPECT_FALSE(f->PoznamkaOtevrena());
        f->Skryj();
        kit::beh::kniha(nullptr); // the end of the program
        otevri(m.soubor);
        const auto ulozeno = Vlastni(ReceptyFixture::S_Vsim);
        ASSERT_TRUE(ulozeno.has_value());
        EXPECT_TRUE(ulozeno->contains(u"Ahoj Ahoj"_s));
        kit::beh::kniha(nullptr);
        otevri(puvodni);
    }
}

// The note goes into the log beside the database, which is open from the start: a folder
// made read-only later does not stop the save (the superuser may write any folder; a folder
// in the place of a new file stops him too).
TEST_F(PoznamkaChybyTest, AFolderMadeReadOnlyWhileOpenStillTakesTheNote)
{
    QTemporaryDir tmp;
    const QString slozka = tmp.filePath(u"data"_s);
    const QString soubor = slozka + u"/Vesk.drc"_s;
    ASSERT_TRUE(QDir().mkpath(slozka));
    const QString puvodni = basVesk::Databaze->path();
    kit::beh::kniha(nullptr);
    ASSERT_TRUE(QFile::copy(puvodni, soubor));
    otevri(soubor);
    f->Zobraz(ReceptyFixture::S_Vsim);
    recept::Klikni(recept::Zalozka(f, 7));
    recept::Poznamka(f)->editor().setText(u"Ahoj"_s);

    ASSERT_TRUE(QDir(slozka).mkdir(u"Vesk.drc-journal"_s));
    ASSERT_TRUE(QFile::setPermissions(slozka, QFile::ReadOwner | QFile::ExeOwner));
    {
        Odpovidac uzivatel;
        recept::Klikni(recept::TlacitkoPoznamky(f, 0));
        EXPECT_FALSE(f->PoznamkaOtevrena());
        EXPECT_TRUE(uzivatel.zpravy.isEmpty());
    }
    QFile::setPermissions(slozka, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir(slozka).rmdir(u"Vesk.drc-journal"_s);
    f->Skryj();
    kit::beh::kniha(nullptr); // the end of the program
    otevri(soubor);
    const auto ulozeno = Vlastni(ReceptyFixture::S_Vsim);
    ASSERT_TRUE(ulozeno.has_value());
    EXPECT_TRUE(ulozeno->contains(u"Ahoj"_s));
    kit::beh::kniha(nullptr);
    otevri(puvodni);
}

// Characters outside the code page and every letter of it are stored and come back in the
// editor as typed, and the renderer's and the printer's reading of the stored note shows them.
TEST_F(PoznamkaChybyTest, AnyCharacterComesBackFromTheDatabase)
{
    QString cp1250;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (const QChar c = platform::system::fromCp1250(static_cast<unsigned char>(b)); c.isLetter())
            cp1250 += c;
    for (const QString &poznamka : { u"Ωμέγα 日本 œuvre"_s, cp1250 }) {
        SCOPED_TRACE(poznamka.toStdString());
        f->Zobraz(ReceptyFixture::S_Vsim);
        recept::Klikni(recept::Zalozka(f, 7));
        recept::Poznamka(f)->editor().setText(poznamka);
        recept::Klikni(recept::TlacitkoPoznamky(f, 0));
        ASSERT_FALSE(f->PoznamkaOtevrena());
        recept::Klikni(recept::Zalozka(f, 1));
        recept::Klikni(recept::Zalozka(f, 7));
        EXPECT_EQ(recept::Poznamka(f)->editor().text(), poznamka);
        recept::Klikni(recept::TlacitkoPoznamky(f, 1));
        f->Skryj();

        const auto ulozeno = Vlastni(ReceptyFixture::S_Vsim);
        ASSERT_TRUE(ulozeno.has_value());
        for (const auto znacky :
            { platform::richtext::Markers::Links, platform::richtext::Markers::Dropped }) {
            platform::richtext::ReadOptions volby;
            volby.markers = znacky;
            QString slova;
            for (const auto &t : platform::richtext::readDocument(*ulozeno, volby).tokens)
                if (t.kind == platform::richtext::Token::WordToken)
                    slova += t.word.text;
            EXPECT_EQ(slova.trimmed(), poznamka);
        }
    }
}
