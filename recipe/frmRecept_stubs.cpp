// Placeholders until the shopping list, portions, note editor and keyboard
// cursor are built: each does the least that keeps the screen working.
#include "recipe/frmRecept.h"

void frmRecept::ZobrazSuroviny(float) { }
void frmRecept::imgPrepocet_Click(int) { }
void frmRecept::imgPrepocet_MouseDown(int, int, int, double, double) { }
void frmRecept::imgPrepocet_MouseUp(int, int, int, double, double) { }
void frmRecept::imgKgLzice_Click() { }

void frmRecept::cmdUloz_Click(int)
{
    RtfPozn->setText(QString());
    RtfPozn->setTag(QString());
    RtfPozn->hide();
    cmdUloz->item(0)->hide();
    cmdUloz->item(1)->hide();
    EditPoznamky = false;
}

void frmRecept::RtfPozn_Change()
{
    if (RtfPozn->tag() != QLatin1String("1"))
        RtfPozn->setTag(QStringLiteral("1"));
}

void frmRecept::NastavKurzor()
{
    PodVyber = false;
    if (KurzorPoz < 0)
        KurzorPoz = 12;
    else if (KurzorPoz > 12)
        KurzorPoz = 0;
}

void frmRecept::PosunVyber(int) { PodVyber = true; }
void frmRecept::CtiPolozku() { }
