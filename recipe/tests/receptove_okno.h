// For tests of the recipe screen's shopping list, note and keyboard: the
// laid-out screen over a main window on the window stack, the fixture recipes
// with their ingredient names, the reading window replaced by a recorder, and
// a user who answers message boxes.
#pragma once

#include "platform/dao/database.h"
#include "recipe/frmRecept.h"
#include "startup/basVesk.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/receptyfixture.h"

#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

// What the reading window was given: its heading and its text as plain text.
struct Cteni {
    QString nadpis;
    QString text;
};

using kit::Odpovidac;

class ReceptH8Test : public kit::CistyBeh {
public:
    void SetUp() override;
    void TearDown() override;

    void Klavesa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
    // Letters (a capital V is the letter), "<" Left, ">" Right, "v" Down, "^" Up, "\n" Enter,
    // " " Space, "\t" Tab, "~" Shift+Tab.
    void Klavesy(const QString &sled);
    int Hloubka() const;
    // A recipe window of its own in place of the one before, laid out as the
    // start does it: its first recipe brings the portions, spoons are the units.
    void NoveOkno();
    // What the user does on the shown recipe's Nákup section (drawn first if
    // another is shown): clicks portion button 2, 4, 6 or 8; clicks the
    // any-number button and types the number into its dialog; clicks the
    // units button.
    void ZvolPorce(int tlacitko);
    void ZadejPorce(int pocet);
    void PrepniJednotky();
    // A whole-row read of Recepty.Vlastni; nullopt for Null.
    std::optional<QString> Vlastni(int id);

    ReceptyFixture data;
    platform::forms::Form *hlavni = nullptr;
    frmRecept *f = nullptr;
    QList<Cteni> cteni;
    std::optional<Odpovidac> uzivatel; // at the question before the end: "Ne"
    ZaznamOken okna;
};

// Whether the frame painted around a button looks pressed in: its top-left
// edge darker than its bottom-right edge.
bool JeVmackly(const frmRecept *f, const platform::forms::Control *tlacitko);
