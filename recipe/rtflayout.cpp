#include "recipe/rtflayout.h"

#include "platform/system/numbers.h"

namespace rtflayout {

namespace {

using platform::richtext::ReadOptions;
using platform::richtext::ReadSink;
using platform::richtext::Word;

using platform::system::roundToWhole;

// Copying a font goes property by property; one the target refuses (no face,
// no size) keeps its old value.
void copyFont(FontSpec &to, const FontSpec &from)
{
    if (!from.face.isEmpty())
        to.face = from.face;
    to.charset = from.charset;
    if (from.size > 0)
        to.size = from.size;
    to.bold = from.bold;
    to.italic = from.italic;
    to.underline = from.underline;
}

class Renderer : public ReadSink {
public:
    Renderer(const Target &start, const TextMetrics &m, const LinkColours &colours)
        : m_t(start)
        , m_m(m)
        , m_colours(colours)
    {
        MaxSirkaRadku = roundToWhole<long>(start.scaleWidth - Okraje);
    }

    void word(const Word &w) override
    {
        // A tab shows as a blank, on its own or inside a link word, as it prints.
        if (w.text.contains(u'\t')) {
            Word blank = w;
            blank.text.replace(u'\t', u' ');
            PridejSlovo(blank);
        } else {
            PridejSlovo(w);
        }
    }
    void paragraphEnd(int) override { VypisRadek(); }

    // The first baseline lies one line of the target's font below where it stood.
    void NastavZakladnu() { lineEnd(); }

    Layout finish(QRgb carried)
    {
        VypisRadek();
        Layout out;
        out.drawn = true;
        out.runs = std::move(m_runs);
        out.links = std::move(m_links);
        out.end = m_t;
        out.carriedColour = carried;
        return out;
    }

private:
    void PridejSlovo(const Word &w)
    {
        copyFont(m_t.font, w.style.font);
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
        m_t.currentX = LevyOkraj;
        for (const Word &w : SlovaRadku)
            printWord(w);
        newLine();
    }

    long printWord(const Word &w)
    {
        copyFont(m_t.font, w.style.font);
        const long width = roundToWhole<long>(m_m.textWidth(w.text, m_t.font));
        const long height = roundToWhole<long>(m_m.textHeight(m_t.font));
        if (w.link.isLink()) {
            m_t.foreColor = m_colours[size_t(w.link.kind)];
            m_t.font.underline = true;
            // 70 below the top of the text line, as the labels always lay.
            m_links.append(LinkArea { w.link.kind, w.link.tag(), m_t.currentX,
                m_t.currentY - double(height) + 70, double(width), double(height) });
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
    const TextMetrics &m_m;
    const LinkColours &m_colours;
    QList<Word> SlovaRadku;
    long SirkaRadku = 0;
    long MaxSirkaRadku = 0;
    QList<TextRun> m_runs;
    QList<LinkArea> m_links;
};

}

FontSpec freshFont()
{
    return FontSpec { QStringLiteral("MS Sans Serif"), 238, 8.25 };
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

Layout Rozvrhni(const QString &TextRtf, const Target &start, QRgb carriedColour, const TextMetrics &metrics,
    const LinkColours &linkColours)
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

    Renderer r(start, metrics, linkColours);
    r.NastavZakladnu();
    const auto read = platform::richtext::readStoredText(TextRtf, ctiJakoObrazovka(carriedColour), r);
    return r.finish(read.endStyle.color);
}

}
