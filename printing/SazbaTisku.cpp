#include "printing/SazbaTisku.h"

#include "platform/richtext/rtfreader.h"
#include "platform/system/numbers.h"

#include <utility>

namespace sazba {

namespace {

using platform::system::roundToWhole;

struct Slovo {
    QString text;
    FontSpec pismo;
    QRgb barva = 0;
};

// The words of one text set one after another; the widths add up rounded to
// whole twips, as the column's arithmetic always did.
class Sazec {
public:
    Sazec(const Stranka &stranka, const rtflayout::TextMetrics &metrika, const Pero &start)
        : m_s(stranka)
        , m_m(metrika)
        , m_y(start.y)
        , m_pismo(start.pismo)
    {
    }

    void zacniNa(int sirka) { m_sirkaRadku = sirka; }
    void nactenoPo(int pozice) { m_pozice = pozice; }

    void pridej(const Slovo &s)
    {
        if (s.text.isEmpty())
            return;
        // The word is measured in its font, which the printer keeps.
        m_pismo = s.pismo;
        const int w = roundToWhole(m_m.textWidth(s.text, s.pismo));
        // A word wider than the column opens its own line directly, with no empty line before it.
        if (m_sirkaRadku + w > m_s.sirkaTextu && !m_slova.isEmpty())
            zalom();
        m_sirkaRadku += w;
        m_slova.append(s);
    }

    // The words so far as the paragraph's last line: left-aligned, each where the one before ended.
    void ukonciOdstavec()
    {
        Radek &r = novyRadek();
        r.konciOdstavec = true;
        double x = m_s.levyOkraj;
        for (const Slovo &s : std::as_const(m_slova)) {
            r.runs.append({ s.text, s.pismo, s.barva, x, m_y });
            x += m_m.textWidth(s.text, s.pismo);
        }
        dolu();
    }

    Sazba vysledek()
    {
        m_sazba.konec = Pero { 0, m_y, m_pismo };
        return std::move(m_sazba);
    }

private:
    // A full line spread to the column; the last word ends at its right edge.
    void zalom()
    {
        const auto n = int(m_slova.size());
        if (n <= 1) {
            ukonciOdstavec();
            return;
        }
        Radek &r = novyRadek();
        const float mezera = static_cast<float>(m_s.sirkaTextu - m_sirkaRadku) / static_cast<float>(n - 1);
        // Underlined neighbours are joined by underlined blanks across the gap.
        QString vypln;
        const int blank = roundToWhole(m_m.textWidth(QStringLiteral(" "), m_pismo));
        if (blank != 0)
            vypln = QString(roundToWhole(mezera) / blank + 1, u' ');
        double x = m_s.levyOkraj;
        for (int i = 0; i < n - 1; ++i) {
            const Slovo &s = m_slova[i];
            const double sirka = m_m.textWidth(s.text, s.pismo);
            r.runs.append({ s.text, s.pismo, s.barva, x, m_y });
            if (s.pismo.underline && m_slova[i + 1].pismo.underline)
                r.runs.append({ vypln, s.pismo, s.barva, x + sirka, m_y });
            x = x + mezera + roundToWhole(sirka);
        }
        const Slovo &posledni = m_slova.back();
        r.runs.append({ posledni.text, posledni.pismo, posledni.barva, x, m_y });
        dolu();
    }

    // A line that would start in the bottom margin goes onto a new page.
    Radek &novyRadek()
    {
        Radek r;
        if (m_y + m_s.horniOkraj > m_s.vyskaStranky) {
            ++m_stran;
            r.novaStrana = true;
            m_y = m_s.zacatekTextu;
            m_pismo = m_s.pismoStranky;
        }
        r.strana = m_stran;
        r.y = m_y;
        r.pozice = m_pozice;
        m_sazba.radky.append(std::move(r));
        return m_sazba.radky.back();
    }

    // Down by a line of the font the drawing left the printer in.
    void dolu()
    {
        if (!m_slova.isEmpty())
            m_pismo = m_sazba.radky.back().runs.back().font;
        m_y += m_m.textHeight(m_pismo);
        m_slova.clear();
        m_sirkaRadku = 0;
    }

    const Stranka &m_s;
    const rtflayout::TextMetrics &m_m;
    double m_y;
    FontSpec m_pismo; // the printer's font
    QList<Slovo> m_slova; // of the line being filled
    int m_sirkaRadku = 0;
    int m_pozice = 0;
    int m_stran = 0;
    Sazba m_sazba;
};

// The words as the recipe screen reads them.
class Ctenar : public platform::richtext::ReadSink {
public:
    Ctenar(Sazec &sazec, const FontSpec &pismo, QRgb barva)
        : m_sazec(sazec)
        , m_slovo { QString(), pismo, barva }
    {
    }

    void word(const platform::richtext::Word &w) override
    {
        m_slovo.pismo.apply(w.style.font);
        m_slovo.barva = w.style.color;
        // A tab is a blank, on its own or inside a link word.
        m_slovo.text = w.text;
        m_slovo.text.replace(u'\t', u' ');
        m_sazec.nactenoPo(w.end + 1);
        m_sazec.pridej(m_slovo);
    }

    void paragraphEnd(int position) override
    {
        m_sazec.nactenoPo(position + 1);
        m_sazec.ukonciOdstavec();
    }

private:
    Sazec &m_sazec;
    Slovo m_slovo;
};

}

SazbaTisku::SazbaTisku(const Stranka &stranka, const rtflayout::TextMetrics &metrika)
    : m_stranka(stranka)
    , m_metrika(metrika)
{
}

Sazba SazbaTisku::rtf(const QString &ulozeny, const Pero &start, QRgb barva) const
{
    Sazec sazec(m_stranka, m_metrika, start);
    const platform::richtext::ReadOptions o = rtflayout::ctiJakoObrazovka(barva);
    Ctenar ctenar(sazec, o.startStyle.font, barva);
    const auto precteno = platform::richtext::readStoredText(ulozeny, o, ctenar);
    sazec.ukonciOdstavec();
    Sazba s = sazec.vysledek();
    s.barva = precteno.endStyle.color;
    return s;
}

Sazba SazbaTisku::text(const QString &text, const Pero &start) const
{
    Sazec sazec(m_stranka, m_metrika, start);
    sazec.zacniNa(roundToWhole(start.x));
    // The last word ends with a blank too.
    QString t = text;
    if (!t.isEmpty() && t.back().unicode() > 32)
        t += u' ';
    Slovo slovo { QString(), start.pismo, 0 };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const ushort b = c.unicode();
        if ((b >= '0' && b <= '9') || b >= 65) {
            slovo.text += c;
        } else if (b == 13) {
            ++i; // the line feed after it
            sazec.pridej(slovo);
            slovo.text.clear();
            sazec.ukonciOdstavec();
        } else {
            slovo.text += c;
            sazec.pridej(slovo);
            slovo.text.clear();
        }
    }
    sazec.ukonciOdstavec();
    return sazec.vysledek();
}

}
