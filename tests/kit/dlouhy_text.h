// A stored text far longer than any box that shows it, and the link labels a
// box got, for the tests that check that a text read from its row in pieces
// shows what the whole text shows.
#pragma once

#include "recipe/OdkazoveStitky.h"

#include <QString>
#include <QStringList>

namespace kit {

// A long run of control words first, so that the first piece read is not
// enough, then lines with Czech letters stored as UTF-8 and term links, and a
// word in a large font a few lines below a box that reaches up into it.
inline QString dlouhyRtf()
{
    QString t = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname "
        "Arial;}Arial CE;}{\\f1\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;}\r\n\\pard\\plain\\f1\\fs24 ");
    for (int i = 0; i < 15000; ++i)
        t += QStringLiteral("\\b\\b0");
    for (int k = 1; k <= 4000; ++k)
        t += k == 30
            ? QStringLiteral("\\fs600 OBR\\fs24\\par\r\n")
            : QStringLiteral("*%1Řádek* číslo %1 žluťoučkého koně, \\cf1 úpěl\\cf0  ďábelské ódy\\par\r\n")
                  .arg(k);
    return t + QStringLiteral("\\par\r\n}");
}

// Each label's link number and top, in the order of the arrays.
inline QStringList stitkyNaPlose(const OdkazoveStitky *s)
{
    QStringList out;
    for (const auto *pole : { s->OdkazIndex, s->OdkazFoto, s->OdkazVideo })
        for (int i : pole->indexes())
            if (i > 0)
                out << QString::number(s->Cislo(pole, i).value_or(0)) + u' '
                        + QString::number(pole->item(i)->widget()->geometry().top());
    return out;
}

}
