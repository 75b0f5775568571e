/*
 * Translates Qt key, modifier and mouse values into the numbers the program's handlers expect:
 * virtual-key codes, a shift mask, a code page 1250 character and a button mask. Each function is
 * stateless and answers 0 for anything it has no number for.
 */
#include "platform/forms/keys.h"

#include "platform/system/codepage.h"

#include <QString>

namespace platform::forms {

int keyCodeFromQt(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return KeyF1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return KeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Shift:
        return KeyShift;
    case Qt::Key_Control:
        return KeyControl;
    case Qt::Key_Alt:
        return KeyMenu;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Insert:
        return KeyInsert;
    case Qt::Key_Delete:
        return KeyDelete;
    // Punctuation gets different numbers on the keypad and on the main keyboard; a non-keypad
    // asterisk answers 0.
    case Qt::Key_Asterisk:
        return keypad ? 106 : 0;
    case Qt::Key_Plus:
        return keypad ? 107 : 187;
    case Qt::Key_Minus:
        return keypad ? 109 : 189;
    case Qt::Key_Period:
        return keypad ? 110 : 190;
    case Qt::Key_Slash:
        return keypad ? 111 : 191;
    case Qt::Key_Comma:
        return 188;
    case Qt::Key_NumLock:
        return 144;
    case Qt::Key_ScrollLock:
        return 145;
    default:
        return 0;
    }
}

int shiftFromQt(Qt::KeyboardModifiers modifiers)
{
    // The bits add up: Shift with Ctrl gives 1 | 2 = 3.
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ShiftMaskShift;
    if (modifiers & Qt::ControlModifier)
        shift |= ShiftMaskCtrl;
    if (modifiers & Qt::AltModifier)
        shift |= ShiftMaskAlt;
    return shift;
}

int keyAsciiFromQt(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Alt combinations type nothing, so KeyDown can see them without a KeyPress character.
    if (modifiers & Qt::AltModifier)
        return 0;
    // These keys answer fixed codes whatever text Qt gives for them.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    default:
        break;
    }
    if ((modifiers & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    if (text.isEmpty())
        return 0;
    const QChar c = text.at(0);
    // A control character in the text is passed on as it is.
    if (c.unicode() < 32 && c.unicode() != 0)
        return c.unicode();
    // NUL, and any character code page 1250 cannot hold, types nothing.
    if (c.unicode() < 32 || !platform::system::hasCp1250(c))
        return 0;
    return platform::system::toCp1250(c);
}

int buttonFromQt(Qt::MouseButtons buttons)
{
    // Several pressed buttons combine: left with right gives 3.
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

}
