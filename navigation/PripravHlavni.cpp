#include "navigation/Priprava.h"

#include "navigation/BodyHlavni.h"
#include "navigation/frmHlavni.h"
#include "resources/resources.h"
#include "startup/basSluzby.h"
#include "startup/frmSplash.h"

using namespace platform::forms;

void PripravHlavni()
{
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    hlavni->setMouseIcon(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
    // Hot spot 0 has the custom pointer from the window's design; the others copy both.
    Image *prvni = hlavni->imgClick->item(0);
    prvni->setMouseIcon(resources::loadResPicture(QStringLiteral("Ruka"), resources::ResCursor));
    basVesk::ZpracujUdalosti();
    if (hasDefaultInstance<frmSplash>())
        hlavni->canvas().setPicture(defaultInstance<frmSplash>()->imgPomPic->picture());
    basVesk::ZpracujUdalosti();
    hlavni->canvas().setAutoRedraw(false);
    // The rectangles below are in this scale, not in twips.
    hlavni->canvas().setScaleWidth(10000);
    hlavni->canvas().setScaleHeight(10000);
    prvni->setToolTipText(BodyHlavni::Retezec(100));
    basVesk::ZpracujUdalosti();
    // As many hot spots as the window has animations.
    for (int i = 1; i <= hlavni->imgLstPohyb->count() - 1; ++i) {
        Image *bod = hlavni->imgClick->load(i);
        if (!bod)
            continue;
        bod->setVisible(true);
        bod->setToolTipText(u' ' + BodyHlavni::Retezec(100 + i) + u' ');
    }
    basVesk::ZpracujUdalosti();
    for (int i : hlavni->imgClick->indexes()) {
        const QRect r = BodyHlavni::Obdelnik(i);
        hlavni->imgClick->item(i)->move(r.left(), r.top(), r.width(), r.height());
        if (i == 3 || i == 6 || i == 10 || i == 15)
            basVesk::ZpracujUdalosti();
    }
    if (Image *nastaveni = hlavni->imgClick->item(7))
        nastaveni->zOrder(0);
}
