// The stored-text reader in each of its modes, and the layout that the
// renderer computes from it: any text must be read to its end without a
// fault, every word must lie inside the text, the layout must keep its links
// on words it drew, and a text read a piece at a time must be laid out as the
// whole text is, wherever the pieces end.
#include "fuzz/fuzz_support.h"
#include "platform/richtext/rtfreader.h"
#include "recipe/RozvrzeniTextu.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

namespace {

using namespace platform::richtext;

class Checking : public ReadSink {
public:
    explicit Checking(int length)
        : m_length(length)
    {
    }
    void word(const Word &w) override
    {
        if (w.text.isEmpty() || w.end < 0 || w.end > m_length || w.end < m_last)
            std::abort();
        m_last = w.end;
    }
    void paragraphEnd(int position) override
    {
        if (position < 0 || position > m_length)
            std::abort();
    }

private:
    int m_length;
    int m_last = 0;
};

// The text in beginnings that end where the input says, not where the layout
// asks: the first `prvni` characters, then four times as many at each call.
class Kusy : public rtflayout::CtenyText {
public:
    Kusy(const QString &text, qsizetype prvni)
        : m_text(text)
        , m_delka(prvni)
    {
    }
    QString zacatek(qsizetype, bool *cely) override
    {
        const qsizetype n = std::min(m_delka, m_text.size());
        m_delka = m_delka * 4 + 1;
        *cely = n >= m_text.size();
        return m_text.left(n);
    }
    std::optional<QString> cely() override { return m_text; }

private:
    QString m_text;
    qsizetype m_delka;
};

bool stejne(const rtflayout::Layout &a, const rtflayout::Layout &b)
{
    if (a.drawn != b.drawn || a.complete != b.complete || a.runs.size() != b.runs.size()
        || a.links.size() != b.links.size())
        return false;
    for (qsizetype i = 0; i < a.runs.size(); ++i) {
        const rtflayout::TextRun &p = a.runs[i], &q = b.runs[i];
        if (p.text != q.text || !(p.font == q.font) || p.color != q.color || p.x != q.x
            || p.baseline != q.baseline)
            return false;
    }
    for (qsizetype i = 0; i < a.links.size(); ++i) {
        const rtflayout::LinkArea &p = a.links[i], &q = b.links[i];
        if (p.kind != q.kind || p.tag != q.tag || p.left != q.left || p.top != q.top || p.width != q.width
            || p.height != q.height)
            return false;
    }
    return a.end.currentX == b.end.currentX && a.end.currentY == b.end.currentY && a.end.font == b.end.font
        && a.end.foreColor == b.end.foreColor && a.carriedColour.value() == b.carriedColour.value();
}

class FixedMetrics : public rtflayout::TextMetrics {
public:
    double textWidth(const QString &text, const FontSpec &font) const override
    {
        return text.size() * font.size * 11;
    }
    double textHeight(const FontSpec &font) const override { return font.size * 23; }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzz::storedText(data, size);
    for (Markers markers : { Markers::Links, Markers::Dropped, Markers::Literal }) {
        for (bool editor : { false, true }) {
            ReadOptions o;
            o.markers = markers;
            o.keepTabs = editor;
            o.wholeFontNumbers = editor;
            Checking sink(int(text.size()));
            const ReadResult r = readStoredText(text, o, sink);
            if (r.fonts.isEmpty() || r.colours.isEmpty() || r.bodyStart < 0 || r.bodyStart > text.size())
                std::abort();
        }
    }
    rtflayout::Target start;
    start.scaleWidth = 7000;
    start.font = platform::forms::FontSpec {};
    start.font.size = 12;
    const rtflayout::LinkColours colours { qRgb(0, 0, 0), qRgb(0, 128, 0), qRgb(0, 0, 255),
        qRgb(192, 0, 192) };
    const rtflayout::Layout layout = rtflayout::Rozvrhni(text, start, qRgb(0, 0, 0), FixedMetrics(), colours);
    for (const rtflayout::LinkArea &a : layout.links)
        if (a.width < 0 || a.height < 0 || a.tag.isEmpty())
            std::abort();
    // Laid out only as far as a box shows (one of a few lines, one above the
    // text): what it keeps is the whole layout's, in its order, and it passes
    // on the whole text's colour.
    for (double bottom : { 600.0, -1e5 }) {
        start.bottom = bottom;
        const rtflayout::Layout cut
            = rtflayout::Rozvrhni(text, start, qRgb(0, 0, 0), FixedMetrics(), colours);
        if (cut.carriedColour.value() != layout.carriedColour.value())
            std::abort();
        qsizetype i = 0;
        for (const rtflayout::TextRun &r : layout.runs)
            if (i < cut.runs.size() && cut.runs[i].text == r.text && cut.runs[i].x == r.x
                && cut.runs[i].baseline == r.baseline)
                ++i;
        if (i != cut.runs.size())
            std::abort();
        // Every run whose glyphs can reach above the bottom, and every link
        // label that starts above it, is kept.
        i = 0;
        for (const rtflayout::TextRun &r : layout.runs) {
            const bool kept = i < cut.runs.size() && cut.runs[i].text == r.text && cut.runs[i].x == r.x
                && cut.runs[i].baseline == r.baseline && cut.runs[i].font == r.font;
            if (kept)
                ++i;
            else if (r.baseline - 1.5 * FixedMetrics().textHeight(r.font) < bottom)
                std::abort();
        }
        qsizetype k = 0;
        for (const rtflayout::LinkArea &a : layout.links)
            if (a.top < bottom) {
                if (k >= cut.links.size() || cut.links[k].left != a.left || cut.links[k].top != a.top
                    || cut.links[k].tag != a.tag)
                    std::abort();
                ++k;
            }
        if (k != cut.links.size())
            std::abort();
    }
    // Read a piece at a time, the first piece as long as the input's last two
    // bytes say: the layout of the whole text, for a box of any height.
    const qsizetype prvni
        = size >= 2 ? qsizetype(data[size - 1] | data[size - 2] << 8) % (text.size() + 1) : 0;
    for (double bottom : { std::numeric_limits<double>::infinity(), 600.0, -1e5 }) {
        start.bottom = bottom;
        const rtflayout::Layout cela
            = rtflayout::Rozvrhni(text, start, qRgb(0, 0, 0), FixedMetrics(), colours);
        const rtflayout::Layout poKusech = rtflayout::Rozvrhni(
            std::make_shared<Kusy>(text, prvni), start, qRgb(0, 0, 0), FixedMetrics(), colours);
        if (!stejne(cela, poKusech))
            std::abort();
    }
    return 0;
}
