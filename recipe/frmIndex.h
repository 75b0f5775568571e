// The term pop-up: a term and its explanation, spanning nearly the whole
// screen width below or above the control that asked for it. Any click
// outside it, Esc, its close image or a click on the text closes it.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebutton.h"
#include "platform/forms/shape.h"

#include <cstdint>

class frmIndex : public platform::forms::Form {
    Q_OBJECT
public:
    frmIndex();

    // Opens term number cislo near kamClick, on the default instance; a pop-up
    // still open closes first.
    static void Zobraz(platform::forms::Control *kamClick, int cislo);
    // Closes the pop-up; any further way out of the same opening does nothing.
    void Skryj();

    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void imgEnd_Click();

protected:
    void onDeactivate() override;

private:
    // Reached only through the controls they are wired to.
    void lblText_Click();
    void lblNadpis_Click();
    void lblNadpis_MouseMove(int Button, int Shift, double X, double Y);

    platform::forms::Label *lblNadpis;
    platform::forms::Label *lblText;
    platform::forms::PictureButton *imgEnd;
    platform::forms::Shape *Shape1;

    void Otevri(platform::forms::Control *kamClick, int cisloHesla);

    int32_t PocatekX = 0;
    int32_t PocatekY = 0;
    bool m_otevreno = false;
    bool m_zavreno = false;
};

// The top of a control in screen twips: for a label the top of its picture
// box plus its own top, otherwise its own top, each converted from the scale
// it is measured in. 0 when it cannot be read.
double HorniOkrajNaObrazovce(const platform::forms::Control *kamClick);
