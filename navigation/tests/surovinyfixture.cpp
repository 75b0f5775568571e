/*
 * Builds the ingredient-search test database from one SQL script in a temporary folder, and turns
 * the Menu table into text lines so a test can compare its whole content after an action.
 */
#include "navigation/tests/surovinyfixture.h"

#include "tests/kit/schema.h"

namespace {

// Recipe 1 is linked to ingredient 7 on two lines, and recipe 12 shares its ID with ingredient 12.
// The ingredient names carry *, ?, #, [, quotes, % and _, and one name is Null. The Menu keys are
// text, and the link values cover empty, Null, padded and non-numeric cases.
const char *const kRadky = R"(
BEGIN;
INSERT INTO Recepty (ID, Nazev, Porce) VALUES (1, 'Guláš', 4), (2, 'Chléb', 2), (3, 'Bramboráky', 6), (4, 'Čočka', 4),
  (5, 'Hrachovka', 4), (12, 'Cibulačka', 2);
INSERT INTO SpojSur (ID_Receptu, ID_Polozky) VALUES (1, 7), (1, 3), (2, 7), (3, 3), (1, 7), (4, 7), (5, 7), (12, 7), (12, 3);

INSERT INTO Suroviny VALUES (3, 'Brambory'), (7, 'Cibule'), (8, 'Kmín'), (9, 'Kmínx'),
  (10, 'Sůl'), (11, 'sůl mořská'), (12, 'Salát'),
  (13, 'Cukr *moučka*'), (14, 'Cukr krupice'), (15, 'Kmín?'),
  (16, 'Pepř #1'), (17, 'Pepř 1x'), (18, '[Směs] koření'), (19, 'Směs'),
  (20, 'O''Brien sýr'), (21, 'Ovoce "Sušené"'), (22, 'Rum 40%'), (23, 'Rum 4_'), (24, NULL);

INSERT INTO Menu VALUES ('12', 'Hledání dle surovin', ''), ('120', 'Hledání dle surovin', NULL),
  ('121', 'Zadejte surovinu', 'F'), ('1', 'Sponzor', '8'), ('01', 'stará', '8'),
  ('00', 'Nenalezena žádná surovina', 'F'),
  ('001', 'Cibule', '7'), ('002', 'Kmín', '8'), ('003', 'prázdný', ''), ('004', 'podstrčený', '8 OR 1=1'),
  ('005', 'bez odkazu', NULL), ('006', 'Cibule s blanky', ' 7 ');
COMMIT;
)";

}

SurovinyFixture::SurovinyFixture()
{
    // m_db stays null when kit::otevriVesk returns none, which ok() reports. The file lies in
    // m_dir, so it lasts only as long as the fixture.
    m_db = kit::otevriVesk(path(), QString::fromUtf8(kRadky));
}

QStringList RadkyMenu(platform::dao::Database &db)
{
    QStringList radky;
    auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Menu ORDER BY ID"));
    // A recordset that fails to open gives an empty list. Columns are read by name, so the text
    // does not depend on the column order.
    for (; rs->isOpen() && !rs->eof(); rs->moveNext()) {
        QStringList pole;
        for (const char *jmeno : { "ID", "Label", "Odkazy" }) {
            const auto f = rs->fields(QLatin1String(jmeno));
            pole << (f.isNull() ? QStringLiteral("<null>") : f.toString());
        }
        radky << pole.join(u'|');
    }
    return radky;
}
