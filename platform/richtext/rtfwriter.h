// Writes stored rich texts in the one layout every reader of the program
// relies on (rtfreader.h): a header, a font table of Central European
// fonts, the colour table on the next line with no empty entry, and a body
// that starts at "\pard" and ends each paragraph with "\par".
//
// The readers select fonts by a single digit and ignore "\f0", so the body
// only ever uses fonts 1 to 9; font 0 repeats font 1 and is never selected.
// The marker characters "*", "#" and "@" that a user types are written as
// escapes, which every reader takes as ordinary characters, so a typed note
// never turns into links. A character outside code page 1250 is written as
// "\uN" with a code-page fallback character after it ("\u937\'3f" for an
// omega): our reader shows the character, one that skips the escape the "?".
#pragma once

#include "platform/richtext/rtfreader.h"

#include <QList>
#include <QString>

namespace platform::richtext {

struct StyledRun {
    QString text; // no paragraph breaks; tabs and no-break spaces allowed
    TextStyle style;
};

using StyledParagraph = QList<StyledRun>;

// `fallback` fills what a run's style leaves unset (face, size).
QString writeStoredText(const QList<StyledParagraph> &paragraphs, const FontSpec &fallback);

// At most this many faces can be told apart; further ones are written as the first.
inline constexpr int kMaxFonts = 9;

}
