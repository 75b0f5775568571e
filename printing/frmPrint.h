// The print window: chooses the sections and portions of the recipes to print,
// hands the choice to a TiskovaUloha as values and shows its progress, the
// cancel button and the question whether to cancel while it prints.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/textbox.h"
#include "printing/TiskovaUloha.h"

#include <QList>
#include <QPointer>
#include <QString>

class frmSave;

class frmPrint : public platform::forms::Form, private PrubehTisku {
    Q_OBJECT
public:
    frmPrint();
    ~frmPrint() override;

    // For recipes (PKde empty): the dialog of sections, portions (0 shows 4)
    // and units, modal; returns when it has closed. For "help" or
    // "rychlerecepty": prints the items at once without showing the window.
    void Zobraz(const QList<int> &pSeznam, int PPrepocet = 0, bool PZobrKg = false, const QString &PKde = {});

protected:
    void onDeactivate() override;
    void onUnload(int &cancel) override;

private:
    // Closes after a job: the print choice too unless recipes were printed.
    void Skryj();
    // The print job over the chosen items.
    void Command1_Click();
    void Command2_Click();
    // The cancel question; "Ano" cancels the job.
    void cmdPrerus_Click();
    void Chco_Click(int Index);
    void UkazChybuTiskarny();
    // The dialog's choice as the job takes it.
    ZadaniTisku Zadani(int porce) const;

    // PrubehTisku: the job's progress in this window and the print choice's bar.
    void dalsiPolozka(int poradi, const QString &nazev) override;
    void zacinaPolozka() override;
    void stav(const QString &text, bool ihned) override;
    void rozsahPolozky(int maximum) override;
    void postupPolozky(double hodnota) override;
    void postupSeznamu(double hodnota) override;
    void predavani() override;
    void udalosti() override;

    platform::forms::Frame *Frame1 = nullptr;
    platform::forms::Label *Label3 = nullptr; // frames the portions box
    platform::forms::Label *lblRecept = nullptr; // name of the item being printed
    platform::forms::CommandButton *Command1 = nullptr; // "&Tisk"
    platform::forms::CommandButton *Command2 = nullptr; // "&Storno"
    platform::forms::CommandButton *cmdPrerus = nullptr; // cancels a running job
    platform::forms::ControlArray<platform::forms::CheckBox> *Chco = nullptr; // 0-7 sections
    platform::forms::TextBox *Text1 = nullptr; // portions
    platform::forms::CheckBox *chkZobrKg = nullptr; // amounts in grams
    platform::forms::Label *Label1 = nullptr; // status line
    platform::forms::ProgressBar *prgRecept = nullptr; // progress inside an item
    platform::forms::ProgressBar *prgSeznam = nullptr; // progress over the list
    platform::forms::Image *Image1 = nullptr; // logo of the page header

    QList<int> SeznamTisku;
    QString Tabulka; // "Recepty", "Help" or "RychleRecepty"
    TiskovaUloha *m_uloha = nullptr; // while it prints
    bool m_seznamVOkne = false; // the list's progress shows in prgSeznam
    QPointer<frmSave> m_volba; // or in the print choice

    bool Pta = false; // the cancel question is open
};
