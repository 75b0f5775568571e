// The personal note: its changed mark, saving and closing the editor.
#include "recipe/frmRecept.h"

#include "platform/dao/recordset.h"
#include "startup/frmMessage.h"

void frmRecept::RtfPozn_Change()
{
    if (RtfPozn->tag() != QLatin1String("1"))
        RtfPozn->setTag(QStringLiteral("1"));
}

bool frmRecept::cmdUloz_Click(int Index)
{
    if (Index == 0 && RtfPozn->tag() == QLatin1String("1")) {
        // The recordset binds the text as a value; nothing of the note reaches SQL text.
        const bool ulozeno = rsRecepty && rsRecepty->edit()
            && rsRecepty->setField(QStringLiteral("Vlastni"), RtfPozn->textRtf()) && rsRecepty->update();
        if (!ulozeno) {
            const QString duvod = rsRecepty ? rsRecepty->errorString() : QString();
            if (rsRecepty)
                rsRecepty->cancelUpdate();
            // A note that was not stored must not vanish: the editor stays open and changed.
            basVesk::ZobrazZpravu(QStringLiteral("Poznámku se nepodařilo uložit.")
                    + (duvod.isEmpty() ? QString() : QStringLiteral("\n") + duvod),
                48, false);
            EditPoznamky = true;
            RtfPozn->setTag(QStringLiteral("1"));
            RtfPozn->show();
            RtfPozn->setFocus();
            return false;
        }
    }
    RtfPozn->setText(QString());
    RtfPozn->setTag(QString());
    RtfPozn->hide();
    cmdUloz->item(0)->hide();
    cmdUloz->item(1)->hide();
    EditPoznamky = false;
    return true;
}
