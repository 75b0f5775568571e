/*
 * Draws recipe texts stored as RTF into a picture box and checks the clickable labels that
 * OdkazoveStitky lays over their links. The link markup is *N word* for a term, #N word# for a
 * photo and @N word@ for a video. Each label array keeps a template at index 0 with no number,
 * plus one label per link. The fixture gives each test a form with one auto-redrawn box and its
 * label set, so drawn pixels can be read back from the canvas image. ZobrazText replaces the
 * labels of the text before, while basZobrazRtfVesk::ZobrazRtfDal draws on below and adds labels
 * only to the set it is given.
 */
#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/basZobrazRtfVesk.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmIndex.h"
#include "startup/basVesk.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/schema.h"
#include "tests/kit/uzivatel.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using platform::forms::Form;
using platform::forms::Label;
using platform::forms::PictureBox;

namespace {

// An RTF prologue with code page 1250, three fonts and a two-entry colour table: black, then dark
// red (128, 0, 0). A \cf1 in a body selects that dark red, which the colour test counts as
// 0x800000.
const QString kHeader
    = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*"
                     "\\fname Arial;}Arial CE;}"
                     "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
                     "{\\f2\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
                     "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;}\r\n");

// The single colour that r7t3.bmp is filled with in the click test. Otevreno tells that picture
// from any other by the viewer's centre pixel.
const QColor kFotoR7T3(20, 160, 70);

// Wraps a body in the prologue and the closing brace, giving a whole stored text.
QString stored(const char *body)
{
    return kHeader + QString::fromUtf8(body) + QStringLiteral("\r\n}");
}

// A recipe text as the authors write them: a heading, links of all three
// kinds, a coloured word, Czech letters as escapes.
const char *kPostup
    = "\\pard\\plain\\f2\\fs28\\b Kuřecí stehna na česneku\\par\r\n"
      "\\plain\\f1\\fs24 Stehna omyjeme, osuš\\'edme a pot\\'f8eme *12česnekem* rozetřeným se solí. "
      "Pečeme v troubě při 200 °C asi 50 minut, během pečení je podléváme výpekem "
      "(#3foto#). Jak stehna naporcovat, ukazuje @5video@. \\cf1\\b Pozor:\\cf0\\b0  "
      "kůže má být zlatavá a křupavá, maso šťavnaté. Podáváme s *7bramborovou kaší* a "
      "kyselou okurkou.\\par\r\n"
      "\\par\r\n"
      "\\i Dobrou chu\\'9d!\\i0\\par\r\n";

class ZobrazRtfTest : public kit::CistyBeh {
protected:
    // AutoRedraw keeps the drawing in the canvas image that pixelsUnder and the layout comparisons
    // read. The labels' callback returns 7, the recipe the click test takes as the one shown.
    void SetUp() override
    {
        platform::forms::Screen::host();
        form = new Form(QStringLiteral("frmRecept"));
        form->move(0, 0, 12000, 9000);
        pic = new PictureBox(form, QStringLiteral("picRecept"));
        pic->move(300, 300, 10500, 7500);
        pic->setBorderStyle(0);
        pic->canvas().setAutoRedraw(true);
        pic->canvas().setBackColor(platform::forms::rgb(255, 255, 240));
        stitky = new OdkazoveStitky(pic, [] { return 7; });
        form->show();
    }
    void TearDown() override { CistyBeh::TearDown(); }
    // Delivers pending deferred deletions. The label test runs it after each ZobrazText, before
    // counting labels.
    static void flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Each label's index and link number; the template's has none.
    static QList<QString> tags(const OdkazoveStitky *s, const platform::forms::ControlArray<Label> *pole)
    {
        QList<QString> out;
        for (int i : pole->indexes()) {
            const auto cislo = s->Cislo(pole, i);
            // An entry reads "1:12" for label 1 on term 12, and "0:" for the template, where Cislo
            // gives no number.
            out << QString::number(i) + u':' + (cislo ? QString::number(*cislo) : QString());
        }
        return out;
    }

    // How many pixels of the box under the label show the colour.
    int pixelsUnder(const Label *l, QRgb colour) const
    {
        // The label's widget geometry is used as coordinates in the canvas image. Pixels outside
        // the image are skipped, and only the RGB bits are compared, so alpha does not count.
        const QImage img = pic->canvas().image();
        const QRect r = l->widget()->geometry();
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.valid(x, y) && (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    ++n;
        return n;
    }

    Form *form = nullptr;
    PictureBox *pic = nullptr;
    OdkazoveStitky *stitky = nullptr;
};

}

TEST_F(ZobrazRtfTest, SampleRecipeTextDrawsWithALabelOverEveryLink)
{
    pic->canvas().cls();
    pic->canvas().setCurrentY(150);
    stitky->ZobrazText(stored(kPostup));

    // kPostup holds the term links *12…* and *7…*, #3foto# and @5video@, so each array has its
    // template plus one label per link, numbered in text order.
    EXPECT_EQ(tags(stitky, stitky->OdkazIndex), (QList<QString> { "0:", "1:12", "2:7" }));
    EXPECT_EQ(tags(stitky, stitky->OdkazFoto), (QList<QString> { "0:", "1:3" }));
    EXPECT_EQ(tags(stitky, stitky->OdkazVideo), (QList<QString> { "0:", "1:5" }));
    // Term links are expected in green (0, 128, 0), photos in blue and videos in magenta. Each
    // label must be visible, have no caption and show the custom pointer, while the word stays
    // painted beneath it.
    const struct {
        const char *name;
        Label *label;
        QRgb colour;
    } links[] = { { "term 12", stitky->OdkazIndex->item(1), qRgb(0, 128, 0) },
        { "term 7", stitky->OdkazIndex->item(2), qRgb(0, 128, 0) },
        { "photo 3", stitky->OdkazFoto->item(1), qRgb(0, 0, 255) },
        { "video 5", stitky->OdkazVideo->item(1), qRgb(192, 0, 192) } };
    for (const auto &l : links) {
        SCOPED_TRACE(l.name);
        EXPECT_TRUE(l.label->isVisible());
        EXPECT_TRUE(l.label->caption().isEmpty());
        EXPECT_EQ(l.label->mousePointer(), platform::forms::PointerCustom);
        // The link word is drawn in its label's colour, under the label.
        EXPECT_GT(pixelsUnder(l.label, l.colour), 5);
    }
    // The box is shown again and its position waits below the text.
    EXPECT_TRUE(pic->isVisible());
    // After the text the position is back at the left edge and well below the drawing, with top
    // alignment, and the screen's pointer is back to 0.
    EXPECT_EQ(pic->canvas().currentX(), 0);
    EXPECT_GT(pic->canvas().currentY(), 2000);
    EXPECT_EQ(pic->canvas().textAlign(), platform::forms::TextAlign::Top);
    EXPECT_EQ(platform::forms::Screen::mousePointer(), 0);
}

TEST_F(ZobrazRtfTest, ShowingATextRemovesTheLabelsOfTheOneBefore)
{
    // The first text gives term labels 1 and 2 and a photo label. After the second, only term 9
    // remains and the photo array is back to its template.
    stitky->ZobrazText(stored("\\pard\\plain *1a* *2b* #3c# \\par"));
    // Pending deferred deletions are delivered before the labels are counted.
    flush();
    stitky->ZobrazText(stored("\\pard\\plain *9d* \\par"));
    flush();
    EXPECT_EQ(tags(stitky, stitky->OdkazIndex), (QList<QString> { "0:", "1:9" }));
    EXPECT_EQ(tags(stitky, stitky->OdkazFoto), (QList<QString> { "0:" }));
    // Drawn below without ZobrazText, a second text adds its labels.
    basZobrazRtfVesk::ZobrazRtfDal(pic, stored("\\pard\\plain *4e* \\par"), stitky);
    // The added label takes index 2 after term 9 and does not replace it.
    EXPECT_EQ(tags(stitky, stitky->OdkazIndex), (QList<QString> { "0:", "1:9", "2:4" }));
}

namespace {

// What a click opened, read off the real term pop-up and photo viewer, which
// are closed again: "term <heading>", "photo <picture> <slide show> <small>
// <list size> <position>".
QString Otevreno()
{
    using platform::forms::defaultInstance;
    using platform::forms::hasDefaultInstance;
    // Each window is read only if a default instance exists and is shown, and is then hidden. An
    // empty string means the click opened neither.
    QString otevreno;
    if (hasDefaultInstance<frmIndex>() && defaultInstance<frmIndex>()->isVisible()) {
        frmIndex *heslo = defaultInstance<frmIndex>();
        otevreno = QStringLiteral("term ")
            + kit::Ovladac<platform::forms::Label>(heslo, QStringLiteral("lblNadpis"))->caption();
        heslo->Skryj();
    }
    if (hasDefaultInstance<frmFotoBig>() && defaultInstance<frmFotoBig>()->isVisible()) {
        frmFotoBig *foto = defaultInstance<frmFotoBig>();
        const QImage obraz = foto->canvas().image();
        // The picture is recognised by its centre pixel alone, so any other file reports as
        // "another".
        const bool r7t3 = obraz.pixel(obraz.rect().center()) == kFotoR7T3.rgb();
        // The fields are the picture, whether the tmrPosun timer runs, whether the viewer is not
        // browsing, the size of its photo list and its position; the booleans print as 0 or 1.
        otevreno
            = QStringLiteral("photo %1 %2 %3 %4 %5")
                  .arg(r7t3 ? QStringLiteral("podfota\\male\\r7t3.bmp") : QStringLiteral("another"))
                  .arg(kit::Ovladac<platform::forms::Timer>(foto, QStringLiteral("tmrPosun"))->isEnabled())
                  .arg(!foto->Prochazi())
                  .arg(foto->SeznamFotek().size())
                  .arg(foto->PoziceFotky());
        foto->Skryj();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return otevreno;
}

}

TEST_F(ZobrazRtfTest, ClickingALabelOpensItsTarget)
{
    // Terms 12 and 1, which stands in for any term not listed; the recipe shown
    // is 7, and its photo r7t3 is one colour.
    QTemporaryDir dir;
    // Only terms 1 and 12 exist in the book opened for this test.
    ASSERT_TRUE(kit::vytvorVesk(dir.filePath(QStringLiteral("Vesk.drc")),
        QStringLiteral("INSERT INTO IndexHesla VALUES (1, 'Blanšírování', 'Krátké spaření.'),"
                       " (12, 'Jíška', 'Mouka osmahnutá na tuku.');")));
    kit::beh::kniha(platform::dao::Database::open(dir.filePath(QStringLiteral("Vesk.drc"))));
    ASSERT_TRUE(basVesk::Databaze);
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("d/foto/podfota/male"))));
    QImage foto(60, 45, QImage::Format_RGB32);
    foto.fill(kFotoR7T3);
    ASSERT_TRUE(foto.save(dir.filePath(QStringLiteral("d/foto/podfota/male/r7t3.bmp")), "BMP"));
    // Drive D maps to the folder d in the temporary dir, where the photo was written under
    // foto/podfota/male.
    platform::system::setUpMachine(
        dir.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")), {});
    kit::beh::media();

    QString opened;
    ZaznamOken okna;
    // The video window is not opened. Its call is recorded, and its first argument, the video
    // number, goes into opened.
    okna.priVolani<&Okna::frmVideoZobraz>(
        [&](const QVariantList &a) { opened = QStringLiteral("video %1").arg(a[0].toInt()); });
    // *Cibule* carries no number. Its label is term label 2, and as the last row expects, it opens
    // the heading of term 1.
    stitky->ZobrazText(stored("\\pard\\plain\\fs24 *12sůl* #3foto# @5video@ *Cibule* \\par"));

    // The photo row expects the viewer with its timer off, not browsing, and an empty photo list
    // at position 0.
    const struct {
        Label *label;
        const char *opens;
    } rows[] = { { stitky->OdkazIndex->item(1), "term Jíška" },
        { stitky->OdkazFoto->item(1), "photo podfota\\male\\r7t3.bmp 0 1 0 0" },
        { stitky->OdkazVideo->item(1), "video 5" }, { stitky->OdkazIndex->item(2), "term Blanšírování" } };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.opens);
        ASSERT_NE(r.label, nullptr);
        // Cleared for each row, so that the video hook and Otevreno report only this click.
        opened.clear();
        QTest::mouseClick(r.label->widget(), Qt::LeftButton, {}, r.label->widget()->rect().center());
        opened += Otevreno();
        EXPECT_EQ(opened.toStdString(), r.opens);
    }
}

TEST_F(ZobrazRtfTest, LinkLabelsBelongToTheBoxTheTextIsDrawnInto)
{
    // A box of another window, with and without link labels of its own.
    Form druhe(QStringLiteral("frmJine"));
    druhe.move(0, 0, 12000, 9000);
    // bez has no label set of its own. s gets one whose callback returns 3.
    auto *bez = new PictureBox(&druhe, QStringLiteral("picText"));
    auto *s = new PictureBox(&druhe, QStringLiteral("picOdkazy"));
    for (PictureBox *b : { bez, s }) {
        b->move(6000, 300, 5000, 3000);
        b->canvas().setAutoRedraw(true);
    }
    auto *vlastni = new OdkazoveStitky(s, [] { return 3; });
    const QString text = stored("\\pard\\plain\\fs24 *12sůl* \\par");

    // Drawn without a label set, so the fixture's labels get nothing and the array stays at its
    // template.
    basZobrazRtfVesk::ZobrazRtfDal(bez, text);
    EXPECT_EQ(tags(stitky, stitky->OdkazIndex), (QList<QString> { "0:" }));
    // The link word is still drawn in the link colour, only not clickable.
    int zelene = 0;
    const QImage img = bez->canvas().image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            zelene += (img.pixel(x, y) & 0xFFFFFF) == 0x008000;
    EXPECT_GT(zelene, 5);

    // With its own set, the link's label goes to vlastni and sits in s, not in the fixture's box.
    basZobrazRtfVesk::ZobrazRtfDal(s, text, vlastni);
    EXPECT_EQ(tags(stitky, stitky->OdkazIndex), (QList<QString> { "0:" }));
    EXPECT_EQ(tags(vlastni, vlastni->OdkazIndex), (QList<QString> { "0:", "1:12" }));
    EXPECT_EQ(vlastni->OdkazIndex->item(1)->container(), s);
    EXPECT_NEAR(vlastni->OdkazIndex->item(1)->left(), 70, 15); // placed in whole pixels
    // NaPlose finds a box's label set: the fixture's box has one, and bez has none.
    EXPECT_EQ(OdkazoveStitky::NaPlose(pic), stitky);
    EXPECT_EQ(OdkazoveStitky::NaPlose(bez), nullptr);
}

// A text that sets no colour before its first word goes on in the colour the
// text drawn before it left, in whatever box; each run starts in black.
TEST_F(ZobrazRtfTest, ColourCarriesFromTextToTextWithinTheRun)
{
    // Each run starts with the word colour black.
    EXPECT_EQ(basVesk::Stav().BarvaSlova.value(), qRgb(0, 0, 0));
    Form druhe(QStringLiteral("frmJine"));
    druhe.move(0, 0, 12000, 9000);
    auto *jiny = new PictureBox(&druhe, QStringLiteral("picText"));
    jiny->move(300, 300, 5000, 3000);
    jiny->canvas().setAutoRedraw(true);
    const auto cervene = [&] {
        int n = 0;
        const QImage img = jiny->canvas().image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == 0x800000;
        return n;
    };
    // No \plain and no \cf, so the words take whatever colour is current.
    const QString bezBarvy = kHeader + QStringLiteral("\\pard\\fs28 HHHH\\par\r\n}");

    // Nothing red yet, because the run's colour is still black.
    basZobrazRtfVesk::ZobrazRtfDal(jiny, bezBarvy);
    EXPECT_EQ(cervene(), 0);
    // The body ends in dark red after \cf1, and that colour stays the current one.
    basZobrazRtfVesk::ZobrazRtfDal(pic, stored("\\pard\\plain a \\cf1 b\\par"), stitky);
    EXPECT_EQ(basVesk::Stav().BarvaSlova.value(), qRgb(128, 0, 0));
    jiny->canvas().cls();
    // Cleared and drawn again, the colourless text now paints dark red into the other box.
    basZobrazRtfVesk::ZobrazRtfDal(jiny, bezBarvy);
    EXPECT_GT(cervene(), 5);
}

TEST_F(ZobrazRtfTest, TextOfBlanksLeavesTheBoxAsItWas)
{
    // The box is hidden and placed at 500 first, so the test shows that blank text neither shows
    // the box nor moves its position.
    pic->hide();
    pic->canvas().setCurrentY(500);
    basZobrazRtfVesk::ZobrazRtfDal(pic, QStringLiteral("   "), stitky);
    EXPECT_FALSE(pic->isVisible());
    EXPECT_EQ(pic->canvas().currentY(), 500);
    EXPECT_EQ(tags(stitky, stitky->OdkazIndex), (QList<QString> { "0:" }));
}

TEST_F(ZobrazRtfTest, TextLongerThanTheBoxDrawsWhatTheWholeTextDrawsThere)
{
    // The recipe text, then one term link a line to well below the box, with a
    // 300-point word a few lines under its bottom whose glyphs reach up into it.
    QByteArray body = kPostup;
    for (int k = 1; k <= 400; ++k)
        body += k == 30 ? QByteArray("\\fs600 OBR\\fs24\\par\r\n")
                        : "*" + QByteArray::number(k) + "ř\\'e1dek*\\par\r\n";
    const QString text = stored(body.constData());

    // The same text in a box that holds all of it is the whole layout.
    auto *cely = new PictureBox(form, QStringLiteral("picCely"));
    // cely has the same width but is 120000 tall, enough for the whole text. Each box is cleared,
    // started at 150 and drawn with its own label set.
    cely->move(300, 300, 10500, 120000);
    cely->setBorderStyle(0);
    cely->canvas().setAutoRedraw(true);
    cely->canvas().setBackColor(platform::forms::rgb(255, 255, 240));
    auto *celeStitky = new OdkazoveStitky(cely, [] { return 7; });
    for (const auto &[b, s] : { std::pair { pic, stitky }, std::pair { cely, celeStitky } }) {
        b->canvas().cls();
        b->canvas().setCurrentY(150);
        basZobrazRtfVesk::ZobrazRtfDal(b, text, s);
    }
    // The tall box's text must pass the short box's bottom by more than 10000 and still end inside
    // it, or the comparison proves nothing.
    ASSERT_GT(cely->canvas().currentY(), 7500 + 10000);
    ASSERT_LT(cely->canvas().currentY(), 120000);

    const QImage kratky = pic->canvas().image();
    // The short box must show exactly the top-left part of the tall box's image.
    EXPECT_TRUE(kratky == cely->canvas().image().copy(kratky.rect()));

    // The labels that lie on the short box, in the same places.
    const auto stitkyNa = [](const OdkazoveStitky *s, int vyska) {
        QStringList out;
        for (const auto *pole : { s->OdkazIndex, s->OdkazFoto, s->OdkazVideo })
            for (int i : pole->indexes()) {
                const QRect r = pole->item(i)->widget()->geometry();
                if (i > 0 && r.top() < vyska)
                    out << QStringLiteral("%1 %2,%3 %4x%5")
                               .arg(s->Cislo(pole, i).value_or(0))
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height());
            }
        return out;
    };
    const QStringList naKratkem = stitkyNa(stitky, kratky.height());
    EXPECT_EQ(naKratkem, stitkyNa(celeStitky, kratky.height()));
    // More than 20 labels must fall on the short box, so the comparison covers many links.
    EXPECT_GT(naKratkem.size(), 20);
    // The last label reaches past the bottom of the box.
    const QRect posledni = stitky->OdkazIndex->item(stitky->OdkazIndex->uBound())->widget()->geometry();
    EXPECT_GT(posledni.bottom(), kratky.height());

    // The large word does paint into the box from below it.
    auto *bezObr = new PictureBox(form, QStringLiteral("picBezObr"));
    // Same size and start as pic, but OBR is drawn at size 24. A different image shows that the
    // large word's glyphs reach the visible part.
    bezObr->move(300, 300, 10500, 7500);
    bezObr->setBorderStyle(0);
    bezObr->canvas().setAutoRedraw(true);
    bezObr->canvas().setBackColor(platform::forms::rgb(255, 255, 240));
    bezObr->canvas().setCurrentY(150);
    basZobrazRtfVesk::ZobrazRtfDal(
        bezObr, QString(text).replace(QStringLiteral("\\fs600 OBR"), QStringLiteral("\\fs24 OBR")));
    EXPECT_FALSE(kratky == bezObr->canvas().image());
}
