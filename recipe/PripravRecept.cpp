/*
 * Reads sizes from the screen's controls, passes them to RozvrzeniRecept's arithmetic and applies
 * the results, with basVesk::ZpracujUdalosti between stages. Background, border, shadow and
 * main-button icons go onto the canvas in that order, each over the last.
 */
#include "recipe/PripravRecept.h"

#include "platform/forms/form.h"
#include "platform/system/numbers.h"
#include "recipe/RozvrzeniRecept.h"
#include "recipe/frmRecept.h"
#include "resources/resources.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"

using namespace platform::forms;

namespace {
using platform::system::roundToWhole;

// Icon names for main buttons 1 to 5; entry 0 is never read.
const char *const kIkony[6] = { nullptr, "Tisk", "Help", "Zpet", "Konec", "ZvukOff" };
}

void PripravRecept(const Picture &pozadi)
{
    frmRecept *f = defaultInstance<frmRecept>();
    Canvas &c = f->canvas();

    c.font().name = QStringLiteral("Arial");
    c.font().charset = 238;
    c.font().size = 14;
    c.font().italic = true;
    c.setCharacterExtra(1);
    basVesk::ZpracujUdalosti();

    c.paintPicture(pozadi, 0, 0);
    basVesk::ZpracujUdalosti();

    basVesk::NakresliOkraje(f);
    basVesk::ZpracujUdalosti();

    // Width and dy come from template 0 before setPicture changes it, so every tab picture is
    // placed by the template's earlier size.
    Image *model = f->imgBtn->item(0);
    Label *popisek0 = f->lblIkona->item(0);
    const int dy = RozvrzeniRecept::PosunPopisku(model->height(), popisek0->height());
    const double w = model->width();
    model->setPicture(f->ImageList1->picture(1));
    for (int i = 0; i <= f->lblIkona->uBound(); ++i) {
        Label *l = f->lblIkona->item(i);
        if (!l)
            continue;
        // Pictures past imgBtn's upper bound are loaded so each caption gets one; an index without
        // a caption or a picture is skipped.
        Image *obr = i > f->imgBtn->uBound() ? f->imgBtn->load(i) : f->imgBtn->item(i);
        if (!obr)
            continue;
        const QPointF misto
            = RozvrzeniRecept::PoziceObrazkuZalozky(QRectF(l->left(), l->top(), l->width(), l->height()),
                static_cast<int>(l->caption().size()), w, dy);
        obr->move(misto.x(), misto.y());
        obr->show();
        // Captions stay readable over the pictures created just now.
        l->zOrder(0);
    }
    basVesk::ZpracujUdalosti();

    // h, button 2's rounded height, spaces the other portion buttons.
    Image *porce2 = f->imgPrepocet->item(2);
    const int h = roundToWhole(porce2->height());
    porce2->move(100, 100);
    f->imgKgLzice->setTop(100);
    for (int i : { 4, 6, 8, 10 })
        f->imgPrepocet->load(i);
    basVesk::ZpracujUdalosti();

    const Canvas &obsah = f->picRecept->canvas();
    const auto porce = RozvrzeniRecept::LevaTlacitekPorci(obsah.scaleWidth(), h);
    f->imgPrepocet->item(10)->setLeft(porce.x10);
    f->imgPrepocet->item(6)->setLeft(porce.x6);
    f->imgPrepocet->item(4)->setLeft(porce.x4);
    f->imgPrepocet->item(8)->setLeft(porce.x8);

    f->ImgCepice->move(0, 600 - f->ImgCepice->height());

    c.setDrawWidth(RozvrzeniRecept::SirkaStinu);
    const PictureBox *p = f->picRecept;
    const auto stin = RozvrzeniRecept::StinObsahu(QRectF(p->left(), p->top(), p->width(), p->height()));
    // stin[1] starts where stin[0] ends, so lineTo needs only its end point.
    c.line(stin[0].x1(), stin[0].y1(), stin[0].x2(), stin[0].y2(), c.foreColor());
    c.lineTo(stin[1].x2(), stin[1].y2(), c.foreColor());

    // ulozit's x is the editor's right edge less the save button's width, so the two right edges
    // meet.
    const auto editor = RozvrzeniRecept::RozmistiEditor(
        QSizeF(obsah.scaleWidth(), obsah.scaleHeight()), roundToWhole(f->cmdUloz->item(0)->width()));
    basVesk::ZpracujUdalosti();
    f->RtfPozn->move(editor.rtf.left(), editor.rtf.top(), editor.rtf.width(), editor.rtf.height());
    f->cmdUloz->item(0)->move(editor.ulozit.x(), editor.ulozit.y());
    f->cmdUloz->item(1)->move(editor.storno.x(), editor.storno.y());

    for (int i = 1; i <= 5; ++i)
        f->imgBtnHlavni->item(i)->setPicture(
            Picture(resources::icon(QLatin1String(kIkony[i])).toImage(), Picture::Kind::Icon));
    // Each icon is painted into the background at its button's place, then the button's picture is
    // cleared, leaving the icon only in the background.
    for (int i = 1; i <= 5; ++i) {
        Image *b = f->imgBtnHlavni->item(i);
        c.paintPicture(b->picture(), b->left(), b->top(), b->width(), b->height());
        b->setPicture(Picture());
    }
}
