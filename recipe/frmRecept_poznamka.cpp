// The personal note: its changed mark, saving and closing the editor.
#include "recipe/frmRecept.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

void frmRecept::RtfPozn_Change()
{
    ZmenenaPoznamka = true;
}

bool frmRecept::UlozPoznamku(const QString &TextRtf)
{
    // The note counts as saved only once it is committed to the file; a busy or unwritable
    // database leaves it in the editor, marked changed. The recordset binds the text as a
    // value; nothing of the note reaches SQL text.
    QString duvod;
    if (rsRecepty && basVesk::Databaze) {
        platform::dao::Transaction transakce(*basVesk::Databaze);
        if (!transakce.isActive()) {
            duvod = transakce.errorString();
        } else if (rsRecepty->edit() && rsRecepty->setField(QStringLiteral("Vlastni"), TextRtf)
            && rsRecepty->update()) {
            if (transakce.commit()) {
                ZmenenaPoznamka = false;
                return true;
            }
            duvod = transakce.errorString();
            // The row read after the update still shows the note that was rolled back.
            basVesk::NajdiZaznam(*rsRecepty, IDReceptu);
        } else {
            duvod = rsRecepty->errorString();
        }
    }
    if (rsRecepty)
        rsRecepty->cancelUpdate();
    basVesk::ZobrazZpravu(QStringLiteral("Poznámku se nepodařilo uložit.")
            + (duvod.isEmpty() ? QString() : QStringLiteral("\n") + duvod),
        48, false);
    ZmenenaPoznamka = true;
    return false;
}

bool frmRecept::cmdUloz_Click(int Index)
{
    if (Index == 0 && ZmenenaPoznamka && !UlozPoznamku(RtfPozn->editor().textRtf())) {
        // A note that was not stored must not vanish: the editor stays open and changed.
        EditPoznamky = true;
        RtfPozn->show();
        RtfPozn->setFocus();
        return false;
    }
    RtfPozn->editor().setText(QString());
    ZmenenaPoznamka = false;
    RtfPozn->hide();
    cmdUloz->item(0)->hide();
    cmdUloz->item(1)->hide();
    EditPoznamky = false;
    return true;
}
