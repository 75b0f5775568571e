// The windows that code lower in the link order opens in the folders built on
// it (startup <- recipe <- navigation <- extras <- printing). One object
// implements them all; the program installs it at start-up (app::Nainstaluj),
// a test installs the real one or a recording double. Each function keeps the
// name of the window entry it reaches. A call with nothing installed is a
// programming error: every build stops on it, naming the call.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace platform::mci {
class MultimediaControl;
}

class Okna {
public:
    virtual ~Okna() = default;

    // The pre-built screens, loaded without showing (their load handlers run).
    virtual void NactiSit() = 0;
    virtual void NactiRecept() = 0;
    virtual void NactiHlavni() = 0;
    // Their one-time layouts; each takes its background from frmSplash.imgPomPic.
    virtual void PripravHlavni() = 0;
    virtual void PripravSit() = 0;
    virtual void PripravRecept() = 0;
    virtual void PripravSeznam() = 0;
    // frmHlavni.Zobraz: the main screen as item 1 of the window stack.
    virtual void HlavniZobraz() = 0;
    // frmHlavni.ZOrder and SetFocus: the main screen above every window, with the
    // focus; nothing while it is not loaded.
    virtual void HlavniNavrch() = 0;
    // frmHlavni.MMControl1, the background music; null while the main screen is not loaded.
    virtual platform::mci::MultimediaControl *HlavniHudba() = 0;
    // Unloads every loaded list screen (frmSeznam: the lists and the help list).
    virtual void SeznamyUvolni() = 0;

    // The modal help list at topic Tema ("300" is the recipe screen).
    virtual void ZobrazNapovedu(const QString &Tema) = 0;
    // The modal reading window: the text under its heading, or Help row Co.
    virtual void FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis) = 0;
    // The modal player of video number odkaz.
    virtual void frmVideoZobraz(int odkaz) = 0;
    // The modal sound and music settings.
    virtual void frmNastavHudbuZobraz() = 0;
    // Sponsor page typ, modeless; returns at once.
    virtual void frmSponzorZobraz(int typ, const QString &obr) = 0;
    // The modal print dialog for recipes (PKde empty), or printing at once.
    virtual void frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)
        = 0;
    // The modal choice of the items to print: each offered item's name with
    // its ID; Kde "Help", "RychleRecepty" or empty for recipes.
    virtual void frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde) = 0;

    // Makes `okna` the installed windows (nullptr: none) and returns the ones it replaces.
    static Okna *Nainstaluj(Okna *okna);
};

// The installed windows; with none installed, a stand-in that stops on each call.
Okna &okna();
