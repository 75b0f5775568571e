#include "startup/Okna.h"

#include <QtGlobal>

namespace {

// Stands in while nothing is installed: a call that reaches it found no window.
class ZadnaOkna final : public Okna {
    // Stops every build, not only a debug one: going on would hide a missing
    // window behind a screen that silently stays where it was.
    [[noreturn]] static void chybi(const char *volani)
    {
        // qFatal ends the program in every build, so no call falls through to a screen left
        // unchanged.
        qFatal("%s: no windows installed (app::Nainstaluj or a test double)", volani);
    }

public:
    void NactiSit() override { chybi("Okna::NactiSit"); }
    void NactiRecept() override { chybi("Okna::NactiRecept"); }
    void NactiHlavni() override { chybi("Okna::NactiHlavni"); }
    void PripravHlavni() override { chybi("Okna::PripravHlavni"); }
    void PripravSit() override { chybi("Okna::PripravSit"); }
    void PripravRecept() override { chybi("Okna::PripravRecept"); }
    void PripravSeznam() override { chybi("Okna::PripravSeznam"); }
    void HlavniZobraz() override { chybi("Okna::HlavniZobraz"); }
    void HlavniNavrch() override { chybi("Okna::HlavniNavrch"); }
    // No return statement is needed because chybi never returns.
    platform::mci::MultimediaControl *HlavniHudba() override { chybi("Okna::HlavniHudba"); }
    void SeznamyUvolni() override { chybi("Okna::SeznamyUvolni"); }
    void ZobrazNapovedu(const QString &) override { chybi("Okna::ZobrazNapovedu"); }
    void FrmTabulkyZobraz(int, const QString &, const QString &) override { chybi("Okna::FrmTabulkyZobraz"); }
    void frmVideoZobraz(int) override { chybi("Okna::frmVideoZobraz"); }
    void frmNastavHudbuZobraz() override { chybi("Okna::frmNastavHudbuZobraz"); }
    void frmSponzorZobraz(int, const QString &) override { chybi("Okna::frmSponzorZobraz"); }
    void frmPrintZobraz(const QList<int> &, int, bool, const QString &) override
    {
        chybi("Okna::frmPrintZobraz");
    }
    void frmSaveZobraz(const QList<QPair<QString, long>> &, const QString &) override
    {
        chybi("Okna::frmSaveZobraz");
    }
};

Okna *&nainstalovana()
{
    // The pointer is never deleted here, so it does not own the object; the installer must install
    // nullptr or the previous object before the current one is destroyed.
    static Okna *okna = nullptr;
    return okna;
}

}

Okna *Okna::Nainstaluj(Okna *okna)
{
    // For example, Nainstaluj(&dvojnik) returns the real windows, and a later Nainstaluj of that
    // result restores them.
    Okna *predchozi = nainstalovana();
    nainstalovana() = okna;
    return predchozi;
}

Okna &okna()
{
    static ZadnaOkna zadna;
    Okna *o = nainstalovana();
    return o ? *o : zadna;
}
