// The program's windows behind the calls that reach them from below
// (startup/Okna.h): each function opens the window it is named after.
#pragma once

#include "startup/Okna.h"

namespace app {

class SkutecnaOkna : public Okna {
public:
    void NactiSit() override;
    void NactiRecept() override;
    void NactiHlavni() override;
    void PripravHlavni() override;
    void PripravSit() override;
    void PripravRecept() override;
    void PripravSeznam() override;
    void HlavniZobraz() override;
    void HlavniNavrch() override;
    platform::mci::MultimediaControl *HlavniHudba() override;
    void SeznamyUvolni() override;
    void ZobrazNapovedu(const QString &Tema) override;
    void FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis) override;
    void frmVideoZobraz(int odkaz) override;
    void frmNastavHudbuZobraz() override;
    void frmSponzorZobraz(int typ, const QString &obr) override;
    void frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde) override;
    void frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde) override;
};

// Installs the program's windows for the rest of the process (or until
// something else is installed).
void Nainstaluj();

}
