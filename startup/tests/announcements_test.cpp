// What a screen-reader user hears from the program's message box: its text,
// once, whatever the style, the beep or the keys that answer it.
#include "okna.h"
#include "startup/basVesk.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"

#include <QApplication>
#include <QTest>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

using OznameniZpravy = OknaTest;

}

// For each row, the keys are pressed on the focused widget while the box is up. The row fails if
// the box closes before the last key or stays open after it.
TEST_F(OznameniZpravy, TheTextIsSaidOnceAndTheKeysSayNothing)
{
    struct Row {
        const char *name;
        QString text;
        int32_t style;
        bool silent;
        QList<Qt::Key> keys; // the last one answers
    };
    const Row rows[] = {
        { "question_answered_by_enter", u"Chcete ukončit program?  "_s, 36, false, { Qt::Key_Return } },
        { "keys_moving_between_buttons", u"Poznámka byla změněna. Chcete tyto změny uložit?"_s, 36, false,
            { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Escape, Qt::Key_Space } },
        { "three_buttons", u"Znovu?"_s, 3, false, { Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return } },
        { "without_the_beep_still_said", u"Toto není číslo!"_s, 48, true, { Qt::Key_Return } },
        { "empty_text", QString(), 0, false, { Qt::Key_Return } },
    };
    Form *hlavni = otevri(u"frmHlavni"_s);
    hlavni->setFocus();
    // The folder is set once, after the main screen is open, so every row's announcements go to
    // the twin library.
    kit::beh::aplikace(hookwt_twin::folder());
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh Recording and Odpovidac, so its counts start empty.
        hookwt_twin::Recording rec;
        kit::Odpovidac uzivatel;
        uzivatel.odpoved = [&](const kit::Zprava &) {
            for (Qt::Key k : r.keys) {
                if (!uzivatel.zobrazuje()) {
                    ADD_FAILURE() << "closed before the last key";
                    return QString();
                }
                QTest::keyClick(QApplication::focusWidget(), k);
            }
            if (uzivatel.zobrazuje()) {
                ADD_FAILURE() << "the box stayed open";
                // A box left open is closed here, so one failing row does not block the rows after
                // it.
                return kit::Odpovidac::Zavrit;
            }
            return QString();
        };
        basVesk::ZobrazZpravu(r.text, r.style, r.silent);
        // Exactly one box must be shown, and its text recorded exactly once.
        EXPECT_EQ(uzivatel.zobrazene.size(), 1);
        EXPECT_EQ(rec.texts(), QStringList { r.text });
    }
}
