/*
 * The print choice window: the constructor builds the controls, the caller fills lstSeznam, and
 * the user moves items into lstVybrano by the arrow buttons, a double-click or Enter. "&Tiskni" is
 * enabled only while lstVybrano holds at least one item. Pressing it collects lstVybrano's item
 * data as IDs and passes them with RezimTisku to the print window. For recipes (empty mode) this
 * window hides before printing and unloads afterwards; in the other modes it stays, so the job can
 * show its progress through UkazPostup and NastavPostup.
 */
#include "printing/frmSave.h"

#include "navigation/frmSeznam.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "printing/frmPrint.h"
#include "startup/ChovaniDialogu.h"
#include "startup/basRamecky.h"
#include "startup/basVesk.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

using namespace platform::forms;

namespace {

// Backgrounds of the form and its labels, of the buttons, and of the two lists.
constexpr long Pozadi = rgb(0xFC, 0xDF, 0xA5);
constexpr long PozadiTlacitek = rgb(0xD0, 0x8F, 0x50);
constexpr long PozadiSeznamu = rgb(0xFF, 0xFF, 0xC0);

// The four 32 x 32 icons of the arrow buttons, drawn once.
Picture ikona(const QString &znak)
{
    // The pixmap starts transparent, so only the glyph covers the button's own background.
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(26);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, znak);
    g.end();
    return Picture(p.toImage());
}

// One arrow button: the control-array index that cmdRuka_Click dispatches on, its top position,
// its tooltip and its glyph.
struct Ruka {
    int index;
    double top;
    const char *tip;
    char16_t znak;
};

// Listed from top to bottom, so the indexes are out of order: 3 ("select all") is at the top and 2
// ("remove all") at the bottom.
const Ruka Ruce[] = {
    { 3, 960, " Vyber vše ", u'\u00AB' },
    { 0, 1560, " Přidej vybraný ", u'\u261C' },
    { 1, 2280, " Odstraň vybraný ", u'\u261E' },
    { 2, 2880, " Odstraň vše ", u'\u00BB' },
};

}

frmSave::frmSave()
    : Form(QStringLiteral("frmSave"))
{
    setCaption(QStringLiteral("Výběr receptů pro tisk"));
    canvas().setBackColor(Pozadi);
    move(0, 0, 6870, 4290);
    setKeyPreview(true);

    Label2 = new Label(this, QStringLiteral("Label2"));
    Label2->move(240, 240, 6345, 240);
    Label2->setBackColor(Pozadi);

    Label1 = new ControlArray<Label>(this, QStringLiteral("Label1"));
    const struct {
        double left, width;
        const char *text;
    } nadpisy[2] = { { 240, 1035, " Vybráno " }, { 3840, 1125, " Seznam " } };
    for (int i = 0; i < 2; ++i) {
        Label *l = Label1->create(i);
        l->move(nadpisy[i].left, 600, nadpisy[i].width, 300);
        l->setCaption(QString::fromUtf8(nadpisy[i].text));
        l->setBackColor(Pozadi);
    }

    lstVybrano = new ListBox(this, QStringLiteral("lstVybrano"), true);
    lstVybrano->move(240, 840, 2775, 2700);
    lstVybrano->setBackColor(PozadiSeznamu);
    lstSeznam = new ListBox(this, QStringLiteral("lstSeznam"), false);
    lstSeznam->move(3840, 840, 2775, 2700);
    lstSeznam->setBackColor(PozadiSeznamu);

    cmdRuka = new ControlArray<CommandButton>(this, QStringLiteral("cmdRuka"));
    for (const Ruka &r : Ruce) {
        CommandButton *b = cmdRuka->create(r.index);
        b->move(3120, r.top, 600, 480);
        b->setBackColor(PozadiTlacitek);
        b->setToolTipText(QString::fromUtf8(r.tip));
        b->setPicture(ikona(QString(QChar(r.znak))));
    }

    cmdOkEnd = new ControlArray<CommandButton>(this, QStringLiteral("cmdOkEnd"));
    const struct {
        double left;
        const char *text;
    } tlacitka[2] = { { 960, "&Tiskni" }, { 4440, "&Storno" } };
    for (int i = 0; i < 2; ++i) {
        CommandButton *b = cmdOkEnd->create(i);
        b->move(tlacitka[i].left, 3720, 1335, 375);
        b->setCaption(QString::fromUtf8(tlacitka[i].text));
        b->setBackColor(PozadiTlacitek);
    }
    // "&Tiskni" starts disabled; every change to lstVybrano enables or disables it by the list's
    // count.
    cmdOkEnd->item(0)->setEnabled(false);

    // The bar covers the row of the headings and stays hidden until UkazPostup shows it.
    ProgressBar1 = new ProgressBar(this, QStringLiteral("ProgressBar1"));
    ProgressBar1->move(240, 600, 6495, 375);
    ProgressBar1->setVisible(false);

    connect(cmdRuka, &ControlArrayBase::click, this, [this](int i) { cmdRuka_Click(i); });
    connect(cmdOkEnd, &ControlArrayBase::click, this, [this](int i) { cmdOkEnd_Click(i); });
    connect(lstSeznam, &Control::dblClick, this, [this] { lstSeznam_DblClick(); });
    connect(lstVybrano, &Control::dblClick, this, [this] { lstVybrano_DblClick(); });
    connect(lstSeznam, &Control::keyPress, this, [this](int &k) { lstSeznam_KeyPress(k); });
    connect(lstVybrano, &Control::keyPress, this, [this](int &k) { lstVybrano_KeyPress(k); });
    // Esc is "&Storno". Enter presses the focused button, or "&Tiskni" while it
    // can be pressed; in a list it adds or removes (the lists take it first).
    auto *chovani = new ChovaniDialogu(
        *this, [this] { cmdOkEnd_Click(0); }, [this] { cmdOkEnd_Click(1); });
    // Registering "&Storno" and the arrow buttons lets Enter press whichever of them has focus.
    chovani->tlacitko(cmdOkEnd->item(1), [this] { cmdOkEnd_Click(1); });
    for (int i : cmdRuka->indexes())
        chovani->tlacitko(cmdRuka->item(i), [this, i] { cmdRuka_Click(i); });
    chovani->vlastniEnter(lstSeznam).vlastniEnter(lstVybrano);
}

// AutoRedraw keeps the drawn frame on the form; NakresliRamecek's output values are not used here.
void frmSave::onLoad()
{
    canvas().setAutoRedraw(true);
    int32_t x = 0, y = 0, w = 0, h = 0;
    uint8_t sirka = 0;
    basVesk::NakresliRamecek(this, x, y, w, h, sirka);
}

// Adds the items to whatever lstSeznam already holds; nothing is cleared first.
void frmSave::Zobraz(const QList<QPair<QString, long>> &polozky, const QString &Kde)
{
    frmSave *volba = platform::forms::defaultInstance<frmSave>();
    for (const auto &[nazev, id] : polozky) {
        volba->lstSeznam->addItem(nazev);
        volba->lstSeznam->setItemData(volba->lstSeznam->newIndex(), id);
    }
    volba->Zobraz(Kde);
}

void frmSave::Zobraz(const QString &Kde)
{
    using namespace basVesk;
    // Stored in lowercase, so "Help" and "help" select the same mode.
    RezimTisku = Kde.toLower();
    Label2->setCaption(QStringLiteral("Vyberte ze seznamu položky, které chcete tisknout"));
    cmdOkEnd->item(0)->setEnabled(false);
    // Centres the window on the screen.
    move((SirkaObrazovky - width()) / 2, (VyskaObrazovky - height()) / 2);
    // The modal owner is the list screen when its default instance exists; otherwise it is the
    // window that ZasobnikOken holds at position Count().
    Form *vlastnik = hasDefaultInstance<frmSeznam>() ? defaultInstance<frmSeznam>()
                                                     : ZasobnikOken().Item(ZasobnikOken().Count());
    show(true, vlastnik);
}

void frmSave::cmdRuka_Click(int Index)
{
    switch (Index) {
    case 0:
        lstSeznam_DblClick();
        // The selection moves down one item, so repeated presses add consecutive items; on the
        // last item it stays put.
        if (lstSeznam->listIndex() < lstSeznam->listCount() - 1)
            lstSeznam->setListIndex(lstSeznam->listIndex() + 1);
        break;
    case 1:
        lstVybrano_DblClick();
        break;
    case 2:
        lstVybrano->clear();
        cmdOkEnd->item(0)->setEnabled(false);
        break;
    case 3:
        lstVybrano->clear();
        // "Select all" replaces the chosen list with every offered item. When lstSeznam is empty,
        // "&Tiskni" stays disabled.
        for (int i = 0; i < lstSeznam->listCount(); ++i) {
            lstVybrano->addItem(lstSeznam->list(i));
            lstVybrano->setItemData(lstVybrano->newIndex(), lstSeznam->itemData(i));
        }
        cmdOkEnd->item(0)->setEnabled(lstVybrano->listCount() > 0);
        break;
    default:
        break;
    }
}

void frmSave::lstSeznam_DblClick()
{
    const int i = lstSeznam->listIndex();
    if (i < 0) {
        platform::system::beep();
        return;
    }
    const QString text = lstSeznam->list(i);
    // Duplicates are found by their displayed text, so two items with the same name but different
    // IDs cannot both be chosen; the existing one is selected instead.
    for (int j = 0; j < lstVybrano->listCount(); ++j) {
        if (lstVybrano->list(j) == text) {
            platform::system::beep();
            lstVybrano->setListIndex(j);
            return;
        }
    }
    lstVybrano->addItem(text);
    // newIndex gives the position of the item just added, which in a sorted list need not be the
    // last one.
    lstVybrano->setItemData(lstVybrano->newIndex(), lstSeznam->itemData(i));
    // Only the first addition changes the button's state; later additions find it already enabled.
    if (lstVybrano->listCount() == 1)
        cmdOkEnd->item(0)->setEnabled(true);
}

void frmSave::lstSeznam_KeyPress(int &KeyAscii)
{
    if (KeyAscii != KeyReturn)
        return;
    // Setting KeyAscii to 0 consumes the Enter key, so it only adds the item here.
    KeyAscii = 0;
    if (lstSeznam->listIndex() >= 0)
        cmdRuka_Click(0);
}

void frmSave::lstVybrano_DblClick()
{
    const int i = lstVybrano->listIndex();
    if (i < 0) {
        platform::system::beep();
        return;
    }
    lstVybrano->removeItem(i);
    const int zbyva = lstVybrano->listCount();
    if (zbyva == 0) {
        lstVybrano->setListIndex(-1);
        cmdOkEnd->item(0)->setEnabled(false);
    } else {
        // The selection stays at the same position, or moves to the new last item: removing index
        // 4 of 5 items leaves 4 and selects index 3.
        lstVybrano->setListIndex(qMin(i, zbyva - 1));
    }
}

void frmSave::lstVybrano_KeyPress(int &KeyAscii)
{
    if (KeyAscii != KeyReturn)
        return;
    KeyAscii = 0;
    if (lstVybrano->listIndex() >= 0)
        cmdRuka_Click(1);
}

void frmSave::cmdOkEnd_Click(int Index)
{
    if (Index == 1) {
        Zavri();
        return;
    }
    // Enter can reach this through the dialog's default action even while "&Tiskni" is disabled;
    // this check makes that do nothing.
    if (!cmdOkEnd->item(0)->isEnabled())
        return;
    QList<int> vybrane;
    for (int i = 0; i < lstVybrano->listCount(); ++i)
        vybrane.append(int(int16_t(lstVybrano->itemData(i))));
    const QString rezim = RezimTisku;
    // For recipes this window hides before the print dialog opens and unloads after it returns. In
    // the other modes it stays loaded, so that UkazPostup can use it.
    if (rezim.isEmpty())
        hide();
    defaultInstance<frmPrint>()->Zobraz(vybrane, 0, false, rezim);
    if (rezim.isEmpty())
        Zavri();
}

void frmSave::Zavri()
{
    unload();
}

// Hides every control, the progress bar included, and shows the bar again only for more than one
// item, with its maximum set to pocet; a single item leaves the window empty.
void frmSave::UkazPostup(int pocet)
{
    for (Control *c : controls())
        c->setVisible(false);
    if (pocet > 1) {
        ProgressBar1->setVisible(true);
        ProgressBar1->setMax(pocet);
    }
}

void frmSave::NastavPostup(int poradi)
{
    // Sets the bar's value directly; the job's poradi is read against the maximum that UkazPostup
    // set.
    ProgressBar1->setValue(poradi);
}
