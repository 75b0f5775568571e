/*
 * Drives frmDialog::Zadej, the modal entry of a portion count, with a simulated user run from a
 * zero-interval timer. The timer's ticks run inside the dialog's own modal loop and step through
 * three stages: type the entry and press a key, watch for a refusal box, then cancel with Esc. The
 * tests check the returned text, whether the "not a number" message appeared, that the dialog is
 * gone afterwards, and where it opens with its caption and focus.
 */
#include "recipe/frmDialog.h"

#include "recipe/tests/podkladove_okno.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

const char *const kPrazdna = ""; // the dialog reads no rows

// Plays the user while the dialog runs modally: types the entry, ends it with
// `konec`, answers any message box with OK (the answerer notes its text),
// then cancels with Esc if the dialog is still there.
struct Uzivatel {
    QString zadani;
    // Return unless the row picks Enter or Escape.
    Qt::Key konec = Qt::Key_Return;
    kit::Odpovidac odpovidac; // no answers given: OK, the box's one button
    // 0 types and presses the key, 1 watches for a refusal box, 2 cancels once the box is closed.
    int krok = 0;
    QTimer casovac;

    Uzivatel(const QString &z, Qt::Key k)
        : zadani(z)
        , konec(k)
    {
        // Interval 0 fires on every pass of the event loop, including the modal loops of the
        // dialog and of the message box.
        casovac.setInterval(0);
        QObject::connect(&casovac, &QTimer::timeout, &casovac, [this] { tah(); });
        casovac.start();
    }

    void tah()
    {
        // The dialog may not exist yet on the first ticks, or may already be gone.
        frmDialog *d = hasDefaultInstance<frmDialog>() ? defaultInstance<frmDialog>() : nullptr;
        if (krok == 0 && d && d->isVisible()) {
            kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"))->setText(zadani);
            krok = 1;
            // Queued, so that this handler has returned before the dialog acts on the key.
            QTimer::singleShot(0, d, [d, k = konec] {
                QTest::keyClick(
                    kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"))->widget(), k);
            });
        } else if (krok == 1) {
            // A box that has been shown means the entry was refused; the dialog then stays open
            // and must be cancelled.
            if (!odpovidac.zobrazene.isEmpty()) {
                krok = 2;
            } else if (!d || !d->isVisible()) {
                casovac.stop();
            }
        } else if (krok == 2 && d && d->isVisible() && !odpovidac.zobrazuje()) {
            casovac.stop();
            QTimer::singleShot(0, d, [d] {
                QTest::keyClick(kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"))->widget(),
                    Qt::Key_Escape);
            });
        }
    }
};

}

class PortionDialog : public kit::CistyBeh { };

TEST_F(PortionDialog, AcceptsWholeNumbersAndRefusesTheRest)
{
    struct Row {
        const char *entry;
        Qt::Key key;
        const char *result;
        bool refused;
    };
    // Leading digits decide: "5x" is accepted and returned as typed, while ".5", "x5", empty, "0"
    // and "-1" are refused and give "0". Esc gives "0" with no message.
    const Row rows[] = {
        { "5", Qt::Key_Return, "5", false },
        { "5x", Qt::Key_Return, "5x", false },
        { "12", Qt::Key_Enter, "12", false },
        { "99", Qt::Key_Return, "99", false },
        { ".5", Qt::Key_Return, "0", true },
        { "x5", Qt::Key_Return, "0", true },
        { "", Qt::Key_Return, "0", true },
        { "0", Qt::Key_Return, "0", true },
        { "-1", Qt::Key_Return, "0", true },
        { "7", Qt::Key_Escape, "0", false },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.entry);
        PodkladTest t(kPrazdna);
        ASSERT_TRUE(t.ok());
        Uzivatel u(QString::fromUtf8(r.entry), r.key);
        // The two numbers are the place asked for, which the next test checks against the dialog's
        // left and top.
        const QString vysledek = frmDialog::Zadej(t.okno(), 5620, 1510);
        EXPECT_EQ(vysledek, QString::fromUtf8(r.result));
        EXPECT_EQ(u.odpovidac.zpravy, r.refused ? QStringList { u"Toto není číslo!"_s } : QStringList {});
        // After the queued events are processed, no dialog instance may remain for the next row.
        Vyprazdni();
        EXPECT_FALSE(hasDefaultInstance<frmDialog>());
    }
}

TEST_F(PortionDialog, OpensWhereItIsToldWithTheLayoutOfItsControls)
{
    PodkladTest t(kPrazdna);
    ASSERT_TRUE(t.ok());
    double left = 0, top = 0;
    QString caption;
    bool textFocused = false;
    // This queued call runs inside Zadej's modal loop: it reads the open dialog, then clicks the
    // second Command1 button, after which Zadej returns "0".
    QTimer::singleShot(0, t.okno(), [&] {
        frmDialog *d = defaultInstance<frmDialog>();
        left = d->left();
        top = d->top();
        caption = d->caption();
        textFocused = kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"))->hasFocus();
        d->Command1_Click(1);
    });
    EXPECT_EQ(frmDialog::Zadej(t.okno(), 5620, 1510), u"0"_s);
    EXPECT_NEAR(left, 5620, 15); // places come back to the nearest pixel
    EXPECT_NEAR(top, 1510, 15);
    EXPECT_EQ(caption, u"Zadejte počet osob (1-99): "_s);
    EXPECT_TRUE(textFocused);
}
