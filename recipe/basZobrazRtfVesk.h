// The text renderer: draws a stored text into a picture box as justified
// lines on common baselines, in the text's fonts and colours, with a
// clickable label over every link word. The arithmetic is rtflayout.h; this
// module measures with the picture box, paints, and lays the labels.
#pragma once

#include <QString>

namespace platform::forms {
class PictureBox;
}
class OdkazoveStitky;

namespace basZobrazRtfVesk {

// Draws TextRtf from the box's current position down, hidden while it draws
// and shown at the end, and leaves the position at the start of the line
// below. A text of blanks only changes nothing. The link labels go to the
// registered recipe screen's arrays, whatever box is drawn into (positions
// are those in `pic`); with none registered the links are drawn without labels.
void ZobrazRtf(platform::forms::PictureBox *pic, const QString &TextRtf);

// The recipe screen registers its labels once; null unregisters.
void NastavStitkyOdkazu(OdkazoveStitky *stitky);
OdkazoveStitky *StitkyOdkazu();

}
