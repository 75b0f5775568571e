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
