/*
 * Checks, through tables of cases, how the keys functions turn a Qt key and its modifiers into key
 * numbers, a shift mask and typed character codes. Each row carries a name that SCOPED_TRACE
 * attaches to any failure, so a failing row can be told apart from the others.
 */
#include "platform/forms/keys.h"

#include <QString>
#include <gtest/gtest.h>

using namespace platform::forms;

TEST(Keys, QtKeysBecomeVirtualKeyNumbers)
{
    struct Row {
        const char *name;
        int key;
        Qt::KeyboardModifiers mods;
        int code;
    };
    // The keypad modifier changes the result for the digit 5 but not for Enter. Alt and Shift
    // leave F4, X and Tab with their plain numbers, and a key with no number gives 0.
    const Row rows[] = {
        { "Esc", Qt::Key_Escape, Qt::NoModifier, 27 },
        { "Enter", Qt::Key_Return, Qt::NoModifier, 13 },
        { "keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 13 },
        { "Tab", Qt::Key_Tab, Qt::NoModifier, 9 },
        { "Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 9 },
        { "Space", Qt::Key_Space, Qt::NoModifier, 32 },
        { "F1", Qt::Key_F1, Qt::NoModifier, 112 },
        { "F4", Qt::Key_F4, Qt::AltModifier, 115 },
        { "Left", Qt::Key_Left, Qt::NoModifier, 37 },
        { "Up", Qt::Key_Up, Qt::NoModifier, 38 },
        { "Right", Qt::Key_Right, Qt::NoModifier, 39 },
        { "Down", Qt::Key_Down, Qt::NoModifier, 40 },
        { "PgUp", Qt::Key_PageUp, Qt::NoModifier, 33 },
        { "PgDn", Qt::Key_PageDown, Qt::NoModifier, 34 },
        { "End", Qt::Key_End, Qt::NoModifier, 35 },
        { "Home", Qt::Key_Home, Qt::NoModifier, 36 },
        { "A", Qt::Key_A, Qt::NoModifier, 65 },
        { "X with Alt", Qt::Key_X, Qt::AltModifier, 88 },
        { "digit 5", Qt::Key_5, Qt::NoModifier, 53 },
        { "keypad 5", Qt::Key_5, Qt::KeypadModifier, 101 },
        { "Shift alone", Qt::Key_Shift, Qt::ShiftModifier, 16 },
        { "a key without a number", 0x010D, Qt::NoModifier, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(keyCodeFromQt(r.key, r.mods), r.code);
    }
}

// Each modifier is one bit, Shift 1, Ctrl 2 and Alt 4, and the keypad flag adds nothing, so Shift
// plus Alt plus keypad gives 1 + 4 = 5.
TEST(Keys, ShiftMaskIsShiftCtrlAlt)
{
    EXPECT_EQ(shiftFromQt(Qt::NoModifier), 0);
    EXPECT_EQ(shiftFromQt(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftFromQt(Qt::ControlModifier), 2);
    EXPECT_EQ(shiftFromQt(Qt::AltModifier), 4);
    EXPECT_EQ(shiftFromQt(Qt::ShiftModifier | Qt::AltModifier | Qt::KeypadModifier), 5);
}

TEST(Keys, TypedCharactersInCodePage1250)
{
    struct Row {
        const char *name;
        int key;
        Qt::KeyboardModifiers mods;
        const char *text;
        int ascii;
    };
    // Ctrl+C gives 3, which is 'C' (67) less 64. Enter, Esc and Backspace give codes with no text,
    // while Alt, function keys and characters outside the code page give 0 even when text came
    // with them.
    const Row rows[] = {
        { "a", Qt::Key_A, Qt::NoModifier, "a", 97 },
        { "C", Qt::Key_C, Qt::ShiftModifier, "C", 67 },
        { "c with a caron", 0x010D, Qt::NoModifier, "č", 0xE8 },
        { "r with a caron", 0x0159, Qt::NoModifier, "ř", 0xF8 },
        { "Enter", Qt::Key_Return, Qt::NoModifier, "", 13 },
        { "Esc", Qt::Key_Escape, Qt::NoModifier, "", 27 },
        { "Backspace", Qt::Key_Backspace, Qt::NoModifier, "", 8 },
        { "Ctrl+C is 3", Qt::Key_C, Qt::ControlModifier, "", 3 },
        { "Alt+X types nothing", Qt::Key_X, Qt::AltModifier, "x", 0 },
        { "F1 types nothing", Qt::Key_F1, Qt::NoModifier, "", 0 },
        { "a character outside 1250", Qt::Key_unknown, Qt::NoModifier, "中", 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(keyAsciiFromQt(r.key, r.mods, QString::fromUtf8(r.text)), r.ascii);
    }
}
