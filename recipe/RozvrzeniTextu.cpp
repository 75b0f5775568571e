#include "recipe/RozvrzeniTextu.h"

#include "platform/system/numbers.h"

#include <cmath>

namespace rtflayout {

namespace {

using platform::richtext::ReadOptions;
using platform::richtext::ReadSink;
using platform::richtext::Word;

using platform::system::roundToWhole;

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

// The farthest any later word can reach: that of the largest font a text can
// have, with room for a face whose line is a third taller than the default's.
double nejdelsiDosah(const TextMetrics &m)
{
    return 2 * m.textHeight(platform::richtext::plainFont(platform::richtext::kFontSizeLimit));
}

class Renderer : public ReadSink {
public:
    Renderer(
        const Target &start, const CarriedColour &carried, const TextMetrics &m, const LinkColours &colours)
        : m_t(start)
        , m_start(carried)
        , m_m(m)
        , m_colours(colours)
        , m_nejdelsiDosah(std::isfinite(start.bottom) ? nejdelsiDosah(m) : 0)
    {
        MaxSirkaRadku = roundToWhole<long>(start.scaleWidth - Okraje);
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

    Layout finish(const QString &text, const platform::richtext::ReadResult &read)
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
        // The reading of the rest starts in what `zatim` turns out to be.
        out.carriedColour
            = read.stopped ? CarriedColour::after(text, zatim, ctiJakoObrazovka(qRgb(0, 0, 0))) : zatim;
        return out;
    }

private:
    void PridejSlovo(const Word &w)
    {
        m_t.font.apply(w.style.font);
        const long width = roundToWhole<long>(m_m.textWidth(w.text, m_t.font));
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
            const long blank = roundToWhole<long>(m_m.textWidth(QStringLiteral(" "), m_t.font));
            const QString blankRun
                = blank > 0 ? QString(int(roundToWhole<long>(g) / blank + 1), u' ') : QString();
            long x = long(LevyOkraj);
            for (qsizetype i = 0; i + 1 < n; ++i) {
                m_t.currentX = double(x);
                const long w = printWord(SlovaRadku[i]);
                // The underline runs on under the gap only between two underlined words.
                if (SlovaRadku[i].style.font.underline && SlovaRadku[i + 1].style.font.underline)
                    print(blankRun);
                x = roundToWhole<long>(float(x) + float(w) + g);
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
        const long width = roundToWhole<long>(m_m.textWidth(w.text, m_t.font));
        const long height = roundToWhole<long>(m_m.textHeight(m_t.font));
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

    Renderer r(start, carriedColour, metrics, linkColours);
    r.NastavZakladnu();
    // An unread colour is read only when a word is drawn in it.
    const QRgb barva = carriedColour.isKnown() ? carriedColour.value() : kNeprectena;
    const auto read = platform::richtext::readStoredText(TextRtf, ctiJakoObrazovka(barva), r);
    return r.finish(TextRtf, read);
}

}
