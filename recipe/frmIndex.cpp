/*
 * Builds and opens the term pop-up. The constructor lays out a heading label, a word-wrapped text
 * label, a close picture button and a border shape, and wires their events. Zobraz works on the
 * default instance, and Otevri fills it from the IndexHesla table, then sizes and places it
 * relative to the control that asked. Skryj is the one way out: m_otevreno and m_zavreno let Esc,
 * the clicks and deactivation close an opening only once. A drag on the form or its heading moves
 * the window through basVesk::TahniOkno, with PocatekX and PocatekY holding the drag origin.
 */
#include "recipe/frmIndex.h"

#include "platform/dao/database.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "recipe/Umisteni.h"
#include "resources/resources.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"

using namespace platform::forms;

namespace {

constexpr int kSizeAll = 15;

// Converts a vertical measure from the mode of the given scale into twips, so tops read in
// different containers can be added.
double NaTwipy(double hodnota, const ScaleSystem &meritko)
{
    return convertY(hodnota, meritko.mode, ScaleMode::Twips, meritko);
}

}

// Returns 0 when the control has no container. For a label it also returns 0 when the label's
// container has no container of its own. Otherwise the sum is rounded half-to-even to a whole
// twip.
double HorniOkrajNaObrazovce(const Control *kamClick)
{
    if (!kamClick || !kamClick->container())
        return 0;
    const Control *kontejner = kamClick->container();
    const double vlastni = NaTwipy(kamClick->top(), kontejner->innerScale());
    // For anything other than a label, only the control's own top counts.
    if (!qobject_cast<const Label *>(kamClick))
        return platform::system::roundHalfEven(vlastni, 0);
    const Control *nad = kontejner->container();
    if (!nad)
        return 0;
    return platform::system::roundHalfEven(NaTwipy(kontejner->top(), nad->innerScale()) + vlastni, 0);
}

frmIndex::frmIndex()
    : Form(QStringLiteral("frmIndex"))
{
    canvas().setBackColor(rgb(251, 254, 207));
    setMousePointer(kSizeAll);
    setKeyPreview(true);

    lblNadpis = new Label(this, QStringLiteral("lblNadpis"));
    lblNadpis->move(120, 120);
    lblNadpis->setCaption(QStringLiteral("K tomuto odkazu není přiřazen žádný index"));
    lblNadpis->setFontName(QStringLiteral("Arial"));
    lblNadpis->setFontSize(12);
    lblNadpis->setFontBold(true);
    lblNadpis->setFontItalic(true);
    lblNadpis->setTransparent(true);
    lblNadpis->setAutoSize(true);

    lblText = new Label(this, QStringLiteral("lblText"));
    lblText->move(120, 600, 11400, 300);
    lblText->setCaption(QStringLiteral("*"));
    lblText->setFontName(QStringLiteral("Times New Roman"));
    lblText->setFontSize(12);
    lblText->setFontItalic(true);
    lblText->setTransparent(true);

    imgEnd = new PictureButton(this, QStringLiteral("imgEnd"));
    imgEnd->move(0, 30, 480, 480);
    imgEnd->setMousePointer(PointerArrow);

    Shape1 = new Shape(this, QStringLiteral("Shape1"));
    Shape1->setBorderWidth(2);
    Shape1->setBorderColor(kSystemWindowText);

    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(imgEnd, &Control::click, this, [this] { imgEnd_Click(); });
    connect(lblText, &Control::click, this, [this] { lblText_Click(); });
    connect(lblNadpis, &Control::click, this, [this] { lblNadpis_Click(); });
    connect(lblNadpis, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { lblNadpis_MouseMove(b, s, x, y); });
}

// An open pop-up is closed first, and the default instance is then fetched again, so Otevri never
// fills a window that is still showing.
void frmIndex::Zobraz(Control *kamClick, int cislo)
{
    frmIndex *f = defaultInstance<frmIndex>();
    if (f->m_otevreno) {
        f->Skryj();
        f = defaultInstance<frmIndex>();
    }
    f->Otevri(kamClick, cislo);
}

void frmIndex::Otevri(Control *kamClick, int cisloHesla)
{
    // Without a requesting control the term number is 0 and is not mapped through
    // umisteni::CisloHesla.
    const int cislo = kamClick ? umisteni::CisloHesla(cisloHesla) : 0;

    std::unique_ptr<platform::dao::Recordset> rs;
    // Without a database no recordset exists, so nalezeno stays false and both labels keep the
    // captions they already hold.
    if (basVesk::Databaze) {
        rs = basVesk::Databaze->openRecordset(
            QStringLiteral("IndexHesla"), platform::dao::RecordsetType::Table);
        rs->setIndex(QStringLiteral("Primarykey"));
    }
    lblText->setMouseIcon(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));
    lblText->setMousePointer(PointerCustom);
    imgEnd->setPicture(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));

    // Row 1 stands in for any term that is not in the table.
    bool nalezeno = false;
    if (rs && rs->isOpen()) {
        // A seek counts as found only when it succeeds and noMatch is false. If the term is
        // missing, row 1 is tried instead.
        nalezeno = rs->seek(QStringLiteral("="), cislo) && !rs->noMatch();
        if (!nalezeno)
            nalezeno = rs->seek(QStringLiteral("="), 1) && !rs->noMatch();
    }
    // The form is hidden and shows the hourglass while it is filled and resized.
    Screen::setMousePointer(PointerHourglass);
    hide();

    if (nalezeno) {
        const auto nazvy = rs->fields(QStringLiteral("nazvy"));
        if (!nazvy.isNull())
            lblNadpis->setCaption(umisteni::NadpisHesla(cislo, nazvy.toString()));
    }
    // The text starts below the heading, with a gap equal to the heading's left margin. Example: a
    // heading at left 120, top 120 and height 300 puts the text at 540.
    lblText->setTop(lblNadpis->top() + lblNadpis->height() + lblNadpis->left());
    setCaption(QStringLiteral("Index ") + lblNadpis->caption());

    lblText->setWordWrap(true);
    lblText->setBorderStyle(0);
    // The width is fixed at 95% of the screen before AutoSize is switched on, so the caption wraps
    // to that width and only the height grows.
    lblText->setWidth(0.95 * basVesk::SirkaObrazovky);
    if (nalezeno) {
        const auto text = rs->fields(QStringLiteral("Text"));
        if (!text.isNull())
            lblText->setCaption(text.toString());
    }
    lblText->setAutoSize(true);

    const double sirka
        = umisteni::SirkaOkna(static_cast<int>(lblText->left()), static_cast<int>(lblText->width()));
    // The window's height is the bottom of the text plus the same margin that is used on the left.
    const double vyska = lblText->top() + lblText->height() + lblText->left();
    setWidth(sirka);
    setHeight(vyska);
    setLeft(umisteni::LevyOkraj(platform::system::roundToWhole(sirka)));
    // The top of the requesting control on screen tells umisteni::HorniOkraj where the window may
    // go; 0 is passed when that top cannot be read.
    const int t = static_cast<int>(HorniOkrajNaObrazovce(kamClick));
    setTop(umisteni::HorniOkraj(platform::system::roundToWhole(vyska), t));

    // The close image sits 1.2 of its own width in from the right edge. Example: a window 11000
    // wide with an image 480 wide gives left 10424.
    imgEnd->move(sirka - 1.2 * imgEnd->width(), 30);
    Shape1->move(0, 0, sirka, vyska);

    m_otevreno = true;
    // A term link keeps the screen below inert; a sponsor page's buttons stay usable.
    const bool popisek = qobject_cast<Label *>(kamClick) != nullptr;
    basVesk::OtevriOkno(this, popisek ? 0 : -1);
    // The recordset is closed only after the captions have been copied from it.
    if (rs)
        rs->close();
    Screen::setMousePointer(PointerDefault);
}

void frmIndex::Skryj()
{
    // Every way out comes here; the flags keep hide and ZavriOkno from running twice in one
    // opening, or before any opening.
    if (!m_otevreno || m_zavreno)
        return;
    m_zavreno = true;
    hide();
    basVesk::ZavriOkno(this);
}

// Losing activation, such as a click outside the pop-up, closes it.
void frmIndex::onDeactivate()
{
    Skryj();
}

void frmIndex::Form_KeyDown(int &KeyCode, int)
{
    if (KeyCode == KeyEscape) {
        // KeyCode is zeroed so that the Esc is not handled any further.
        KeyCode = 0;
        Skryj();
    }
}

void frmIndex::Form_MouseMove(int Button, int, double X, double Y)
{
    basVesk::TahniOkno(*this, PocatekX, PocatekY, Button, X, Y);
}

void frmIndex::imgEnd_Click()
{
    Skryj();
}
void frmIndex::lblText_Click()
{
    Skryj();
}
void frmIndex::lblNadpis_Click() { }

// Forwards to the form's handler, so a drag that starts on the heading also moves the window.
void frmIndex::lblNadpis_MouseMove(int Button, int Shift, double X, double Y)
{
    Form_MouseMove(Button, Shift, X, Y);
}
