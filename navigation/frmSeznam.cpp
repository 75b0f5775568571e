/*
 * Runs the list screen for recipes, quick recipes and help topics. Zobraz goes through
 * OtevriTabulku, which opens one of three tables as rsSeznam, then NactiPolozky, which fills
 * Seznam with name/ID pairs, and then the first page. ZobrazRadky shows Radku lines starting after
 * Prvni items. lblSeznam_Click makes line Radek the selection, seeks rsSeznam to its ID and
 * refreshes the side panel. The help instance is shown modal; the others are modeless and pushed
 * onto ZasobnikOken. Zpet tears the list down and removes this window from that stack.
 */
#include "navigation/frmSeznam.h"

#include "navigation/ObrazkySeznam.h"
#include "navigation/SeznamVypocty.h"
#include "navigation/ZobrazNapovedu.h"
#include "navigation/basMenu.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmRychlyRecept.h"
#include "platform/dao/database.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "recipe/frmRecept.h"
#include "resources/resources.h"
#include "startup/Okna.h"
#include "startup/ZasobnikOken.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

#include <QPointer>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace platform::forms;

namespace {

constexpr long BarvaPanelu = 0xE0E0E0;
const QString NeniVybran = QStringLiteral("Není vybrán recept");

// The names of the listed rows in one query, not a seek for each: a long
// list opens within a frame. Tabulka is one of the program's own table names.
std::map<int, QString> NazvyRadku(
    platform::dao::Database &db, const QString &tabulka, const QList<int16_t> &ids)
{
    // Duplicate IDs are asked for once. Names already held by basMenu are reused, and only the
    // rest go into one IN query with a placeholder each: ids {5, 5, 7}, with 7 held, query "ID IN
    // (?)" for 5 alone.
    std::map<int, QString> nazvy;
    // The query that chose the list may have read them already.
    const std::map<int, QString> *drzene = basMenu::NazvyDrzenePro(tabulka);
    std::set<int> jednou;
    QVariantList hodnoty;
    QStringList otazniky;
    for (int16_t id : ids)
        if (jednou.insert(id).second) {
            if (drzene) {
                if (const auto nazev = drzene->find(id); nazev != drzene->end()) {
                    nazvy[id] = nazev->second;
                    continue;
                }
            }
            hodnoty << int(id);
            otazniky << QStringLiteral("?");
        }
    if (hodnoty.isEmpty())
        return nazvy;
    auto rs = db.openRecordset(
        QStringLiteral("SELECT ID, Nazev FROM %1 WHERE ID IN (%2)").arg(tabulka, otazniky.join(u',')),
        hodnoty);
    // If the query cannot be opened, only the held names come back, and the caller's list ends at
    // the first ID left without a name.
    for (; rs->isOpen() && !rs->eof(); rs->moveNext())
        nazvy[rs->fields(QStringLiteral("ID")).toInt()] = rs->fields(QStringLiteral("Nazev")).toString();
    rs->close();
    return nazvy;
}

// One control's design rectangle in pixels, whether its picture stretches, and its tooltip.
struct Navrh {
    double left, top, width, height;
    bool stretch;
    const char *tip;
};

// imgBtn and the frames behind them, pixels.
const Navrh kTlacitka[3] = {
    { 720, 368, 32, 32, false, "Zobrazí foto" },
    { 539, 360, 40, 40, true, "Doporučený výběr nápoje" },
    { 366, 362, 40, 40, true, " Zobraz recept " },
};
const Navrh kRamy[3] = {
    { 704, 353, 62, 62, true, "Zobrazí foto" },
    { 528, 352, 62, 62, true, "Doporučený výběr nápoje" },
    { 354, 353, 62, 62, true, "" },
};
// Index 0 is empty because imgBtnHlavni uses indexes 1..5.
const Navrh kHlavni[6] = {
    {},
    { 458, 536, 55, 47, true, " Tisk " },
    { 556, 536, 47, 47, true, "Nápověda" },
    { 646, 536, 47, 47, true, "Zpět" },
    { 736, 536, 47, 47, true, "Konec programu" },
    { 368, 536, 47, 47, true, " Nastavení hudby " },
};
// Left edges of the four arrow buttons, in the order of their indexes.
const double kLeveSipek[4] = { 146, 50, 24, 170 };

// Creates element index of the control array and gives it its design place, stretch and tooltip.
template <class T> T *Obrazek(ControlArray<T> *pole, int index, const Navrh &n)
{
    T *img = pole->create(index);
    img->setStretch(n.stretch);
    img->move(n.left, n.top, n.width, n.height);
    img->setToolTipText(QString::fromUtf8(n.tip));
    return img;
}

}

frmSeznam::frmSeznam()
    : Form(QStringLiteral("frmSeznam"))
{
    setCaption(QStringLiteral("Seznam receptů"));
    move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    setVisible(false);
    setKeyPreview(true);
    // Pixel scale lets the design numbers above be used as they stand.
    canvas().setScaleMode(ScaleMode::Pixels);
    canvas().setAutoRedraw(true);

    picFoto = new PictureBox(this, QStringLiteral("picFoto"));
    picFoto->setBorderStyle(0);
    picFoto->move(360, 24, 417, 289);
    picFoto->canvas().setBackColor(BarvaPanelu);
    picFoto->hide();

    lblVino = new Label(picFoto, QStringLiteral("lblVino"));
    lblVino->move(112 * kTwipsPerPixel, 120 * kTwipsPerPixel, 195 * kTwipsPerPixel, 22 * kTwipsPerPixel);
    lblVino->setFontSpec(FontSpec::of(QStringLiteral("Arial"), 14.25));
    lblVino->setTransparent(true);
    lblVino->setAlignment(Alignment::Center);
    lblVino->setWordWrap(true);
    lblVino->setAutoSize(true);
    lblVino->setCaption(QStringLiteral("víno"));
    lblVino->hide();

    Timer2 = new Timer(this, QStringLiteral("Timer2"));
    Timer2->setEnabled(false);

    // The frames lie behind their buttons: created first.
    ImgTlacitko = new ControlArray<PictureButton>(this, QStringLiteral("ImgTlacitko"));
    imgBtn = new ControlArray<Image>(this, QStringLiteral("imgBtn"));
    for (int i = 0; i < 3; ++i) {
        PictureButton *ram = Obrazek(ImgTlacitko, i, kRamy[i]);
        Image *tlacitko = Obrazek(imgBtn, i, kTlacitka[i]);
        tlacitko->setPicture(Picture(ObrazkySeznam::Tlacitko(i), Picture::Kind::Icon));
        ram->setFace(tlacitko);
        ram->setPictures(resources::loadResPicture(QStringLiteral("RamVen"), resources::ResBitmap),
            resources::loadResPicture(QStringLiteral("RamDovnitr"), resources::ResBitmap));
        // The photo and wine frames show the panel's mode (imgBtn_MouseDown).
        ram->setPress(i == 2 ? PictureButton::Press::Sinks : PictureButton::Press::Shows);
    }

    imgJablko = new Image(this, QStringLiteral("imgJablko"));
    imgJablko->setStretch(true);
    imgJablko->move(16, 24, 23, 23);

    lblSeznam = new ControlArray<Label>(this, QStringLiteral("lblSeznam"));
    Label *radka = lblSeznam->create(1);
    radka->setTransparent(true);
    radka->setFontSpec(FontSpec::of(QStringLiteral("Times New Roman"), 14.25));
    radka->setForeColor(0);
    radka->setMousePointer(PointerCustom);
    radka->move(40, 24, 313, 21);
    radka->setCaption(QStringLiteral("Žádný recept nebyl nalezen"));

    imgBtnHlavni = new ControlArray<PictureButton>(this, QStringLiteral("imgBtnHlavni"));
    for (int i = 1; i <= 5; ++i)
        Obrazek(imgBtnHlavni, i, kHlavni[i]);

    imgSipky = new ControlArray<PictureButton>(this, QStringLiteral("imgSipky"));
    for (int i = 0; i < 4; ++i) {
        PictureButton *s = imgSipky->create(i);
        s->setPicture(Picture(ObrazkySeznam::Sipka(i)));
        s->move(kLeveSipek[i], 562, 18, 25);
    }

    lblPozice = new Label(this, QStringLiteral("lblPozice"));
    lblPozice->setTransparent(true);
    lblPozice->setAlignment(Alignment::Center);
    lblPozice->setFontSpec(FontSpec::of(QStringLiteral("Times New Roman"), 12, true));
    lblPozice->move(72, 565, 77, 19);
    lblPozice->setCaption(QStringLiteral("4444 \\ 4444"));

    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
    connect(this, &Control::keyUp, this, [this](int &k, int s) { Form_KeyUp(k, s); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(lblSeznam, &ControlArrayBase::click, this, [this](int i) { lblSeznam_Click(i); });
    connect(lblSeznam, &ControlArrayBase::mouseMove, this,
        [this](int i, int b, int s, double x, double y) { lblSeznam_MouseMove(i, b, s, x, y); });
    connect(picFoto, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { picFoto_MouseMove(b, s, x, y); });
    connect(imgSipky, &ControlArrayBase::mouseDown, this,
        [this](int i, int b, int s, double x, double y) { imgSipky_MouseDown(i, b, s, x, y); });
    connect(imgSipky, &ControlArrayBase::mouseUp, this,
        [this](int i, int b, int s, double x, double y) { imgSipky_MouseUp(i, b, s, x, y); });
    connect(imgSipky, &ControlArrayBase::click, this, [this](int i) { imgSipky_Click(i); });
    connect(Timer2, &Control::timer, this, [this] { Timer2_Timer(); });
    PripojPanel();
}

frmSeznam::~frmSeznam() = default;

// The help instance is recognised by its caption alone.
bool frmSeznam::JeNapoveda() const
{
    return caption() == QLatin1String("Help");
}

Label *frmSeznam::Radka(int Index) const
{
    // Returns null for any index off the page, including negative ones used for "no line".
    return Index >= 1 && Index <= Radku ? lblSeznam->item(Index) : nullptr;
}

void frmSeznam::Zobraz(const QString &seznam, const QString &Kde)
{
    // Works on copies because the other overload lowercases Kde in place.
    QString s = seznam;
    QString k = Kde;
    Zobraz(s, k);
}

void frmSeznam::Zobraz(QString &seznam, QString &Kde)
{
    const QString tabulka = OtevriTabulku(Kde);
    const int tema = NactiPolozky(seznam, tabulka);
    ZobrazPrvniStranku();

    auto &zasobnik = basVesk::ZasobnikOken();
    // Only the help instance closes by unloading, which is what ends a modal show.
    if (Kde == QLatin1String("help") && JeNapoveda()) {
        // A topic past the first page is scrolled onto it; a topic that is
        // not listed leaves nothing selected rather than some other topic.
        if (tema >= Radku)
            Posun(tema);
        if (tema >= 0)
            lblSeznam_Click(tema - Prvni + 1);
        zasobnik.Add(this);
        // Shown modal, owned by the window on top of the stack.
        show(true, zasobnik.Item(zasobnik.Count() - 1));
        return;
    }

    UkazSeznam();
}

QString frmSeznam::OtevriTabulku(QString &Kde)
{
    basVesk::DokonciPripravy(); // opened before the main screen's first frame
    // Kde is lowercased for the caller as well, so the help test in Zobraz compares the lowercased
    // value.
    Kde = Kde.toLower();
    if (hasDefaultInstance<frmHlavni>())
        defaultInstance<frmHlavni>()->TmrPohyby->setEnabled(false);

    JineNezRecepty = Kde != QLatin1String("recepty");
    FokusTlacitka = 0;

    // An unknown Kde leaves rsSeznam empty, so the list comes out empty.
    rsSeznam.reset();
    QString tabulka;
    if (basVesk::Databaze) {
        // Only the three tables a list can show are ever opened by name.
        tabulka = Kde == QLatin1String("recepty")   ? QStringLiteral("Recepty")
            : Kde == QLatin1String("rychlerecepty") ? QStringLiteral("RychleRecepty")
            : Kde == QLatin1String("help")          ? QStringLiteral("Help")
                                                    : QString();
        if (!tabulka.isEmpty()) {
            rsSeznam = basVesk::Databaze->openRecordset(tabulka, platform::dao::RecordsetType::Table);
            rsSeznam->setIndex(QStringLiteral("PrimaryKey"));
        }
    }
    return tabulka;
}

int frmSeznam::NactiPolozky(const QString &seznam, const QString &tabulka)
{
    // The page height is never negative, even if lblSeznam has no elements.
    Radku = std::max(0, lblSeznam->uBound());
    Seznam.clear();
    Seznam.reserve(MaxPolozek);

    int tema = -1; // the requested topic's index; -1 not listed
    if (JeNapoveda()) {
        for (bool radek = rsSeznam && rsSeznam->moveFirst();
             radek && !rsSeznam->eof() && int(Seznam.size()) < MaxPolozek; radek = rsSeznam->moveNext()) {
            const auto id = rsSeznam->fields(QStringLiteral("id"));
            const double hodnota = id.toDouble();
            // Only IDs strictly between 1 and 10000 are listed as help topics. Null IDs and IDs
            // outside that range are skipped.
            if (id.isNull() || hodnota <= 1 || hodnota >= 10000)
                continue;
            // The topic's index is its position in Seznam, counting only listed rows.
            if (id.toString() == seznam)
                tema = int(Seznam.size());
            Seznam.push_back({ rsSeznam->fields(QStringLiteral("Nazev")).toString(), long(id.toLongLong()) });
        }
    } else if (rsSeznam) {
        const QList<int16_t> ids = basMenu::CtiSeznamId(seznam, MaxPolozek);
        const std::map<int, QString> nazvy = NazvyRadku(*basVesk::Databaze, tabulka, ids);
        // The first ID that is not in the table ends the list.
        std::optional<int16_t> posledni;
        for (int16_t id : ids) {
            // posledni includes the ID that ended the list, so the table ends up where a failed
            // seek for it left it.
            posledni = id;
            const auto nazev = nazvy.find(id);
            if (nazev == nazvy.end())
                break;
            Seznam.push_back({ nazev->second, long(id) });
        }
        // The table stands where seeking each ID in turn would have left it.
        if (posledni)
            basVesk::NajdiZaznam(*rsSeznam, *posledni);
    }
    return tema;
}

void frmSeznam::ZobrazPrvniStranku()
{
    Pocet = int(Seznam.size());
    // The scroll arrows appear only when the items do not fit on one page.
    for (int i = 0; i < 4; ++i)
        if (Image *s = imgSipky->item(i))
            s->setVisible(Pocet > Radku);

    Prvni = 0;
    // No line is selected yet, so the first click on any line does the full selection.
    Radek = MimoStranku;
    m_vyber = false;
    // Only a selected line writes the position: until then the box is empty,
    // not the design's placeholder or the previous list's position.
    lblPozice->setCaption(QString());
    ZobrazRadky();
    // Two heights above the top keeps the marker out of sight until a line is selected.
    imgJablko->setTop(-2 * imgJablko->height());
    Screen::setMousePointer(PointerDefault);
}

void frmSeznam::UkazSeznam()
{
    auto &zasobnik = basVesk::ZasobnikOken();
    const bool rychle = JineNezRecepty;
    // Quick-recipe and other non-recipe lists hide the three photo, wine and recipe buttons
    // together with their frames.
    for (int i = 0; i < 3; ++i) {
        if (Image *b = imgBtn->item(i))
            b->setVisible(!rychle);
        if (Image *r = ImgTlacitko->item(i))
            r->setVisible(!rychle);
    }
    if (hasDefaultInstance<frmHlavni>()) {
        const frmHlavni *hlavni = defaultInstance<frmHlavni>();
        move(hlavni->left(), hlavni->top());
    } else {
        move(0, 0);
    }
    if (rychle) {
        frmRychlyRecept *panel = defaultInstance<frmRychlyRecept>();
        // The quick-recipe panel is laid over picFoto, 10 pixels up and left of it, after the list
        // has taken the main screen's place.
        panel->move(
            left() + (picFoto->left() - 10) * kTwipsPerPixel, top() + (picFoto->top() - 10) * kTwipsPerPixel);
        if (!isVisible())
            show(false, zasobnik.Horni());
        panel->Zobraz();
        panel->refresh();
        setFocus();
    } else {
        if (!isVisible())
            show(false, zasobnik.Horni());
        zOrder(0);
        setFocus();
    }
    zasobnik.Add(this);
    lblSeznam_Click(1);
    setFocus();
}

void frmSeznam::ZobrazRadky()
{
    const int m = std::clamp(std::min(Pocet - Prvni, Radku), 0, Radku);
    for (int i = 1; i <= m; ++i) {
        Label *l = lblSeznam->item(i);
        const PolozkaSeznamu &p = Seznam[size_t(Prvni + i - 1)];
        if (!l)
            continue;
        l->setCaption(p.Nazev);
        IdRadku[i] = p.ID;
        if (!l->isVisible())
            l->show();
    }
    for (int i = m + 1; i <= Radku; ++i)
        if (Label *l = lblSeznam->item(i))
            l->hide();
}

void frmSeznam::lblSeznam_Click(int Index)
{
    // Clicking the selected line again does nothing. Form_KeyUp relies on this by setting Radek to
    // -5 first.
    if (Index == Radek)
        return;
    Label *nova = Radka(Index);
    // Only lines that show an item can be selected: a hidden line may still
    // carry an ID of the previous list.
    if (!nova || Prvni + Index > Pocet)
        return;
    if (Label *stara = Radka(Radek))
        stara->setFontBold(false);
    Radek = Index;
    imgJablko->setTop(nova->top());
    nova->setFontBold(true);
    const auto id = IdRadku.find(Index);
    // An ID that does not fit int16 becomes 0, and so does a missing one.
    VybranyId = platform::system::toInt16(id == IdRadku.end() ? 0.0 : double(id->second)).value_or(0);

    // The selection counts only if the seek found the row. Otherwise the line is highlighted, but
    // the panel and position stay as they were.
    m_vyber = rsSeznam && basVesk::NajdiZaznam(*rsSeznam, VybranyId);
    if (!m_vyber)
        return;
    if (!JineNezRecepty && !JeNapoveda())
        frmRecept::PredZobrazenim(VybranyId);
    const int pozice = Prvni + Radek;
    basVesk::ZapisAkci(QString::number(pozice) + nova->caption());
    // While an arrow key is held, the panel is redrawn only in panel mode 1. Form_KeyUp reselects
    // the line on release, and that refreshes it.
    if (!KlavesaDrzena || RezimPanelu == 1)
        ObnovPanel();
    // For example, "5 z 23": the absolute position of the item and the list length.
    lblPozice->setCaption(QString::number(pozice) + QStringLiteral(" z ") + QString::number(Pocet));
}

void frmSeznam::Posun(int d)
{
    const int stary = Radek;
    const auto s = SeznamVypocty::Posun({ Prvni, Radek }, d, Pocet, Radku);
    Prvni = s.Prvni;
    Radek = s.Radek;
    ZobrazRadky();
    // An unchanged line stops the held-arrow repeat and leaves the highlight as it is.
    if (Radek == stary) {
        Timer2->setEnabled(false);
        return;
    }
    if (Label *l = Radka(stary))
        l->setFontBold(false);
    if (Label *l = Radka(Radek)) {
        l->setFontBold(true);
        imgJablko->setTop(l->top());
    } else {
        imgJablko->setTop(-2 * imgJablko->height());
    }
}

void frmSeznam::imgSipky_MouseDown(int Index, int, int, double, double)
{
    // The press time in milliseconds and the zero step count are what Timer2_Timer uses to work
    // out how many steps are due.
    m_stisk = 1000 * platform::system::clockSeconds();
    m_kroku = 0;
    // The first tick comes after the initial delay. Later ticks come every KrokOpakovani.
    Timer2->setInterval(ProdlevaOpakovani);
    Timer2->setEnabled(true);
    KrokSipky = SeznamVypocty::KrokOpakovani(Index, Radku);
}

void frmSeznam::imgSipky_MouseUp(int, int, int, double, double)
{
    Timer2->setEnabled(false);
}

void frmSeznam::imgSipky_Click(int Index)
{
    const int d = SeznamVypocty::KrokKliknuti(Index, Radku);
    if (d != 0)
        Posun(d);
}

void frmSeznam::Timer2_Timer()
{
    // Steps go by the clock, not by how fast events come: a held arrow
    // moves about 20 lines (or half pages) a second on any machine, and a
    // late tick catches up the steps that were due.
    if (!Timer2->isEnabled())
        return;
    const int krok = KrokSipky;
    if (krok == 0)
        return;
    if (Timer2->interval() != KrokOpakovani)
        Timer2->setInterval(KrokOpakovani);
    const double uplynulo = 1000 * platform::system::clockSeconds() - m_stisk;
    // Steps due since the press: none during the initial delay, then one plus one per
    // KrokOpakovani. At delay plus 2.5 steps, three are due.
    const int splatne
        = uplynulo < ProdlevaOpakovani ? 0 : 1 + int((uplynulo - ProdlevaOpakovani) / KrokOpakovani);
    // Posun disables the timer when the selection stops moving, which ends the catch-up early.
    while (m_kroku < splatne && Timer2->isEnabled()) {
        ++m_kroku;
        Posun(krok);
    }
}

void frmSeznam::Form_MouseMove(int, int, double, double)
{
    // Pointer motion drops the keyboard's button focus and stops a held-arrow repeat.
    FokusTlacitka = 0;
    Timer2->setEnabled(false);
}

void frmSeznam::lblSeznam_MouseMove(int, int, int, double, double)
{
    FokusTlacitka = 0;
}

void frmSeznam::picFoto_MouseMove(int, int, double, double)
{
    FokusTlacitka = 0;
    Timer2->setEnabled(false);
}

void frmSeznam::VyberRadek(int Index)
{
    lblSeznam_Click(Index);
}

void frmSeznam::Form_KeyDown(int &KeyCode, int Shift)
{
    // When basVesk::AktivujHorniOkno reports true, the key is dropped here. The help window skips
    // this check.
    if (!JeNapoveda() && basVesk::AktivujHorniOkno(QStringLiteral("frmSeznam"))) {
        KeyCode = 0;
        return;
    }

    switch (KeyCode) {
    case KeyF1:
        if (!JeNapoveda())
            basVesk::ZobrazNapovedu(QStringLiteral("200"));
        break;
    case 'C':
    case KeyReturn: {
        // Enter acts once: with a button under the keyboard the key-press
        // presses that button, and with the selected item off the page it
        // says that nothing is selected, as in a recipe list.
        const Label *l = Radka(Radek);
        // Enter is left to Form_KeyPress when a button has keyboard focus or no line is selected.
        // The letter C always gets here.
        if (KeyCode == KeyReturn && (FokusTlacitka != 0 || !l))
            break;
        // Only non-recipe lists open the table view, with the row's Recept field and the line's
        // caption.
        if (JineNezRecepty && rsSeznam && m_vyber)
            okna().FrmTabulkyZobraz(
                0, rsSeznam->fields(QStringLiteral("Recept")).toString(), l ? l->caption() : QString());
        break;
    }
    case 'X':
    case KeyF4:
        if (Shift == ShiftMaskAlt) {
            basVesk::UkonciProgram();
            return;
        }
        break;
    case KeyTab: {
        // Tab is treated as Right and Shift+Tab as Left, with no shift passed on.
        int k = Shift != 0 ? KeyLeft : KeyRight;
        Form_KeyDown(k, 0);
        break;
    }
    case KeyLeft:
        --FokusTlacitka;
        NastavFokus();
        break;
    case KeyRight:
        ++FokusTlacitka;
        NastavFokus();
        break;
    case KeyUp:
        KlavesaDrzena = true;
        if (Prvni + Radek > Pocet)
            VyberRadek(Pocet - Prvni);
        else if (Radek > 1 && Radek <= Radku)
            VyberRadek(Radek - 1);
        else if (Radek == 1) {
            Posun(-1);
            VyberRadek(1);
        } else {
            // The last line that shows an item: the last page may be half empty.
            VyberRadek(std::min(Radku, Pocet - Prvni));
        }
        break;
    case KeyDown:
        KlavesaDrzena = true;
        if (Radek >= 1 && Radek <= Radku) {
            // At the last item, Down does nothing. On the bottom line, the page scrolls by one and
            // the bottom line is reselected.
            if (Prvni + Radek + 1 > Pocet)
                break;
            if (Radek == Radku) {
                Posun(1);
                VyberRadek(Radku);
            } else {
                VyberRadek(Radek + 1);
            }
        } else {
            VyberRadek(1);
        }
        break;
    case KeyHome:
        // A step larger than the whole list reaches the top whatever the current page.
        Posun(-(Pocet + Radku));
        VyberRadek(1);
        break;
    case KeyEnd:
        if (Pocet > Radku)
            Posun(Pocet + Radku);
        // After scrolling to the end, the last item's line is selected. On a single page that line
        // is Pocet.
        VyberRadek(Pocet - Prvni);
        break;
    case KeyPageUp:
        if (Pocet <= Radku) {
            VyberRadek(1);
        } else if (Radek >= 1 && Radek <= Radku) {
            Posun(1 - Radku);
            VyberRadek(std::max(1, Radek - Radku + 1));
        }
        break;
    case KeyPageDown:
        if (Pocet <= Radku) {
            VyberRadek(Pocet);
        } else if (Radek >= 1 && Radek <= Radku) {
            Posun(Radku - 1);
            int r = Radek + Radku - 1;
            if (Prvni + r > Pocet)
                r = Pocet - Prvni;
            VyberRadek(r);
        }
        break;
    default:
        break;
    }
    // Here a dropped key-down also drops its key-press; Esc and Enter go on
    // to Form_KeyPress as they do on the system the program was made for.
    if (KeyCode != KeyEscape && KeyCode != KeyReturn)
        KeyCode = 0;
}

void frmSeznam::Form_KeyPress(int &KeyAscii)
{
    const int klavesa = KeyAscii;
    // Every key-press is consumed here. Only Esc and Enter do anything.
    KeyAscii = 0;
    if (klavesa == KeyEscape) {
        Zpet();
        return;
    }
    if (klavesa != KeyReturn)
        return;
    if (FokusTlacitka == 1 || FokusTlacitka == 2) {
        // Button focus 1 and 2 stand for imgBtn 1 and 0, and 3 to 7 for imgBtnHlavni 1 to 5, the
        // same mapping NastavFokus uses.
        imgBtn_MouseDown(2 - FokusTlacitka, 0, 0, 0, 0);
        imgBtn_Click(2 - FokusTlacitka);
    } else if (FokusTlacitka >= 3 && FokusTlacitka <= 7) {
        imgBtnHlavni_Click(FokusTlacitka - 2);
    } else if (FokusTlacitka == 0) {
        if (const Label *l = Radka(Radek)) {
            if (l->isVisible())
                lblSeznam_DblClick(Radek);
        } else {
            basVesk::ZobrazZpravu(NeniVybran, 48, false);
        }
    }
}

void frmSeznam::Form_KeyUp(int &, int)
{
    if (!KlavesaDrzena)
        return;
    FokusTlacitka = 0;
    KlavesaDrzena = false;
    if (Radek > 0 && Radek <= Radku) {
        const int r = Radek;
        // Setting Radek to -5 gets past the same-line early return, so the released key's line is
        // selected in full, now with KlavesaDrzena off.
        Radek = -5;
        lblSeznam_Click(r);
        // A line that can no longer be selected keeps the selection where it was.
        if (Radek == -5)
            Radek = r;
    }
}

void frmSeznam::NastavFokus()
{
    const auto druh = JeNapoveda() ? SeznamVypocty::Druh::Napoveda
        : JineNezRecepty           ? SeznamVypocty::Druh::RychleRecepty
                                   : SeznamVypocty::Druh::Recepty;
    // The focus is first kept within the buttons this kind of list has. The cursor is then moved
    // to the centre of the chosen control and its tooltip logged.
    FokusTlacitka = SeznamVypocty::OmezFokus(FokusTlacitka, druh);
    Control *c = FokusTlacitka <= 2 ? static_cast<Control *>(imgBtn->item(2 - FokusTlacitka))
                                    : static_cast<Control *>(imgBtnHlavni->item(FokusTlacitka - 2));
    if (!c)
        return;
    using platform::system::roundToWhole;
    const double x = c->left() + roundToWhole(c->width()) / 2;
    const double y = c->top() + roundToWhole(c->height()) / 2;
    const auto meritko = innerScale();
    const QString tip = c->toolTipText();
    Screen::setCursorPos(roundToWhole(meritko.toPixelX(x)), roundToWhole(meritko.toPixelY(y)));
    basVesk::ZapisAkci(tip);
}

void frmSeznam::Zpet()
{
    Timer2->setEnabled(false);
    for (int i : imgSipky->indexes())
        imgSipky->item(i)->setPressed(false);
    m_vyber = false;
    for (int i : lblSeznam->indexes()) {
        Label *l = lblSeznam->item(i);
        l->hide();
        l->setFontBold(false);
    }
    Seznam.clear();
    Pocet = 0;
    lblPozice->setCaption(QString());
    const bool napoveda = JeNapoveda();
    // The photo is cleared only for recipe lists not in panel mode 1.
    if (!JineNezRecepty && RezimPanelu != 1) {
        picFoto->setPicture(Picture());
        picFoto->hide();
    }
    lblVino->setCaption(QString());
    if (JineNezRecepty && !napoveda && hasDefaultInstance<frmRychlyRecept>())
        defaultInstance<frmRychlyRecept>()->unload();
    FokusTlacitka = 0;

    // Our own entry, not whatever lies on top: a window opened over the list
    // keeps its place on the stack.
    auto &zasobnik = basVesk::ZasobnikOken();
    zasobnik.Remove(this);
    if (Form *horni = zasobnik.Horni())
        horni->zOrder(0);

    // The help instance unloads, which ends its modal show. Other lists are moved off screen and
    // stay loaded for the next Zobraz.
    if (napoveda)
        unload();
    else
        move(-Screen::width(), -Screen::height());

    // The stack's top window is raised again after the unload or move, and this time it is also
    // given the focus.
    if (Form *horni = zasobnik.Horni()) {
        horni->zOrder(0);
        horni->setFocus();
    }
}
