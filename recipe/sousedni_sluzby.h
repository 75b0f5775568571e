// The windows of the reading window, video player, settings dialog, sponsor
// pages, printing and help list that the recipe view and the navigation open. Their folders build on this one,
// so each registers its window here at start-up; until it does, a call does
// nothing and returns at once.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace sousedni {

struct Sluzby {
    // The modal help list at topic Tema ("300" is the recipe screen).
    std::function<void(const QString &Tema)> ZobrazNapovedu;
    // The modal reading window: the text under its heading, or Help row Co.
    std::function<void(int Co, const QString &PRtfText, const QString &PNadpis)> FrmTabulkyZobraz;
    // The modal player of video number odkaz.
    std::function<void(int odkaz)> frmVideoZobraz;
    // The modal sound and music settings.
    std::function<void()> frmNastavHudbuZobraz;
    // Sponsor page typ, modeless; returns at once.
    std::function<void(int typ, const QString &obr)> frmSponzorZobraz;
    // The modal print dialog for recipes (PKde empty), or printing at once.
    std::function<void(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)>
        frmPrintZobraz;
    // The modal choice of the items to print: each offered item's name with
    // its ID; Kde "Help", "RychleRecepty" or empty for recipes.
    std::function<void(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde)> frmSaveZobraz;
};

// The registered windows; a folder sets its member once at start-up.
Sluzby &Registrovane();

void ZobrazNapovedu(const QString &Tema);
void FrmTabulkyZobraz(int Co, const QString &PRtfText = {}, const QString &PNadpis = {});
void frmVideoZobraz(int odkaz);
void frmNastavHudbuZobraz();
void frmSponzorZobraz(int typ, const QString &obr);
void frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde);
void frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde);

}
