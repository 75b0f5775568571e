// The sponsor pages: a prepared picture full screen, page 9 with two regions
// opening further pages over it, page 13 with coloured buttons that explain
// terms. Each page is a modeless screen on the window stack.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/timer.h"

#include <QString>
#include <map>
#include <optional>

// The colour of a button from the first nine characters of its row
// (red, green, blue, three characters each; &HBBGGRR); nullopt when a group
// cannot be a colour component. The caption is the rest of the text.
std::optional<long> BarvaZNazvu(const QString &NazevSBarvou);
QString PopisekZNazvu(const QString &NazevSBarvou);

class frmSponzor : public platform::forms::Form {
    Q_OBJECT
public:
    frmSponzor();

    // Opens page typ on this instance and returns at once; obr is not used.
    void Zobraz(int typ, const QString &obr);

    void Form_Click();
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyPress(int &KeyAscii);
    void imgClick_Click(int Index);
    void imgClick_MouseDown(int Index);
    void imgClick_MouseUp(int Index);
    void tmrStart_Timer();

    // The page is being laid out: clicks and keys are ignored meanwhile.
    bool Nacita() const { return Nacitani; }
    // The coloured button whose explanation shows; -5 when none does.
    int Vybrany() const { return VybranyBtn; }
    int Typ() const { return m_typ; }
    // Every page but the one with buttons closes on a click anywhere.
    bool ZaviraKlikem() const { return m_zaviraKlikem; }
    int StrankaOblasti(int Index) const; // the page region Index opens; 0 none
    int HesloTlacitka(int Index) const; // the term button Index explains; 0 none

private:
    // Reached only through the controls they are wired to.
    void optBtn_Click(int Index);

    void Skryj();
    void NactiTlacitka();

    platform::forms::Timer *tmrStart;
    platform::forms::ControlArray<platform::forms::Image> *imgClick;
    platform::forms::ControlArray<platform::forms::OptionButton> *optBtn;

    bool Nacitani = false;
    int VybranyBtn = -5;
    int m_typ = 0;
    bool m_zaviraKlikem = false;
    std::map<int, int> m_strankyOblasti; // imgClick index -> page
    std::map<int, int> m_heslaTlacitek; // optBtn index -> term
    bool m_otevreno = false;
    bool m_zavreno = false;
};
