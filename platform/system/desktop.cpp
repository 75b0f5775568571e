/*
 * Routes the calls that reach the user and the system through one Desktop: the free functions
 * forward to an installed test object or to a process-wide default whose virtual members do the
 * real work with Qt. The dialogs' caption is a shared static set by setDialogCaption. A
 * message-box style packs three base-16 digits: the lowest picks the button set, the next the
 * icon, the third the default button; messageButtons and messageEscapeAnswer decode the same
 * button set that messageBox shows.
 */
#include "platform/system/desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform::system {

// Never deleted here; whoever installs a desktop keeps it alive until it installs nullptr or
// another one.
static Desktop *installed = nullptr;
static QString dialogCaption;

static Desktop &desktop()
{
    static Desktop real;
    return installed ? *installed : real;
}

Desktop *setDesktopForTesting(Desktop *desktop)
{
    return std::exchange(installed, desktop);
}

void beep()
{
    desktop().beep();
}

void Desktop::beep()
{
    QApplication::beep();
}

double clockSeconds()
{
    return desktop().clockSeconds();
}

double Desktop::clockSeconds()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // The timer starts at the first reading, so that reading is just above 1.0; a reading 2.5
    // seconds later gives about 3.5.
    return 1.0 + double(clock.nsecsElapsed()) / 1e9;
}

void exitProcess(int code)
{
    desktop().exitProcess(code);
}

void Desktop::exitProcess(int code)
{
    // _Exit runs no atexit handlers or static destructors, so stdio buffers are flushed here first
    // or buffered output would be lost.
    std::fflush(nullptr);
    std::_Exit(code);
}

void sleep(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms > 0 ? ms : 0, &loop, &QEventLoop::quit);
    loop.exec();
}

QString commandLine(const QStringList &arguments)
{
    // The first argument is the program's name; {prog, -a, "b c"} gives "-a b c", so an argument
    // holding a blank cannot be told apart afterwards.
    return arguments.mid(1).join(u' ');
}

QString commandLine()
{
    return commandLine(QCoreApplication::arguments());
}

std::optional<OsVersion> windowsVersion()
{
    return OsVersion { 2, 10, 0 };
}

// A box without an owner belongs to the program's active window (or, right
// after another box closed, its visible main window), so that the window
// manager keeps it above that window, which stays above the desktop.
static QWidget *owner(QWidget *parent)
{
    if (parent)
        return parent;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Window)
            return w;
    return nullptr;
}

// The program writes CR LF line breaks; Qt's labels want LF alone.
static QString shown(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void setDialogCaption(const QString &caption)
{
    dialogCaption = caption;
}

QString inputBox(const QString &prompt, QWidget *parent)
{
    return desktop().inputBox(prompt, parent);
}

QString Desktop::inputBox(const QString &prompt, QWidget *parent)
{
    QInputDialog dialog(owner(parent));
    dialog.setWindowTitle(dialogCaption);
    dialog.setLabelText(shown(prompt));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Storno"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

QList<MessageButton> messageButtons(int style)
{
    const QString ok = QStringLiteral("OK"), cancel = QStringLiteral("Storno"), yes = QStringLiteral("Ano"),
                  no = QStringLiteral("Ne"), abort = QStringLiteral("Přerušit"),
                  retry = QStringLiteral("Opakovat"), ignore = QStringLiteral("Přeskočit");
    // 0 and every value from 6 to 15 fall to the plain OK box.
    switch (style % 16) {
    case 1:
        return { { ok, AnswerOk }, { cancel, AnswerCancel } };
    case 2:
        return { { abort, AnswerAbort }, { retry, AnswerRetry }, { ignore, AnswerIgnore } };
    case 3:
        return { { yes, AnswerYes }, { no, AnswerNo }, { cancel, AnswerCancel } };
    case 4:
        return { { yes, AnswerYes }, { no, AnswerNo } };
    case 5:
        return { { retry, AnswerRetry }, { cancel, AnswerCancel } };
    default:
        return { { ok, AnswerOk } };
    }
}

std::optional<int> messageEscapeAnswer(int style)
{
    // Sets 2 and 4 give no Esc answer; messageBox then opens the box again until a button is
    // pressed.
    switch (style % 16) {
    case 1:
    case 3:
    case 5:
        return AnswerCancel;
    case 2:
    case 4:
        return std::nullopt;
    default:
        return AnswerOk;
    }
}

int messageBox(const QString &text, int style, QWidget *parent)
{
    return desktop().messageBox(text, style, parent);
}

int Desktop::messageBox(const QString &text, int style, QWidget *parent)
{
    QMessageBox box(owner(parent));
    box.setWindowTitle(dialogCaption);
    box.setText(shown(text));
    static const QMessageBox::Icon icons[] = { QMessageBox::NoIcon, QMessageBox::Critical,
        QMessageBox::Question, QMessageBox::Warning, QMessageBox::Information };
    // Style 289 = 1 + 2 x 16 + 1 x 256 gives set 1 (OK, Storno), icon 2 (question) and default
    // button 1, Storno.
    const int icon = (style / 16) % 16;
    box.setIcon(icon < 5 ? icons[icon] : QMessageBox::NoIcon);

    QList<QPushButton *> buttons;
    for (const MessageButton &b : messageButtons(style))
        buttons.append(box.addButton(b.text, QMessageBox::ActionRole));
    const int defaultButton = (style / 256) % 16;
    // A default index past the set's last button falls back to the first button.
    box.setDefaultButton(buttons.value(defaultButton, buttons.first()));

    const std::optional<int> escape = messageEscapeAnswer(style);
    for (;;) {
        box.exec();
        // Buttons are added with ActionRole, so the pressed one is found by its position in the
        // list rather than by exec's result; the index is -1 when the box was closed without a
        // button.
        const int index = buttons.indexOf(qobject_cast<QPushButton *>(box.clickedButton()));
        if (index >= 0)
            return messageButtons(style)[index].answer;
        if (escape)
            return *escape;
    }
}

}
