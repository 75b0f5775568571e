#include "printing/SazbaTisku.h"

#include "platform/richtext/rtfreader.h"
#include "platform/system/numbers.h"

#include <algorithm>
#include <utility>

namespace sazba {

namespace {

using platform::system::roundToWhole;

// Words up to this long are measured whole; a longer one may be wider than
// any column, and only as much of it as a line holds is ever measured.
constexpr qsizetype kMereneCele = 512;
// How many of a long word's first characters give the first guess of a line's.
constexpr qsizetype kVzorek = 64;

// A break inside a word never parts a character from its accents or a
// surrogate pair.
bool lzeZlomit(QStringView text, qsizetype i)
{
    if (i <= 0 || i >= text.size())
        return true;
    const QChar c = text[i];
    return !c.isLowSurrogate() && !c.isMark();
}

struct Slovo {
    QString text;
    FontSpec pismo;
    QRgb barva = 0;
};

// The words of one text set one after another; the widths add up rounded to
// whole twips, as the column's arithmetic always did.
class Sazec {
public:
    Sazec(const Stranka &stranka, const rtflayout::TextMetrics &metrika, const Pero &start, Vysazovani *cil)
        : m_s(stranka)
        , m_m(metrika)
        , m_cil(cil)
        , m_y(start.y)
        , m_pismo(start.pismo)
    {
    }

    bool pokracovat() const { return !m_cil || m_cil->pokracovat(); }

    void zacniNa(int sirka) { m_sirkaRadku = sirka; }
    void nactenoPo(int pozice) { m_pozice = pozice; }

    void pridej(const Slovo &s)
    {
        if (s.text.isEmpty())
            return;
        // The word is measured in its font, which the printer keeps.
        m_pismo = s.pismo;
        if (s.text.size() <= kMereneCele) {
            const int w = sirka(s.text, s.pismo);
            if (w <= m_s.sirkaTextu) {
                vloz(s, w);
                return;
            }
        }
        zlom(s);
    }
    // The words so far as the paragraph's last line: left-aligned, each where the one before ended.
    void ukonciOdstavec() { vlevo(true); }

    Sazba vysledek()
    {
        m_sazba.konec = Pero { 0, m_y, m_pismo };
        return std::move(m_sazba);
    }

private:
    int sirka(QStringView text, const FontSpec &pismo) const
    {
        return roundToWhole(m_m.textWidth(text.toString(), pismo));
    }

    void vloz(const Slovo &s, int w)
    {
        // A word wider than the room left opens the next line.
        if (m_sirkaRadku + w > m_s.sirkaTextu && !m_slova.isEmpty())
            zalom();
        m_sirkaRadku += w;
        m_slova.append(s);
    }

    // A word that may be wider than the column: a line of its own for every
    // piece that fills one, the rest an ordinary word.
    void zlom(const Slovo &s)
    {
        const QStringView text(s.text);
        qsizetype od = 0;
        qsizetype n = kolikSeVejde(text, s.pismo, 0);
        if (n < text.size()) {
            if (!m_slova.isEmpty())
                zalom();
            m_sirkaRadku = 0;
        }
        while (n < text.size() - od) {
            m_slova.append({ text.mid(od, n).toString(), s.pismo, s.barva });
            vlevo(false);
            od += n;
            if (!pokracovat())
                return;
            n = kolikSeVejde(text.mid(od), s.pismo, n);
        }
        Slovo zbytek { od == 0 ? s.text : text.mid(od).toString(), s.pismo, s.barva };
        const int w = sirka(zbytek.text, zbytek.pismo);
        vloz(zbytek, w);
    }

    // The most characters from the start of `text` that fit the column (at
    // least one character), starting from a guess; only lengths near the
    // answer are measured, so a line costs about as much as its letters.
    qsizetype kolikSeVejde(QStringView text, const FontSpec &pismo, qsizetype odhad) const
    {
        const qsizetype delka = text.size();
        const int w = m_s.sirkaTextu;
        const auto vejde = [&](qsizetype n) { return sirka(text.left(n), pismo) <= w; };
        if (odhad <= 0) {
            const qsizetype vzorek = std::min(delka, kVzorek);
            const double naZnak
                = std::max(1.0, m_m.textWidth(text.left(vzorek).toString(), pismo) / double(vzorek));
            odhad = qsizetype(w / naZnak);
        }
        qsizetype ano = 0; // fits
        qsizetype ne = delka + 1; // does not, or is past the end
        qsizetype k = std::clamp<qsizetype>(odhad, 1, delka);
        if (vejde(k)) {
            ano = k;
            for (qsizetype krok = 1; ano < delka; krok *= 2) {
                const qsizetype dal = std::min(delka, ano + krok);
                if (!vejde(dal)) {
                    ne = dal;
                    break;
                }
                ano = dal;
            }
        } else {
            ne = k;
            for (qsizetype krok = 1; ne > 1; krok *= 2) {
                const qsizetype mene = std::max<qsizetype>(1, ne - krok);
                if (vejde(mene)) {
                    ano = mene;
                    break;
                }
                ne = mene;
            }
        }
        while (ne - ano > 1) {
            const qsizetype mezi = ano + (ne - ano) / 2;
            if (vejde(mezi))
                ano = mezi;
            else
                ne = mezi;
        }
        qsizetype n = std::max<qsizetype>(ano, 1);
        while (n > 1 && !lzeZlomit(text, n))
            --n;
        while (n < delka && !lzeZlomit(text, n))
            ++n;
        return n;
    }

    // The words so far left-aligned, each where the one before ended.
    void vlevo(bool konciOdstavec)
    {
        Radek &r = novyRadek();
        r.konciOdstavec = konciOdstavec;
        double x = m_s.levyOkraj;
        for (const Slovo &s : std::as_const(m_slova)) {
            r.runs.append({ s.text, s.pismo, s.barva, x, m_y });
            x += m_m.textWidth(s.text, s.pismo);
        }
        dolu();
    }

    // A full line spread to the column; the last word ends at its right edge.
    void zalom()
    {
        const auto n = int(m_slova.size());
        if (n <= 1) {
            vlevo(true);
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
        m_radek = Radek();
        if (m_y + m_s.horniOkraj > m_s.vyskaStranky) {
            ++m_stran;
            m_radek.novaStrana = true;
            m_y = m_s.zacatekTextu;
            m_pismo = m_s.pismoStranky;
        }
        m_radek.strana = m_stran;
        m_radek.y = m_y;
        m_radek.pozice = m_pozice;
        return m_radek;
    }

    // Down by a line of the font the drawing left the printer in; the line
    // is done.
    void dolu()
    {
        if (!m_slova.isEmpty())
            m_pismo = m_radek.runs.back().font;
        m_y += m_m.textHeight(m_pismo);
        m_slova.clear();
        m_sirkaRadku = 0;
        if (m_cil)
            m_cil->radek(m_radek);
        else
            m_sazba.radky.append(std::move(m_radek));
    }

    const Stranka &m_s;
    const rtflayout::TextMetrics &m_m;
    Vysazovani *m_cil; // null: the lines are kept
    Radek m_radek; // the line being set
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

    bool keepReading() override { return m_sazec.pokracovat(); }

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
    return nastav(ulozeny, start, barva, nullptr);
}

Sazba SazbaTisku::rtf(const QString &ulozeny, const Pero &start, QRgb barva, Vysazovani &cil) const
{
    return nastav(ulozeny, start, barva, &cil);
}

Sazba SazbaTisku::text(const QString &text, const Pero &start) const
{
    return nastav(text, start, nullptr);
}

Sazba SazbaTisku::text(const QString &text, const Pero &start, Vysazovani &cil) const
{
    return nastav(text, start, &cil);
}

Sazba SazbaTisku::nastav(const QString &ulozeny, const Pero &start, QRgb barva, Vysazovani *cil) const
{
    Sazec sazec(m_stranka, m_metrika, start, cil);
    const platform::richtext::ReadOptions o = rtflayout::ctiJakoObrazovka(barva);
    Ctenar ctenar(sazec, o.startStyle.font, barva);
    const auto precteno = platform::richtext::readStoredText(ulozeny, o, ctenar);
    // A cancelled text still ends its line, as it always did.
    sazec.ukonciOdstavec();
    Sazba s = sazec.vysledek();
    s.barva = precteno.endStyle.color;
    return s;
}

Sazba SazbaTisku::nastav(const QString &text, const Pero &start, Vysazovani *cil) const
{
    Sazec sazec(m_stranka, m_metrika, start, cil);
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
