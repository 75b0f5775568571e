// How the printer sets a text: a stored rich text or a plain string cut into
// words, set line by line in the text column, a full line justified to the
// column and the last line of a paragraph left-aligned, and a new page before
// any line that would start in the bottom margin. Pure arithmetic over a
// measuring interface, as the recipe screen's layout is; the print window
// starts the pages and draws the lines.
//
// Lengths are twips. The line height after a line is that of the font the
// printer was last set to when the line was drawn, as the printer moves down
// by its current font: the last word of the line, or, on a line without
// words, the last word measured or the page start's font.
//
// A word wider than the column starts a line of its own and is broken at the
// column's edge onto as many lines as it needs; its last piece is an ordinary
// word that the next ones follow.
#pragma once

#include "platform/forms/font.h"
#include "recipe/RozvrzeniTextu.h"

#include <QList>
#include <QRgb>
#include <QString>

namespace sazba {

using platform::forms::FontSpec;

// The text column on the page.
struct Stranka {
    int levyOkraj = 0;
    int sirkaTextu = 0;
    int horniOkraj = 0;
    int vyskaStranky = 0;
    // Where a fresh page's text starts, and the font its start leaves the printer in.
    double zacatekTextu = 0;
    FontSpec pismoStranky;
};

// The printer's position and font before and after a text.
struct Pero {
    double x = 0;
    double y = 0;
    FontSpec pismo;
};

struct Radek {
    int strana = 0; // pages started within the text before this line
    bool novaStrana = false; // a page starts right before it
    double y = 0; // every run of the line stands on it
    QList<rtflayout::TextRun> runs; // none: the line only moves the printer down
    bool konciOdstavec = false; // the last line of a paragraph
    int pozice = 0; // how far the stored text was read when the line was set
};

struct Sazba {
    QList<Radek> radky; // none when they went to a Vysazovani as they were set
    Pero konec; // where the printer stands after the text
    QRgb barva = 0; // the colour the text leaves to the next stored text
};

// Takes each line as soon as it is set, so that a text of any length is set
// and drawn a line at a time, with nothing of it kept.
class Vysazovani {
public:
    virtual ~Vysazovani() = default;
    virtual void radek(const Radek &radek) = 0;
    // Asked between the words of a stored text and between the lines a long
    // word is broken into; false stops the setting there.
    virtual bool pokracovat() { return true; }
};

class SazbaTisku {
public:
    SazbaTisku(const Stranka &stranka, const rtflayout::TextMetrics &metrika);

    // A stored text read as the recipe screen reads it, starting in the
    // colour the previous stored text left: a link prints as its plain text,
    // a tab is a blank. Always ends with the end of a paragraph.
    Sazba rtf(const QString &ulozeny, const Pero &start, QRgb barva) const;
    // A plain string in the start's font, black: words end after a blank or
    // any character below "A" other than a digit, a CR LF ends a paragraph.
    // The first line is short by the start's x.
    Sazba text(const QString &text, const Pero &start) const;
    // The same, each line handed to `cil` as it is set.
    Sazba rtf(const QString &ulozeny, const Pero &start, QRgb barva, Vysazovani &cil) const;
    Sazba text(const QString &text, const Pero &start, Vysazovani &cil) const;

private:
    Sazba nastav(const QString &ulozeny, const Pero &start, QRgb barva, Vysazovani *cil) const;
    Sazba nastav(const QString &text, const Pero &start, Vysazovani *cil) const;

    Stranka m_stranka;
    const rtflayout::TextMetrics &m_metrika;
};

}
