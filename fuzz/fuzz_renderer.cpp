// The text renderer drawing any stored text into an offscreen picture box
// of a recipe screen, with its link labels, through its public entry.
#include "fuzz/fuzz_support.h"
#include "platform/forms/form.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/screen.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/basZobrazRtfVesk.h"

#include <QCoreApplication>

namespace {

struct Screen {
    platform::forms::Form *form = nullptr;
    platform::forms::PictureBox *pic = nullptr;
    OdkazoveStitky *labels = nullptr;

    Screen()
    {
        platform::forms::Screen::host();
        form = new platform::forms::Form(QStringLiteral("frmRecept"));
        form->move(0, 0, 12000, 9000);
        pic = new platform::forms::PictureBox(form, QStringLiteral("picRecept"));
        pic->move(300, 300, 10500, 7500);
        pic->canvas().setAutoRedraw(true);
        // Labels built on the box make its links clickable.
        labels = new OdkazoveStitky(pic, [] { return 7; });
        form->show();
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    static Screen screen;
    // As the recipe screen shows a section: the old labels go, the box starts empty.
    screen.labels->OdstranStitky();
    screen.pic->canvas().cls();
    // Each input starts in black; the colour it leaves is read out too, which
    // reads the rest of a text cut at the box's bottom.
    const rtflayout::CarriedColour barva
        = basZobrazRtfVesk::ZobrazRtf(screen.pic, fuzz::storedText(data, size), rtflayout::CarriedColour(),
            basZobrazRtfVesk::MereniPlatna(screen.pic->canvas()), screen.labels);
    (void)barva.value();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
