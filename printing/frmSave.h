// The print choice: the chosen items on the left, the offered ones (filled by
// the caller) on the right, buttons to move them across; "&Tiskni" hands the
// chosen IDs to the print window. For quick recipes and help topics the
// window stays as the job's progress display and the job closes it.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/listbox.h"
#include "platform/forms/progressbar.h"

#include <QList>
#include <QPair>
#include <QString>

class frmSave : public platform::forms::Form {
    Q_OBJECT
public:
    frmSave();

    // Kde: "Help", "RychleRecepty" or empty for recipes. Fill lstSeznam
    // first (name, then the ID as its item data). Modal over the list screen;
    // returns when the window has been unloaded.
    void Zobraz(const QString &Kde = {});
    // The default instance with lstSeznam filled from the items (name, ID), shown as Zobraz does.
    static void Zobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde);

    void cmdRuka_Click(int Index);
    void cmdOkEnd_Click(int Index);
    void lstSeznam_DblClick();
    void lstSeznam_KeyPress(int &KeyAscii);
    void lstVybrano_DblClick();
    void lstVybrano_KeyPress(int &KeyAscii);
    void Zavri();

    // While a job prints the chosen help topics or quick recipes: the list's
    // progress over `pocet` items (shown from two on) instead of the choice,
    // and the item it has come to.
    void UkazPostup(int pocet);
    void NastavPostup(int poradi);

    platform::forms::Label *Label2;
    platform::forms::ControlArray<platform::forms::Label> *Label1;
    platform::forms::ListBox *lstVybrano; // sorted
    platform::forms::ListBox *lstSeznam; // in the caller's order
    platform::forms::ControlArray<platform::forms::CommandButton> *cmdRuka;
    platform::forms::ControlArray<platform::forms::CommandButton> *cmdOkEnd;

    QString RezimTisku; // "help", "rychlerecepty" or empty for recipes

protected:
    void onLoad() override;

private:
    platform::forms::ProgressBar *ProgressBar1;
};
