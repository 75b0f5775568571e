/*
 * Runs the photo grid: a full-screen form whose grid picture is painted on the canvas, with one
 * transparent image per photograph over it, a name label and three buttons. Hovering over a
 * photograph goes through Najed, which frames it and writes its recipe's name down the label. A
 * click fixes that choice, and the buttons need a fixed choice before they open the photograph
 * large or open its recipe. A group picture hides every photograph outside its group and repaints
 * the canvas; a click on the form brings back the whole grid. VybranaFoto, FotoZamcena and
 * AktSkupina are the state every handler reads and resets, while Zobraz and Zpet put the form on
 * and off the window stack and open and close the recipe recordset.
 */
#include "navigation/frmSit.h"

#include "navigation/frmHlavni.h"
#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/timer.h"
#include "platform/system/desktop.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmRecept.h"
#include "startup/ZasobnikOken.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"

using namespace platform::forms;

namespace {

// Hot spots are numbered 1 to 50, and each number is also the recipe ID that Najed looks up and
// that button 2 opens.
constexpr int PocetFotek = 50;
// imgSkupina_Click tests i < n, so any value above 50 hides every photograph still left in the
// walk.
constexpr int ZaKoncem = 555; // past every photograph: the rest of the grid is not in the group

const QString ZadnaVybrana = QStringLiteral("Jeden recept musí být vybrán");

}

frmSit::frmSit()
    : Form(QStringLiteral("frmSit"))
{
    setCaption(QStringLiteral("Zobrazení fotografií"));
    move(0, 0, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    setVisible(false);
    // Key preview lets Form_KeyDown see each key before the focused control does, so it can set
    // the key code to 0.
    setKeyPreview(true);
    canvas().setAutoRedraw(true);

    // The templates the layout copies: one cell of the grid.
    imgFoto = new ControlArray<Image>(this, QStringLiteral("imgFoto"));
    imgFoto->create(50)->move(4815, 0, 1605, 1125);
    imgSkupina = new ControlArray<Image>(this, QStringLiteral("imgSkupina"));
    imgSkupina->create(0)->move(0, 0, 1605, 1125);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setTransparent(true);
    Label1->setAlignment(Alignment::Center);
    Label1->setFontSpec(FontSpec::of(QStringLiteral("Arial"), 11.25, true));
    Label1->setForeColor(rgb(128, 0, 0));
    Label1->setCaption(QString());

    // Created after the name label, so the back button at the foot of the
    // strip lies above it and takes its clicks.
    imgBtnHlavni = new ControlArray<PictureButton>(this, QStringLiteral("imgBtnHlavni"));
    // Only indices 0, 2 and 3 are created, and imgBtnHlavni_Click ignores any other index.
    const struct {
        int index;
        const char *tip;
        double left, top, width, height;
    } tlacitka[] = {
        { 0, "Zobrazí foto", 6650, 70, 1080, 1000 },
        { 2, " Zobraz recept ", 3400, 70, 1080, 1000 },
        { 3, "Zpět", 11265, 8250, 720, 720 },
    };
    for (const auto &t : tlacitka) {
        PictureButton *b = imgBtnHlavni->create(t.index);
        b->setStretch(true);
        b->move(t.left, t.top, t.width, t.height);
        b->setToolTipText(QString::fromUtf8(t.tip));
    }

    // The key code is passed by reference, so setting it to 0 in Form_KeyDown swallows the key.
    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    connect(this, &Control::click, this, [this] { Form_Click(); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(Label1, &Control::click, this, [this] { Label1_Click(); });
    connect(imgFoto, &ControlArrayBase::mouseMove, this,
        [this](int i, int b, int s, double x, double y) { imgFoto_MouseMove(i, b, s, x, y); });
    connect(imgFoto, &ControlArrayBase::click, this, [this](int i) { imgFoto_Click(i); });
    connect(imgFoto, &ControlArrayBase::dblClick, this, [this](int i) { imgFoto_DblClick(i); });
    connect(imgSkupina, &ControlArrayBase::click, this, [this](int i) { imgSkupina_Click(i); });
    connect(imgBtnHlavni, &ControlArrayBase::click, this, [this](int i) { imgBtnHlavni_Click(i); });
}

frmSit::~frmSit() = default;

void frmSit::onLoad()
{
    // Each list must stay ascending, free of repeats and within 1 to 50, because imgSkupina_Click
    // walks it in step with the hot spot numbers. A photograph may belong to several groups; 5,
    // for example, is in groups 1 and 2.
    Skupiny[0] = { 15, 16, 20, 41, 44 };
    Skupiny[1] = { 1, 3, 4, 5, 6, 7, 10, 13, 14, 18, 19, 23, 24, 26, 27, 28, 30, 32, 33, 34, 36, 37, 38, 39,
        40, 42, 43, 45, 47 };
    Skupiny[2] = { 2, 5, 8, 9, 11, 12, 13, 17, 19, 21, 22, 25, 29, 31, 35, 36, 37, 39, 46, 48, 49, 50 };
    Skupiny[3] = { 9, 35, 46, 50 };
}

int frmSit::PoziceNaZasobniku() const
{
    // IndexOf gives 0 when the form is absent, and both Zobraz and Zpet rely on that.
    return basVesk::ZasobnikOken().IndexOf(this);
}

void frmSit::Zobraz()
{
    basVesk::DokonciPripravy(); // opened before the main screen's first frame
    // The main screen is only looked up through hasDefaultInstance before its hover timer is
    // stopped. If there is none, the grid opens with no owner.
    frmHlavni *hlavni = hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>() : nullptr;
    if (hlavni)
        hlavni->TmrPohyby->setEnabled(false);
    // Without a database the recordset stays empty, so every hover beeps in Najed.
    if (basVesk::Databaze)
        rsRecepty = basVesk::Databaze->openRecordset(
            QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
    // A visit that ended on a group would otherwise open on that group's
    // picture and hot spots while the buttons act on the whole grid.
    if (AktSkupina != Zadna) {
        // The lock is cleared first: with a fixed photograph, Form_Click would only release it and
        // return without repainting the whole grid.
        FotoZamcena = false;
        Form_Click();
    }
    AktSkupina = Zadna;
    show(false, hlavni);
    // The form is added only when it is absent, so calling Zobraz again never puts it on the stack
    // twice.
    if (PoziceNaZasobniku() == 0)
        basVesk::ZasobnikOken().Add(this);
    setFocus();
}

void frmSit::Zpet()
{
    FotoZamcena = false;
    VybranaFoto = Zadna;
    // The next visit starts clean: no frame or name of a photograph that
    // nobody points at any more.
    canvas().cls();
    Label1->setCaption(QString());
    hide();
    // Our own entry: a window that came on top meanwhile keeps its place.
    if (const int i = PoziceNaZasobniku())
        basVesk::ZasobnikOken().Remove(i);
    // The screen now on top of the stack comes to the front and takes focus. With an empty stack,
    // nothing does.
    if (Form *horni = basVesk::ZasobnikOken().Horni()) {
        horni->zOrder(0);
        horni->setFocus();
    }
    // Until Zobraz opens the recordset again, Najed finds no record and beeps.
    rsRecepty.reset();
}

QString frmSit::SvislyText(const QString &text)
{
    basVesk::ZapisAkci(text);
    QString sloupec;
    sloupec.reserve(text.size() * 2);
    // A line feed follows each character, including the last one: "Kapr" becomes four one-letter
    // lines plus a trailing line feed, which the doubled reserve covers.
    for (const QChar c : text) {
        sloupec += c;
        sloupec += QChar(10);
    }
    return sloupec;
}

void frmSit::Najed(int Index)
{
    // Both callers range-check Index first, so it fits the uint8_t and never equals Zadna.
    VybranaFoto = static_cast<uint8_t>(Index);
    canvas().cls();
    if (Image *foto = imgFoto->item(Index))
        basVesk::OramujObrazek(foto);
    // The record is found by the hot spot number. A missing recordset or record beeps and blanks
    // the label, and a null Nazev gives an empty column.
    if (rsRecepty && basVesk::NajdiZaznam(*rsRecepty, Index)) {
        const auto nazev = rsRecepty->fields(QStringLiteral("Nazev"));
        Label1->setCaption(SvislyText(nazev.isNull() ? QString() : nazev.toString()));
    } else {
        platform::system::beep();
        Label1->setCaption(QString());
    }
}

void frmSit::imgFoto_MouseMove(int Index, int, int, double, double)
{
    // Hot spots outside 1 to 50 are ignored, so no other array index ever reaches Najed.
    if (Index < 1 || Index > PocetFotek)
        return;
    // While a photograph is fixed, its frame and name stay as the pointer crosses others. Moving
    // within the same photograph redraws nothing.
    if (Index != VybranaFoto && !FotoZamcena)
        Najed(Index);
}

void frmSit::Form_MouseMove(int, int, double, double)
{
    // Moving onto the bare form blanks the name but keeps VybranaFoto as it is.
    Label1->setCaption(QString());
}

void frmSit::imgFoto_Click(int Index)
{
    if (Index < 1 || Index > PocetFotek)
        return;
    // A second click on the fixed photograph acts like button 0 and opens it large.
    if (Index == VybranaFoto && FotoZamcena) {
        imgBtnHlavni_Click(0);
        return;
    }
    // Releasing the lock before calling Najed lets a click move the fix straight from one
    // photograph to another.
    FotoZamcena = false;
    VybranaFoto = Zadna;
    Najed(Index);
    FotoZamcena = true;
}

void frmSit::imgFoto_DblClick(int Index)
{
    // Repeats the click logic: on the fixed photograph it opens it large, and on any other
    // photograph it fixes that one.
    imgFoto_Click(Index);
}

void frmSit::Form_Click()
{
    // With a fixed photograph, a click only releases it; the hot spots shown stay as they are.
    if (FotoZamcena) {
        FotoZamcena = false;
        canvas().cls();
        VybranaFoto = Zadna;
        return;
    }
    // Otherwise the whole grid returns: all 50 hot spots become visible, the full picture is
    // painted, and both the group and the selection are cleared.
    for (int i = 1; i <= PocetFotek; ++i)
        if (Image *foto = imgFoto->item(i))
            foto->setVisible(true);
    canvas().setAutoRedraw(true);
    canvas().cls();
    canvas().paintPicture(
        basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\sitCela.bmp"), 0), 0, 0);
    canvas().setAutoRedraw(false);
    AktSkupina = Zadna;
    VybranaFoto = Zadna;
}

void frmSit::Label1_Click()
{
    Form_Click();
}

void frmSit::imgSkupina_Click(int Index)
{
    // Indices outside the four groups, and the group already shown, return at once, so a repeated
    // click costs no repaint.
    if (Index < 0 || Index >= int(Skupiny.size()) || Index == AktSkupina)
        return;
    setEnabled(false);
    FotoZamcena = false;
    VybranaFoto = Zadna;
    AktSkupina = static_cast<uint8_t>(Index);

    canvas().setAutoRedraw(true);
    canvas().cls();
    // Group 2, for example, paints foto\sit2.bmp under CestaMedia.
    canvas().paintPicture(basVesk::NactiObrazek(basVesk::CestaMedia + QStringLiteral("foto\\sit")
                                  + QString::number(Index) + QStringLiteral(".bmp"),
                              0),
        0, 0);

    const QList<int> &skupina = Skupiny[size_t(Index)];
    qsizetype k = 0;
    // n is always the next group member. Photographs below n are hidden, and the photograph
    // reaching n is shown before n moves on. For group 3 {9, 35, 46, 50}: 1 to 8 are hidden, 9 is
    // shown and n becomes 35, and so on until 50 is shown and n becomes ZaKoncem. An empty group
    // hides all 50.
    int n = skupina.isEmpty() ? ZaKoncem : skupina.at(0);
    for (int i = 1; i <= PocetFotek; ++i) {
        Image *foto = imgFoto->item(i);
        if (i < n) {
            if (foto)
                foto->setVisible(false);
        } else {
            if (foto)
                foto->setVisible(true);
            ++k;
            n = k < skupina.size() ? skupina.at(k) : ZaKoncem;
        }
    }
    canvas().setAutoRedraw(false);
    setEnabled(true);
}

bool frmSit::MaVybranou() const
{
    // Hovering alone is not enough; the photograph must have been fixed by a click.
    return FotoZamcena && VybranaFoto >= 1 && VybranaFoto <= PocetFotek;
}

void frmSit::imgBtnHlavni_Click(int Index)
{
    if (Index == 3) {
        Zpet();
        return;
    }
    if (Index != 0 && Index != 2)
        return;
    if (!MaVybranou()) {
        basVesk::ZobrazZpravu(ZadnaVybrana, 64, false);
        return;
    }
    const int foto = VybranaFoto;
    if (Index == 0) {
        // Over the whole grid, the viewer receives all 50 photographs and a zero-based start
        // position, so photograph 7 starts at position 6.
        if (AktSkupina == Zadna) {
            QList<int> vsechny;
            for (int i = 1; i <= PocetFotek; ++i)
                vsechny.append(i);
            frmFotoBig::Zobraz(QString::number(foto), false, false, vsechny, foto - 1);
        } else if (AktSkupina < Skupiny.size()) {
            const QList<int> &skupina = Skupiny[AktSkupina];
            // Within a group, the start is the photograph's position in the group list; photograph
            // 35 in group 3 is at position 1. A photograph that is not in the group only beeps.
            const qsizetype p = skupina.indexOf(foto);
            if (p >= 0)
                frmFotoBig::Zobraz(QString::number(foto), false, false, skupina, int(p));
            else
                platform::system::beep();
        }
    } else {
        defaultInstance<frmRecept>()->Zobraz(static_cast<int16_t>(foto));
    }
    // Both buttons release the fixed photograph, so the next hover frames it afresh.
    FotoZamcena = false;
    VybranaFoto = Zadna;
}

void frmSit::Form_KeyDown(int &KeyCode, int Shift)
{
    if (KeyCode == KeyEscape) {
        Zpet();
        KeyCode = 0;
        return;
    }
    // Only Alt on its own with X or F4 ends the program; if Shift or Ctrl is also held, the key is
    // just swallowed.
    if ((KeyCode == 'X' || KeyCode == KeyF4) && Shift == ShiftMaskAlt) {
        KeyCode = 0;
        basVesk::UkonciProgram();
        return;
    }
    // Every other key is swallowed, so no control on the form receives it.
    KeyCode = 0;
}
