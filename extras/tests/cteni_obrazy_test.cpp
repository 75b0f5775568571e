// The reading window draws the sample book's texts pixel for pixel as the
// last build checked by eye did: its pictures are kept beside this file.
// VESK_NOVE_OBRAZY=folder writes the pictures there instead of comparing.
#include "extras/FrmTabulky.h"
#include "extras/tests/okna.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "recipe/ZobrazTabulkuRtf.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/uzivatel.h"
#include "tests/testpaths.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class ReadingWindowPictures : public kit::CistyBeh { };

struct Cteni {
    const char *obraz;
    int recept;
    QStringList pole; // the recipe's fields joined, as the keyboard mode joins a section
};

// The fields of a recipe in the sample book as it is built.
QStringList Pole(int recept, const QStringList &jmena)
{
    QString chyba;
    auto kniha = platform::dao::Database::open(
        testpaths::appDir() + QStringLiteral("/Vesk.drc"), &chyba, platform::dao::OpenMode::ReadOnly);
    if (!kniha) {
        ADD_FAILURE() << chyba.toStdString();
        return {};
    }
    auto rs = kniha->openRecordset(QStringLiteral("SELECT * FROM Recepty WHERE ID = %1").arg(recept));
    QStringList hodnoty;
    if (rs->eof()) {
        ADD_FAILURE() << "no recipe " << recept;
        return hodnoty;
    }
    for (const QString &j : jmena)
        hodnoty << rs->field(j).toString();
    return hodnoty;
}

}

TEST_F(ReadingWindowPictures, SampleBookTextsLookAsTheyDid)
{
    const Cteni rows[] = {
        { "servis-1", 1, { "DlouhyNazev", "Uvod", "Prezentace", "Poznamka" } },
        { "servis-7", 7, { "DlouhyNazev", "Uvod", "Prezentace", "Poznamka" } },
        { "vino-12", 12, { "DlouhyNazev", "vino" } },
    };
    const QString nove = QString::fromLocal8Bit(std::getenv("VESK_NOVE_OBRAZY"));
    // The caret shows all the time, not as its blinking happens to stand.
    QApplication::setCursorFlashTime(0);
    for (const Cteni &r : rows) {
        SCOPED_TRACE(r.obraz);
        const QStringList p = Pole(r.recept, r.pole);
        ASSERT_EQ(p.size(), r.pole.size());
        OknaTest t("");
        ASSERT_TRUE(t.ok());
        QImage obraz;
        kit::Uzivatel s;
        NaCteni(s, [&](FrmTabulky *f) {
            obraz = f->widget()->grab().toImage();
            f->imgEnd_Click();
        });
        defaultInstance<FrmTabulky>()->Zobraz(
            0, basVesk::SpojTextyRtf(p.value(1), p.value(2), p.value(3)), p.value(0));
        ASSERT_TRUE(s.dobehl());
        ASSERT_EQ(obraz.size(), QSize(800, 600));
        const QString jmeno = QStringLiteral("cteni-%1.png").arg(QLatin1String(r.obraz));
        if (!nove.isEmpty()) {
            obraz.save(QDir(nove).filePath(jmeno));
            continue;
        }
        const QImage drive(testpaths::fixture(QStringLiteral("extras/tests/obrazy/") + jmeno));
        ASSERT_FALSE(drive.isNull()) << jmeno.toStdString();
        EXPECT_EQ(obraz.convertToFormat(QImage::Format_RGB32), drive.convertToFormat(QImage::Format_RGB32))
            << jmeno.toStdString() << " differs from the picture kept";
    }
}
