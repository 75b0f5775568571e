// The stored-text reader in each of its modes, and the layout that the
// renderer computes from it: any text must be read to its end without a
// fault, every word must lie inside the text, and the layout must keep its
// links on words it drew.
#include "fuzz/fuzz_support.h"
#include "platform/richtext/rtfreader.h"
#include "recipe/RozvrzeniTextu.h"

#include <cstdlib>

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
    start.font = rtflayout::freshFont();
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
    }
    return 0;
}
