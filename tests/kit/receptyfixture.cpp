/*
 * Builds the test recipe database. The program's tables are created in a fresh Vesk.drc in the
 * fixture's temporary folder and filled from kRadky. Recipe 1 and auxiliary recipe 10 then get
 * stored texts in the rich-text form that Ulozeny wraps. Any failure leaves m_db empty, which ok()
 * reports; path, exec and takeDb all work on that one file and connection.
 */
#include "tests/kit/receptyfixture.h"

#include "platform/dao/database.h"
#include "tests/kit/schema.h"

namespace {

// The rows; the tables are the program's own.
const char *const kRadky = R"(
INSERT INTO Recepty VALUES (1, 'Guláš', 'Segedínský guláš', 4, NULL, NULL, '{\rtf1\ansi\pard\plain Na talíř. \par }', NULL, NULL, NULL);
INSERT INTO Recepty VALUES (2, 'Chléb', 'Chléb s máslem', 2, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Recepty VALUES (3, 'Bramboráky', 'Bramboráky', 6, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO Recepty VALUES (4, 'Svíčková',
  'Svíčková na smetaně s houskovým knedlíkem, brusinkami a šlehačkou podle babičky z Vysočiny', 4,
  NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO SpojSur VALUES (1, 5, 0, 1, 500, 0, 0, 0);
INSERT INTO SpojSur VALUES (2, 7, 0, 0, 1, 0, 1, 0);
INSERT INTO SpojSur VALUES (1, 2, 3, 2, 0.5, 4, 2, 6);
INSERT INTO SpojSur VALUES (1, 9, 0, 0, 20, 3, 1.5, 0);

INSERT INTO Pomucky VALUES (1, 'Šlehač'), (2, 'Sítko'), (3, 'Cedník'), (4, 'Chňapka'), (5, 'Hrnec');
INSERT INTO SpojPomucky VALUES (1, 1), (1, 2), (3, 5), (1, 3), (1, 4), (1, 5);

INSERT INTO Odkazy VALUES (10, 'Žampionová omáčka', NULL), (11, 'Bešamel', 'text B'),
  (12, 'Demi-glace', 'text D'), (13, 'Čirý vývar  ', 'text Č'), (14, 'Jíška', NULL);
INSERT INTO SpojOdkazy VALUES (1, 10), (1, 11), (1, 12), (1, 13), (3, 14);
)";

// Stored texts as the rich-text editor writes them: font table, colour table
// on the next line, then the body.
QString Ulozeny(const char *telo)
{
    // Every stored text gets the same header of CRLF-ended lines, and the body is followed by CRLF
    // and the closing brace, so stored texts differ only in their bodies.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\froman\\fcharset238"
                          "{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
                          "{\\colortbl\\red0\\green0\\blue0;}\r\n")
        + QString::fromUtf8(telo) + QStringLiteral("\r\n}");
}

}

ReceptyFixture::ReceptyFixture()
{
    // otevriVesk removes any file already at the path before creating the tables.
    m_db = kit::otevriVesk(path(), QString::fromUtf8(kRadky));
    // The texts with links: one of each kind in the procedure, a term in the
    // introduction, the wine and one auxiliary recipe.
    const bool texty = m_db
        && m_db->execute(QStringLiteral("UPDATE Recepty SET Recept = ?, Uvod = ?, vino = ? WHERE ID = 1"),
            { Ulozeny("\\pard\\plain\\f0\\fs24 Nakrájíme *12cibuli* a maso (#3foto#), jak ukazuje "
                      "@5video@. Dusíme doměkka.\\par"),
                Ulozeny("\\pard\\plain\\f0\\fs24 Úvod s *7paprikou*.\\par"),
                Ulozeny("\\pard\\plain\\f0\\fs24 Frankovka, viz *4víno*.\\par") })
        && m_db->execute(QStringLiteral("UPDATE Odkazy SET Text = ? WHERE ID = 10"),
            { Ulozeny("\\pard\\plain\\f0\\fs24 Omáčka s *9houbami*.\\par") });
    // The updates run in order and stop at the first false. Any failure also drops the connection,
    // so a half-filled database is not handed out.
    if (!texty)
        m_db.reset();
}

ReceptyFixture::~ReceptyFixture() = default;

QString ReceptyFixture::path() const
{
    // The file lives in the temporary folder, which QTemporaryDir removes when the fixture goes.
    return m_dir.filePath(QStringLiteral("Vesk.drc"));
}

bool ReceptyFixture::exec(const QString &sql)
{
    // Returns false without running anything when the fixture failed to build.
    return m_db && m_db->execute(sql);
}
