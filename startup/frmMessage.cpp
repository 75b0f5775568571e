/*
 * Shows the program's own message box and reads back the answer. ZobrazZpravu makes a fresh
 * frmMessage, has Zobraz lay it out, shows it modally and then reads the pressed button's code
 * before unloading it. Zobraz saves the cursor and the active window, disables that window and
 * decodes the style. It measures the text, places label, icon and buttons from RozvrhniZpravu's
 * layout, and records each button's answer in KodyTlacitek. A button click stores that answer and
 * unloads the box. onUnload then puts the cursor back and re-enables and focuses the saved window.
 */
#include "startup/frmMessage.h"

#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/RozvrzeniZpravy.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

using namespace platform::forms;

namespace basVesk {

int32_t ZobrazZpravu(const QString &Prompt, int32_t Buttons, bool Silent)
{
    QPointer<frmMessage> zprava = newInstance<frmMessage>();
    zprava->Zobraz(Prompt, Buttons, Silent);
    // Shown modally, so the lines below run only after the box has closed.
    zprava->show(true);
    // The box unloads itself on a button; it is deleted only once control is
    // back in the event loop, so its answer can still be read here.
    if (!zprava)
        return 0;
    // Read before the unload below; a box closed without a button still holds returnCode 0.
    const int32_t kod = zprava->Kod();
    zprava->unload();
    return kod;
}

}

namespace {

// Loaded into ImageList1 in this order; Zobraz picks one by the style's icon number.
const char *const kIkony[] = { "Kriticka", "Otazka", "Vykricnik", "Informace" };

}

frmMessage::frmMessage()
    : Form(QStringLiteral("frmMessage"))
{
    setCaption(QString::fromUtf8("Hláška"));
    setMousePointer(PointerArrow);
    canvas().setScaleMode(ScaleMode::Twips);
    canvas().setBackColor(rgb(255, 192, 128));
    canvas().setFontSpec(FontSpec { .name = QStringLiteral("MS Sans Serif"), .size = 9.75 });

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setFontSpec(FontSpec { .name = QStringLiteral("MS Sans Serif"), .size = 9.75 });
    Label1->setBackColor(kSystemWindow);
    Label1->setForeColor(kSystemWindowText);
    // AutoSize lets Zobraz read the label's measured width and height once the caption is set.
    Label1->setAutoSize(true);

    Image1 = new Image(this, QStringLiteral("Image1"));
    // Hidden until a style with an icon shows it; Zobraz then moves it to the laid-out place.
    Image1->move(180, 180, basVesk::VelikostIkony, basVesk::VelikostIkony);
    Image1->hide();

    ImageList1 = new ImageList(this, QStringLiteral("ImageList1"));
    for (const char *jmeno : kIkony)
        ImageList1->add(resources::loadResPicture(QString::fromLatin1(jmeno), resources::ResIcon));

    cmdBtn = new ControlArray<CommandButton>(this, QStringLiteral("cmdBtn"));
    // Only index 0 exists after construction; Zobraz loads the other indexes as the button set
    // needs them.
    CommandButton *ok = cmdBtn->create(0);
    ok->setCaption(QStringLiteral("OK"));
    ok->move(180, 840, basVesk::SirkaTlacitka, basVesk::VyskaTlacitka);
    ok->setBackColor(rgb(208, 143, 80));
    ok->setFontSpec(FontSpec { .name = QStringLiteral("MS Sans Serif"), .size = 8.25 });
    ok->setMousePointer(PointerArrow);

    connect(cmdBtn, &ControlArrayBase::click, this, [this](int index) { cmdBtn_Click(index); });
    connect(cmdBtn, &ControlArrayBase::keyDown, this, [this](int index, int &keyCode, int) {
        // Enter presses the focused button as Space does.
        if (keyCode == KeyReturn) {
            // Zeroing keyCode consumes the key so nothing else handles this Enter.
            keyCode = 0;
            cmdBtn_Click(index);
        }
    });
    connect(this, &Control::mouseMove, this,
        [this](int b, int, double x, double y) { Form_MouseMove(b, 0, x, y); });
    // Dragging on the label or the icon moves the box just as dragging its own surface does.
    connect(Label1, &Control::mouseMove, this, [this](int b, int, double x, double y) { tahni(b, x, y); });
    connect(Image1, &Control::mouseMove, this, [this](int b, int, double x, double y) { tahni(b, x, y); });
}

void frmMessage::Zobraz(const QString &Prompt, int32_t Buttons, bool Silent)
{
    using namespace basVesk;

    // Cursor and active window are kept for onUnload, which restores them; the box itself is never
    // kept as the window to re-enable.
    PuvodniKurzor = Screen::mousePointer();
    Screen::setMousePointer(PointerArrow);
    PuvodniForm = Screen::activeForm();
    if (PuvodniForm == this)
        PuvodniForm = nullptr;
    // Disabling the window below keeps input on the box while it shows.
    if (PuvodniForm)
        PuvodniForm->setEnabled(false);

    const StylZpravy styl = RozlozStyl(Buttons);

    // The label takes its longest line's width; only text wider than half
    // the screen is wrapped, at that width.
    Label1->setWordWrap(false);
    Label1->setCaption(Prompt);
    Label1->setWordWrap(true);
    if (Label1->width() > MaxSirkaTextu) {
        Label1->setWordWrap(false);
        Label1->setWidth(MaxSirkaTextu);
        Label1->setWordWrap(true);
    }

    const std::vector<TlacitkoZpravy> tlacitka = TlacitkaSady(styl.sada);
    const int pocet = int(tlacitka.size());
    // The layout comes from the label's measured size, whether an icon is wanted and the button
    // count, and it also gives the box size.
    const RozvrzeniZpravy r
        = RozvrhniZpravu(int(Label1->width()), int(Label1->height()), styl.ikona != 0, pocet);
    Label1->move(r.textLeft, r.textTop);
    if (r.sIkonou) {
        Image1->move(r.ikonaLeft, r.ikonaTop);
        // An icon number above 4 leaves its place empty.
        Image1->setPicture(ImageList1->picture(styl.ikona));
        Image1->show();
    }

    for (int i = 0; i < pocet; ++i) {
        // Buttons loaded by an earlier layout are reused; a failed load leaves that index without
        // a code, so KodTlacitka answers 0 for it.
        CommandButton *b = cmdBtn->item(i) ? cmdBtn->item(i) : cmdBtn->load(i);
        if (!b)
            continue;
        b->setCaption(tlacitka[size_t(i)].popis);
        KodyTlacitek[i] = tlacitka[size_t(i)].kod;
    }

    setWidth(r.sirka);
    setHeight(r.vyska);
    // Left edges come from the inner width after the resize, so the width has to be set first.
    const std::vector<double> leve = PolohyTlacitek(canvas().scaleWidth(), pocet);
    for (int i = 0; i < pocet && i < int(leve.size()); ++i) {
        if (CommandButton *b = cmdBtn->item(i)) {
            b->move(leve[size_t(i)], r.radaTop);
            b->show();
        }
    }
    move((Screen::width() - width()) / 2, (Screen::height() - height()) / 2);

    canvas().setScaleMode(ScaleMode::Twips);
    NakresliRamZpravy(this);

    if (!Silent)
        platform::system::beep();
    ZapisAkci(Prompt);

    // The default button holds the focus when the box shows; a default
    // without a button leaves it on the first.
    CommandButton *vychozi = cmdBtn->item(styl.vychozi < pocet ? styl.vychozi : 0);
    if (vychozi)
        vychozi->setDefault(true);
}

void frmMessage::cmdBtn_Click(int Index)
{
    // A click on an index the array does not hold is ignored, and returnCode keeps its value.
    if (!cmdBtn->item(Index))
        return;
    returnCode = KodTlacitka(Index);
    hide();
    unload();
}

int32_t frmMessage::KodTlacitka(int Index) const
{
    const auto it = KodyTlacitek.find(Index);
    return it == KodyTlacitek.end() ? 0 : it->second;
}

void frmMessage::onUnload(int &cancel)
{
    Q_UNUSED(cancel)
    for (int i : cmdBtn->indexes())
        cmdBtn->item(i)->setDefault(false);
    Screen::setMousePointer(PuvodniKurzor);
    // A QPointer, so a window deleted while the box showed is skipped.
    if (PuvodniForm) {
        PuvodniForm->setEnabled(true);
        PuvodniForm->setFocus();
    }
}

void frmMessage::Form_MouseMove(int Button, int Shift, double X, double Y)
{
    Q_UNUSED(Shift)
    tahni(Button, X, Y);
}

void frmMessage::tahni(int Button, double X, double Y)
{
    // The drag's start fields live on this box, so every move of one drag shares them.
    basVesk::TahniOkno(*this, PocatekX, PocatekY, Button, X, Y);
}
