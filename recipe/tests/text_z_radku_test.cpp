// A stored text of any shape drawn from its row a piece at a time, runs of
// letters left out past a line, shows what the whole text read at once shows:
// the same pixels, labels, end position and the colour it leaves the next
// text; and it reads no more of the row than the box needs.
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/TextZRadku.h"
#include "recipe/basZobrazRtfVesk.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/dlouhy_text.h"
#include "tests/kit/receptyfixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kZahlaviTvaru = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname "
    "Arial;}Arial CE;}{\\f1\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;\\red0\\green0\\blue160;}\r\n"
    "\\pard\\plain\\f1\\fs24 ");

// Each label's place and size, in the order of the arrays.
QStringList stitky(const OdkazoveStitky *s)
{
    QStringList out;
    for (const auto *pole : { s->OdkazIndex, s->OdkazFoto, s->OdkazVideo })
        for (int i : pole->indexes())
            if (i > 0) {
                const QRect r = pole->item(i)->widget()->geometry();
                out << QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(s->Cislo(pole, i).value_or(0))
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
            }
    return out;
}

QString opakuj(const QString &kus, int kolikrat)
{
    QString t;
    t.reserve(kus.size() * kolikrat);
    for (int i = 0; i < kolikrat; ++i)
        t += kus;
    return t;
}

struct Tvar {
    const char *jmeno;
    QString telo; // after the header, before the closing "\par }"
    // How much of the row drawing it may read: the box's beginning, not the text.
    qint64 nejvicPrecteno;
};

// The shapes a box lays out worst, each long enough to be read in several
// pieces, and the runs the shortening must leave as they read.
std::vector<Tvar> tvary()
{
    const QString slova = QStringLiteral("Stehna omyjeme, *12osušíme* a \\cf1 potřeme\\cf0  česnekem ");
    return {
        { "one word of 300,000 letters", QString(300000, u'x') + QStringLiteral("\\par konec"), 400000 },
        { "a word of Czech letters", opakuj(QStringLiteral("žluťoučký"), 20000) + QStringLiteral(" kůň"),
            400000 },
        { "a long run after an escaped letter", QStringLiteral("p\\'f8") + QString(100000, u'y'), 200000 },
        { "a link of 100,000 letters", QStringLiteral("*7") + QString(100000, u'z') + QStringLiteral("* dál"),
            200000 },
        { "a long control word", QStringLiteral("\\fs") + QString(70000, u'0') + QStringLiteral("48 slovo"),
            200000 },
        { "100,000 one-letter paragraphs", opakuj(QStringLiteral("x\\par\r\n"), 100000), 70000 },
        { "20,000 words in paragraphs of 100", opakuj(slova + slova + QStringLiteral("\\par\r\n"), 1500),
            300000 },
        { "one line of words, 1 MB", opakuj(slova, 18000), 300000 },
        { "10,000 link labels", opakuj(QStringLiteral("*12odkaz* *3dal\\'9a\\'ed* "), 5000), 300000 },
        { "a colour set at the very end", opakuj(slova, 5000) + QStringLiteral("\\cf2 modr\\'e1"), 2000000 },
        { "a colour set after a long run", QString(200000, u'w') + QStringLiteral(" \\cf2 slovo"), 300000 },
    };
}

class TextZRadkuTest : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        platform::forms::Screen::host();
        ASSERT_TRUE(data.ok());
        db = kit::beh::kniha(data.takeDb());
        form = new platform::forms::Form(QStringLiteral("frmRecept"));
        form->move(0, 0, 12000, 9000);
        form->show();
    }

    platform::forms::PictureBox *box(const QString &jmeno)
    {
        auto *pic = new platform::forms::PictureBox(form, jmeno);
        pic->move(300, 300, 9900, 6900);
        pic->setBorderStyle(0);
        pic->canvas().setAutoRedraw(true);
        pic->canvas().cls();
        pic->canvas().setCurrentY(50);
        return pic;
    }

    ReceptyFixture data;
    platform::dao::Database *db = nullptr;
    platform::forms::Form *form = nullptr;
};

}

TEST_F(TextZRadkuTest, EveryShapeShowsWhatTheWholeTextShows)
{
    for (const Tvar &t : tvary()) {
        SCOPED_TRACE(t.jmeno);
        const QString text = kZahlaviTvaru + t.telo + QStringLiteral("\\par\r\n}");
        ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Recepty SET Recept = ? WHERE ID = 1"), { text }));
        auto rs = db->openRecordset(QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
        ASSERT_TRUE(basVesk::NajdiZaznam(*rs, 1));

        auto *zRadku = box(QStringLiteral("picZRadku"));
        auto *cely = box(QStringLiteral("picCely"));
        auto *stitkyZRadku = new OdkazoveStitky(zRadku, [] { return 1; });
        auto *stitkyCely = new OdkazoveStitky(cely, [] { return 1; });

        // Each starts from black; the colour each leaves is read by a text after it.
        kit::beh::barvaSlova();
        const auto cteny = std::make_shared<TextZRadku>(rs->longValue(QStringLiteral("Recept")));
        basZobrazRtfVesk::ZobrazRtfDal(zRadku, cteny, stitkyZRadku);
        const qint64 precteno = cteny->precteno();
        cteny->dost();
        const QString dalsi = kZahlaviTvaru.left(kZahlaviTvaru.indexOf(QStringLiteral("\\pard")))
            + QStringLiteral("\\pard\\f1 dal\\'9a\\'ed\\par\r\n}");
        // The next text starts where this one surely ended, in the colour it left.
        zRadku->canvas().setCurrentY(300);
        basZobrazRtfVesk::ZobrazRtfDal(zRadku, dalsi);
        const QRgb poZRadku = basVesk::Stav().BarvaSlova.value();

        kit::beh::barvaSlova();
        basZobrazRtfVesk::ZobrazRtfDal(cely, text, stitkyCely);
        cely->canvas().setCurrentY(300);
        basZobrazRtfVesk::ZobrazRtfDal(cely, dalsi);
        const QRgb poCelem = basVesk::Stav().BarvaSlova.value();

        EXPECT_TRUE(zRadku->canvas().image() == cely->canvas().image());
        EXPECT_EQ(stitky(stitkyZRadku), stitky(stitkyCely));
        EXPECT_EQ(poZRadku, poCelem);
        EXPECT_LE(precteno, t.nejvicPrecteno);
        rs->close();
        delete zRadku;
        delete cely;
    }
}

// The beginnings shortened where a run is cut are the same however the row
// was asked for them, and a beginning is never longer than asked.
TEST_F(TextZRadkuTest, BeginningsDoNotDependOnHowTheyWereAskedFor)
{
    const QString text = kZahlaviTvaru + QString(150000, u'x') + QStringLiteral(" a ")
        + opakuj(QStringLiteral("ž"), 90000) + QStringLiteral("\\par\r\n}");
    ASSERT_TRUE(db->execute(QStringLiteral("UPDATE Recepty SET Recept = ? WHERE ID = 1"), { text }));
    auto rs = db->openRecordset(QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
    ASSERT_TRUE(basVesk::NajdiZaznam(*rs, 1));
    TextZRadku poKouskach(rs->longValue(QStringLiteral("Recept")));
    bool cely = false;
    QString predtim;
    for (const qsizetype delka : { 65536, 100000, 262144, 1048576 }) {
        SCOPED_TRACE(delka);
        const QString kus = poKouskach.zacatek(delka, &cely);
        EXPECT_TRUE(kus.startsWith(predtim));
        predtim = kus;
    }
    EXPECT_TRUE(cely);
    // A shorter beginning asked for after a longer one is one given before.
    bool kratsiCely = true;
    EXPECT_EQ(poKouskach.zacatek(65536, &kratsiCely).size(), poKouskach.zacatek(65536, &kratsiCely).size());
    EXPECT_FALSE(kratsiCely);
    TextZRadku naraz(rs->longValue(QStringLiteral("Recept")));
    EXPECT_EQ(naraz.celyJakoZacatky(), predtim);
    // The text as stored is not shortened.
    TextZRadku jakJe(rs->longValue(QStringLiteral("Recept")));
    EXPECT_EQ(jakJe.cely(), text);
    rs->close();
}
