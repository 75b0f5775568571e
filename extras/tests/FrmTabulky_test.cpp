// The reading window as the user works it: help pages by number, texts under
// a heading with their links, term pages over it, and the way back.
#include "extras/FrmTabulky.h"
#include "extras/frmVideo.h"
#include "extras/tests/okna.h"
#include "platform/dao/database.h"
#include "platform/forms/image.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/richtext/richtextbox.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac_plochy.h"

#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/uzivatel.h"
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace {

// Each test uses the CistyBeh fixture from the test kit.
class ReadingWindow : public kit::CistyBeh { };

// Index terms 12 and 52 only, so the term link to 7 in kText has no page.
const char *const kDataTabulek = R"(
INSERT INTO IndexHesla VALUES (12, 'Jíška', 'Mouka osmahnutá na tuku.'), (52, 'Zásmažka', 'Hustší jíška.');
)";

// The link in this help page must not count as a link, as the first test checks.
const QString kNapovedaTabulek = QStringLiteral(R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}
{\colortbl ;\red0\green0\blue0;}
\pard\plain\f0\fs24 Hlavn\'ed obrazovka: viz *12j\'ed\'9aka* a dal\'9a\'ed.\par
})");

// The help page holds a term link, which a help page never follows.
bool VlozNapovedu()
{
    // Binds the RTF text as the page's parameter and reports whether the insert succeeded.
    return basVesk::Databaze->execute(
        QStringLiteral("INSERT INTO Help VALUES (100, 'Hlavní obrazovka', ?)"), { kNapovedaTabulek });
}

// Tab reaches the links in this order: term *12jíškou*, video @3ukázka@, then term *7bez řádku*,
// which has no index row.
const QString kText = QStringLiteral("Zahustěte *12jíškou* a podávejte, viz @3ukázka@ a *7bez řádku*.");

platform::richtext::RichTextBox *Box(FrmTabulky *f)
{
    return TextCteni(f);
}

// Keys go to the rich text widget, where the reading window handles them.
void Klavesa(FrmTabulky *f, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(Box(f)->widget(), k, m);
}

QString Vybrano(FrmTabulky *f)
{
    return Box(f)->editor().selText();
}

}

TEST_F(ReadingWindow, HelpPageShowsItsTextAndAnswersLinkKeysOnlyWithNoLinks)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    ASSERT_TRUE(VlozNapovedu());
    QString text, titulek;
    int hloubka = 0;
    bool odkazy = true;
    kit::Uzivatel s;
    // The step runs while Zobraz(100) holds the window open, so its values are read before Zobraz
    // returns.
    NaCteni(s, [&](FrmTabulky *f) {
        text = Box(f)->editor().text();
        titulek = f->caption();
        hloubka = t.hloubka();
        odkazy = f->MaOdkazy();
        Klavesa(f, Qt::Key_Tab);
        Klavesa(f, Qt::Key_Space);
        Klavesa(f, Qt::Key_Return);
        Klavesa(f, Qt::Key_Escape);
    });
    defaultInstance<FrmTabulky>()->Zobraz(100);
    EXPECT_TRUE(s.dobehl());
    EXPECT_EQ(text, QStringLiteral("Hlavní obrazovka: viz *12jíška* a další."));
    EXPECT_EQ(titulek, QStringLiteral("Zobrazení textu"));
    // Open, the window adds one level to the stack; after closing, the depth is back at 1.
    EXPECT_EQ(hloubka, 2);
    EXPECT_FALSE(odkazy);
    // Enter's own beep comes with its announcement: the key then acts as Space.
    EXPECT_EQ(t.oznameni(), QStringList(3, QStringLiteral("Nejsou odkazy")));
    EXPECT_EQ(t.hloubka(), 1);
}

TEST_F(ReadingWindow, MissingHelpPageBeepsAndClosesAtOnce)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    QPointer<FrmTabulky> f = defaultInstance<FrmTabulky>();
    kit::OdpovidacPlochy plocha;
    kit::Uzivatel s;
    // With no text, page 0 is looked up as help; it is missing, so one beep sounds and the window
    // unloads before Zobraz returns.
    f->Zobraz(0);
    ASSERT_TRUE(f);
    EXPECT_EQ(plocha.pipnuti, 1);
    EXPECT_TRUE(f->isUnloaded());
    EXPECT_EQ(t.hloubka(), 1);
    EXPECT_EQ(Screen::mousePointer(), PointerDefault);
    // The QPointer clears only when Vyprazdni runs the pending deletion.
    Vyprazdni();
    EXPECT_FALSE(f);
}

TEST_F(ReadingWindow, TabSelectsATermLinkAndSpaceOpensItsPageOverTheText)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    QString vybrano, heslo, titulek, poNavratu, plny;
    int hloubka = 0;
    int zarovnaniNadpisu = -1, zarovnaniTextu = -1;
    platform::richtext::FontSpec pismoNadpisu, pismoTextu;
    kit::Uzivatel s;
    NaCteni(s, [&](FrmTabulky *f) {
        plny = Box(f)->editor().text();
        // The caret at each paragraph's start reads its first character; it goes back after.
        zarovnaniNadpisu = Box(f)->selAlignment();
        pismoNadpisu = Box(f)->selFont();
        // plny starts "Omáčka\n", so indexOf gives 6 and the caret goes to 7, the first character
        // of the body.
        Box(f)->editor().setSelStart(int(plny.indexOf(u'\n')) + 1);
        zarovnaniTextu = Box(f)->selAlignment();
        pismoTextu = Box(f)->selFont();
        Box(f)->editor().setSelStart(0);
        Klavesa(f, Qt::Key_Tab);
        vybrano = Vybrano(f);
        Klavesa(f, Qt::Key_Space); // runs on until the term page has closed
        poNavratu = Vybrano(f);
        Klavesa(f, Qt::Key_Escape);
    });
    // The second step runs in the term page that Space opened over the text.
    NaCteni(s, [&](FrmTabulky *f) {
        heslo = Box(f)->editor().text();
        titulek = f->caption();
        hloubka = t.hloubka();
        Klavesa(f, Qt::Key_Escape);
    });
    defaultInstance<FrmTabulky>()->Zobraz(0, kText, QStringLiteral("Omáčka"));
    EXPECT_TRUE(s.dobehl());
    EXPECT_EQ(plny, QStringLiteral("Omáčka\n") + kText);
    EXPECT_EQ(zarovnaniNadpisu, 2);
    EXPECT_NE(zarovnaniTextu, 2);
    EXPECT_EQ(pismoNadpisu.size, 16);
    EXPECT_TRUE(pismoNadpisu.bold);
    EXPECT_TRUE(pismoNadpisu.italic);
    EXPECT_EQ(pismoTextu.size, 12);
    EXPECT_FALSE(pismoTextu.bold);
    EXPECT_EQ(vybrano, QStringLiteral("*12jíškou*"));
    // The term page shows row 12 of IndexHesla, with the stack three deep: base, text and term
    // page.
    EXPECT_EQ(heslo, QStringLiteral("Index *12Jíška\nMouka osmahnutá na tuku."));
    EXPECT_EQ(titulek, QStringLiteral("Zobrazení indexu"));
    EXPECT_EQ(hloubka, 3);
    EXPECT_EQ(poNavratu, QStringLiteral("*12jíškou*"));
    // Only the selected link is announced, twice, and nothing else.
    EXPECT_EQ(t.oznameni(), (QStringList { QStringLiteral("*12jíškou*"), QStringLiteral("*12jíškou*") }));
    EXPECT_EQ(t.hloubka(), 1);
}

TEST_F(ReadingWindow, EnterBeepsAndOpensTheVideoOfTheSelectedLink)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    // The test disk holds videos 3 and 4.
    DiskSVidei disk({ 3, 4 });
    ASSERT_TRUE(disk.ok());

    QList<int> videa; // the video players that started, by the number of the video they opened
    kit::OdpovidacPlochy plocha;
    int pipnuti = -1;
    QString vybrano;
    kit::Uzivatel s;
    NaCteni(s, [&](FrmTabulky *f) {
        Klavesa(f, Qt::Key_Tab);
        Klavesa(f, Qt::Key_Tab);
        vybrano = Vybrano(f);
        Klavesa(f, Qt::Key_Return); // the video player opens modally: the next step runs in it
        pipnuti = plocha.pipnuti;
        Klavesa(f, Qt::Key_Escape);
    });
    // Returns the player only when it is visible and tmrStart is off, which happens once the start
    // tick has begun its open and play.
    const auto prehravac = []() -> frmVideo * {
        auto *v = hasDefaultInstance<frmVideo>() ? defaultInstance<frmVideo>() : nullptr;
        return v && v->isVisible()
                && !kit::Ovladac<platform::forms::Timer>(v, QStringLiteral("tmrStart"))->isEnabled()
            ? v
            : nullptr;
    };
    s.kdyz([&] { return prehravac() != nullptr; },
        [&] {
            frmVideo *v = prehravac();
            const auto *video = static_cast<kit::MediaDouble *>(
                v->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControlVideo"))
                    ->backend());
            // The file name gives the number: the base name "3" of ".../3.AVI" becomes 3.
            if (video->isPlaying())
                videa << QFileInfo(video->openedPath()).baseName().toInt();
            // Escape closes the player by way of the end button, back to the reading window, whose
            // own Escape then closes it.
            QTest::keyClick(v->widget(), Qt::Key_Escape);
        });
    defaultInstance<FrmTabulky>()->Zobraz(0, kText, QString());
    EXPECT_TRUE(s.dobehl());
    EXPECT_EQ(vybrano, QStringLiteral("@3ukázka@"));
    EXPECT_EQ(videa, QList<int> { 3 });
    EXPECT_EQ(pipnuti, 1);
}

TEST_F(ReadingWindow, TermMissingFromTheIndexOnlyBeepsAndPlainTextCaretIsRefused)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    kit::OdpovidacPlochy plocha;
    int pipnuti = -1, hloubka = 0;
    QString vybrano;
    int kurzor = -1;
    kit::Uzivatel s;
    NaCteni(s, [&](FrmTabulky *f) {
        // Shift+Tab at the start beeps, and the three Tabs then land on the third link, *7bez
        // řádku*.
        Klavesa(f, Qt::Key_Tab, Qt::ShiftModifier); // from the start: nothing before
        Klavesa(f, Qt::Key_Tab);
        Klavesa(f, Qt::Key_Tab);
        Klavesa(f, Qt::Key_Tab);
        vybrano = Vybrano(f);
        Klavesa(f, Qt::Key_Space);
        hloubka = t.hloubka();
        // Caret 3 lies in plain text, so Space beeps, announces that no link is chosen and leaves
        // the caret where it is.
        Box(f)->editor().setSelStart(3);
        Klavesa(f, Qt::Key_Space);
        kurzor = Box(f)->editor().selStart();
        pipnuti = plocha.pipnuti;
        Klavesa(f, Qt::Key_Escape);
    });
    defaultInstance<FrmTabulky>()->Zobraz(0, kText, QStringLiteral("Omáčka"));
    EXPECT_TRUE(s.dobehl());
    EXPECT_EQ(vybrano, QStringLiteral("*7bez řádku*"));
    EXPECT_EQ(hloubka, 2);
    EXPECT_EQ(kurzor, 3);
    EXPECT_EQ(pipnuti, 3); // Shift+Tab at the start, term 7 missing, caret on no link
    ASSERT_FALSE(t.oznameni().isEmpty());
    EXPECT_EQ(t.oznameni().last(), QStringLiteral(" Není vybrán odkaz! "));
}

TEST_F(ReadingWindow, ATextWithOnlyVideoLinksHasNoNavigation)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    bool odkazy = true;
    kit::Uzivatel s;
    NaCteni(s, [&](FrmTabulky *f) {
        odkazy = f->MaOdkazy();
        Klavesa(f, Qt::Key_Tab);
        Klavesa(f, Qt::Key_Escape);
    });
    // With only video links, MaOdkazy is false and Tab only announces that there are no links.
    defaultInstance<FrmTabulky>()->Zobraz(0, QStringLiteral("Viz @3ukázka@ a @4další@."), QString());
    EXPECT_TRUE(s.dobehl());
    EXPECT_FALSE(odkazy);
    EXPECT_EQ(t.oznameni(), QStringList { QStringLiteral("Nejsou odkazy") });
}

TEST_F(ReadingWindow, LaysOutFullScreenWithTheCloseImageBottomRight)
{
    OknaTest t(kDataTabulek);
    ASSERT_TRUE(t.ok());
    double l = 0, tp = 0, bw = 0, bh = 0, il = 0, it = 0, w = 0, h = 0;
    kit::Uzivatel s;
    NaCteni(s, [&](FrmTabulky *f) {
        w = f->width();
        h = f->height();
        il = kit::Ovladac<Image>(f, QStringLiteral("imgEnd"))->left();
        it = kit::Ovladac<Image>(f, QStringLiteral("imgEnd"))->top();
        l = Box(f)->left();
        tp = Box(f)->top();
        bw = Box(f)->width();
        bh = Box(f)->height();
        // Clicking imgEnd closes the window, so depth is 1 afterwards.
        f->imgEnd_Click();
    });
    defaultInstance<FrmTabulky>()->Zobraz(0, kText, QString());
    EXPECT_TRUE(s.dobehl());
    EXPECT_EQ(w, 12000);
    EXPECT_EQ(h, 9000);
    EXPECT_EQ(il, 11200);
    EXPECT_EQ(it, 8200);
    EXPECT_EQ(l, 200);
    EXPECT_EQ(tp, 200);
    EXPECT_EQ(bw, 11600);
    // The box is inset 200 on the left, top and right (12000 - 2 × 200 = 11600), and its bottom at
    // 8100 stays 100 above imgEnd at 8200.
    EXPECT_EQ(bh, 7900);
    EXPECT_EQ(t.hloubka(), 1);
}
