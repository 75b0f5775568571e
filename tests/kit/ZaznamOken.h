// The recording double of the windows reached from below (startup/Okna.h):
// installed for its lifetime, it notes each call with its arguments and runs
// the action a test gave for that call, if any.
#pragma once

#include "startup/Okna.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <functional>

class ZaznamOken : public Okna {
public:
    struct Hovor {
        QString jmeno; // the interface function: "frmVideoZobraz"
        QVariantList argumenty; // in the function's order
        // "frmVideoZobraz(3)", "FrmTabulkyZobraz(0|text|heading)"; lists as "1 2 3", pairs as "name=ID".
        QString text() const;
    };

    ZaznamOken();
    ~ZaznamOken() override;
    ZaznamOken(const ZaznamOken &) = delete;
    ZaznamOken &operator=(const ZaznamOken &) = delete;

    // Runs after the call named `jmeno` is noted, with its arguments.
    void priVolani(const QString &jmeno, std::function<void(const QVariantList &)> akce);
    // The calls as text, in order.
    QStringList texty() const;
    // The calls named `jmeno`, in order.
    QList<Hovor> volani(const QString &jmeno) const;

    QList<Hovor> hovory;
    // What HlavniHudba answers; null when empty.
    std::function<platform::mci::MultimediaControl *()> hudba;

    void NactiSit() override;
    void NactiRecept() override;
    void NactiHlavni() override;
    void PripravHlavni() override;
    void PripravSit() override;
    void PripravRecept() override;
    void PripravSeznam() override;
    void HlavniZobraz() override;
    platform::mci::MultimediaControl *HlavniHudba() override;
    void ZobrazNapovedu(const QString &Tema) override;
    void FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis) override;
    void frmVideoZobraz(int odkaz) override;
    void frmNastavHudbuZobraz() override;
    void frmSponzorZobraz(int typ, const QString &obr) override;
    void frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde) override;
    void frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde) override;

private:
    void zapis(const char *jmeno, QVariantList argumenty = {});

    QHash<QString, std::function<void(const QVariantList &)>> m_akce;
    Okna *m_predchozi;
};
