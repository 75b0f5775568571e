// The sound settings dialog: one check box per stored setting of the table
// Nastav, and under the background-sound box the choice between wine sounds
// and music. "Nastav" stores the boxes, updates Nastaveni and starts,
// switches or stops the main screen's background player; "Storno" changes
// nothing.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <cstdint>
#include <functional>
#include <optional>

class frmNastavHudbu : public platform::forms::Form {
    Q_OBJECT
public:
    frmNastavHudbu();

    // Builds the dialog afresh from Nastav and shows it modally over the top
    // window; returns when it has been closed.
    void Zobraz();

    // How the dialog asks whether the system is newer than Windows 95 (empty:
    // cannot tell); the background sound excludes the other sounds otherwise.
    // The dialog asks the system unless told otherwise.
    void ZjistujVerziPres(std::function<std::optional<bool>()> dotaz);

private:
    // Reached only through the controls they are wired to.
    void chkNastav_Click(int Index);
    void cmdOkEnd_Click(int Index);

    platform::forms::ControlArray<platform::forms::CheckBox> *chkNastav;
    platform::forms::ControlArray<platform::forms::OptionButton> *opthudba;
    platform::forms::ControlArray<platform::forms::CommandButton> *cmdOkEnd;
    std::function<std::optional<bool>()> JeNovejsiWindows;

    void Zavri();
    void Form_GotFocus();

    bool Nacitani = false;
    bool FokusNaPrvni = false;
};
