// The print window: chooses the sections and portions of the recipes to print
// and runs the print job, which lays out every item on the default printer.
// The print job and the dialog keep their state here, and so do the page
// geometry and the text engine that set the printed pages.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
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
#include <memory>

class frmPrint : public platform::forms::Form
{
    Q_OBJECT
public:
    frmPrint();
    ~frmPrint() override;

    // --- dialog and print job ---
    platform::forms::ControlArray<platform::forms::CheckBox> *Chco = nullptr;  // 0-7 sections
    platform::forms::TextBox *Text1 = nullptr;            // portions
    platform::forms::CheckBox *chkZobrKg = nullptr;       // amounts in grams
    platform::forms::Label *Label1 = nullptr;             // status line
    platform::forms::ProgressBar *prgRecept = nullptr;    // progress inside an item
    platform::forms::ProgressBar *prgSeznam = nullptr;    // progress over the list
    platform::forms::Image *Image1 = nullptr;             // logo of the page header

    QString Tabulka;                                      // "Recepty", "Help" or "RychleRecepty"
    std::unique_ptr<platform::dao::Recordset> rsTisk;     // standing on the item being printed
    QVariant AktId;
    int32_t PrvniStrana = 1;
    QString Zahlavi;
    bool Prerusit = false;
    // --- end of dialog and print job ---

    // --- text engine, printed pages, lists and auxiliary recipes (printing/frmPrint_tisk*.cpp) ---
    struct SlovoTisku {
        QString Text;
        platform::printer::Font Font;
        QRgb Color = 0;
    };

    // Page geometry in twips, set at the start of every item.
    int32_t LevyOkraj = 0;
    int32_t SirkaTextu = 0;
    int32_t HorniOkraj = 0;
    int32_t VyskaStranky = 0;

    // The printer text engine's state.
    SlovoTisku AktSlovo;
    QList<SlovoTisku> SlovaRadku;   // used from index 1
    int32_t PocetSlov = 0;
    int32_t SirkaRadku = 0;
    int32_t PoziceVTextu = 0;
    // The window's own font: where a stored text's font words leave their mark
    // for the next stored text.
    platform::printer::Font FontTisku{QStringLiteral("Times New Roman"), 238, 10};

    // The printer everything goes to.
    platform::printer::Printer &Tiskarna() const { return platform::printer::printer(); }

    void TiskniRtf(QString &text);
    void TiskniText(QString &text);
    static void PrenesFont(const platform::printer::Font &src, platform::printer::Font &dst);
    void PridejSlovo();
    void TiskniRadek();
    void UkonciOdstavec();

    void NovaStrana();
    void TiskniRecept();
    void TiskniSuroviny(float &koef);
    void TiskniPomucky();
    void TiskniOdkazy();
    void TiskniNadpis(QString &text, int16_t &size, bool &underline);
    // --- end of text engine, printed pages, lists and auxiliary recipes ---
};
