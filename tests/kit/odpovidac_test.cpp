// The user at the program's message boxes: each box noted as it showed, the
// button of the answer pressed, the newest answerer alone, and a failure
// instead of a hang when the box has no such button.
#include "tests/kit/odpovidac.h"

#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "startup/frmMessage.h"
#include "tests/kit/cisty_beh.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <optional>

using kit::Odpovidac;
using namespace Qt::StringLiterals;

namespace {

class OdpovidacTest : public kit::CistyBeh {
protected:
    void SetUp() override { platform::forms::Screen::host(); }

    static int32_t Zeptej(const QString &text, int32_t styl)
    {
        return basVesk::ZobrazZpravu(text, styl, true);
    }
};

TEST_F(OdpovidacTest, NotesWhatEachBoxShowedAndPressesTheNamedButton)
{
    struct Row {
        const char *name;
        int32_t styl;
        QString odpoved; // empty: none given, the first button
        QStringList tlacitka;
        int ikona, vychozi;
        int32_t kod; // the box's answer
        int32_t cteno; // the style read off the box
    };
    // cteno is the style read back off the box, which may differ from the style asked for. 3 + 512
    // reads back as 3 + 256 × 2 = 515, because the default is index 2. Set 9 and icon 5 match
    // nothing and read back as -1.
    const Row rows[] = {
        { "critical", 16, {}, { u"OK"_s }, 1, 0, 6, 16 },
        { "question, Ne", 36, u"Ne"_s, { u"Ano"_s, u"Ne"_s }, 2, 0, 7, 36 },
        { "information, Storno", 65, u"Storno"_s, { u"Ano"_s, u"Storno"_s }, 4, 0, 2, 65 },
        { "third button default", 3 + 512, u"Ano"_s, { u"Ano"_s, u"Ne"_s, u"Storno"_s }, 0, 2, 6, 515 },
        { "closed without a button", 36, Odpovidac::Zavrit, { u"Ano"_s, u"Ne"_s }, 2, 0, 0, 36 },
        // What no style code shows exactly.
        { "unknown set", 9, {}, { u"OK"_s }, 0, 0, 0, -1 },
        { "icon past the four", 5 * 16, {}, { u"OK"_s }, -1, 0, 6, -1 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh Odpovidac for each row, so each row's box is the only one it notes; a row with
        // no answer gives an empty list, which means the first button.
        Odpovidac uzivatel(r.odpoved.isEmpty() ? QStringList() : QStringList { r.odpoved });
        EXPECT_EQ(Zeptej(u"Text zprávy"_s, r.styl), r.kod);
        EXPECT_EQ(uzivatel.zpravy, QStringList { u"Text zprávy"_s });
        ASSERT_EQ(uzivatel.zobrazene.size(), 1);
        const kit::Zprava &z = uzivatel.zobrazene.first();
        EXPECT_EQ(z.tlacitka, r.tlacitka);
        EXPECT_EQ(z.ikona, r.ikona);
        EXPECT_EQ(z.vychozi, r.vychozi);
        EXPECT_EQ(z.styl(), r.cteno);
        EXPECT_EQ(z.zapis(), u"Text zprávy|%1"_s.arg(r.cteno));
    }
}

TEST_F(OdpovidacTest, TheNewestAnswersAloneAndTheOneBeforeAgainOnceItIsGone)
{
    Odpovidac vnejsi({ u"Ne"_s, u"Ne"_s });
    std::optional<Odpovidac> a, b;
    a.emplace(QStringList { u"Ano"_s });
    b.emplace(QStringList { u"Storno"_s });
    a.reset(); // out of turn: b stays the newest
    // b is still the head and answers the first box with Storno; vnejsi does nothing yet.
    EXPECT_EQ(Zeptej(u"První"_s, 3), 2);
    b.reset();
    // With both newer ones gone, vnejsi answers the second box with its first Ne, so it notes only
    // this box.
    EXPECT_EQ(Zeptej(u"Druhá"_s, 4), 7);
    EXPECT_EQ(vnejsi.zpravy, QStringList { u"Druhá"_s });
}

TEST_F(OdpovidacTest, AnAnswerFunctionChoosesWhileTheBoxShows)
{
    Odpovidac uzivatel({ u"Ano"_s }); // not used: the function answers
    bool videt = false;
    // Records whether a frmMessage is visible while the function runs, and picks the last caption
    // in place of the list's Ano.
    uzivatel.odpoved = [&](const kit::Zprava &z) {
        for (platform::forms::Form *f : platform::forms::loadedForms())
            videt |= qobject_cast<frmMessage *>(f) && f->isVisible();
        return z.tlacitka.last();
    };
    EXPECT_EQ(Zeptej(u"Otázka"_s, 3), 2);
    EXPECT_TRUE(videt);
}

TEST_F(OdpovidacTest, AnAnswerFunctionMayAnswerWithKeysAndSeesTheBoxGo)
{
    struct Row {
        const char *name;
        QList<Qt::Key> keys;
        int32_t kod;
    };
    const Row rows[] = {
        { "enter_on_the_default", { Qt::Key_Return }, 6 },
        { "tab_to_the_second", { Qt::Key_Tab, Qt::Key_Return }, 7 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Odpovidac uzivatel;
        QList<bool> videt;
        // Before each key the box still shows. After the last Return the box is hidden, so
        // zobrazuje turns false, hlidej sees the box gone, and the empty answer returned here is
        // not used.
        uzivatel.odpoved = [&](const kit::Zprava &) {
            for (Qt::Key k : r.keys) {
                videt << uzivatel.zobrazuje();
                QTest::keyClick(QApplication::focusWidget(), k);
            }
            videt << uzivatel.zobrazuje();
            return QString(); // the first button, were the box still there
        };
        EXPECT_EQ(Zeptej(u"Otázka"_s, 4), r.kod);
        QList<bool> ocekavano(r.keys.size(), true);
        ocekavano << false;
        EXPECT_EQ(videt, ocekavano);
        // The box is noted once even though it answered itself.
        EXPECT_EQ(uzivatel.zobrazene.size(), 1);
    }
}

TEST_F(OdpovidacTest, AnAnswerTheBoxHasNoButtonForFailsAndClosesIt)
{
    int32_t kod = -1;
    // The ADD_FAILURE from hlidej is caught as a non-fatal failure; the box is unloaded instead,
    // so Zeptej returns 0 rather than waiting.
    EXPECT_NONFATAL_FAILURE(
        {
            Odpovidac uzivatel({ u"Možná"_s });
            kod = Zeptej(u"Otázka"_s, 4);
        },
        "has no button Možná");
    EXPECT_EQ(kod, 0);
}

}
