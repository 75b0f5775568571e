#include "tests/kit/ZaznamOken.h"

namespace {

using Polozky = QList<QPair<QString, long>>;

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

void ZaznamOken::priVolani(const QString &jmeno, std::function<void(const QVariantList &)> akce)
{
    m_akce.insert(jmeno, std::move(akce));
}

QStringList ZaznamOken::texty() const
{
    QStringList t;
    for (const Hovor &h : hovory)
        t << h.text();
    return t;
}

QList<ZaznamOken::Hovor> ZaznamOken::volani(const QString &jmeno) const
{
    QList<Hovor> v;
    for (const Hovor &h : hovory)
        if (h.jmeno == jmeno)
            v << h;
    return v;
}

void ZaznamOken::zapis(const char *jmeno, QVariantList argumenty)
{
    const QString j = QString::fromLatin1(jmeno);
    hovory.append({ j, argumenty });
    // A copy: the action may give new actions.
    if (const auto akce = m_akce.value(j))
        akce(argumenty);
}

void ZaznamOken::NactiSit()
{
    zapis("NactiSit");
}
void ZaznamOken::NactiRecept()
{
    zapis("NactiRecept");
}
void ZaznamOken::NactiHlavni()
{
    zapis("NactiHlavni");
}
void ZaznamOken::PripravHlavni()
{
    zapis("PripravHlavni");
}
void ZaznamOken::PripravSit()
{
    zapis("PripravSit");
}
void ZaznamOken::PripravRecept()
{
    zapis("PripravRecept");
}
void ZaznamOken::PripravSeznam()
{
    zapis("PripravSeznam");
}
void ZaznamOken::HlavniZobraz()
{
    zapis("HlavniZobraz");
}

platform::mci::MultimediaControl *ZaznamOken::HlavniHudba()
{
    zapis("HlavniHudba");
    return hudba ? hudba() : nullptr;
}

void ZaznamOken::ZobrazNapovedu(const QString &Tema)
{
    zapis("ZobrazNapovedu", { Tema });
}

void ZaznamOken::FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis)
{
    zapis("FrmTabulkyZobraz", { Co, PRtfText, PNadpis });
}

void ZaznamOken::frmVideoZobraz(int odkaz)
{
    zapis("frmVideoZobraz", { odkaz });
}
void ZaznamOken::frmNastavHudbuZobraz()
{
    zapis("frmNastavHudbuZobraz");
}
void ZaznamOken::frmSponzorZobraz(int typ, const QString &obr)
{
    zapis("frmSponzorZobraz", { typ, obr });
}

void ZaznamOken::frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)
{
    zapis("frmPrintZobraz", { QVariant::fromValue(pSeznam), PPrepocet, PZobrKg, PKde });
}

void ZaznamOken::frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde)
{
    zapis("frmSaveZobraz", { QVariant::fromValue(lstSeznam), Kde });
}
