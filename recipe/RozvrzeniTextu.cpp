#include "recipe/RozvrzeniTextu.h"

#include "platform/system/numbers.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <functional>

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

// A word past this many characters is wider than any line: the rest of it
// only runs on out of sight, so it is measured and drawn no further. A note
// of millions of letters without a space was measured whole for seconds.
constexpr qsizetype kNejdelsiSlovo = 4096;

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
// font's, \plain's, and the target's before the text sets one; and where its
// body starts.
struct Hlavicka {
    QStringList tvare;
    int telo = 0;
};

Hlavicka hlavickaTextu(const QString &text, const Target &start, const ReadOptions &options)
{
    JenHlavicka jen;
    Hlavicka h;
    h.tvare = QStringList { start.font.name, options.startStyle.font.name, options.plain.name };
    const platform::richtext::ReadResult read = platform::richtext::readStoredText(text, options, jen);
    for (const platform::richtext::FontEntry &f : read.fonts)
        h.tvare << f.name;
    h.tvare.removeAll(QString());
    h.tvare.removeDuplicates();
    h.telo = read.bodyStart;
    return h;
}

// The text past where its reading is, for looking ahead: the text read, and
// more of it from its source when the look goes past its end. It gives up at
// the end of the text, past its first 65,536 characters, or should the source give a
// text that does not begin with the one read.
class Nahled {
public:
    // `vic` gives a longer beginning each call; none: `text` is the whole text.
    Nahled(const QString &text, std::function<QString(bool *cely)> vic)
        : m_text(text)
        , m_cely(!vic)
        , m_vic(std::move(vic))
    {
    }

    // QChar() past the end, or where the look gives up.
    QChar at(qsizetype i) { return i >= 0 && dosahne(i) ? m_text.at(i) : QChar(); }

    // The next backslash at or after `i`; -1 when there is none to look at.
    qsizetype zpetneLomitko(qsizetype i)
    {
        while (dosahne(i)) {
            const qsizetype k = QStringView(m_text).indexOf(u'\\', i);
            if (k >= 0)
                return k < kNejdal ? k : -1;
            i = m_text.size();
        }
        return -1;
    }

    // A look that finds no end this far is of paragraphs so long that laying
    // the lines out to the farthest reach reads less of the text.
    static constexpr qsizetype kNejdal = qsizetype(1) << 16;

private:
    bool dosahne(qsizetype i)
    {
        while (i >= m_text.size()) {
            if (m_cely || i >= kNejdal)
                return false;
            bool cely = false;
            QString delsi = m_vic(&cely);
            if (delsi.size() <= m_text.size() || !delsi.startsWith(m_text)) {
                m_cely = true;
                return false;
            }
            m_text = std::move(delsi);
            m_cely = cely;
        }
        return i < kNejdal;
    }

    QString m_text;
    bool m_cely;
    std::function<QString(bool *cely)> m_vic;
};

// Whether `c` carries on the number after a size word as the number is read:
// a blank or a line break ends the word, anything else the number.
bool vCisle(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E'
        || c == u'\t';
}

// Whether the reading takes the "\par" whose backslash is at `i` as a
// paragraph end. It does unless something before it takes the backslash
// along: a line break before it (skipped with the character after it), a
// backslash (an escaped one), an escaped byte's quote one or two before it;
// and the word must end right after it, or it is another word ("\pard") or
// an escaped character ("\par'e1", "\par~"). Doubtful cases answer no.
bool konecOdstavce(Nahled &n, qsizetype i)
{
    if (n.at(i + 1) != u'p' || n.at(i + 2) != u'a' || n.at(i + 3) != u'r')
        return false;
    const QChar za = n.at(i + 4);
    if (za != u'\\' && za != u' ' && za != u'\n' && za != u'\r')
        return false;
    const QChar pred = n.at(i - 1);
    return pred != u'\r' && pred != u'\\' && pred != u'\'' && n.at(i - 2) != u'\'';
}

class Renderer : public ReadSink {
public:
    // `hlavicka`: the faces the text can choose and where its body starts;
    // `nahled`: the text read, to look ahead in (none: never looks).
    Renderer(const Target &start, const CarriedColour &carried, const TextMetrics &m,
        const LinkColours &colours, const ReadOptions &options, Hlavicka hlavicka, Nahled *nahled)
        : m_t(start)
        , m_start(carried)
        , m_m(m)
        , m_colours(colours)
        , m_tvare(std::move(hlavicka.tvare))
        , m_telo(hlavicka.telo)
        , m_pozice(hlavicka.telo)
        , m_poSlovu(hlavicka.telo)
        , m_nahled(nahled)
        , m_velikostSlova(start.font.size)
    {
        MaxSirkaRadku = roundToWhole(start.scaleWidth - Okraje);
        if (std::isfinite(start.bottom))
            m_nejdelsiDosah = nejdelsiDosah(m, m_tvare);
        m_velikostPlain = options.plain.size;
        m_velikostCerstva = options.startStyle.font.size;
    }

    void word(const Word &w) override
    {
        m_pozice = w.end;
        m_poSlovu = w.end;
        if (w.text.size() > kNejdelsiSlovo) {
            // Only the part kept is copied: the word may be millions long.
            Word c { QString(), w.style, w.link, w.end };
            c.text = w.text.first(
                w.text.at(kNejdelsiSlovo - 1).isHighSurrogate() ? kNejdelsiSlovo - 1 : kNejdelsiSlovo);
            word(c);
            return;
        }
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
    void paragraphEnd(int position) override
    {
        m_pozice = position;
        VypisRadek();
    }
    // Every later word lies on this line or below it. Once no word of the
    // text so far reaches up from here, a look ahead can find that none of
    // the rest can either, long before the farthest reach of any size.
    bool keepReading() override
    {
        if (m_t.currentY - m_nejdelsiDosah >= m_t.bottom)
            return false;
        if (!m_nahled || m_pohledu >= kPohledu || m_t.currentY - m_dosahRadku < m_t.bottom
            || m_t.currentY - m_zvyseny < m_t.bottom || m_t.currentY - dosahDosud() < m_t.bottom)
            return true;
        return !nicNedosahne();
    }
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
        if (m_konecNejmene) {
            out.end.currentX = 0;
            out.end.currentY = *m_konecNejmene;
        }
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
        // Printing the line it does not fit on leaves the target in that line's font.
        m_velikostSlova = m_t.font.size;
        m_predSlovem = false;
        const long width = roundToWhole(m_m.textWidth(w.text, m_t.font));
        // A word wider than the line opens its own line directly, with no empty line before it.
        if (SirkaRadku + width > MaxSirkaRadku && !SlovaRadku.isEmpty())
            VypisRadekZarovnany();
        SirkaRadku += width;
        SlovaRadku.append(w);
        if (std::isfinite(m_t.bottom))
            m_dosahRadku = std::max(m_dosahRadku, miry(m_velikostSlova).dosah);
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
        m_dosahRadku = 0;
        lineEnd();
    }

    // What every face the text can choose gives in one size, in any style:
    // the farthest reach and the lowest line.
    struct Miry {
        double velikost;
        double dosah;
        double vyska;
    };

    Miry miry(double velikost)
    {
        for (const Miry &m : m_miry)
            if (m.velikost == velikost)
                return m;
        Miry m { velikost, 0, std::numeric_limits<double>::infinity() };
        for (const QString &tvar : m_tvare)
            for (const bool tucne : { false, true })
                for (const bool kurziva : { false, true }) {
                    const FontSpec f { .name = tvar, .size = velikost, .bold = tucne, .italic = kurziva };
                    m.dosah = std::max(m.dosah, dosah(m_m, f));
                    m.vyska = std::min(m.vyska, m_m.textHeight(f));
                }
        m_miry.append(m);
        return m;
    }

    // The sizes a later word, or a later line end, can have without a size
    // word or \plain past here: the last word's; before the first word the
    // fresh font's and the target's.
    QVarLengthArray<double, 2> velikostiDosud() const
    {
        if (m_predSlovem)
            return { m_velikostCerstva, m_t.font.size };
        return { m_velikostSlova };
    }

    double dosahDosud()
    {
        double d = 0;
        for (const double v : velikostiDosud())
            d = std::max(d, miry(v).dosah);
        return d;
    }

    // Looks through the rest of the text, as far as it takes, for a word that
    // could reach up above the bottom from below the current line. The rest
    // is not laid out: only its size words, its \plain words and the
    // paragraph ends the reading surely takes are read. Each paragraph end moves the next line down by at
    // least the lowest line of any size so far, so once that lower bound has
    // passed the farthest reach of any size, nothing after it can show. True
    // when nothing can reach up; the text then ends no higher than that bound,
    // which is where it is left. A size that could reach up from where it
    // stands makes the next look wait until the current line is below its
    // reach; the end of the text, or of what is looked at, ends the looking.
    bool nicNedosahne()
    {
        ++m_pohledu;
        Nahled &n = *m_nahled;
        double y = m_t.currentY;
        double nejnizsi = std::numeric_limits<double>::infinity();
        for (const double v : velikostiDosud())
            nejnizsi = std::min(nejnizsi, miry(v).vyska);
        // A size found ahead: a later word may reach up from here in it. Each
        // new size is measured in every face and style: a text of many gives
        // the looking up.
        const auto velikost = [&](double v) {
            if (m_miry.size() >= kVelikosti
                && std::none_of(
                    m_miry.cbegin(), m_miry.cend(), [v](const Miry &m) { return m.velikost == v; })) {
                m_pohledu = kPohledu;
                return false;
            }
            const Miry m = miry(v);
            if (y - m.dosah < m_t.bottom) {
                m_zvyseny = std::max(m_zvyseny, m.dosah);
                return false;
            }
            nejnizsi = std::min(nejnizsi, m.vyska);
            return true;
        };
        // The word whose end was reported last may still be ending its control
        // word. Sizes are read from there: one set before a paragraph end the
        // layout has taken is the next word's; that end is not counted again.
        const qsizetype odKonce = std::max<qsizetype>(m_telo, qsizetype(m_pozice) - 1);
        qsizetype i = std::max<qsizetype>(m_telo, qsizetype(m_poSlovu) - 1);
        for (;;) {
            i = n.zpetneLomitko(i);
            if (i < 0)
                break;
            if (n.at(i + 1) == u'f' && n.at(i + 2) == u's') {
                QString cislo;
                for (i += 3; vCisle(n.at(i)); ++i)
                    cislo += n.at(i);
                const double v = platform::system::val(cislo) / 2.0;
                if (v > 0 && v < platform::richtext::kFontSizeLimit && !velikost(v))
                    return false;
            } else if (n.at(i + 1) == u'p' && n.at(i + 2) == u'l' && n.at(i + 3) == u'a'
                && n.at(i + 4) == u'i' && n.at(i + 5) == u'n') {
                if (!velikost(m_velikostPlain))
                    return false;
                i += 6;
            } else if (i >= odKonce && konecOdstavce(n, i)) {
                y += nejnizsi;
                if (y - m_nejdelsiDosah >= m_t.bottom) {
                    m_konecNejmene = y;
                    return true;
                }
                i += 4;
            } else {
                ++i;
            }
        }
        m_pohledu = kPohledu;
        return false;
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
    QStringList m_tvare;
    int m_telo;
    // Where the reading was at the last word or paragraph end, and at the last word.
    int m_pozice;
    int m_poSlovu;
    Nahled *m_nahled;
    double m_nejdelsiDosah = 0;
    double m_velikostPlain;
    double m_velikostCerstva;
    bool m_predSlovem = true;
    QVarLengthArray<Miry, 8> m_miry;
    // The size of the last word, or the target's before the first.
    double m_velikostSlova;
    // The farthest reach of the words of the current line.
    double m_dosahRadku = 0;
    // The reach a size found ahead asks the line to be below before the next look.
    double m_zvyseny = 0;
    static constexpr int kPohledu = 3;
    static constexpr qsizetype kVelikosti = 32;
    int m_pohledu = 0;
    std::optional<double> m_konecNejmene;
    QList<Word> SlovaRadku;
    long SirkaRadku = 0;
    long MaxSirkaRadku = 0;
    QList<TextRun> m_runs;
    QList<LinkArea> m_links;
};

}

ReadOptions ctiJakoObrazovka(QRgb carriedColour)
{
    ReadOptions options;
    options.keepTabs = true;
    options.wholeFaceNames = true;
    options.startStyle.font = FontSpec {}; // a fresh font object, before a text sets one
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
    Nahled nahled(TextRtf, nullptr);
    Renderer r(
        start, carriedColour, metrics, linkColours, options, hlavickaTextu(TextRtf, start, options), &nahled);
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
    const auto delsi = [](qsizetype delka) {
        return delka > std::numeric_limits<qsizetype>::max() / 4 ? delka : delka * 4;
    };
    // Enough for a box of lines in small print, and the reach below it.
    qsizetype delka = 64 * 1024;
    qsizetype predtim = -1;
    for (;; delka = delsi(delka)) {
        bool cely = false;
        const QString kus = TextRtf->zacatek(delka, &cely);
        // A source that cannot be asked for more has given all it can.
        if (cely || delsi(delka) == delka)
            return Rozvrhni(kus, start, carriedColour, metrics, linkColours);
        // A beginning no longer than the last (its runs shortened) lays out the same.
        if (kus.size() <= predtim)
            continue;
        predtim = kus.size();
        const ReadOptions options = ctiJakoObrazovka(barvaNaZacatku(carriedColour));
        // A look ahead past the beginning reads longer beginnings of its own.
        qsizetype dal = delka;
        // It looks no further than Nahled's reach: each unit is at least a character.
        Nahled nahled(kus, [&](bool *celyDal) {
            return TextRtf->zacatek(dal = std::min(delsi(dal), std::max(dal, Nahled::kNejdal + 4)), celyDal);
        });
        Renderer r(
            start, carriedColour, metrics, linkColours, options, hlavickaTextu(kus, start, options), &nahled);
        r.NastavZakladnu();
        const auto read = platform::richtext::readStoredText(kus, options, r);
        if (jakoCely(read))
            return r.finish(read, [&](const CarriedColour &zatim) {
                return CarriedColour::after([TextRtf] { return TextRtf->celyJakoZacatky(); }, kus, zatim,
                    ctiJakoObrazovka(qRgb(0, 0, 0)));
            });
    }
}

}
