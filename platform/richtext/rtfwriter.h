// Writes stored rich texts in the one layout every reader of the program
// relies on (rtfreader.h): a header, a font table of Central European
// fonts, the colour table on the next line with no empty entry, and a body
// that starts at "\pard" and ends each paragraph with "\par".
//
// The readers select fonts by a single digit and ignore "\f0", so the body
// only ever uses fonts 1 to 9; font 0 repeats font 1 and is never selected.
// The marker characters "*", "#" and "@" that a user types are written as
// escapes, which every reader takes as ordinary characters, so a typed note
// never turns into links; only a run that is a link has markers written as
// markers (the sample book's texts). A character outside code page 1250 is written as
// "\uN" with a code-page fallback character after it ("\u937\'3f" for an
// omega): our reader shows the character, one that skips the escape the "?".
#pragma once

#include "platform/richtext/rtfreader.h"

#include <QList>
#include <QString>
#include <utility>

namespace platform::richtext {

struct StyledRun {
    StyledRun() = default;
    StyledRun(QString text, TextStyle style, Link link = {})
        : text(std::move(text))
        , style(std::move(style))
        , link(link)
    {
    }

    QString text; // no paragraph breaks; tabs and no-break spaces allowed
    TextStyle style;
    // A link (number 1 to 999, its text not starting with a digit) is written
    // between its markers, which the readers then take as one; a run without
    // one, such as anything typed, has its markers written as characters.
    Link link;
};

using StyledParagraph = QList<StyledRun>;

struct WriteOptions {
    // Runs in the fallback's face are written in font 0, as the book's own
    // notes are: the rich-text box shows them in that face, the renderer and
    // the printer, which skip "\f0", in the one "\plain" gives.
    bool fallbackAsFontZero = false;
};

// `fallback` fills what a run's style leaves unset (face, size).
QString writeStoredText(
    const QList<StyledParagraph> &paragraphs, const FontSpec &fallback, const WriteOptions &options = {});

// At most this many faces can be told apart; further ones are written as the first.
inline constexpr int kMaxFonts = 9;

}
