// The sample texts are written in a small markup and stored as the rich text the
// program's readers expect: RTF in the layout the rich-text control writes for
// Central European text, with link markers in the visible text.
//
// Markup: paragraphs are separated by "\n"; a paragraph starting with "^" is a
// heading. Inline: {b} {/b} bold, {i} {/i} italic, {u} {/u} underline, {c1}..{c3}
// {/c} colour, {tab}. Links: [t:key|text] a term (key looked up), [f:N|text] a
// photograph of the recipe, [v:N|text] a video. A no-break space (U+00A0) is
// written as \~. Backslashes, braces and the three marker characters are not
// allowed in the text itself.
#pragma once

#include <QString>
#include <QVector>

#include <functional>

namespace sample {

struct TextLink {
    QChar marker; // '*', '#' or '@'
    int number = 0;
    QString text;
};

struct StoredText {
    QString rtf;
    QVector<TextLink> links;
};

using TermLookup = std::function<int(const QString &key)>;

// Throws Failure on markup the stored format cannot carry.
StoredText toStoredText(const QString &markup, const TermLookup &term);

// A personal note as the note editor stores it: plain paragraphs in its own font.
QString noteText(const QString &plain);

}
