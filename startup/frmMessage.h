// The program's own message box: a borderless light-orange box with a drawn
// frame, an optional icon, the text and one to three buttons, laid out to fit
// the text. ZobrazZpravu shows a fresh one modally and answers the code of the
// pressed button.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/label.h"

#include <QPointer>
#include <cstdint>
#include <map>

namespace basVesk {

// Style = button set + 16 x icon + 256 x default button. Answers the code of
// the pressed button: "OK" 6 (0 when the set is unknown), "Ano" 6, "Ne" 7,
// "Storno" 2 (3 in set 2), "Znovu" 4, "Pokračovat" 5; 0 when the box closed
// without a button. Silent suppresses the beep.
int32_t ZobrazZpravu(const QString &Prompt, int32_t Buttons, bool Silent = false);

}

class frmMessage : public platform::forms::Form {
    Q_OBJECT
public:
    frmMessage();

    // Lays the box out and prepares it; does not show it.
    void Zobraz(const QString &Prompt, int32_t Buttons, bool Silent);

    // The code of the button that closed the box; 0 until one did.
    int32_t Kod() const { return returnCode; }
    // The code button Index answers; 0 for a button the box has not set up.
    int32_t KodTlacitka(int Index) const;

    platform::forms::Label *Label1;
    platform::forms::ControlArray<platform::forms::CommandButton> *cmdBtn;

protected:
    void onUnload(int &cancel) override;

private:
    platform::forms::Image *Image1;
    platform::forms::ImageList *ImageList1;

    void cmdBtn_Click(int Index);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void tahni(int Button, double X, double Y);

    int32_t returnCode = 0;
    std::map<int, int32_t> KodyTlacitek; // cmdBtn index -> the code it answers
    int PuvodniKurzor = 0;
    QPointer<platform::forms::Form> PuvodniForm;
    int32_t PocatekX = 0;
    int32_t PocatekY = 0;
};
