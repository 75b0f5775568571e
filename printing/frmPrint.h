// The print window: chooses the sections and portions of the recipes to print
// and runs the print job, which lays out every item on the default printer.
// The print job and the dialog keep their state here, and so do the page
// geometry and the text engine that set the printed pages.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/textbox.h"
#include "platform/printer/printer.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

namespace sazba {
struct Sazba;
struct Stranka;
}

class frmPrint : public platform::forms::Form {
    Q_OBJECT
public:
    frmPrint();
    ~frmPrint() override;

    // --- dialog and print job ---
    // For recipes (PKde empty): the dialog of sections, portions (0 shows 4)
    // and units, modal; returns when it has closed. For "help" or
    // "rychlerecepty": prints the items at once without showing the window.
    void Zobraz(const QList<int> &pSeznam, int PPrepocet = 0, bool PZobrKg = false, const QString &PKde = {});
    // Closes after a job: the print choice too unless recipes were printed.
    void Skryj();
    // The print job over SeznamTisku in the table Tabulka.
    void Command1_Click();
    void Command2_Click();
    // The cancel question; "Ano" sets Prerusit.
    void cmdPrerus_Click();
    void Chco_Click(int Index);
    void Form_MouseMove(int Button, int Shift, double X, double Y);

    platform::forms::Frame *Frame1 = nullptr;
    platform::forms::Label *Label3 = nullptr; // frames the portions box
    platform::forms::Label *lblRecept = nullptr; // name of the item being printed
    platform::forms::CommandButton *Command1 = nullptr; // "&Tisk"
    platform::forms::CommandButton *Command2 = nullptr; // "&Storno"
    platform::forms::CommandButton *cmdPrerus = nullptr; // cancels a running job

    QList<int> SeznamTisku;
    // Prints the item rsTisk stands on; tests put a recorder in its place.
    std::function<void()> TiskniPolozku;
    platform::forms::ControlArray<platform::forms::CheckBox> *Chco = nullptr; // 0-7 sections
    platform::forms::TextBox *Text1 = nullptr; // portions
    platform::forms::CheckBox *chkZobrKg = nullptr; // amounts in grams
    platform::forms::Label *Label1 = nullptr; // status line
    platform::forms::ProgressBar *prgRecept = nullptr; // progress inside an item
    platform::forms::ProgressBar *prgSeznam = nullptr; // progress over the list
    platform::forms::Image *Image1 = nullptr; // logo of the page header

    QString Tabulka; // "Recepty", "Help" or "RychleRecepty"
    std::unique_ptr<platform::dao::Recordset> rsTisk; // standing on the item being printed
    QVariant AktId;
    int32_t PrvniStrana = 1;
    QString Zahlavi;
    bool Prerusit = false;
    // The portions the dialog accepted: the "Porce:" line and the factor of the
    // ingredient list both use this one reading of Text1.
    int PrepocetPorci = 0;
    // --- end of dialog and print job ---

    // --- printed pages, lists and auxiliary recipes (printing/frmPrint_*.cpp) ---
    // Page geometry in twips, set at the start of every item.
    int32_t LevyOkraj = 0;
    int32_t SirkaTextu = 0;
    int32_t HorniOkraj = 0;
    int32_t VyskaStranky = 0;

    // The printer everything goes to.
    platform::printer::Printer &Tiskarna() const { return platform::printer::printer(); }

    void TiskniRtf(QString &text);
    void TiskniText(QString &text);

    void NovaStrana();
    void TiskniRecept();
    void TiskniSuroviny(float &koef);
    void TiskniPomucky();
    void TiskniOdkazy();
    void TiskniNadpis(QString &text, int16_t &size, bool &underline);
    // --- end of printed pages, lists and auxiliary recipes ---

    // --- dialog and print job (continued) ---
protected:
    void onDeactivate() override;
    void onUnload(int &cancel) override;

private:
    void UkazChybuTiskarny();
    // The text column of the page being printed, for the line setting.
    sazba::Stranka StrankaTextu() const;
    // Draws a set text and leaves the printer where it ends.
    void Vysazej(const sazba::Sazba &sazba, bool prerusitelne);

    QRgb m_barvaTextu = 0; // the colour the last stored text left to the next

    bool Tiskne = false; // while the items are being printed
    bool Pta = false; // the cancel question is open
    int32_t PocatekX = 0;
    int32_t PocatekY = 0;
};
