#include "recipe/ZobrazTabulkuRtf.h"

#include "platform/richtext/richtextdocument.h"
#include "recipe/kurzor.h"
#include "startup/Okna.h"

namespace basVesk {

QString SpojTextyRtf(const QString &Rtf1, const QString &Rtf2, const QString &Rtf3)
{
    // A converter of its own, so that the note editor's text and changed mark
    // are never touched.
    platform::richtext::RichTextDocument prevodnik;
    const QStringList texty = kurzor::NeprazdneTexty(Rtf1, Rtf2, Rtf3);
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
