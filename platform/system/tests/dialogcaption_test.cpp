// The platform's own dialogs are titled with the program's caption, not with
// the program file's name that the window system shows by default.
#include "platform/system/desktop.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::system;

TEST(Desktop, TheMessageBoxAndTheInputBoxCarryTheProgramsCaption)
{
    struct Row {
        const char *name;
        std::function<void(QWidget *)> ask;
    };
    const Row rows[] = {
        { "message box", [](QWidget *p) { messageBox(QStringLiteral("Chcete ukončit program?"), 36, p); } },
        { "input box", [](QWidget *p) { inputBox(QStringLiteral("Zadejte pismeno"), p); } },
    };
    setDialogCaption(QStringLiteral("Morivale Vesky"));
    // Clears the caption on any way out of the test, so later tests in the same program do not
    // inherit it.
    const auto unset = qScopeGuard([] { setDialogCaption(QString()); });
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        QWidget parent;
        QString caption;
        QTimer answer;
        // The timer fires inside the modal loop that the ask call runs. Until a visible modal
        // dialog is up it returns and waits for the next turn, so the order of events does not
        // matter.
        QObject::connect(&answer, &QTimer::timeout, &parent, [&] {
            auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answer.stop();
            caption = box->windowTitle();
            // Clicking the first button ends the box whatever its button set; a box with no push
            // buttons is rejected instead.
            if (const auto buttons = box->findChildren<QPushButton *>(); !buttons.isEmpty())
                buttons.first()->click();
            else
                box->reject();
        });
        answer.start(0);
        r.ask(&parent);
        // The caption stays empty if no box ever showed, so this check also fails then.
        EXPECT_EQ(caption, QStringLiteral("Morivale Vesky"));
    }
}
