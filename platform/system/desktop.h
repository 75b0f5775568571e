// Small desktop services the program calls: the beep, a wait that keeps the
// windows alive, the input box, the platform message box, the end of the
// process, the command line as one text and the Windows version (this program
// answers as the NT family).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace platform::system {

void beep();

// Waits ms milliseconds while window events, timers and media notifications
// go on running.
void sleep(int ms);

// Seconds on a clock that only goes forward, from 1 at its first reading in
// the process, so that 0 can stand for "never". Only differences mean anything.
double clockSeconds();

// The arguments after the program's name, joined by single blanks.
QString commandLine(const QStringList &arguments);
QString commandLine(); // of the running program

struct OsVersion {
    int platformId; // 1 the Windows 95 family, 2 the NT family
    int major;
    int minor;
};
// nullopt when the query fails; here it never does.
std::optional<OsVersion> windowsVersion();

// The caption of the message box and the input box: the program's own name.
// Until it is set the window system shows the program file's name.
void setDialogCaption(const QString &caption);

// The input box: a prompt, an edit field, "OK" and "Storno". The typed text,
// or the empty text when cancelled.
QString inputBox(const QString &prompt, QWidget *parent = nullptr);

// Message-box answers and style parts, numbered as the program expects them.
enum MessageAnswer {
    AnswerOk = 1,
    AnswerCancel = 2,
    AnswerAbort = 3,
    AnswerRetry = 4,
    AnswerIgnore = 5,
    AnswerYes = 6,
    AnswerNo = 7
};

struct MessageButton {
    QString text;
    int answer;
};
// The buttons of a style's button set (style % 16), left to right.
QList<MessageButton> messageButtons(int style);
// What closing the box without a button (Esc, the window's close) answers;
// nullopt where the set has no way to back out and the box stays open.
std::optional<int> messageEscapeAnswer(int style);

// The platform message box, modal, with the dialogs' caption: style = button set
// + 16 x icon (1 critical, 2 question, 3 exclamation, 4 information)
// + 256 x default button. Answers the code of the pressed button.
int messageBox(const QString &text, int style, QWidget *parent = nullptr);

// Ends the process at once with code: open files are flushed, windows and the
// event loops still on the stack are left behind. Returns only under a test's
// desktop.
void exitProcess(int code);

// What the program asks of the user and of the system, as one piece tests can
// replace: inputBox, messageBox, beep, clockSeconds and exitProcess above go
// to the installed desktop. Each member defaults to the real thing.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual QString inputBox(const QString &prompt, QWidget *parent);
    virtual int messageBox(const QString &text, int style, QWidget *parent);
    virtual void beep();
    virtual double clockSeconds();
    virtual void exitProcess(int code);
};
// Installs `desktop` (nullptr: the real one); returns the one it replaces.
Desktop *setDesktopForTesting(Desktop *desktop);

}
