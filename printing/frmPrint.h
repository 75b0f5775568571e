// The print window: chooses the sections and portions of the recipes to print
// and runs the print job, which lays out every item on the default printer.
// The print job and the dialog keep their state here; StranaTisku lays out
// the pages and SazbaTisku sets the lines of the printed texts, and the
// window draws what they return.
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
#include "printing/SazbaTisku.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

namespace sazba {
class StranaTisku;
}
namespace rtflayout {
class TextMetrics;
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
    // The print job over the chosen items in the table the job opened.
    void Command1_Click();
    void Command2_Click();
    // The cancel question; "Ano" cancels the job.
    void cmdPrerus_Click();
    void Chco_Click(int Index);
    void Form_MouseMove(int Button, int Shift, double X, double Y);

    // The steps of a job, as Command1_Click takes them.
    // The items come from this table ("Recepty", "Help" or "RychleRecepty");
    // false when it cannot be read.
    bool OtevriTabulku(const QString &tabulka);
    // The next page started is the document's first: no new sheet before it.
    void ZacniDokument();
    // The portions the ingredient list is rescaled to and the "Porce:" line shows.
    void ZvolPorce(int porce);
    // The sections printed (Chco's indexes), as their boxes are checked.
    void ZvolCasti(const QList<int> &casti);
    // Amounts in grams and spoons (true) or the recipe's own units.
    void ZvolJednotky(bool gramy);
    // The logo of every page's header.
    void NastavLogo(const platform::forms::Picture &logo);
    // Stands on the item `id` of the open table; false when there is none.
    bool NajdiPolozku(const QVariant &id);
    // Prints the item the job stands on: a recipe with its chosen sections, or
    // a help topic or quick recipe with its title and text.
    void TiskniRecept();
    // Stops the job at its next section or line; the job then drops its document.
    void Prerus();
    // Lets go of the table the items came from.
    void ZavriTisk();
    // What prints the item the job stands on: TiskniRecept, or a recorder in tests.
    void NastavTiskPolozky(std::function<void()> tisk);

    // The item the job stands on, as the dialog chose it printed.
    struct Polozka {
        QVariant id;
        QString nazev;
        QString tabulka;
        QList<int> casti; // the checked sections, ascending
        int porce = 0;
        bool gramy = false;
    };
    Polozka TistenaPolozka() const;

    // The window's controls, which tests use as the user does.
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
    // --- end of dialog and print job ---

    // --- printed pages, lists and auxiliary recipes (printing/frmPrint_*.cpp) ---
    // The printer everything goes to.
    platform::printer::Printer &Tiskarna() const { return platform::printer::printer(); }

    // The text column: where the lines start, how wide they run, the header
    // band above them and the page's height, in twips. Every item sets it from
    // the printer's page; the photo moves the column beside it.
    void NastavSloupec(int32_t levyOkraj, int32_t sirkaTextu, int32_t horniOkraj, int32_t vyskaStranky);
    // The text column of the page being printed, for the line setting.
    sazba::Stranka StrankaTextu() const;

    // Both print in the printer's position and font and leave it after the text.
    void TiskniRtf(QString &text); // a stored text; emptied
    void TiskniText(QString &text); // a plain string; a blank is added after its last word

    // The page start: a new sheet except for the document's first, the logo
    // and the header line, the printer at the column's first line.
    void NovaStrana();
    void TiskniSuroviny(float &koef);
    void TiskniPomucky();
    void TiskniOdkazy();
    void TiskniNadpis(QString &text, int16_t &size, bool &underline);
    // --- end of printed pages, lists and auxiliary recipes ---

protected:
    void onDeactivate() override;
    void onUnload(int &cancel) override;

private:
    friend struct TiskPolozky;
    friend class KresleniRadku;

    void UkazChybuTiskarny();
    // Leaves the printer where a drawn text ends.
    void Dokonci(const sazba::Sazba &sazba, bool prerusitelne);
    // The page layout of this printer and logo, measured by `metrika`.
    sazba::StranaTisku Strana(const rtflayout::TextMetrics &metrika) const;

    QList<int> SeznamTisku;
    // Prints the item rsTisk stands on.
    std::function<void()> TiskniPolozku;
    QString Tabulka; // "Recepty", "Help" or "RychleRecepty"
    std::unique_ptr<platform::dao::Recordset> rsTisk; // standing on the item being printed
    QVariant AktId;
    int32_t PrvniStrana = 1;
    bool Prerusit = false;
    // The portions the dialog accepted: the "Porce:" line and the factor of the
    // ingredient list both use this one reading of Text1.
    int PrepocetPorci = 0;

    // The text column, set at the start of every item; the photo moves its
    // left edge beside it for the ingredient list.
    sazba::Stranka m_sloupec;

    QRgb m_barvaTextu = 0; // the colour the last stored text left to the next

    bool Tiskne = false; // while the items are being printed
    bool Pta = false; // the cancel question is open
    int32_t PocatekX = 0;
    int32_t PocatekY = 0;
};
