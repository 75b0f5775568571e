/*
 * Lays out the photo grid's default instance once: an optional background, a label strip right of
 * the grid, a top row of four group images and photograph 50, and then seven rows of seven
 * photographs loaded as imgFoto 1 to 49. Events run once before each row.
 */
#include "navigation/Priprava.h"

#include "navigation/frmSit.h"
#include "platform/system/numbers.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

using namespace platform::forms;

void PripravSit(const Picture &pozadi)
{
    frmSit *sit = defaultInstance<frmSit>();
    basVesk::ZpracujUdalosti();
    if (!pozadi.isNull())
        sit->canvas().setPicture(pozadi);
    basVesk::ZpracujUdalosti();

    // The strip right of the grid, measured from the design cell before any
    // photograph copies it.
    Image *foto50 = sit->imgFoto->item(50);
    // Seven cell widths plus 5, rounded half to even: a cell width of 1000 puts the strip at 7005,
    // and it runs from there to the screen's right edge.
    const double x = static_cast<double>(platform::system::roundHalfEven(7 * foto50->width() + 5));
    sit->Label1->move(x, 2, basVesk::SirkaObrazovky - x, basVesk::VyskaObrazovky - 2);
    sit->Label1->setCaption(QString());

    // Top row: groups 0 and 1 in columns 0 and 1, groups 2 and 3 in 5 and 6.
    for (int i = 0; i <= 1; ++i) {
        // Group 0 exists from the design and group 1 is loaded; columns 5 and 6 load groups 2 and
        // 3 (i - 3).
        Image *s = i == 1 ? sit->imgSkupina->load(1) : sit->imgSkupina->item(0);
        if (!s)
            continue;
        s->move(i * s->width(), 0);
        s->setVisible(true);
    }
    for (int i = 5; i <= 6; ++i) {
        Image *s = sit->imgSkupina->load(i - 3);
        if (!s)
            continue;
        s->move(i * s->width(), 0);
        s->setVisible(true);
    }
    // Photograph 50 takes column 3 of the top row, between the two pairs of groups.
    foto50->move(3 * foto50->width(), 0);
    foto50->setVisible(true);

    // k runs across the rows: row 1, column 0 is photograph 1, and row 7, column 6 is photograph
    // 49. Rows start at 1, so row 0 is left for the top row.
    int k = 0;
    for (int radek = 1; radek <= 7; ++radek) {
        basVesk::ZpracujUdalosti();
        for (int sloupec = 0; sloupec <= 6; ++sloupec) {
            ++k;
            Image *f = sit->imgFoto->load(k);
            if (!f)
                continue;
            f->move(sloupec * f->width(), radek * f->height());
            f->setVisible(true);
        }
    }
    sit->Label1->setVisible(true);
    sit->canvas().setAutoRedraw(false);
}
