// The text renderer: draws a stored text into a picture box as justified
// lines on common baselines, in the text's fonts and colours, with a
// clickable label over every link word. The arithmetic is RozvrzeniTextu.h; this
// module measures with the picture box, paints, and lays the labels.
#pragma once

#include <QString>
#include <memory>

namespace platform::forms {
class PictureBox;
}

namespace rtflayout {
class CtenyText;
}

namespace basZobrazRtfVesk {

// Draws TextRtf from the box's current position down, hidden while it draws
// and shown at the end, and leaves the position at the start of the line
// below. A text of blanks only changes nothing. Link labels are made only in
// the arrays built on `pic` itself (OdkazoveStitky::NaPlose): a box without
// them shows its link words in the link colours, but nothing there is
// clickable, and no other window ever gets labels for this box's text.
void ZobrazRtf(platform::forms::PictureBox *pic, const QString &TextRtf);
// The same for a text read from its beginning only as far as the box shows.
void ZobrazRtf(platform::forms::PictureBox *pic, const std::shared_ptr<rtflayout::CtenyText> &TextRtf);

}
