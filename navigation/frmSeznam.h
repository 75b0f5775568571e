// The list screen: one page of item names (recipes, quick recipes or help
// topics) beside a side panel, one selected item, four arrows that scroll the
// page, a position label and five bottom buttons.
//
// The default instance serves recipes and quick recipes: PripravSeznam lays it
// out once at start and parks it off screen; Zobraz moves it onto the screen
// and Zpet back off. The help list is a fresh instance with the caption
// "Help", built by ZobrazNapovedu and shown modally by Zobraz.
//
// Keyboard focus (FokusTlacitka): 0 imgBtn(2) (Enter opens the selected
// line), 1 imgBtn(1), 2 imgBtn(0), 3-7 imgBtnHlavni(1) to imgBtnHlavni(5).
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/picturebutton.h"
#include "platform/forms/timer.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class frmSeznam : public platform::forms::Form {
    Q_OBJECT
public:
    struct PolozkaSeznamu {
        QString Nazev;
        long ID = 0;
    };
    // Room for this many items; longer lists end there.
    static constexpr int MaxPolozek = 251;
    static constexpr int MimoStranku = -3; // Radek after a fresh page
    // A held arrow: the first step after this many milliseconds, then one
    // step every KrokOpakovani.
    static constexpr int ProdlevaOpakovani = 500;
    static constexpr int KrokOpakovani = 50;

    frmSeznam();
    ~frmSeznam() override;

    // Kde: "recepty" (any case), "RychleRecepty" or "Help"; lower-cased in the
    // caller's variable. seznam: decimal IDs each followed by a comma, or for
    // the help list the topic to select. Recipes and quick recipes return at
    // once; the help list returns when it has been closed.
    void Zobraz(QString &seznam, QString &Kde);
    void Zobraz(const QString &seznam, const QString &Kde);

    // Handlers, public because the keyboard path and tests run them.
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyPress(int &KeyAscii);
    void Form_KeyUp(int &KeyCode, int Shift);
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void lblSeznam_Click(int Index);
    void lblSeznam_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void picFoto_MouseMove(int Button, int Shift, double X, double Y);
    void imgSipky_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void imgSipky_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void imgSipky_Click(int Index);
    void Timer2_Timer();

    // Controls (designer values: the constructor; places: PripravSeznam).
    platform::forms::PictureBox *picFoto; // side panel
    platform::forms::Label *lblVino; // wines, inside picFoto
    platform::forms::Timer *Timer2; // arrow auto-repeat
    platform::forms::ControlArray<platform::forms::Image> *imgBtn; // 0 photo, 1 wines, 2 open
    platform::forms::ControlArray<platform::forms::PictureButton> *ImgTlacitko; // frames, imgBtn on them
    platform::forms::Image *imgJablko; // marker beside the selected line
    platform::forms::ControlArray<platform::forms::Label> *lblSeznam; // lines 1..Radku
    platform::forms::ControlArray<platform::forms::PictureButton>
        *imgBtnHlavni; // 1 print, 2 help, 3 back, 4 end, 5 sound
    platform::forms::ControlArray<platform::forms::PictureButton>
        *imgSipky; // 0 down, 1 up, 2 page up, 3 page down
    platform::forms::Label *lblPozice; // "3 z 17"

    // What the list shows, as the user reads it off the screen.
    int Polozek() const { return Pocet; } // items listed
    int RadkuStranky() const { return Radku; } // lines on a page
    int PrvniNaStrance() const { return Prvni; } // index in the list of line 1's item
    int VybranyRadek() const { return Radek; } // outside 1..RadkuStranky() when off the page
    int16_t Vybrany() const { return VybranyId; } // ID of the selected item
    const std::vector<PolozkaSeznamu> &Polozky() const { return Seznam; }
    bool RychleNeboNapoveda() const { return JineNezRecepty; }
    bool DrziSipku() const { return KlavesaDrzena; } // Up or Down is down
    int Fokus() const { return FokusTlacitka; } // keyboard focus 0-7
    int RezimBocnihoPanelu() const { return RezimPanelu; } // 0 photograph, 1 wines

    bool JeNapoveda() const; // the help instance (caption "Help")

    // --- side panel, quick-recipe panel, help list (navigation/frmSeznam_panel.cpp) ---
    // The handlers there are connected by PripojPanel(), which the constructor
    // runs once it exists; the selection refreshes the panel through ObnovPanel().
    void PripojPanel();
    // The selected row's text into the help panel or the quick-recipe panel,
    // or the photograph or wines of the selected recipe.
    void ObnovPanel();
    void imgBtn_Click(int Index);
    // A press on a panel button (or Enter on it): the photo and wine frames
    // follow the mode at once, the open button sinks.
    void imgBtn_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void picFoto_Click();
    void lblSeznam_DblClick(int Index);
    void imgBtnHlavni_Click(int Index);
    // --- end of the side panel block ---

private:
    // A fresh form starts with zero, false and empty; RezimPanelu
    // carries over from one recipe list to the next.
    std::vector<PolozkaSeznamu> Seznam; // the listed items in list order
    int Pocet = 0; // items in Seznam
    int Radku = 0; // list lines: upper bound of lblSeznam
    int Prvni = 0; // index in Seznam of the item on line 1
    int Radek = 0; // line of the selected item; outside 1..Radku when off the page
    int16_t VybranyId = 0; // ID of the selected item
    std::map<int, long> IdRadku; // line -> ID of the item it shows or showed last
    int KrokSipky = 0; // lines the held arrow moves a step
    std::unique_ptr<platform::dao::Recordset> rsSeznam; // the listed table on the selected row
    bool JineNezRecepty = false; // quick recipes or help
    bool KlavesaDrzena = false; // Up or Down is down
    int FokusTlacitka = 0; // keyboard focus 0-7
    int RezimPanelu = 0; // side panel: 0 photograph, 1 wines

    void Posun(int d);
    void Zpet();
    void NastavFokus();
    // Zobraz's steps. The table of the list kind Kde (lower-cased) opened;
    // its name, empty when none.
    QString OtevriTabulku(QString &Kde);
    // Seznam read: the help topics, or the IDs of the list text that the
    // table holds. The index of help topic `seznam`, -1 when not listed.
    int NactiPolozky(const QString &seznam, const QString &tabulka);
    // The first page drawn with nothing selected.
    void ZobrazPrvniStranku();
    // The list (not the help) placed over the main screen and shown, the
    // quick recipes' panel beside it.
    void UkazSeznam();
    void ZobrazRadky();
    void VyberRadek(int Index);
    platform::forms::Label *Radka(int Index) const;

    bool m_vyber = false; // an item is selected: rsSeznam stands on its row
    double m_stisk = 0; // when the held arrow was pressed, ms on the desktop clock
    int m_kroku = 0; // steps it has made since
};
