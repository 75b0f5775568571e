/*
 * Runs the full-screen recipe screen: a content box (picRecept), eight section tabs, five main
 * buttons, and controls that the sections place over the box. Zobraz opens the recipe's row in the
 * Recepty table, draws the header and title, puts the form on the window stack when it is not
 * already there, and opens the first section. ZvolSekci cleans the previous section through
 * VycistiSekci before it draws the next one; Skryj cleans too, then releases the row and takes the
 * form off the stack. The keyboard moves KurzorPoz over the tabs (7 down to 0) and the main
 * buttons (8 and up), and Enter acts on it. AktTab, EditPoznamky, ZmenenaPoznamka, the portion
 * counts and the per-recipe cache ZaProcedurou are shared across the methods.
 */
#include "recipe/frmRecept.h"

#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "recipe/ObrazkyRecept.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/RozvrzeniRecept.h"
#include "recipe/RozvrzeniTextu.h"
#include "recipe/Suroviny.h"
#include "recipe/TextZRadku.h"
#include "recipe/TitulekReceptu.h"
#include "recipe/ZvukReceptu.h"
#include "recipe/basRecepty.h"
#include "recipe/basZobrazRtfVesk.h"
#include "resources/resources.h"
#include "startup/Okna.h"
#include "startup/ZasobnikOken.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

#include <QScopedValueRollback>
#include <QTimer>

using namespace platform::forms;

namespace {

constexpr long BarvaPopisku = 0x0000C0; // a tab whose section is not shown
constexpr long BarvaVybrana = 0x000000;
constexpr long BarvaTitulku = rgb(225, 225, 125);
// Marks that no tab is highlighted; it lies outside the tab indexes 0 to 7.
constexpr int16_t ZadnaZalozka = 100;
constexpr int Zadna = 255; // imgBtn_Click: only clean the section
constexpr double MistoZnacky = 300; // twips for an option button's round mark

const QString OtazkaZmeny = QStringLiteral("Poznámka byla změněna. Chcete tyto změny uložit?");

// One section tab: caption, tooltip and the caption's place in pixels.
struct Zalozka {
    const char *popisek;
    const char *tip;
    double left, top, width; // pixels
};

// Ordered by tab index, so entry i is the section that ZvolSekci(i) draws: 0 is the photo and 7 is
// the note.
const Zalozka kZalozky[8] = {
    { "Foto", " Fotografie ", 712, 80, 26 },
    { "Postup", " Příprava receptu ", 728, 137, 40 },
    { "Servis", " Prezentace na talíři ", 704, 194, 36 },
    { "Odkazy", " Pomocné recepty ", 728, 251, 43 },
    { "Víno", "Doporučené víno ", 712, 309, 27 },
    { "Nákup", " Potřebné suroviny ", 720, 365.7, 38 },
    { "Nářadí", " Potřebné nářadí ", 704, 422.8, 40 },
    { "Pozn.", " Vlastní poznámka ", 720, 480, 33 },
};

struct Hlavni {
    const char *tip;
    double left, width; // pixels; top 536, height 47
};

// Indexed like the main buttons, 1 to 5, which are also the cases of imgBtnHlavni_Click. Entry 0
// is empty because no button 0 is created.
const Hlavni kHlavni[6] = {
    {},
    { " Tisk ", 458, 55 },
    { " Nápověda ", 556, 47 },
    { " Zpět ", 646, 47 },
    { "Konec programu", 736, 47 },
    { " Nastavení hudby ", 368, 47 },
};

using platform::system::roundToWhole;

}

frmRecept::frmRecept()
    : Form(QStringLiteral("frmRecept"))
{
    move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    setVisible(false);
    setKeyPreview(true);
    // Pixels, so the tab and button coordinates in the tables can be used as they stand.
    canvas().setScaleMode(ScaleMode::Pixels);
    canvas().setAutoRedraw(true);
    canvas().setForeColor(0);

    // The plain tab picture goes in first and the highlighted one second; ZrusZvyrazneni and
    // imgBtn_MouseMove read them back as pictures 1 and 2.
    ImageList1 = new ImageList(this, QStringLiteral("ImageList1"));
    ImageList1->add(Picture(ObrazkyRecept::Zalozka(false)));
    ImageList1->add(Picture(ObrazkyRecept::Zalozka(true)));

    picRecept = new PictureBox(this, QStringLiteral("picRecept"));
    picRecept->setBorderStyle(0);
    picRecept->move(20, 64, 660, 460);
    picRecept->canvas().setBackColor(kSystemWindow);
    picRecept->canvas().setForeColor(kSystemWindowText);

    VytvorZalozky();
    VytvorOvladaniObsahu();
    VytvorHlavniTlacitka();
    PripojUdalosti();
}

// The eight section tabs on the right: a picture under each caption.
void frmRecept::VytvorZalozky()
{
    // The tab pictures lie behind their captions: created first.
    imgBtn = new ControlArray<Image>(this, QStringLiteral("imgBtn"));
    // Only element 0 is created here, which is why the highlight handlers check each item they
    // look up for null.
    Image *model = imgBtn->create(0);
    model->move(720, 16, 70, 39);

    lblIkona = new ControlArray<Label>(this, QStringLiteral("lblIkona"));
    // Caption i belongs to tab i and starts in the colour of a tab that is not shown.
    for (int i = 0; i < 8; ++i) {
        Label *l = lblIkona->create(i);
        l->setTransparent(true);
        l->setFontSpec(FontSpec::of(QStringLiteral("MS Sans Serif"), 8.25, true));
        l->setForeColor(BarvaPopisku);
        l->move(kZalozky[i].left, kZalozky[i].top, kZalozky[i].width, 13);
        l->setAutoSize(true);
        l->setCaption(QString::fromUtf8(kZalozky[i].popisek));
        l->setToolTipText(QString::fromUtf8(kZalozky[i].tip));
    }
}

// What sections draw over the content box: portion and units buttons, the
// note editor with its two buttons, the auxiliary-recipe option template and
// the link labels.
void frmRecept::VytvorOvladaniObsahu()
{
    imgPrepocet = new ControlArray<Image>(picRecept, QStringLiteral("imgPrepocet"));
    // Only element 2 is created; VycistiSekci hides whatever elements exist when the ingredients
    // tab is left.
    Image *porce = imgPrepocet->create(2);
    porce->move(1440, 360, 480, 450);
    porce->setStretch(true);
    porce->setToolTipText(QStringLiteral("Přepočet množství surovin"));
    porce->hide();

    imgKgLzice = new Image(picRecept, QStringLiteral("imgKgLzice"));
    imgKgLzice->move(7560, 240, 480, 450);
    imgKgLzice->setStretch(true);
    imgKgLzice->setToolTipText(QStringLiteral("Přepočet na lžíce nebo na gramy"));
    imgKgLzice->hide();

    RtfPozn = new platform::richtext::RichTextBox(picRecept, QStringLiteral("RtfPozn"));
    RtfPozn->move(3720, 960, 855, 1575);
    RtfPozn->setFont(FontSpec::of(QStringLiteral("MS Sans Serif"), 9.75).toQFont());
    RtfPozn->hide();

    cmdUloz = new ControlArray<CommandButton>(picRecept, QStringLiteral("cmdUloz"));
    const struct {
        const char *popisek;
        double left, top;
    } tlacitka[2] = { { "&Ulož", 5040, 1080 }, { "&Storno", 5160, 1920 } };
    for (int i = 0; i < 2; ++i) {
        CommandButton *b = cmdUloz->create(i);
        b->move(tlacitka[i].left, tlacitka[i].top, 1335, 375);
        b->setCaption(QString::fromUtf8(tlacitka[i].popisek));
        b->setBackColor(rgb(208, 143, 80));
        b->setFontSpec(FontSpec::of(QStringLiteral("MS Sans Serif"), 9.75));
        b->hide();
    }

    optOdkaz = new ControlArray<OptionButton>(picRecept, QStringLiteral("optOdkaz"));
    // Element 1 is the template: ZobrazOdkazy reuses it for the first link and loads the later
    // ones, and VycistiSekci unloads everything but the lowest index.
    OptionButton *opt = optOdkaz->create(1);
    opt->setFontSpec(FontSpec::of(QStringLiteral("Times New Roman"), 12, true));
    opt->setBackColor(rgb(0, 192, 192));
    opt->setForeColor(rgb(128, 0, 0));
    opt->move(100, 100, 1500, 375);
    opt->setCaption(QStringLiteral("Odkazy"));
    opt->hide();

    // The callback reads IDReceptu each time it is called, so the labels always see the recipe
    // shown at that moment.
    Stitky = new OdkazoveStitky(picRecept, [this] { return int(IDReceptu); });
}

// The chef's cap and the five main buttons along the bottom.
void frmRecept::VytvorHlavniTlacitka()
{
    ImgCepice = new Image(this, QStringLiteral("ImgCepice"));
    ImgCepice->setPicture(Picture(ObrazkyRecept::Cepice()));
    ImgCepice->move(0, 536);

    imgBtnHlavni = new ControlArray<PictureButton>(this, QStringLiteral("imgBtnHlavni"));
    for (int i = 1; i <= 5; ++i) {
        PictureButton *b = imgBtnHlavni->create(i);
        b->setStretch(true);
        b->move(kHlavni[i].left, 536, kHlavni[i].width, 47);
        b->setToolTipText(QString::fromUtf8(kHlavni[i].tip));
    }
}

void frmRecept::PripojUdalosti()
{
    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(picRecept, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { picRecept_MouseMove(b, s, x, y); });
    connect(imgBtn, &ControlArrayBase::click, this, [this](int i) { imgBtn_Click(i); });
    connect(imgBtn, &ControlArrayBase::mouseMove, this,
        [this](int i, int b, int s, double x, double y) { imgBtn_MouseMove(i, b, s, x, y); });
    connect(lblIkona, &ControlArrayBase::click, this, [this](int i) { lblIkona_Click(i); });
    connect(lblIkona, &ControlArrayBase::mouseMove, this,
        [this](int i, int b, int s, double x, double y) { lblIkona_MouseMove(i, b, s, x, y); });
    connect(imgBtnHlavni, &ControlArrayBase::click, this, [this](int i) { imgBtnHlavni_Click(i); });
    connect(optOdkaz, &ControlArrayBase::click, this, [this](int i) { optOdkaz_Click(i); });
    connect(imgPrepocet, &ControlArrayBase::click, this, [this](int i) { imgPrepocet_Click(i); });
    connect(imgPrepocet, &ControlArrayBase::mouseDown, this,
        [this](int i, int b, int s, double x, double y) { imgPrepocet_MouseDown(i, b, s, x, y); });
    connect(imgPrepocet, &ControlArrayBase::mouseUp, this,
        [this](int i, int b, int s, double x, double y) { imgPrepocet_MouseUp(i, b, s, x, y); });
    connect(imgKgLzice, &Control::click, this, [this] { imgKgLzice_Click(); });
    connect(cmdUloz, &ControlArrayBase::click, this, [this](int i) { cmdUloz_Click(i); });
    connect(RtfPozn, &Control::change, this, [this] { RtfPozn_Change(); });
}

frmRecept::~frmRecept() = default;

void frmRecept::onLoad()
{
    // Each load starts with amounts in the non-kilogram units.
    JednotkyKg = false;
}

bool frmRecept::JeOtevreny() const
{
    // Only a position above 0 on the window stack counts as open.
    return basVesk::ZasobnikOken().IndexOf(this) > 0;
}

// Returns an empty string both for a Null field and for a missing row; the optional null flag
// tells a Null apart from an empty text.
QString frmRecept::Pole(const char *nazev, bool *null) const
{
    const auto f = rsRecepty ? rsRecepty->fields(QLatin1String(nazev)) : platform::dao::Field();
    if (null)
        *null = f.isNull();
    return f.isNull() ? QString() : f.toString();
}

namespace {
QString CestaPodkladu(int16_t Recept)
{
    return basVesk::CestaMedia + QStringLiteral("foto\\Podklad\\r") + QString::number(Recept)
        + QStringLiteral(".bmp");
}
QString CestaFotky(int16_t Recept)
{
    return basVesk::CestaMedia + QStringLiteral("foto\\Velke\\r") + QString::number(Recept)
        + QStringLiteral(".bmp");
}
}

void frmRecept::PredZobrazenim(int16_t Recept)
{
    // Starts reading the background ahead of time; nothing is read when basVesk::RezimS is set,
    // because that mode uses a blank bitmap.
    if (!basVesk::RezimS)
        basVesk::PredNactiObrazek(CestaPodkladu(Recept));
}

void frmRecept::Zobraz(int16_t Recept)
{
    basVesk::DokonciPripravy(); // opened before the main screen's first frame
    if (!basVesk::Databaze)
        return;
    auto tabulka
        = basVesk::Databaze->openRecordset(QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
    const bool nalezen = basVesk::NajdiZaznam(*tabulka, Recept);
    const bool otevreny = JeOtevreny();
    // When the recipe is not found, no screen is drawn.
    if (!nalezen) {
        // While a recipe is shown its table and ID must stay on it: a changed
        // note is still to be saved into its row.
        if (!otevreny) {
            rsRecepty = std::move(tabulka);
            IDReceptu = Recept;
        }
        return;
    }
    // An open screen first drops its highlight and cleans its section. If the note editor is still
    // open afterwards, because a note could not be stored, the current recipe stays.
    if (otevreny) {
        Form_MouseMove(0, 0, 0, 0);
        imgBtn_Click(Zadna);
        if (EditPoznamky)
            return;
    }
    rsRecepty = std::move(tabulka);
    IDReceptu = Recept;

    if (basVesk::RezimS)
        picPodklad = Picture(resources::bitmap(QStringLiteral("Blank")).toImage());
    else
        picPodklad = basVesk::NactiObrazek(CestaPodkladu(IDReceptu));

    // A missing or unusable count must not leave the previous recipe's count:
    // with 0 the list shows no amounts.
    const auto porce = rsRecepty->fields(QStringLiteral("Porce"));
    // A Porce value outside 0 to 255, or one that does not convert, gives 0. Example: 4 gives 4,
    // while 300 or Null gives 0.
    const auto p = porce.isNull() ? std::nullopt : platform::system::toInt16(porce.toDouble());
    PorceRecept = p && *p >= 0 && *p <= 255 ? static_cast<uint8_t>(*p) : 0;
    // A ZvolPorce of 0 means the user has not chosen yet, so the first recipe's own count becomes
    // the choice.
    if (ZvolPorce == 0) {
        ZvolPorce = PorceRecept;
        // 10 is also the any-number choice, whose count every reader takes from
        // LibovolnePorce: a recipe written for 10 portions must put it there.
        if (ZvolPorce == 10)
            LibovolnePorce = 10;
    }
    PodVyberPorce = ZvolPorce;
    SberTextu = false;

    // The first recipe of a run would otherwise write its title straight on
    // the screen's background; every later one on the band that closing leaves.
    NakresliZahlavi();
    NakresliTitulek(Pole("DlouhyNazev"));

    picRecept->canvas().setAutoRedraw(true);
    picRecept->canvas().cls();

    // The form is shown above the current top window and only then added to the stack, so it
    // becomes the new top.
    if (!otevreny) {
        show(false, basVesk::ZasobnikOken().Horni());
        basVesk::ZasobnikOken().Add(this);
    }
    setFocus();

    // KurzorPoz 7 is the photo tab. AktTab 6 keeps imgBtn_Click(1) from being skipped by its
    // same-tab check, and VycistiSekci has nothing to clean for tab 6.
    KurzorPoz = 7;
    AktTab = 6;
    {
        // The screen's one paint comes once its first section is drawn: an
        // earlier one would show an empty box and cost a whole frame.
        const QScopedValueRollback otevira(Otevira, true);
        if (basVesk::RezimS) {
            int k = KeyRight;
            // Right lowers KurzorPoz from 7 to 6, which puts the cursor on tab 1 (Postup).
            Form_KeyDown(k, 0);
        } else {
            imgBtn_Click(1);
        }
    }
    ZvyraznenyBtn = 1;
    AktOdkaz = 1;
    Screen::setMousePointer(PointerDefault);
    // Its photo is read off the program's thread while the user reads the recipe.
    if (!basVesk::RezimS)
        basVesk::PredNactiObrazek(CestaFotky(IDReceptu));
    // So are the texts behind the procedure, on this thread once the screen is up.
    if (!basVesk::RezimS && ZaProcedurou.recept != IDReceptu) {
        ZaProcedurou = {};
        // The lambda checks again that the same recipe is open and visible, still has its row and
        // has not been cached yet, so a screen closed or replaced within the delay reads nothing.
        QTimer::singleShot(30, this, [this, id = IDReceptu] {
            if (IDReceptu == id && rsRecepty && ZaProcedurou.recept != id && isVisible())
                ZaProcedurou = { id, CtiZaProcedurou() };
        });
    }

    // With sound switched on, the recipe's own file zvuky\č<ID>.wav under the media root is
    // played.
    if (basVesk::Nastaveni[3])
        PrehrajZvukReceptu(basVesk::CestaMedia + QStringLiteral("zvuky\\č") + QString::number(IDReceptu)
            + QStringLiteral(".wav"));
}

void frmRecept::NakresliZahlavi()
{
    // The header bitmap is drawn at pixel 9,13 of the form, covering the title of the previous
    // recipe.
    canvas().paintPicture(Picture(resources::bitmap(QStringLiteral("ZAHLAVI")).toImage()), 9, 13);
}

void frmRecept::NakresliTitulek(const QString &titulek)
{
    Canvas &c = canvas();
    const TitulekReceptu::Mereni mereni {
        [&c](const QString &t, int v) {
            c.font().size = v;
            return roundToWhole(c.textWidth(t));
        },
        [&c](int v) {
            c.font().size = v;
            return roundToWhole(c.textHeight(QStringLiteral("A")));
        },
    };
    const auto r = TitulekReceptu::Rozvrhni(
        titulek, mereni, roundToWhole(picRecept->left()), roundToWhole(picRecept->top()));
    c.font().size = r.velikost;
    // Each line is printed twice: first in black, then in the light title colour shifted by
    // posunSvetle, which draws it over the black copy with a shadow.
    for (const auto &radek : r.radky) {
        c.setForeColor(0);
        c.setCurrentX(radek.x);
        c.setCurrentY(radek.y);
        c.print(radek.text);
        c.setForeColor(BarvaTitulku);
        c.setCurrentX(radek.x + r.posunSvetle);
        c.setCurrentY(radek.y);
        c.printLine(radek.text);
    }
    // Leaves black as the fore colour for whatever draws next.
    c.setForeColor(0);
}

void frmRecept::Skryj()
{
    // Closing cleans like switching does; a note whose editor stays open stops the close.
    Form_MouseMove(0, 0, 0, 0);
    imgBtn_Click(Zadna);
    if (EditPoznamky)
        return;
    if (basVesk::Nastaveni[3])
        basVesk::ZastavZvuk();
    picPodklad = Picture();
    picRecept->setPicture(Picture());
    AktOdkaz = 0;
    if (rsRecepty)
        rsRecepty->close();
    rsRecepty.reset();
    NakresliZahlavi();

    auto &z = basVesk::ZasobnikOken();
    // The form is taken off the stack only when it is on top; Remove(Count()) removes that last
    // entry. The window then on top is raised and focused.
    if (z.Horni() == this)
        z.Remove(z.Count());
    hide();
    if (Form *horni = z.Horni()) {
        horni->zOrder(0);
        horni->setFocus();
    }
}

void frmRecept::Form_MouseMove(int, int, double, double)
{
    // Any pointer movement outside the tabs removes the highlight once and records that no tab is
    // highlighted.
    if (ZvyraznenyBtn != ZadnaZalozka)
        ZrusZvyrazneni();
    ZvyraznenyBtn = ZadnaZalozka;
}

void frmRecept::picRecept_MouseMove(int, int, double, double)
{
    Form_MouseMove(0, 0, 0, 0);
}

void frmRecept::Form_KeyDown(int &KeyCode, int Shift)
{
    if (EditPoznamky)
        return;
    // When basVesk::AktivujHorniOkno returns true, the key is not handled here.
    if (basVesk::AktivujHorniOkno(QStringLiteral("frmRecept")))
        return;

    // Zeroes the key, sets the cursor and lets NastavKurzor show it. Tab i sits at KurzorPoz 7 -
    // i, so Left raises the position and Right lowers it.
    const auto naKurzor = [&](int pozice) {
        KeyCode = 0;
        KurzorPoz = static_cast<int16_t>(pozice);
        NastavKurzor();
    };
    switch (KeyCode) {
    case KeyF1:
        okna().ZobrazNapovedu(QStringLiteral("300"));
        break;
    case 'X':
    case KeyF4:
        // Alt with X or F4 quits the program; without Alt the key is swallowed.
        if (Shift == ShiftMaskAlt)
            basVesk::UkonciProgram();
        else
            KeyCode = 0;
        break;
    case 'C':
        KeyCode = 0;
        // While the note editor is shown, the current item is not read.
        if (!RtfPozn->isVisible())
            CtiPolozku();
        break;
    case KeySpace: {
        int a = KeyReturn;
        Form_KeyPress(a);
        KeyCode = 0;
        break;
    }
    case KeyTab: {
        KeyCode = 0;
        // Shift+Tab acts as Left and plain Tab as Right; any non-zero Shift counts as Shift.
        int k = Shift == 0 ? KeyRight : KeyLeft;
        Form_KeyDown(k, 0);
        break;
    }
    case KeyDown:
        PosunVyber(1);
        KeyCode = 0;
        break;
    case KeyUp:
        PosunVyber(-1);
        KeyCode = 0;
        break;
    case KeyLeft:
        naKurzor(KurzorPoz + 1);
        break;
    case KeyRight:
        naKurzor(KurzorPoz - 1);
        break;
    case 'F':
        naKurzor(7);
        break;
    case 'R':
        naKurzor(6);
        break;
    case 'T':
        naKurzor(5);
        break;
    case 'O':
        naKurzor(4);
        break;
    case 'V':
        naKurzor(3);
        break;
    case 'S':
        naKurzor(2);
        break;
    case 'N':
        naKurzor(1);
        break;
    case 'P':
        naKurzor(0);
        break;
    default:
        break;
    }
}

void frmRecept::Form_KeyPress(int &KeyAscii)
{
    // In the note editor, Esc cancels through button 1; otherwise it closes the screen.
    if (KeyAscii == KeyEscape) {
        KeyAscii = 0;
        if (EditPoznamky)
            cmdUloz_Click(1);
        else
            Skryj();
        return;
    }
    if (KeyAscii != KeyReturn || EditPoznamky)
        return;
    KeyAscii = 0;
    if (KurzorPoz < 0)
        return;
    // Positions 8 and up are the main buttons: 8 is button 1 (print) and 12 is button 5 (music).
    if (KurzorPoz >= 8) {
        imgBtnHlavni_Click(KurzorPoz - 7);
        return;
    }
    // The note is never sent to the reading window, so in the keyboard mode
    // too Enter on Pozn. opens its editor rather than showing nothing.
    if (!basVesk::RezimS || KurzorPoz == 0) {
        imgBtn_Click(7 - KurzorPoz);
        return;
    }
    // In the keyboard mode, Enter only cleans the box and marks the tab under the cursor as
    // current; 'C' then reads it. Example: KurzorPoz 5 makes AktTab 2 (Servis).
    if (!PodVyber) {
        picRecept->canvas().setAutoRedraw(true);
        picRecept->canvas().cls();
        imgBtn_Click(Zadna);
        AktTab = static_cast<uint8_t>(7 - KurzorPoz);
        lblIkona->item(AktTab)->setForeColor(BarvaVybrana);
    }
    int k = 'C';
    Form_KeyDown(k, 0);
}

int frmRecept::ZvolenePorce() const
{
    // A choice of 10 stands for any number, whose count is kept in LibovolnePorce.
    if (ZvolPorce != 10)
        return ZvolPorce;
    return LibovolnePorce;
}

bool frmRecept::OtazkaPoznamky()
{
    // The question is asked only for a changed note. Depending on the answer the save or the
    // cancel handler runs, and its result decides whether the caller may go on.
    if (ZmenenaPoznamka && basVesk::ZobrazZpravu(OtazkaZmeny, 36, false) == 6)
        return cmdUloz_Click(0);
    return cmdUloz_Click(1);
}

// Removes what the current section AktTab drew over the box. Only the note tab can return false,
// when the note is neither saved nor cancelled. Tabs 0 and 6 and unknown values need no cleaning.
bool frmRecept::VycistiSekci()
{
    switch (AktTab) {
    case 1:
    case 2:
    case 4:
        Stitky->OdstranStitky();
        break;
    case 3: {
        for (int i : optOdkaz->indexes())
            if (i != optOdkaz->lBound())
                optOdkaz->unload(i);
        IdOdkazu.clear();
        if (OptionButton *prvni = optOdkaz->item(1)) {
            prvni->hide();
            prvni->setCaption(QString());
        }
        Stitky->OdstranStitky();
        break;
    }
    case 5:
        for (int i : imgPrepocet->indexes())
            imgPrepocet->item(i)->hide();
        imgKgLzice->hide();
        break;
    case 7:
        return OtazkaPoznamky();
    default:
        break;
    }
    return true;
}

void frmRecept::imgBtn_Click(int Index)
{
    // Clicking the current tab again does nothing, except for the note. Zadna never equals a tab
    // index, so a cleaning request always runs.
    if (Index == AktTab && Index != 7)
        return;
    ZvolSekci(Index);
}

void frmRecept::ZvolSekci(int Index)
{
    if (Index != Zadna && (Index < 0 || Index > 7))
        return;
    // Cleared before cleaning, because leaving the note tab decides afresh whether the editor
    // stays open.
    EditPoznamky = false;
    if (!VycistiSekci()) {
        // A note that could not be stored keeps its editor open.
        EditPoznamky = true;
        return;
    }
    if (Label *l = lblIkona->item(AktTab))
        l->setForeColor(BarvaPopisku);
    if (Index == Zadna)
        return;

    AktTab = static_cast<uint8_t>(Index);
    lblIkona->item(AktTab)->setForeColor(BarvaVybrana);

    Canvas &c = picRecept->canvas();
    // The box is not cleared here for tabs 3 and 5; the link tab clears it itself when
    // optOdkaz_Click draws a link.
    if (Index != 3 && Index != 5) {
        c.setAutoRedraw(true);
        c.cls();
        c.paintPicture(picPodklad, 0, 0);
        if (!Otevira)
            picRecept->refresh();
        c.setCurrentY(50);
    }
    // Records the action under the tooltip text of the chosen tab.
    basVesk::ZapisAkci(lblIkona->item(Index)->toolTipText());

    switch (Index) {
    case 0: {
        c.setFontSpec(FontSpec::of(QStringLiteral("Arial"), 16, true, true));
        c.setCurrentX(2000);
        c.setCurrentY(roundToWhole(c.scaleHeight()) / 3);
        // The message is painted and refreshed before the photo is read, so it stays visible while
        // the photo loads. The photo is then stretched over the whole box.
        c.print(QStringLiteral("Moment prosím, načítám foto ..."));
        picRecept->refresh();
        const Picture foto = basVesk::NactiObrazek(CestaFotky(IDReceptu));
        c.paintPicture(foto, 0, 0, c.scaleWidth(), c.scaleHeight());
        picRecept->refresh();
        break;
    }
    case 1:
        ZobrazText("Recept");
        break;
    case 2:
        ZobrazServis();
        break;
    case 3:
        ZobrazOdkazy();
        break;
    case 4:
        // The fourth cached text is the wine recommendation. Without the cache it is read from the
        // row's vino field instead.
        if (const QStringList texty = TextyZaProcedurou(); texty.size() == 4) {
            Stitky->OdstranStitky();
            basZobrazRtfVesk::ZobrazRtfDal(picRecept, texty[3], Stitky);
        } else {
            ZobrazText("vino");
        }
        break;
    case 5:
        // Without a portion count the list still shows, without amounts.
        ZobrazSuroviny(suroviny::KoefPorci(ZvolenePorce(), PorceRecept));
        break;
    case 6:
        ZobrazNaradi();
        break;
    case 7: {
        EditPoznamky = true;
        RtfPozn->show();
        bool null = true;
        const QString vlastni = Pole("Vlastni", &null);
        // A Null note leaves whatever the editor holds already.
        if (!null)
            RtfPozn->editor().setTextRtf(vlastni);
        // Reset after the text is loaded, so only the user's edits count as changes.
        ZmenenaPoznamka = false;
        RtfPozn->setFocus();
        for (int i = 0; i < 2; ++i) {
            cmdUloz->item(i)->show();
            cmdUloz->item(i)->setEnabled(true);
        }
        break;
    }
    default:
        break;
    }
}

void frmRecept::lblIkona_Click(int Index)
{
    imgBtn_Click(Index);
}

void frmRecept::imgBtn_MouseMove(int Index, int, int, double, double)
{
    // Moving within the same tab does nothing, so the pictures are not set again on every move.
    if (ZvyraznenyBtn == Index)
        return;
    if (ZvyraznenyBtn != ZadnaZalozka)
        ZrusZvyrazneni();
    ZvyraznenyBtn = static_cast<int16_t>(Index);
    Image *obr = imgBtn->item(Index);
    Label *popisek = lblIkona->item(Index);
    if (!obr || !popisek)
        return;
    obr->setPicture(ImageList1->picture(2));
    // The caption is moved to where RozvrzeniRecept::PopisekPodUkazatelem puts it within the
    // highlighted picture.
    popisek->setLeft(RozvrzeniRecept::PopisekPodUkazatelem(
        QRectF(obr->left(), obr->top(), obr->width(), obr->height()), popisek->width()));
}

void frmRecept::lblIkona_MouseMove(int Index, int Button, int Shift, double X, double Y)
{
    imgBtn_MouseMove(Index, Button, Shift, X, Y);
}

void frmRecept::ZrusZvyrazneni()
{
    Image *obr = imgBtn->item(ZvyraznenyBtn);
    Label *popisek = lblIkona->item(ZvyraznenyBtn);
    // Returns when no tab is highlighted, such as for ZadnaZalozka, or when the item does not
    // exist.
    if (!obr || !popisek)
        return;
    obr->setPicture(ImageList1->picture(1));
    // Puts the caption back where RozvrzeniRecept::PopisekVKlidu places it, which depends on the
    // caption's length.
    const QPointF misto
        = RozvrzeniRecept::PopisekVKlidu(QRectF(obr->left(), obr->top(), obr->width(), obr->height()),
            QSizeF(popisek->width(), popisek->height()), static_cast<int>(popisek->caption().size()));
    popisek->move(misto.x(), misto.y());
}

void frmRecept::imgBtnHlavni_Click(int Index)
{
    switch (Index) {
    case 1: {
        // Printed from the database, so a changed note is stored first; one that
        // cannot be stored is reported and stays changed rather than silently lost.
        if (ZmenenaPoznamka)
            UlozPoznamku(RtfPozn->editor().textRtf() + QLatin1Char(' '));
        const int p = ZvolenePorce();
        // The count passes to printing only if it fits 0 to 255; a larger LibovolnePorce prints
        // nothing.
        if (p >= 0 && p <= 255)
            okna().frmPrintZobraz({ IDReceptu }, p, JednotkyKg, QString());
        break;
    }
    case 2:
        okna().ZobrazNapovedu(QStringLiteral("300"));
        break;
    case 3:
        Skryj();
        break;
    case 4:
        // The program quits only when the note question lets the caller go on.
        if (OtazkaPoznamky())
            basVesk::UkonciProgram();
        break;
    case 5:
        okna().frmNastavHudbuZobraz();
        break;
    default:
        break;
    }
}

void frmRecept::ZobrazText(const char *nazev)
{
    Stitky->OdstranStitky();
    ZobrazPole(nazev);
}

void frmRecept::ZobrazPole(const char *nazev)
{
    // Without a row, as a Null field: nothing is drawn.
    if (!rsRecepty)
        return;
    // Reads the named field as a long and hands it, with the box and the link labels, to
    // ZobrazZRadku.
    ZobrazZRadku(picRecept, rsRecepty->longValue(QLatin1String(nazev)), Stitky);
}

QStringList frmRecept::CtiZaProcedurou() const
{
    if (!rsRecepty || !basVesk::Databaze)
        return {};
    // They lie in the row behind the procedure, whose pages are a chain read
    // one after another: one query walks it once for all four.
    auto rs = basVesk::Databaze->openRecordset(
        QStringLiteral("SELECT Uvod, Prezentace, Poznamka, vino FROM Recepty WHERE ID = ?"), { IDReceptu });
    QStringList texty;
    qsizetype znaku = 0;
    // The texts always come in the order Uvod, Prezentace, Poznamka and vino; ZobrazServis uses
    // the first three and the wine tab uses the fourth.
    if (rs->isOpen() && !rs->eof())
        for (const char *nazev : { "Uvod", "Prezentace", "Poznamka", "vino" }) {
            texty << rs->fields(QLatin1String(nazev)).toString();
            znaku += texty.last().size();
        }
    rs->close();
    // Any list not of size four is returned empty, so callers check only size() == 4.
    if (texty.size() != 4)
        return {};
    // Texts that long are read again when shown rather than held.
    if (znaku > kNejvicZaProcedurou)
        return {};
    return texty;
}

QStringList frmRecept::TextyZaProcedurou() const
{
    // The cache is used only when it belongs to the recipe now shown; otherwise the texts are read
    // again.
    if (ZaProcedurou.recept == IDReceptu && ZaProcedurou.texty.size() == 4)
        return ZaProcedurou.texty;
    return CtiZaProcedurou();
}

void frmRecept::ZobrazServis()
{
    Stitky->OdstranStitky();
    if (!rsRecepty)
        return;
    const QStringList texty = TextyZaProcedurou();
    // Without the four texts, the three fields are drawn one below another from the row.
    if (texty.size() != 4) {
        ZobrazPole("Uvod");
        ZobrazPole("Prezentace");
        ZobrazPole("Poznamka");
        return;
    }
    // ZobrazRtfDal keeps drawing where the previous text ended, so the three texts follow one
    // another.
    for (int i = 0; i < 3; ++i)
        basZobrazRtfVesk::ZobrazRtfDal(picRecept, texty[i], Stitky);
}

void frmRecept::ZobrazNaradi()
{
    if (!basVesk::Databaze)
        return;
    const QStringList nazvy = basRecepty::NactiNaradi(*basVesk::Databaze, IDReceptu);
    if (nazvy.isEmpty())
        return;
    Canvas &c = picRecept->canvas();
    c.setAutoRedraw(true);
    c.setFontSpec(FontSpec::of(QStringLiteral("Arial"), 14, true, true));
    const int W = roundToWhole(c.scaleWidth());
    const double h = c.textHeight(QStringLiteral("X"));
    // Centres the block vertically, counting one extra line. Example: a height of 460, lines of 20
    // and three names give a top of (460 - 80) / 2 = 190.
    c.setCurrentY(roundToWhole(c.scaleHeight() - h * (nazvy.size() + 1)) / 2);
    for (const QString &nazev : nazvy) {
        const int w = roundToWhole(c.textWidth(nazev));
        // Each name is centred on its own line.
        c.setCurrentX((W - w) / 2);
        c.printLine(nazev);
    }
}

void frmRecept::ZobrazOdkazy()
{
    std::vector<basRecepty::PomocnyRecept> odkazy;
    if (basVesk::Databaze)
        odkazy = basRecepty::NactiOdkazy(*basVesk::Databaze, IDReceptu);
    int n = 0;
    IdOdkazu.clear();
    for (const auto &o : odkazy) {
        // At most 255 links are shown; further ones are left out.
        if (n == 255)
            break;
        ++n;
        // The first link reuses template option 1, and each later link loads option n. IdOdkazu
        // maps that option index to the link's ID.
        OptionButton *opt = n > 1 ? optOdkaz->load(n) : optOdkaz->item(1);
        if (!opt)
            continue;
        opt->setCaption(o.Polozka.trimmed());
        IdOdkazu[n] = o.ID;
    }

    Canvas &c = picRecept->canvas();
    c.setFontSpec(FontSpec::of(QStringLiteral("Times New Roman"), 12, true));
    double x = 100;
    const double y = 100;
    // The options are placed left to right, 100 apart. Example: a caption 1000 wide gives an
    // option 1500 wide, so the next one starts at 100 + 1500 + 100 = 1700.
    for (int i = 1; i <= n; ++i) {
        OptionButton *opt = optOdkaz->item(i);
        if (!opt)
            continue;
        // The option mark here is wider than the fifth of the caption that the
        // layout allows for it; without the extra room titles would be cut.
        opt->move(x, y, c.textWidth(opt->caption()) * 1.2 + MistoZnacky);
        x = roundToWhole(x + opt->width() + 100);
        opt->show();
    }

    if (!basVesk::RezimS) {
        const int k = AktOdkaz;
        // AktOdkaz is set to a value no option has, so the same-link check in optOdkaz_Click does
        // not skip redrawing the remembered link k.
        AktOdkaz = -5;
        optOdkaz_Click(k);
    }
}

int frmRecept::IdOdkazuVolby(int Index) const
{
    const auto it = IdOdkazu.find(Index);
    // An option without a link gives ID 0.
    return it == IdOdkazu.end() ? 0 : it->second;
}

void frmRecept::optOdkaz_Click(int Index)
{
    // Clicking the link already shown does nothing.
    if (AktOdkaz == Index)
        return;
    std::optional<basRecepty::TextOdkazu> odkaz;
    OptionButton *opt = optOdkaz->item(Index);
    if (basVesk::Databaze && opt)
        odkaz = basRecepty::NactiOdkaz(*basVesk::Databaze, IdOdkazuVolby(Index));
    Screen::setMousePointer(PointerHourglass);

    AktOdkaz = static_cast<int16_t>(Index);
    if (opt)
        opt->setValue(true);
    Stitky->OdstranStitky();

    Canvas &c = picRecept->canvas();
    c.setAutoRedraw(true);
    c.cls();
    c.paintPicture(picPodklad, 0, 0);
    // When no option exists or no text is read, a notice is printed in place of the link and a
    // beep sounds.
    if (!odkaz) {
        c.setFontSpec(FontSpec::of(QStringLiteral("Arial"), 16, true, true));
        c.setCurrentX(2000);
        c.setCurrentY(roundToWhole(c.scaleHeight()) / 2 - 1000);
        c.printLine(QStringLiteral("K tomuto receptu není přiřazen žádný odkaz"));
        picRecept->refresh();
        platform::system::beep();
    } else {
        // Otherwise the link's text is drawn from y 500, below the row of options.
        c.setCurrentY(500);
        ZobrazZRadku(picRecept, odkaz->Text, Stitky);
    }
    picRecept->setFocus();
    Screen::setMousePointer(PointerDefault);
}
