// The recording double of the windows reached from below (startup/Okna.h):
// installed for its lifetime, it notes each call with its arguments and runs
// the action a test gave for that call, if any. Calls are named by their
// member of Okna, so that a renamed one fails to compile:
//
//   okna.priVolani<&Okna::frmPrintZobraz>([](const QVariantList &a) { ... });
//   EXPECT_EQ(okna.volani<&Okna::frmPrintZobraz>().size(), 1);
#pragma once

#include "startup/Okna.h"

#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <type_traits>

class ZaznamOken : public Okna {
    template <class> struct ClenOken : std::false_type {
    };
    template <class R, class... A> struct ClenOken<R (Okna::*)(A...)> : std::true_type {
    };

    // One address for each member of Okna: what a call is matched by.
    using Klic = const void *;
    template <auto Volani> static Klic klic()
    {
        static_assert(ClenOken<decltype(Volani)>::value, "a call is named by its member of Okna");
        static const char k = 0;
        return &k;
    }

public:
    using Akce = std::function<void(const QVariantList &)>;

    struct Hovor {
        Klic klic;
        QString jmeno; // the interface function: "frmVideoZobraz"
        QVariantList argumenty; // in the function's order
        // "frmVideoZobraz(3)", "FrmTabulkyZobraz(0|text|heading)"; lists as "1 2 3", pairs as "name=ID".
        QString text() const;
    };

    ZaznamOken();
    ~ZaznamOken() override;
    ZaznamOken(const ZaznamOken &) = delete;
    ZaznamOken &operator=(const ZaznamOken &) = delete;

    // Runs after each call of `Volani` is noted, with its arguments.
    template <auto Volani> void priVolani(Akce akce) { m_akce.insert(klic<Volani>(), std::move(akce)); }
    // The calls as text, in order.
    QStringList texty() const;
    // The calls of `Volani`, in order.
    template <auto Volani> QList<Hovor> volani() const { return volaniKlice(klic<Volani>()); }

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

private:
    template <auto Volani> void zapis(const char *jmeno, QVariantList argumenty = {})
    {
        zapisKlic(klic<Volani>(), jmeno, std::move(argumenty));
    }
    void zapisKlic(Klic k, const char *jmeno, QVariantList argumenty);
    QList<Hovor> volaniKlice(Klic k) const;

    QHash<Klic, Akce> m_akce;
    Okna *m_predchozi;
};
