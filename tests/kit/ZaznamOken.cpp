/*
 * Records each overridden Okna call as a Hovor, then runs any action a test registered for that
 * call. A Hovor holds a per-member key, the function's name and its arguments. The constructor
 * installs the object through Okna::Nainstaluj and keeps what that returns; the destructor
 * installs it again. Keys come from klic, whose static byte gives each member pointer its own
 * address. volani and priVolani use that same key to filter calls and to attach actions.
 */
#include "tests/kit/ZaznamOken.h"

namespace {

using Polozky = QList<QPair<QString, long>>;

// Bools are written as 1 or 0 rather than QVariant's true/false. Pairs ("a",1),("b",2) give
// "a=1,b=2".
QString Text(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QList<int>>()) {
        QStringList s;
        for (int i : v.value<QList<int>>())
            s << QString::number(i);
        return s.join(u' ');
    }
    if (v.metaType() == QMetaType::fromType<Polozky>()) {
        QStringList s;
        for (const auto &[nazev, id] : v.value<Polozky>())
            s << nazev + u'=' + QString::number(id);
        return s.join(u',');
    }
    if (v.metaType() == QMetaType::fromType<bool>())
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return v.toString();
}

}

QString ZaznamOken::Hovor::text() const
{
    QStringList a;
    for (const QVariant &v : argumenty)
        a << Text(v);
    // Arguments are joined by '|'. For example, frmPrintZobraz({1,2}, 0, true, "x") gives
    // "frmPrintZobraz(1 2|0|1|x)".
    return jmeno + u'(' + a.join(u'|') + u')';
}

ZaznamOken::ZaznamOken()
    : m_predchozi(Okna::Nainstaluj(this))
{
}

ZaznamOken::~ZaznamOken()
{
    Okna::Nainstaluj(m_predchozi);
}

QStringList ZaznamOken::texty() const
{
    QStringList t;
    for (const Hovor &h : hovory)
        t << h.text();
    return t;
}

// Only keys are compared, so calls are matched by their Okna member and never by the recorded
// name.
QList<ZaznamOken::Hovor> ZaznamOken::volaniKlice(Klic k) const
{
    QList<Hovor> v;
    for (const Hovor &h : hovory)
        if (h.klic == k)
            v << h;
    return v;
}

void ZaznamOken::zapisKlic(Klic k, const char *jmeno, QVariantList argumenty)
{
    // The call is noted before its action runs, so an action that looks at hovory already sees its
    // own call.
    hovory.append({ k, QString::fromLatin1(jmeno), argumenty });
    // A copy: the action may give new actions.
    if (const auto akce = m_akce.value(k))
        akce(argumenty);
}

void ZaznamOken::NactiSit()
{
    zapis<&Okna::NactiSit>("NactiSit");
}
void ZaznamOken::NactiRecept()
{
    zapis<&Okna::NactiRecept>("NactiRecept");
}
void ZaznamOken::NactiHlavni()
{
    zapis<&Okna::NactiHlavni>("NactiHlavni");
}
void ZaznamOken::PripravHlavni()
{
    zapis<&Okna::PripravHlavni>("PripravHlavni");
}
void ZaznamOken::PripravSit()
{
    zapis<&Okna::PripravSit>("PripravSit");
}
void ZaznamOken::PripravRecept()
{
    zapis<&Okna::PripravRecept>("PripravRecept");
}
void ZaznamOken::PripravSeznam()
{
    zapis<&Okna::PripravSeznam>("PripravSeznam");
}
void ZaznamOken::HlavniZobraz()
{
    zapis<&Okna::HlavniZobraz>("HlavniZobraz");
}

void ZaznamOken::HlavniNavrch()
{
    zapis<&Okna::HlavniNavrch>("HlavniNavrch");
}

platform::mci::MultimediaControl *ZaznamOken::HlavniHudba()
{
    zapis<&Okna::HlavniHudba>("HlavniHudba");
    // The call is recorded first. With no hudba set, the answer is null.
    return hudba ? hudba() : nullptr;
}

void ZaznamOken::SeznamyUvolni()
{
    zapis<&Okna::SeznamyUvolni>("SeznamyUvolni");
}

void ZaznamOken::ZobrazNapovedu(const QString &Tema)
{
    zapis<&Okna::ZobrazNapovedu>("ZobrazNapovedu", { Tema });
}

void ZaznamOken::FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis)
{
    zapis<&Okna::FrmTabulkyZobraz>("FrmTabulkyZobraz", { Co, PRtfText, PNadpis });
}

void ZaznamOken::frmVideoZobraz(int odkaz)
{
    zapis<&Okna::frmVideoZobraz>("frmVideoZobraz", { odkaz });
}
void ZaznamOken::frmNastavHudbuZobraz()
{
    zapis<&Okna::frmNastavHudbuZobraz>("frmNastavHudbuZobraz");
}
void ZaznamOken::frmSponzorZobraz(int typ, const QString &obr)
{
    zapis<&Okna::frmSponzorZobraz>("frmSponzorZobraz", { typ, obr });
}

void ZaznamOken::frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)
{
    zapis<&Okna::frmPrintZobraz>(
        "frmPrintZobraz", { QVariant::fromValue(pSeznam), PPrepocet, PZobrKg, PKde });
}

void ZaznamOken::frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde)
{
    zapis<&Okna::frmSaveZobraz>("frmSaveZobraz", { QVariant::fromValue(lstSeznam), Kde });
}
