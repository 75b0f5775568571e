// Keys as the program's handlers see them: Windows virtual-key numbers
// (Esc 27, Enter 13, F1 112, arrows 37-40, A-Z 65-90, Tab 9, Space 32), a
// shift mask (1 Shift, 2 Ctrl, 4 Alt) and code page 1250 characters.
#pragma once

#include <Qt>

class QKeyEvent;
class QString;

namespace platform::forms {

enum KeyCode {
    KeyBack = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyMenu = 18,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyInsert = 45,
    KeyDelete = 46,
    KeyF1 = 112,
    KeyF4 = 115,
    KeyF12 = 123,
};
enum ShiftMask { ShiftMaskShift = 1, ShiftMaskCtrl = 2, ShiftMaskAlt = 4 };

// The virtual-key number of a Qt key (0 when it has none).
int keyCodeFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
int shiftFromQt(Qt::KeyboardModifiers modifiers);
// The KeyPress character (code page 1250) of a key: Enter 13, Esc 27,
// Backspace 8, Ctrl+letter 1-26; 0 when the key types nothing (also Alt combinations).
int keyAsciiFromQt(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);
// The mouse button number (1 left, 2 right, 4 middle) of a Qt button set.
int buttonFromQt(Qt::MouseButtons buttons);

}
