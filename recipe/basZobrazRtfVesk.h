// The text renderer: draws a stored text into a picture box as justified
// lines on common baselines, in the text's fonts and colours, with a
// clickable label over every link word. The arithmetic is RozvrzeniTextu.h; this
// module measures with the picture box, paints, and lays the labels.
#pragma once

#include "platform/forms/textmeasures.h"
#include "recipe/RozvrzeniTextu.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class OdkazoveStitky;

namespace platform::forms {
class Canvas;
class PictureBox;
}

namespace basZobrazRtfVesk {

// Measures with a picture box's canvas in any font, the box's own font left
// as it is, so that layout and painting agree. What it measures is kept in
// `miry`, by the program for the run (basVesk::StavBehu::MiryTextu); without
// it, for the measurer's life.
class MereniPlatna : public rtflayout::TextMetrics {
public:
    explicit MereniPlatna(const platform::forms::Canvas &c);
    MereniPlatna(const platform::forms::Canvas &c, platform::forms::TextMeasures &miry);
    // A copy would measure into the original's own measures.
    MereniPlatna(const MereniPlatna &) = delete;
    MereniPlatna &operator=(const MereniPlatna &) = delete;
    double textWidth(const QString &text, const rtflayout::FontSpec &font) const override;
    double textHeight(const rtflayout::FontSpec &font) const override;

private:
    platform::forms::TextMeasures::Font &pismo(const rtflayout::FontSpec &font) const;

    const platform::forms::Canvas &m_c;
    std::optional<platform::forms::TextMeasures> m_vlastni;
    platform::forms::TextMeasures &m_miry;
    // The fonts this measurer has met: a text uses few, over and over.
    mutable std::vector<std::pair<rtflayout::FontSpec, platform::forms::TextMeasures::Font *>> m_pisma;
};

// Draws TextRtf from the box's current position down, hidden while it draws
// and shown at the end, and leaves the position at the start of the line
// below. `BarvaSlova` is the colour the text drawn before left: a text that
// sets none before its first word goes on in it; the colour this one leaves is
// returned for the next. A text of blanks only changes nothing and returns
// `BarvaSlova`. `mereni` measures for the box (MereniPlatna on its canvas).
// The labels of the link words go into `stitky`, the arrays built on `pic`;
// without them the link words show in the link colours, but nothing there is
// clickable.
rtflayout::CarriedColour ZobrazRtf(platform::forms::PictureBox *pic, const QString &TextRtf,
    const rtflayout::CarriedColour &BarvaSlova, const rtflayout::TextMetrics &mereni,
    OdkazoveStitky *stitky = nullptr);
// The same for a text read from its beginning only as far as the box shows.
rtflayout::CarriedColour ZobrazRtf(platform::forms::PictureBox *pic,
    const std::shared_ptr<rtflayout::CtenyText> &TextRtf, const rtflayout::CarriedColour &BarvaSlova,
    const rtflayout::TextMetrics &mereni, OdkazoveStitky *stitky = nullptr);

// ZobrazRtf in the program's one chain of texts: every text drawn anywhere
// starts in the colour the one drawn before it left, from black at the start
// of the run (basVesk::StavBehu::BarvaSlova).
void ZobrazRtfDal(platform::forms::PictureBox *pic, const QString &TextRtf, OdkazoveStitky *stitky = nullptr);
void ZobrazRtfDal(platform::forms::PictureBox *pic, const std::shared_ptr<rtflayout::CtenyText> &TextRtf,
    OdkazoveStitky *stitky = nullptr);

}
