// The photo grid: the photographs of the 50 recipes as one picture on the
// whole screen, with a transparent hot spot over each. Pointing at one writes
// the recipe's name down the right strip, a click fixes it, the buttons open
// it large or open its recipe, and the four group pictures of the top row
// restrict the grid to one group. Loaded at start, laid out once by
// PripravSit, shown by Zobraz and only hidden when closed.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebutton.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class frmSit : public platform::forms::Form {
    Q_OBJECT
public:
    frmSit();
    ~frmSit() override;

    // Opens the grid over the main screen as a modeless screen on the window
    // stack and stops the main screen's hover animation; returns at once.
    void Zobraz();

    // Handlers, public so that tests can drive them like the events do.
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_Click();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Label1_Click();
    void imgFoto_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void imgFoto_Click(int Index);
    void imgFoto_DblClick(int Index);
    void imgSkupina_Click(int Index);
    void imgBtnHlavni_Click(int Index);

    // Hot spots over the painted grid (places: PripravSit).
    platform::forms::ControlArray<platform::forms::Image> *imgFoto; // 1-50, photograph = recipe ID
    platform::forms::ControlArray<platform::forms::Image> *imgSkupina; // 0-3 group pictures
    platform::forms::ControlArray<platform::forms::PictureButton> *imgBtnHlavni; // 0 large, 2 recipe, 3 back
    platform::forms::Label *Label1; // the name, one character a line

    static constexpr uint8_t Zadna = 255; // no photograph / the whole grid

    uint8_t Vybrana() const { return VybranaFoto; } // photograph under the pointer or fixed
    bool Zamcena() const { return FotoZamcena; } // Vybrana() was fixed by a click
    uint8_t Skupina() const { return AktSkupina; } // group shown, 0-3
    const QList<int> &FotkySkupiny(int skupina) const { return Skupiny.at(size_t(skupina)); } // ascending

protected:
    void onLoad() override;

private:
    uint8_t VybranaFoto = Zadna;
    bool FotoZamcena = false;
    uint8_t AktSkupina = Zadna;
    std::array<QList<int>, 4> Skupiny; // each group's photographs, ascending

    void Zpet();
    QString SvislyText(const QString &text);
    void Najed(int Index);
    bool MaVybranou() const;
    int PoziceNaZasobniku() const; // 0 when not on the window stack

    std::unique_ptr<platform::dao::Recordset> rsRecepty;
};
