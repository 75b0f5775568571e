// The list screen's side panel and bottom buttons: the selected recipe's
// photograph or recommended wines, the help text or the quick recipe, the
// panel buttons with their pressed looks, and what the bottom buttons open.
#include "navigation/frmSeznam.h"

#include "navigation/ZobrazNapovedu.h"
#include "navigation/frmRychlyRecept.h"
#include "platform/dao/database.h"
#include "platform/system/numbers.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/TextZRadku.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmRecept.h"
#include "startup/Okna.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

using namespace platform::forms;

namespace {

const QString NeniVybran = QStringLiteral("Není vybrán recept");

using platform::system::roundToWhole;

// Trim of VB: blanks only, line ends stay.
QString BezMezer(const QString &s)
{
    int a = 0, b = int(s.size());
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

// The help list and the quick-recipe panel carry their own link labels: the
// links of the topic shown before go with it. The topic's text is read from
// its row only as far as the panel shows it, and the row let go after.
void NakresliText(PictureBox *pic, const platform::dao::Recordset *rs)
{
    OdkazoveStitky *stitky = OdkazoveStitky::NaPlose(pic);
    if (stitky)
        stitky->OdstranStitky();
    ZobrazZRadku(pic, rs ? rs->longValue(QStringLiteral("Recept")) : nullptr, stitky);
}

// The wines of a recipe, one a line, in the order the database keeps them.
QString NactiVina(platform::dao::Database &db, long IdReceptu)
{
    std::unique_ptr<platform::dao::Recordset> rs = db.openRecordset(
        QStringLiteral("SELECT Polozka FROM Vino,SpojVino WHERE ID_Receptu = ? AND ID = ID_Polozky "),
        { QVariant::fromValue<qlonglong>(IdReceptu) }, platform::dao::RecordsetType::Dynaset,
        platform::dao::RecordsetOption::ReadOnly);
    QString s;
    while (rs->isOpen() && !rs->eof()) {
        s += QStringLiteral("\r\n") + rs->fields(QStringLiteral("Polozka")).toString();
        if (!rs->moveNext())
            break;
    }
    rs->close();
    return s.mid(2);
}

}

void frmSeznam::PripojPanel()
{
    // The frames take the presses and clicks of the buttons on them too.
    connect(ImgTlacitko, &ControlArrayBase::click, this, [this](int i) { imgBtn_Click(i); });
    connect(ImgTlacitko, &ControlArrayBase::mouseDown, this,
        [this](int i, int b, int s, double x, double y) { imgBtn_MouseDown(i, b, s, x, y); });
    connect(picFoto, &Control::click, this, [this] { picFoto_Click(); });
    connect(lblSeznam, &ControlArrayBase::dblClick, this, [this](int i) { lblSeznam_DblClick(i); });
    connect(imgBtnHlavni, &ControlArrayBase::click, this, [this](int i) { imgBtnHlavni_Click(i); });
}

void frmSeznam::ObnovPanel()
{
    if (JeNapoveda()) {
        // A topic without text still shows its empty panel.
        picFoto->show();
        picFoto->canvas().setAutoRedraw(true);
        picFoto->canvas().cls();
        NakresliText(picFoto, rsSeznam.get());
        picFoto->refresh();
    } else if (JineNezRecepty) {
        if (!hasDefaultInstance<frmRychlyRecept>())
            return;
        PictureBox *pic = defaultInstance<frmRychlyRecept>()->Picture1;
        pic->canvas().setAutoRedraw(true);
        pic->canvas().cls();
        NakresliText(pic, rsSeznam.get());
        pic->refresh();
    } else {
        imgBtn_Click(RezimPanelu);
    }
}

void frmSeznam::imgBtn_Click(int Index)
{
    if (Index < 0 || Index > 2)
        return;
    if (Radek < 1 || Radek > Radku) {
        basVesk::ZobrazZpravu(NeniVybran, 48, false);
        // The press already sank the frame of Index: put the mode's look back.
        const int rezim = RezimPanelu;
        RezimPanelu = Index;
        imgBtn_MouseDown(rezim, 0, 0, 0, 0);
        RezimPanelu = rezim;
        return;
    }
    if ((Index == 0 || Index == 1) && Index != RezimPanelu) {
        if (RezimPanelu == 1) {
            RezimPanelu = 0;
            lblVino->hide();
        } else {
            RezimPanelu = 1;
            lblVino->show();
            picFoto->canvas().paintPicture(
                basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\vino256.bmp"), 0), 0, 0);
        }
    }
    if (!picFoto->isVisible())
        picFoto->show();
    switch (Index) {
    case 0:
        picFoto->canvas().paintPicture(
            basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\Male\\r")
                    + QString::number(VybranyId) + QStringLiteral(".bmp"),
                0),
            0, 0);
        break;
    case 1: {
        const QString s = basVesk::Databaze ? NactiVina(*basVesk::Databaze, VybranyId) : QString();
        lblVino->hide();
        lblVino->setWordWrap(true);
        lblVino->setCaption(BezMezer(s));
        lblVino->setWordWrap(false);
        const Canvas &c = picFoto->canvas();
        lblVino->move((roundToWhole(c.scaleWidth()) - roundToWhole(lblVino->width())) / 2,
            (roundToWhole(c.scaleHeight()) - roundToWhole(lblVino->height())) / 2);
        lblVino->show();
        const Label *radka = lblSeznam->item(Radek);
        basVesk::ZapisAkci((radka ? radka->caption() : QString()) + QStringLiteral(" Víno ") + s);
        break;
    }
    case 2:
        defaultInstance<frmRecept>()->Zobraz(VybranyId);
        break;
    default:
        break;
    }
}

void frmSeznam::imgBtn_MouseDown(int Index, int, int, double, double)
{
    if (Index == RezimPanelu)
        return;
    if (Index == 0 || Index == 1)
        if (PictureButton *ram = ImgTlacitko->item(RezimPanelu))
            ram->setPressed(false);
    if (PictureButton *ram = ImgTlacitko->item(Index))
        ram->setPressed(true);
}

void frmSeznam::picFoto_Click()
{
    if (JineNezRecepty || RezimPanelu != 0)
        return;
    QList<int> ids;
    const int n = qMin(Pocet, int(Seznam.size()));
    ids.reserve(n);
    for (int i = 0; i < n; ++i)
        ids.append(int(Seznam[size_t(i)].ID));
    // A start outside the list only beeps in the viewer.
    frmFotoBig::Zobraz(QString::number(VybranyId), false, false, ids, Prvni + Radek - 1);
}

void frmSeznam::lblSeznam_DblClick(int)
{
    if (JineNezRecepty)
        return;
    defaultInstance<frmRecept>()->Zobraz(VybranyId);
}

void frmSeznam::imgBtnHlavni_Click(int Index)
{
    switch (Index) {
    case 1: {
        QList<QPair<QString, long>> polozky;
        const int n = qMin(Pocet, int(Seznam.size()));
        for (int i = 0; i < n; ++i)
            polozky.append({ Seznam[size_t(i)].Nazev, Seznam[size_t(i)].ID });
        const QString kde = JeNapoveda() ? QStringLiteral("Help")
            : JineNezRecepty             ? QStringLiteral("RychleRecepty")
                                         : QString();
        okna().frmSaveZobraz(polozky, kde);
        break;
    }
    case 2:
        basVesk::ZobrazNapovedu(QStringLiteral("200"));
        break;
    case 3:
        Zpet();
        break;
    case 4:
        basVesk::UkonciProgram();
        break;
    case 5:
        okna().frmNastavHudbuZobraz();
        break;
    default:
        break;
    }
}
