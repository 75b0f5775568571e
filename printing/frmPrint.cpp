/*
 * The print dialog. Its constructor builds the section check boxes, portion box, unit box,
 * progress bars and a hidden logo image. Zobraz either prints at once, when given a table, or
 * shows the choice. Command1_Click turns the choice into a ZadaniTisku and runs a TiskovaUloha on
 * the stack, with the form itself as the job's PrubehTisku: the callbacks fill the labels and
 * bars, or frmSave's progress for a list not chosen here. m_uloha points at that job only while it
 * runs, and the cancel button, deactivation and unload reach the job through it.
 */
#include "printing/frmPrint.h"

#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "printing/frmSave.h"
#include "resources/resources.h"
#include "startup/ChovaniDialogu.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

using namespace platform::forms;

namespace {

const QString OtazkaPreruseni = QStringLiteral(" Opravdu chcete ukončit tisk? ");
// Shown only for the dialog's own list when "Nákup" is checked and the portion box does not read 1
// to 99.
const QString SpatnePorce = QStringLiteral("Musí být zadáno celé číslo od 1 do 99!");
// Nothing reached the print system (none running, no default printer, the job refused):
// the user must not take that for a print.
const QString NeniTiskarna = QStringLiteral("Tiskárnu nelze použít, nic nebylo vytištěno.");
// While the finished pages go to the print system, which may keep the print waiting.
const QString PredavaniTiskarne = QStringLiteral("Předávám stránky tiskárně ...");

constexpr long Pozadi = rgb(0xFC, 0xDF, 0xA5);
constexpr long PozadiTlacitek = rgb(0xFF, 0xC8, 0x60);
constexpr long PozadiRamu = rgb(0xFF, 0xD7, 0x82);

// One section check box: the section number used as its index in Chco, its caption, and its top
// and width inside Frame1.
struct Cast {
    int index;
    const char *napis;
    double top, width;
};

// Top to bottom as the dialog shows them; the index is the section's number.
const Cast Casti[] = {
    { 2, "Foto", 240, 1470 },
    { 5, "Postup", 675, 1605 },
    { 6, "Servis", 1110, 1605 },
    { 3, "Odkazy", 1545, 1470 },
    { 4, "Víno", 1980, 1470 },
    { 1, "Nákup", 2415, 1605 },
    { 0, "Nářadí", 3400, 1470 },
    { 7, "Poznámka", 3840, 1605 },
};

// Every button gets the same 1470 x 450 size and the button background; only its place and caption
// differ.
CommandButton *tlacitko(Control *kde, const char *jmeno, const QString &napis, double l, double t)
{
    auto *b = new CommandButton(kde, QString::fromLatin1(jmeno));
    b->move(l, t, 1470, 450);
    b->setCaption(napis);
    b->setBackColor(PozadiTlacitek);
    return b;
}

// The progress bars stay hidden until a job starts; Command1_Click shows the ones it needs.
ProgressBar *pruh(Control *kde, const char *jmeno, double t)
{
    auto *p = new ProgressBar(kde, QString::fromLatin1(jmeno));
    p->move(240, t, 3855, 375);
    p->setVisible(false);
    return p;
}

}

frmPrint::frmPrint()
    : Form(QStringLiteral("frmPrint"))
{
    setCaption(QStringLiteral("Tisk"));
    canvas().setBackColor(Pozadi);
    move(0, 0, 4410, 4785);
    setKeyPreview(true);

    Command1 = tlacitko(this, "Command1", QStringLiteral("&Tisk"), 2625, 360);
    Command2 = tlacitko(this, "Command2", QStringLiteral("&Storno"), 2625, 1005);

    Frame1 = new Frame(this, QStringLiteral("Frame1"));
    Frame1->move(240, 240, 2265, 4335);
    Frame1->setCaption(QStringLiteral("Výběr částí pro tisk"));
    Frame1->setBackColor(PozadiRamu);

    Chco = new ControlArray<CheckBox>(Frame1, QStringLiteral("Chco"));
    for (const Cast &c : Casti) {
        CheckBox *box = Chco->create(c.index);
        box->move(240, c.top, c.width, 435);
        box->setCaption(QString::fromUtf8(c.napis));
        box->setBackColor(PozadiRamu);
        // Every section starts checked, so printing without touching the boxes prints all eight.
        box->setValue(1);
    }

    Label3 = new Label(Frame1, QStringLiteral("Label3"));
    Label3->move(240, 2850, 1920, 195);
    Label3->setCaption(QStringLiteral("Přepočítat na            porce"));
    Label3->setBackColor(PozadiRamu);

    Text1 = new TextBox(Frame1, QStringLiteral("Text1"));
    Text1->move(1320, 2760, 375, 285);
    // Two characters are enough for the accepted range 1 to 99.
    Text1->setMaxLength(2);

    chkZobrKg = new CheckBox(Frame1, QStringLiteral("chkZobrKg"));
    chkZobrKg->move(480, 3120, 1455, 255);
    chkZobrKg->setCaption(QStringLiteral("Jednotky v g"));
    chkZobrKg->setToolTipText(QStringLiteral("Množství přepočítat na gramy nebo na lžíce"));
    chkZobrKg->setBackColor(PozadiRamu);

    prgSeznam = pruh(this, "prgSeznam", 1200);

    lblRecept = new Label(this, QStringLiteral("lblRecept"));
    lblRecept->move(240, 840, 3945, 240);
    lblRecept->setBackColor(Pozadi);
    lblRecept->setVisible(false);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->move(240, 2160, 1320, 255);
    Label1->setCaption(QStringLiteral("Moment prosím ..."));
    Label1->setBackColor(Pozadi);
    Label1->setVisible(false);

    prgRecept = pruh(this, "prgRecept", 2400);

    cmdPrerus = tlacitko(this, "cmdPrerus", QStringLiteral("Storno"), 1440, 3360);
    cmdPrerus->setVisible(false);

    // Holds the page header's logo for the job; never shown.
    const LogoTisku logo = VychoziLogoTisku();
    Image1 = new Image(this, QStringLiteral("Image1"));
    // Placed off the form and never shown; its size is the logo's rozmer, which Zadani reads back
    // as the paper size of the logo.
    Image1->move(-1200, 3960, logo.rozmer.width(), logo.rozmer.height());
    Image1->setStretch(true);
    Image1->setPicture(Picture(logo.obraz));
    Image1->setVisible(false);

    connect(Command1, &Control::click, this, [this] { Command1_Click(); });
    connect(Command2, &Control::click, this, [this] { Command2_Click(); });
    connect(cmdPrerus, &Control::click, this, [this] { cmdPrerus_Click(); });
    connect(Chco, &ControlArrayBase::click, this, [this](int i) { Chco_Click(i); });
    // "&Tisk" is the default button and "&Storno" the cancel button, while they show.
    (new ChovaniDialogu(
         *this, [this] { Command1_Click(); }, [this] { Command2_Click(); }))
        ->tlacitko(Command2, [this] { Command2_Click(); })
        .klavesyKdyz([this] { return m_uloha == nullptr; })
        .tahniZa(Frame1)
        .tahniZa(Label1);
}

frmPrint::~frmPrint() = default;

void frmPrint::Zobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)
{
    using namespace basVesk;
    // No portions given shows "4" in the box.
    Text1->setText(PPrepocet == 0 ? QStringLiteral("4") : QString::number(PPrepocet));
    if (PZobrKg)
        chkZobrKg->setValue(1);
    SeznamTisku = pSeznam;
    Tabulka = PKde;
    // A table given by the caller skips the dialog: the job runs at once with the checked defaults
    // and the portions just set.
    if (!Tabulka.isEmpty()) {
        Command1_Click();
        return;
    }

    Screen::setMousePointer(PointerHourglass);
    move((SirkaObrazovky - width()) / 2, (VyskaObrazovky - height()) / 2);
    canvas().setAutoRedraw(true);
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t sirka = 0;
    NakresliRamecek(this, x, y, w, h, sirka);
    Screen::setMousePointer(PointerDefault);
    show(true, ZasobnikOken().Item(ZasobnikOken().Count()));
}

// The sections are the indexes of the checked boxes, in the order Chco->indexes() returns them;
// the portions come from the caller because Command1_Click has already validated them.
ZadaniTisku frmPrint::Zadani(int porce) const
{
    ZadaniTisku z;
    z.tabulka = Tabulka;
    z.polozky = SeznamTisku;
    z.casti.clear();
    for (int i : Chco->indexes())
        if (Chco->item(i)->value() == 1)
            z.casti << i;
    z.porce = porce;
    z.gramy = chkZobrKg->value() == 1;
    z.logo = { Image1->picture().image(), QSizeF(Image1->width(), Image1->height()) };
    return z;
}

void frmPrint::Command1_Click()
{
    using namespace basVesk;
    // Read once: "2a" passes as 2 and prints as 2, with its list.
    const double porce = platform::system::val(Text1->text());
    const bool vRozsahu = porce >= 1 && porce <= 99;
    // Out-of-range portions stop the print only when the ingredient list will print; otherwise
    // they reach the job as 0, so "0" with "Nákup" unchecked still prints.
    if (Tabulka.isEmpty() && Chco->item(1)->value() == 1 && !vRozsahu) {
        ZobrazZpravu(SpatnePorce, 48, false);
        Text1->setFocus();
        return;
    }

    // Remembers whether the list came from this dialog, which decides where list progress goes;
    // Tabulka then names "Recepty", so Skryj leaves frmSave loaded.
    m_seznamVOkne = Tabulka.isEmpty();
    if (m_seznamVOkne)
        Tabulka = QStringLiteral("Recepty");
    // The choice is read before anything of it hides.
    TiskovaUloha uloha(Zadani(vRozsahu ? static_cast<int>(porce) : 0), platform::printer::printer(), *this);
    // Points at a stack object, so it is cleared right after dokonci, before the job is destroyed.
    m_uloha = &uloha;

    Frame1->setVisible(false);
    Command1->setVisible(false);
    Command2->setVisible(false);
    prgRecept->setVisible(true);
    Label1->setVisible(true);
    lblRecept->setVisible(true);
    cmdPrerus->setVisible(true);

    const int pocet = int(SeznamTisku.size());
    if (m_seznamVOkne) {
        // The list bar appears only for more than one item; with one item the item bar is enough.
        if (pocet > 1) {
            prgSeznam->setVisible(true);
            prgSeznam->setMax(pocet);
        }
    } else if (hasDefaultInstance<frmSave>()) {
        m_volba = defaultInstance<frmSave>();
        m_volba->UkazPostup(pocet);
    }

    uloha.tiskniPolozky();
    Screen::setMousePointer(PointerDefault);
    const TiskovaUloha::Konec konec = uloha.dokonci();
    m_uloha = nullptr;
    // Only a print that never reached the print system is reported; a cancelled job closes
    // silently.
    if (konec == TiskovaUloha::Konec::TiskarnaNelze)
        UkazChybuTiskarny();
    Skryj();
}

void frmPrint::dalsiPolozka(int poradi, const QString &nazev)
{
    lblRecept->setCaption(nazev);
    if (m_seznamVOkne)
        prgSeznam->setValue(poradi);
    else if (m_volba)
        m_volba->NastavPostup(poradi);
}

void frmPrint::zacinaPolozka()
{
    Screen::setMousePointer(13);
}

void frmPrint::stav(const QString &text, bool ihned)
{
    Label1->setCaption(text);
    // Forces the label to paint before the job continues, since events may not run until the next
    // udalosti.
    if (ihned)
        Label1->refresh();
}

void frmPrint::rozsahPolozky(int maximum)
{
    prgRecept->setMax(maximum);
}

void frmPrint::postupPolozky(double hodnota)
{
    prgRecept->setValue(hodnota);
}

void frmPrint::postupSeznamu(double hodnota)
{
    prgSeznam->setValue(hodnota);
}

void frmPrint::predavani()
{
    // Widens the status label to the item label's width so the longer hand-over text fits.
    Label1->move(Label1->left(), Label1->top(), lblRecept->width(), Label1->height());
    Label1->setCaption(PredavaniTiskarne);
}

void frmPrint::udalosti()
{
    basVesk::ZpracujUdalosti();
}

void frmPrint::UkazChybuTiskarny()
{
    basVesk::ZobrazZpravu(NeniTiskarna, 48, false);
}

void frmPrint::Skryj()
{
    // For any table other than recipes, in any case, the frmSave window that showed list progress
    // is closed along with this one.
    if (Tabulka.compare(QStringLiteral("recepty"), Qt::CaseInsensitive) != 0 && hasDefaultInstance<frmSave>())
        defaultInstance<frmSave>()->unload();
    unload();
}

void frmPrint::Command2_Click()
{
    unload();
}

void frmPrint::cmdPrerus_Click()
{
    // Set while the question shows so that onDeactivate, fired when the question box takes
    // activation, does not ask again.
    Pta = true;
    const bool ano = basVesk::ZobrazZpravu(OtazkaPreruseni, 52, false) == 6;
    Pta = false;
    // Also ends a wait for the print system at once.
    if (ano) {
        // The job stops at its next section or line, and the printer's cancel also ends a wait
        // inside dokonci.
        if (m_uloha)
            m_uloha->prerus();
        platform::printer::printer().cancel();
    }
    // The form may already be unloaded when the question returns; it is then not brought forward.
    if (isUnloaded())
        return;
    zOrder(0);
    setFocus();
}

// Only the items being printed can be cancelled; the question's own box, and
// any other message box, takes the activation too and must not ask again.
void frmPrint::onDeactivate()
{
    if (m_uloha && !Pta && isVisible())
        cmdPrerus_Click();
}

void frmPrint::Chco_Click(int Index)
{
    // Only the "Nákup" box matters, because the portions are validated and used only with the
    // ingredient list.
    if (Index != 1)
        return;
    const bool nakup = Chco->item(1)->value() == 1;
    Label3->setEnabled(nakup);
    Text1->setEnabled(nakup);
}

void frmPrint::onUnload(int &cancel)
{
    Q_UNUSED(cancel)
    // A job still printing finds no further items.
    if (m_uloha)
        m_uloha->zavriTabulku();
    // Restores the choice controls that Command1_Click hid and resets the item bar, so a reloaded
    // form starts from its choice again.
    Frame1->setVisible(true);
    Command1->setVisible(true);
    Command2->setVisible(true);
    prgRecept->setVisible(false);
    prgRecept->setValue(0);
}
