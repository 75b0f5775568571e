// The sample book's texts on the recipe screen, pixel for pixel and label for
// label as they were drawn when the stored pictures were made: whatever makes
// long texts fast must not move anything in the texts the book has.
// VESK_VZOR_OBRAZU names a folder to write the pictures and labels of now into.
#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmRecept.h"
#include "recipe/tests/receptove_ovladace.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/dlouhy_text.h"
#include "tests/testpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Recipes 1, 7 and 23 have links of every kind, long and short texts; the sections that
// draw stored texts: Postup, Servis (three texts one below the other), Odkazy
// (the first auxiliary recipe) and Víno.
constexpr int kSekce[] = { 1, 2, 3, 4 };

class ObrazTextuTest : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        platform::forms::Screen::host();
        ASSERT_TRUE(slozka.isValid());
        const QString kniha = slozka.filePath(QStringLiteral("Vesk.drc"));
        ASSERT_TRUE(QFile::copy(testpaths::appDir() + QStringLiteral("/Vesk.drc"), kniha));
        ASSERT_TRUE(kit::beh::otevriKnihu(kniha));
        kit::beh::aplikace(hookwt_twin::folder());
        hlavni = new platform::forms::Form(QStringLiteral("frmHlavni"));
        hlavni->move(0, 0, 12000, 9000);
        hlavni->show();
        basVesk::ZasobnikOken().Add(hlavni);
        f = platform::forms::defaultInstance<frmRecept>();
        PripravRecept(platform::forms::Picture());
    }
    void TearDown() override
    {
        if (f && basVesk::ZasobnikOken().Horni() == f)
            f->Skryj();
        CistyBeh::TearDown();
    }

    QTemporaryDir slozka;
    platform::forms::Form *hlavni = nullptr;
    frmRecept *f = nullptr;
};

}

TEST_F(ObrazTextuTest, SampleTextsDrawAsTheyDid)
{
    const QByteArray vzor = qgetenv("VESK_VZOR_OBRAZU");
    const QDir data(testpaths::fixture(QStringLiteral("recipe/tests/data")));
    // Each recipe twice: its sections chosen at once, as read when chosen, and
    // after the screen has had time to read ahead what it reads ahead.
    for (const auto &[id, predem] : { std::pair { 1, false }, std::pair { 7, false }, std::pair { 23, false },
             std::pair { 1, true }, std::pair { 7, true }, std::pair { 23, true } }) {
        if (predem && !vzor.isEmpty())
            continue;
        // The second round starts on a fresh screen, as the first: the first
        // line of a text lies one line of the font the text before left below.
        if (predem && id == 1) {
            f->Skryj();
            f->unload();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            f = platform::forms::defaultInstance<frmRecept>();
            PripravRecept(platform::forms::Picture());
        }
        f->Zobraz(int16_t(id));
        if (predem)
            QTest::qWait(100);
        for (const int sekce : kSekce) {
            SCOPED_TRACE(QStringLiteral("recipe %1, section %2, %3")
                             .arg(id)
                             .arg(sekce)
                             .arg(predem ? "read ahead" : "at once")
                             .toStdString());
            recept::Klikni(recept::Zalozka(f, sekce));
            QCoreApplication::processEvents();
            const QImage obraz = recept::Obsah(f)->canvas().image().convertToFormat(QImage::Format_RGB32);
            const QString stitky = kit::stitkyNaPlose(recept::Stitky(f)).join(u'\n');
            const QString jmeno = QStringLiteral("text_%1_%2").arg(id).arg(sekce);
            if (!vzor.isEmpty()) {
                const QDir ven(QString::fromLocal8Bit(vzor));
                ASSERT_TRUE(obraz.save(ven.filePath(jmeno + QStringLiteral(".png"))));
                QFile s(ven.filePath(jmeno + QStringLiteral(".txt")));
                ASSERT_TRUE(s.open(QIODevice::WriteOnly));
                s.write(stitky.toUtf8());
                continue;
            }
            const QImage ulozeny(data.filePath(jmeno + QStringLiteral(".png")));
            ASSERT_FALSE(ulozeny.isNull()) << jmeno.toStdString();
            const bool stejny = obraz == ulozeny.convertToFormat(QImage::Format_RGB32);
            if (!stejny)
                obraz.save(QDir(testpaths::snimkyDir()).filePath(jmeno + QStringLiteral(".png")));
            EXPECT_TRUE(stejny) << "see " << testpaths::snimkyDir().toStdString();
            QFile s(data.filePath(jmeno + QStringLiteral(".txt")));
            ASSERT_TRUE(s.open(QIODevice::ReadOnly));
            EXPECT_EQ(stitky, QString::fromUtf8(s.readAll()));
        }
    }
}
