/*
 * Registers the print window's two entry points in the shared service table: one hook opens the
 * print dialog for a list of item ids, the other fills the save choice's list and opens it.
 * Nothing shows until a caller invokes a hook.
 */
#include "printing/Registrace.h"

#include "platform/forms/form.h"
#include "printing/frmPrint.h"
#include "printing/frmSave.h"
#include "recipe/sousedni_sluzby.h"

namespace printing {

void Registruj()
{
    [[maybe_unused]] sousedni::Sluzby &s = sousedni::Registrovane();
    // --- print dialog, print job and print choice ---
    s.frmPrintZobraz = [](const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde) {
        platform::forms::defaultInstance<frmPrint>()->Zobraz(pSeznam, PPrepocet, PZobrKg, PKde);
    };
    s.frmSaveZobraz = [](const QList<QPair<QString, long>> &lstSeznam, const QString &Kde) {
        frmSave *volba = platform::forms::defaultInstance<frmSave>();
        // Each name becomes a row of the list, and its id is stored as that row's item data at the
        // index newIndex reports after the add.
        for (const auto &[nazev, id] : lstSeznam) {
            volba->lstSeznam->addItem(nazev);
            volba->lstSeznam->setItemData(volba->lstSeznam->newIndex(), id);
        }
        volba->Zobraz(Kde);
    };
}

}
