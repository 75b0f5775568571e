// Windows and clean-up shared by the tests of the stack, message box and frames.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "startup/ZasobnikOken.h"
#include "tests/kit/cisty_beh.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// A screen with a button, a label and a running timer, named as the
// program's screens are.
class Obrazovka : public platform::forms::Form {
public:
    explicit Obrazovka(const QString &jmeno)
        : Form(jmeno)
    {
        move(0, 0, 12000, 9000);
        cmdA = new platform::forms::CommandButton(this, QStringLiteral("cmdA"));
        cmdA->move(600, 600, 1500, 450);
        cmdB = new platform::forms::CommandButton(this, QStringLiteral("cmdB"));
        cmdB->move(600, 1200, 1500, 450);
        lblA = new platform::forms::Label(this, QStringLiteral("lblA"));
        lblA->move(600, 1800, 1500, 300);
        tmrA = new platform::forms::Timer(this, QStringLiteral("tmrA"));
        tmrA->setInterval(100000);
        tmrA->setEnabled(true);
        load();
    }
    platform::forms::CommandButton *cmdA;
    platform::forms::CommandButton *cmdB;
    platform::forms::Label *lblA;
    platform::forms::Timer *tmrA;
};

class OknaTest : public kit::CistyBeh {
protected:
    void SetUp() override { platform::forms::Screen::host(); }
    // A screen shown and pushed as the screens push themselves.
    Obrazovka *otevri(const QString &jmeno)
    {
        auto *okno = new Obrazovka(jmeno);
        okno->show(false, basVesk::ZasobnikOken().Horni());
        basVesk::ZasobnikOken().Add(okno);
        return okno;
    }
    static void smazOdlozene() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
