#include "recipe/RozvrzeniTextu.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace rtflayout {

namespace {

using platform::richtext::ReadOptions;
using platform::richtext::ReadSink;
using platform::richtext::Word;

// roundToWhole's rule, halves to even, without its scaling to decimals, which
// costs a power for every word of a long text.
long roundToWhole(double value)
{
    return static_cast<long>(std::nearbyint(value));
}

// No colour a text sets is transparent: this one stands for a carried colour
// that is still unread.
constexpr QRgb kNeprectena = qRgba(0, 0, 0, 0);

// How far above its baseline a word in this font can paint: its glyphs stay
// within its line, its link label lies 70 below the line's top. Half a line
// more is room for a face whose glyphs overshoot.
double dosah(const TextMetrics &m, const FontSpec &font)
{
    return 1.5 * m.textHeight(font);
}

// The farthest any later word can reach: that of the tallest line any face
// the text can choose has in the largest size. A sixty-fourth more covers a
// line that rounds a few pixels taller in a slightly smaller size.
double nejdelsiDosah(const TextMetrics &m, const QStringList &tvare)
{
    double nejvic = 0;
    for (const QString &tvar : tvare)
        for (const bool tucne : { false, true })
            for (const bool kurziva : { false, true })
                nejvic = std::max(nejvic,
                    dosah(m,
                        FontSpec { .name = tvar,
                            .size = platform::richtext::kFontSizeLimit,
                            .bold = tucne,
                            .italic = kurziva }));
    return nejvic * (1 + 1.0 / 64);
}

// An unread colour is read only when a word is drawn in it.
QRgb barvaNaZacatku(const CarriedColour &carried)
{
    return carried.isKnown() ? carried.value() : kNeprectena;
}

// Whether a layout of a text's beginning is that of the whole text. It is when
// the reading stopped inside the beginning, past its header: the layout asks
// to stop only after a word or a paragraph end, and the reader looks a few
// characters ahead at most, so a word cut by the end of the beginning either
// ends the reading there (not stopped) or has not yet reached the layout.
bool jakoCely(const platform::richtext::ReadResult &read)
{
    using platform::richtext::Problem;
    if (!read.stopped)
        return false;
    for (const platform::richtext::Issue &i : read.issues)
        if (i.problem == Problem::NoFontTable || i.problem == Problem::FontTableUnclosed
            || i.problem == Problem::BodyStartMissing)
            return false;
    return true;
}

class JenHlavicka : public ReadSink {
public:
    void word(const Word &) override { }
    void paragraphEnd(int) override { }
    bool keepReading() override { return false; }
};

// The faces a word of `text` can be in: those of its font table, the fresh
// font's, \plain's, and the target's before the text sets one.
QStringList tvareTextu(const QString &text, const Target &start, const ReadOptions &options)
{
    JenHlavicka hlavicka;
    QStringList tvare { start.font.name, options.startStyle.font.name, options.plain.name };
    for (const platform::richtext::FontEntry &f :
        platform::richtext::readStoredText(text, options, hlavicka).fonts)
        tvare << f.name;
    tvare.removeAll(QString());
    tvare.removeDuplicates();
    return tvare;
}

class Renderer : public ReadSink {
public:
    // `tvare`: the faces the text can choose.
    Renderer(const Target &start, const CarriedColour &carried, const TextMetrics &m,
        const LinkColours &colours, const QStringList &tvare)
        : m_t(start)
        , m_start(carried)
        , m_m(m)
        , m_colours(colours)
        , m_nejdelsiDosah(std::isfinite(start.bottom) ? nejdelsiDosah(m, tvare) : 0)
    {
        MaxSirkaRadku = roundToWhole(start.scaleWidth - Okraje);
    }

    void word(const Word &w) override
    {
        // A tab shows as a blank, on its own or inside a link word, as it prints.
        if (w.text.contains(u'\t') || w.style.color == kNeprectena) {
            Word c = w;
            c.text.replace(u'\t', u' ');
            if (c.style.color == kNeprectena)
                c.style.color = m_start.value();
            PridejSlovo(c);
        } else {
            PridejSlovo(w);
        }
    }
    void paragraphEnd(int) override { VypisRadek(); }
    // Every later word lies on this line or below it.
    bool keepReading() override { return m_t.currentY - m_nejdelsiDosah < m_t.bottom; }

    // The first baseline lies one line of the target's font below where it stood.
    void NastavZakladnu() { lineEnd(); }

    // `zbytek` gives the colour of a text whose reading stopped, from the
    // colour so far.
    template <class Zbytek> Layout finish(const platform::richtext::ReadResult &read, Zbytek zbytek)
    {
        VypisRadek();
        Layout out;
        out.drawn = true;
        out.complete = !read.stopped;
        out.runs = std::move(m_runs);
        out.links = std::move(m_links);
        out.end = m_t;
        // A text that has set a colour leaves one of its own, whatever it started in.
        const CarriedColour zatim
            = read.endStyle.color == kNeprectena ? m_start : CarriedColour(read.endStyle.color);
        out.carriedColour = read.stopped ? zbytek(zatim) : zatim;
        return out;
    }

private:
    void PridejSlovo(const Word &w)
    {
        m_t.font.apply(w.style.font);
        const long width = roundToWhole(m_m.textWidth(w.text, m_t.font));
        // A word wider than the line opens its own line directly, with no empty line before it.
        if (SirkaRadku + width > MaxSirkaRadku && !SlovaRadku.isEmpty())
            VypisRadekZarovnany();
        SirkaRadku += width;
        SlovaRadku.append(w);
    }

    // Spare width is spread over the gaps after the blanks the words carry;
    // called when a word does not fit, so the line's own words always do.
    void VypisRadekZarovnany()
    {
        if (skryty()) {
            preskoc();
            return;
        }
        const qsizetype n = SlovaRadku.size();
        if (n > 0) {
            const float g = n > 1 ? float(MaxSirkaRadku - SirkaRadku) / float(n - 1) : 0.0f;
            // Measured in the font of the word that did not fit, as the target has it now.
            const long blank = roundToWhole(m_m.textWidth(QStringLiteral(" "), m_t.font));
            const QString blankRun = blank > 0 ? QString(int(roundToWhole(g) / blank + 1), u' ') : QString();
            long x = long(LevyOkraj);
            for (qsizetype i = 0; i + 1 < n; ++i) {
                m_t.currentX = double(x);
                const long w = printWord(SlovaRadku[i]);
                // The underline runs on under the gap only between two underlined words.
                if (SlovaRadku[i].style.font.underline && SlovaRadku[i + 1].style.font.underline)
                    print(blankRun);
                x = roundToWhole(float(x) + float(w) + g);
            }
            m_t.currentX = double(x);
            printWord(SlovaRadku[n - 1]);
        }
        newLine();
    }

    void VypisRadek()
    {
        if (skryty()) {
            preskoc();
            return;
        }
        m_t.currentX = LevyOkraj;
        for (const Word &w : SlovaRadku)
            printWord(w);
        newLine();
    }

    // No word of the line reaches above the bottom.
    bool skryty() const
    {
        if (m_t.currentY < m_t.bottom)
            return false;
        FontSpec f = m_t.font;
        for (const Word &w : SlovaRadku) {
            f.apply(w.style.font);
            if (m_t.currentY - dosah(m_m, f) < m_t.bottom)
                return false;
        }
        return true;
    }

    // A line that cannot show is not printed; the target is left as printing
    // it would leave it: in the font and colour of its last word.
    void preskoc()
    {
        if (!SlovaRadku.isEmpty()) {
            const Word &w = SlovaRadku.last();
            m_t.font.apply(w.style.font);
            if (w.link.isLink()) {
                m_t.foreColor = m_colours[size_t(w.link.kind)];
                m_t.font.underline = true;
            } else {
                m_t.foreColor = w.style.color;
            }
        }
        newLine();
    }

    long printWord(const Word &w)
    {
        m_t.font.apply(w.style.font);
        const long width = roundToWhole(m_m.textWidth(w.text, m_t.font));
        const long height = roundToWhole(m_m.textHeight(m_t.font));
        if (w.link.isLink()) {
            m_t.foreColor = m_colours[size_t(w.link.kind)];
            m_t.font.underline = true;
            // 70 below the top of the text line, as the labels always lay.
            const double top = m_t.currentY - double(height) + 70;
            if (top < m_t.bottom)
                m_links.append(
                    LinkArea { w.link.kind, w.link.tag(), m_t.currentX, top, double(width), double(height) });
        } else {
            m_t.foreColor = w.style.color;
        }
        print(w.text);
        return width;
    }

    void print(const QString &text)
    {
        if (text.isEmpty())
            return;
        if (m_t.currentY < m_t.bottom || m_t.currentY - dosah(m_m, m_t.font) < m_t.bottom)
            m_runs.append(TextRun { text, m_t.font, m_t.foreColor, m_t.currentX, m_t.currentY });
        m_t.currentX += m_m.textWidth(text, m_t.font);
    }

    void newLine()
    {
        SlovaRadku.clear();
        SirkaRadku = 0;
        lineEnd();
    }

    void lineEnd()
    {
        m_t.currentX = 0;
        m_t.currentY += m_m.textHeight(m_t.font);
    }

    Target m_t;
    CarriedColour m_start;
    const TextMetrics &m_m;
    const LinkColours &m_colours;
    double m_nejdelsiDosah;
    QList<Word> SlovaRadku;
    long SirkaRadku = 0;
    long MaxSirkaRadku = 0;
    QList<TextRun> m_runs;
    QList<LinkArea> m_links;
};

}

FontSpec freshFont()
{
    return FontSpec { .name = QStringLiteral("MS Sans Serif"), .size = 8.25, .charset = 238 };
}

ReadOptions ctiJakoObrazovka(QRgb carriedColour)
{
    ReadOptions options;
    options.keepTabs = true;
    options.wholeFaceNames = true;
    options.startStyle.font = freshFont();
    options.startStyle.color = carriedColour;
    return options;
}

void Nakresli(const QList<TextRun> &runs, Plocha &plocha)
{
    for (const TextRun &r : runs) {
        plocha.setFont(r.font);
        plocha.setForeColor(r.color);
        plocha.setCurrentX(r.x);
        plocha.setCurrentY(r.baseline);
        plocha.print(r.text);
    }
}

Layout Rozvrhni(const QString &TextRtf, const Target &start, const CarriedColour &carriedColour,
    const TextMetrics &metrics, const LinkColours &linkColours)
{
    // Only blanks count as empty, as for the text functions the texts were written for.
    bool blanksOnly = true;
    for (QChar c : TextRtf)
        if (c != u' ') {
            blanksOnly = false;
            break;
        }
    if (blanksOnly) {
        Layout none;
        none.end = start;
        none.carriedColour = carriedColour;
        return none;
    }

    const ReadOptions options = ctiJakoObrazovka(barvaNaZacatku(carriedColour));
    Renderer r(start, carriedColour, metrics, linkColours, tvareTextu(TextRtf, start, options));
    r.NastavZakladnu();
    const auto read = platform::richtext::readStoredText(TextRtf, options, r);
    return r.finish(read, [&](const CarriedColour &zatim) {
        // The reading of the rest starts in what `zatim` turns out to be.
        return CarriedColour::after(TextRtf, zatim, ctiJakoObrazovka(qRgb(0, 0, 0)));
    });
}

Layout Rozvrhni(const std::shared_ptr<CtenyText> &TextRtf, const Target &start,
    const CarriedColour &carriedColour, const TextMetrics &metrics, const LinkColours &linkColours)
{
    // Enough for a box of lines in small print, and the reach below it.
    qsizetype delka = 64 * 1024;
    qsizetype predtim = -1;
    for (;; delka = delka > std::numeric_limits<qsizetype>::max() / 4 ? delka : delka * 4) {
        bool cely = false;
        const QString kus = TextRtf->zacatek(delka, &cely);
        // A source that stops growing has given all it can.
        if (cely || kus.size() <= predtim)
            return Rozvrhni(kus, start, carriedColour, metrics, linkColours);
        predtim = kus.size();
        const ReadOptions options = ctiJakoObrazovka(barvaNaZacatku(carriedColour));
        Renderer r(start, carriedColour, metrics, linkColours, tvareTextu(kus, start, options));
        r.NastavZakladnu();
        const auto read = platform::richtext::readStoredText(kus, options, r);
        if (jakoCely(read))
            return r.finish(read, [&](const CarriedColour &zatim) {
                return CarriedColour::after(
                    [TextRtf] { return TextRtf->cely(); }, kus, zatim, ctiJakoObrazovka(qRgb(0, 0, 0)));
            });
    }
}

}
