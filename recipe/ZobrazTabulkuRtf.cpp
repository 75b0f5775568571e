#include "recipe/ZobrazTabulkuRtf.h"

#include "platform/richtext/richtextdocument.h"
#include "platform/richtext/rtfreader.h"
#include "recipe/Kurzor.h"
#include "startup/Okna.h"

namespace basVesk {

QString SpojTextyRtf(const QString &Rtf1, const QString &Rtf2, const QString &Rtf3)
{
    const QStringList texty = kurzor::NeprazdneTexty(Rtf1, Rtf2, Rtf3);
    // One stored text needs no joining: written out by the converter it would
    // read back the same, and a long one would be read and written for nothing.
    if (texty.size() == 1 && platform::richtext::looksLikeRtf(texty[0]))
        return texty[0];
    // A converter of its own, so that the note editor's text and changed mark
    // are never touched.
    platform::richtext::RichTextDocument prevodnik;
    for (int i = 0; i < texty.size(); ++i) {
        if (i == 0) {
            prevodnik.setTextRtf(texty[i]);
            continue;
        }
        prevodnik.setSelStart(prevodnik.text().size());
        prevodnik.setSelLength(0);
        prevodnik.setSelText(QStringLiteral("\r\n\r\n"));
        prevodnik.setSelRtf(texty[i]);
    }
    return prevodnik.textRtf();
}

void ZobrazTabulkuRtf(const QString &Titulek, const QString &Rtf1, const QString &Rtf2, const QString &Rtf3)
{
    okna().FrmTabulkyZobraz(0, SpojTextyRtf(Rtf1, Rtf2, Rtf3), Titulek);
}

}
