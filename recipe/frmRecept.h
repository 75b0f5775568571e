// The recipe screen: one recipe at a time, its title across the top, one of
// eight sections in the content box picRecept, the tabs on the right and the
// main buttons at the bottom. Loaded once at start, laid out once by
// PripravRecept, then shown by Zobraz and hidden by Skryj for the whole run.
//
// Sections (AktTab): 0 Foto, 1 Postup, 2 Servis, 3 Odkazy, 4 Víno, 5 Nákup,
// 6 Nářadí, 7 Pozn. Keyboard cursor (KurzorPoz): 0-7 the tab of section
// 7 - KurzorPoz, 8-12 main button KurzorPoz - 7.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/imagelist.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/picturebutton.h"
#include "platform/richtext/richtextbox.h"

class OdkazoveStitky;
void PripravRecept(const platform::forms::Picture &pozadi);
namespace rtflayout {
class CtenyText;
}

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class frmRecept : public platform::forms::Form {
    Q_OBJECT
public:
    frmRecept();
    ~frmRecept() override;

    // Opens recipe Recept as a modeless screen on the window stack; an ID that
    // is not in Recepty shows nothing.
    void Zobraz(int16_t Recept);
    // Recipe Recept is likely to open next (its row is selected): its
    // background starts loading off the program's thread.
    static void PredZobrazenim(int16_t Recept);
    // Closes the shown recipe.
    void Skryj();

    // What the user sees of the recipe view (see the members below). All of
    // it keeps its value while the screen is hidden.
    int16_t ZobrazenyRecept() const { return IDReceptu; } // 0 before any
    int ZobrazenaSekce() const { return AktTab; }
    int VolbaPorci() const { return ZvolPorce; }
    int PorceReceptu() const { return PorceRecept; }
    bool VGramech() const { return JednotkyKg; }
    int ZvolenyOdkaz() const { return AktOdkaz; }
    int PoziceKurzoru() const { return KurzorPoz; }
    bool VyberVSekci() const { return PodVyber; }
    int VyberPorci() const { return PodVyberPorce; }
    bool PoznamkaOtevrena() const { return EditPoznamky; }
    bool PoznamkaZmenena() const { return ZmenenaPoznamka; }
    int LibovolnyPocetPorci() const { return LibovolnePorce; } // 0 before one is entered
    int IdOdkazuVolby(int Index) const; // the auxiliary recipe of option Index; 0 none
    int ZvyraznenaZalozka() const { return ZvyraznenyBtn; }
    const platform::forms::Picture &Podklad() const { return picPodklad; }
    // Whether the recipe's row is still held for storing its note.
    bool DrziRadek() const { return rsRecepty != nullptr; }

    // The keyboard path's entries: the screen's key and mouse events.
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyPress(int &KeyAscii);

protected:
    void onLoad() override;

private:
    // The layout sets the controls' places once.
    friend void ::PripravRecept(const platform::forms::Picture &pozadi);

    // Controls (places and designer values: PripravRecept and the constructor).
    platform::forms::PictureBox *picRecept;
    platform::forms::ControlArray<platform::forms::Label> *lblIkona; // 0-7 tab captions
    platform::forms::ControlArray<platform::forms::Image> *imgBtn; // 0-7 tab pictures
    platform::forms::ImageList *ImageList1; // 1 at rest, 2 under the pointer
    platform::forms::ControlArray<platform::forms::Image> *imgPrepocet; // 2, 4, 6, 8, 10 portions
    platform::forms::Image *imgKgLzice; // units button
    platform::richtext::RichTextBox *RtfPozn; // note editor
    platform::forms::ControlArray<platform::forms::CommandButton> *cmdUloz; // 0 "&Ulož", 1 "&Storno"
    platform::forms::Image *ImgCepice;
    platform::forms::ControlArray<platform::forms::PictureButton> *imgBtnHlavni; // 1-5 main buttons
    platform::forms::ControlArray<platform::forms::OptionButton> *optOdkaz; // auxiliary recipes, from 1
    // The link-label arrays OdkazIndex, OdkazFoto and OdkazVideo: every text
    // the renderer draws puts its labels here.
    OdkazoveStitky *Stitky;

    // State shared by the recipe view. Every member starts zero, false or
    // empty and keeps its value while the screen is hidden; ZvolPorce and
    // JednotkyKg carry over from one recipe to the next.
    int16_t ZvyraznenyBtn = 0; // tab with the pointer-over look; 100 none
    platform::forms::Picture picPodklad; // background of the content box
    uint8_t AktTab = 0; // shown section
    uint8_t ZvolPorce = 0; // 2, 4, 6, 8, or 10 = LibovolnePorce
    uint8_t LibovolnePorce = 0; // the any-number button's count, 1-99; 0 before one is entered
    uint8_t PorceRecept = 0; // portions the stored amounts are for
    int16_t AktOdkaz = 0; // shown auxiliary-recipe option; -5 while rebuilding
    bool JednotkyKg = false; // amounts in grams, else in spoons
    int16_t KurzorPoz = 0; // keyboard cursor 0-12
    bool SberTextu = false; // the ingredient list is gathered into SbranyText
    QString SbranyText;
    std::unique_ptr<platform::dao::Recordset> rsRecepty; // table Recepty on the shown recipe
    bool PodVyber = false; // an Up/Down choice inside the section is active
    int16_t IDReceptu = 0;
    int16_t PodVyberPorce = 0; // 2-10 portion buttons, 12 units button
    bool EditPoznamky = false; // the note editor is open
    bool ZmenenaPoznamka = false; // the note editor holds what is not stored
    std::map<int, int> IdOdkazu; // optOdkaz index -> its auxiliary recipe's ID
    bool Otevira = false; // a recipe is being opened: its section is not shown yet

    // The handlers no other window calls: the user reaches them through the
    // controls PripojUdalosti wires them to.
    void imgBtn_Click(int Index);
    void lblIkona_Click(int Index);
    void imgBtn_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void lblIkona_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void imgBtnHlavni_Click(int Index);
    void optOdkaz_Click(int Index);
    void picRecept_MouseMove(int Button, int Shift, double X, double Y);
    // Shopping list, portions, note, keyboard cursor (recipe/frmRecept_*.cpp).
    void ZobrazSuroviny(float koef);
    void imgPrepocet_Click(int Index);
    void imgPrepocet_MouseDown(int Index, int Button, int Shift, double X, double Y);
    void imgPrepocet_MouseUp(int Index, int Button, int Shift, double X, double Y);
    void imgKgLzice_Click();
    // False when a changed note could not be stored: the editor then stays open.
    bool cmdUloz_Click(int Index);
    // Writes the note into the shown recipe; a failure is reported and the note stays changed.
    bool UlozPoznamku(const QString &TextRtf);
    void RtfPozn_Change();
    void NastavKurzor();
    void PosunVyber(int smer);
    void CtiPolozku();

    // The constructor's groups of controls, in creation order, and their handlers.
    void VytvorZalozky();
    void VytvorOvladaniObsahu();
    void VytvorHlavniTlacitka();
    void PripojUdalosti();
    // A field of the shown recipe as text: Null, like a missing field or row,
    // reads as the empty text; `null` tells the two apart where that matters.
    QString Pole(const char *nazev, bool *null = nullptr) const;
    void ZrusZvyrazneni();
    // imgBtn_Click without its guard against choosing the shown section again.
    void ZvolSekci(int Index);
    // Draws the stored text in field `nazev` of the shown recipe, reading no
    // more of it than the box shows: ZobrazText after the labels of the text
    // shown before go, ZobrazPole below what is drawn.
    void ZobrazText(const char *nazev);
    void ZobrazPole(const char *nazev);
    // Servis: its three texts one below the other, after the labels of the text shown before go.
    void ZobrazServis();
    // The texts of Servis and Víno (Uvod, Prezentace, Poznamka, vino) of the
    // shown recipe, read by one query; empty when they cannot be read or are
    // longer together than kNejvicZaProcedurou characters. TextyZaProcedurou
    // takes them as read ahead when they were.
    QStringList CtiZaProcedurou() const;
    QStringList TextyZaProcedurou() const;
    static constexpr qsizetype kNejvicZaProcedurou = 1 << 20;
    struct ReceptoveTexty {
        int16_t recept = 0;
        QStringList texty;
    };
    ReceptoveTexty ZaProcedurou; // read ahead once the recipe is shown
    void ZobrazOdkazy();
    void ZobrazNaradi();
    void NakresliZahlavi();
    void NakresliTitulek(const QString &titulek);
    bool VycistiSekci();
    bool OtazkaPoznamky();
    int ZvolenePorce() const;
    bool JeOtevreny() const;
};
