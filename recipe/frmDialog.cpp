/*
 * A small modal form that asks for the number of persons. Zadej shows the shared default instance,
 * waits until it is hidden, reads the text box and unloads it. Buttons and keys only hide the
 * form; Storno writes "0" first.
 */
#include "recipe/frmDialog.h"

#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "recipe/Suroviny.h"
#include "startup/basRamecky.h"
#include "startup/frmMessage.h"

using namespace platform::forms;

frmDialog::frmDialog()
    : Form(QStringLiteral("frmDialog"))
{
    move(0, 0, 3240, 1305);
    canvas().setBackColor(rgb(252, 223, 165));
    setKeyPreview(true);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->move(270, 315, 2340, 195);
    Label1->setCaption(QStringLiteral("Zadejte počet osob (1-99): "));
    Label1->setFontName(QStringLiteral("MS Sans Serif"));
    Label1->setFontSize(8.25);
    Label1->setFontBold(true);
    Label1->setTransparent(true);

    Text1 = new TextBox(this, QStringLiteral("Text1"));
    Text1->move(2640, 210, 330, 345);
    // Two characters at most, so the entry cannot exceed 99; a 0 or letters are left to
    // CtiPocetOsob.
    Text1->setMaxLength(2);

    Command1 = new ControlArray<CommandButton>(this, QStringLiteral("Command1"));
    const QString popisky[] = { QStringLiteral("Přepočti"), QStringLiteral("Storno") };
    const double vlevo[] = { 270, 2115 };
    for (int i = 0; i < 2; ++i) {
        CommandButton *b = Command1->create(i);
        b->move(vlevo[i], 735, 855, 330);
        b->setCaption(popisky[i]);
        b->setBackColor(rgb(255, 192, 128));
    }

    connect(Command1, &ControlArrayBase::click, this, [this](int i) { Command1_Click(i); });
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
}

void frmDialog::onLoad()
{
    canvas().setAutoRedraw(true);
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t sirka = 0;
    basVesk::NakresliRamecek(this, x, y, w, h, sirka);
    setCaption(Label1->caption());
}

QString frmDialog::Zadej(Form *Vlastnik, double left, double top)
{
    frmDialog *d = defaultInstance<frmDialog>();
    d->move(left, top);
    Screen::setMousePointer(PointerDefault);
    d->Text1->setFocus();
    // show returns once a button or key has hidden the form, so the text read next is final.
    d->show(true, Vlastnik);
    const QString vysledek = d->Text1->text();
    d->unload();
    return vysledek;
}

void frmDialog::Command1_Click(int Index)
{
    if (Index == 1) {
        Text1->setText(QStringLiteral("0"));
        hide();
        return;
    }
    // An entry that does not read as a number keeps the dialog open, with a warning and the focus
    // back in the box.
    if (suroviny::CtiPocetOsob(Text1->text())) {
        hide();
        return;
    }
    basVesk::ZobrazZpravu(QStringLiteral("Toto není číslo!"), 48, false);
    Text1->setFocus();
}

void frmDialog::Form_KeyPress(int &KeyAscii)
{
    // Escape acts as Storno; KeyAscii is zeroed so the key goes no further.
    if (KeyAscii == KeyEscape) {
        KeyAscii = 0;
        Command1_Click(1);
    } else if (KeyAscii == KeyReturn) {
        KeyAscii = 0;
        // Return presses Storno only when Storno has the focus; otherwise it acts as Přepočti,
        // including when the focus is in the text box.
        if (Command1->item(1)->hasFocus())
            Command1_Click(1);
        else
            Command1_Click(0);
    }
}
