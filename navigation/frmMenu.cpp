/*
 * Builds and runs one menu window. Zobraz reads the menu's rows through basMenu and measures each
 * text. It lets RozvrzeniMenu place the items and the window, paints the title and texts once into
 * the background, and loads one transparent lblOdkaz label per item as a pointer target. Hovering
 * a label selects and frames it and arms tmrPodmenu. The tick, a click or Enter then either opens
 * a child frmMenu, tracked by frmPodmenu, hasChild and OtevrenePodmenu, or hands the item's code
 * to basVesk::ProvedOdkaz. Arrow keys move the system cursor onto a neighbouring item so the hover
 * path selects it; Esc closes one level.
 */
#include "navigation/frmMenu.h"

#include "navigation/RozvrzeniMenu.h"
#include "navigation/basMenu.h"
#include "navigation/frmHlavni.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"

#include "navigation/ProvedOdkaz.h"

using namespace platform::forms;

namespace {

constexpr int16_t Nic = -5; // vybrano: no item selected
constexpr int16_t ZadnePodmenu = 255; // OtevrenePodmenu: none opened yet
constexpr int ProdlevaPodmenu = 500; // ms of hovering before a submenu opens
constexpr long BarvaPozadi = rgb(252, 223, 165);
constexpr long BarvaNadpisu = rgb(128, 0, 0);
constexpr long BarvaZakazane = rgb(150, 150, 150);
constexpr long BarvaPolozky = rgb(0, 0, 0);

using platform::system::roundToWhole;

// Tells the main screen apart by its form name rather than its type; a null or already destroyed
// opener counts as not the main screen.
bool JeHlavni(const Form *okno)
{
    return okno && okno->name() == QLatin1String("frmHlavni");
}

}

// Every control starts hidden. Index 0 of lblOdkaz is the template: Zobraz takes the item font,
// colour and row height from it, and items 1..n are loaded beside it.
frmMenu::frmMenu()
    : Form(QStringLiteral("frmMenu"))
{
    setVisible(false);
    setKeyPreview(true);
    canvas().setBackColor(BarvaPozadi);

    Text1 = new TextBox(this, QStringLiteral("Text1"));
    Text1->move(480, 1080, 1215, 330);
    Text1->setBackColor(rgb(254, 254, 235));
    Text1->hide();

    tmrPodmenu = new Timer(this, QStringLiteral("tmrPodmenu"));
    // No delay is set here; a hover arms the timer with ProdlevaPodmenu.
    tmrPodmenu->setInterval(0);

    lblNadpis = new Label(this, QStringLiteral("lblNadpis"));
    lblNadpis->move(200, 120, 765, 270);
    lblNadpis->setTransparent(true);
    lblNadpis->setFontSpec(FontSpec {
        .name = QStringLiteral("Arial"), .size = 12, .bold = true, .italic = true, .underline = true });
    lblNadpis->setForeColor(BarvaNadpisu);
    lblNadpis->setAutoSize(true);
    lblNadpis->setCaption(QStringLiteral("Label1"));
    lblNadpis->hide();

    lblOdkaz = new ControlArray<Label>(this, QStringLiteral("lblOdkaz"));
    Label *sablona = lblOdkaz->create(0);
    sablona->move(200, 480, 570, 240);
    sablona->setTransparent(true);
    sablona->setFontSpec(FontSpec::of(QStringLiteral("Arial"), 9.75));
    sablona->setAutoSize(true);
    sablona->setCaption(QStringLiteral("Label1"));
    sablona->setMousePointer(PointerCustom);
    sablona->hide();

    connect(this, &Control::keyDown, this, [this](int &k, int shift) { Form_KeyDown(k, shift); });
    connect(this, &Control::keyPress, this, [this](int &k) { Form_KeyPress(k); });
    connect(this, &Control::mouseMove, this,
        [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); });
    connect(lblOdkaz, &ControlArrayBase::click, this, [this](int i) { lblOdkaz_Click(i); });
    connect(lblOdkaz, &ControlArrayBase::mouseMove, this,
        [this](int i, int b, int s, double x, double y) { lblOdkaz_MouseMove(i, b, s, x, y); });
    connect(Text1, &Control::change, this, [this] { Text1_Change(); });
    connect(tmrPodmenu, &Control::timer, this, [this] { tmrPodmenu_Timer(); });
}

frmMenu::~frmMenu() = default;

void frmMenu::onLoad()
{
    Form_Load();
}

void frmMenu::onUnload(int &cancel)
{
    Form_Unload(cancel);
}

void frmMenu::onActivate()
{
    Form_Activate();
}

void frmMenu::Zobraz(Form *otevrel, const QString &id, float x, int32_t posun, float y, bool Doleva)
{
    parent = otevrel;
    // Resetting this lets a hover over any item arm the submenu timer again, since
    // lblOdkaz_MouseMove skips only the item whose submenu is open.
    OtevrenePodmenu = ZadnePodmenu;
    // With AutoRedraw on, the painting below goes into the persistent background. It is switched
    // off again once the painting is done, so the canvas().cls() in the hover handler removes only
    // the previous frame, not the texts.
    canvas().setAutoRedraw(true);
    hasChild = false;
    IdMenu = id.trimmed();

    // Without a database or without rows, the window is never shown, although opener and ID are
    // already recorded.
    if (!basVesk::Databaze)
        return;
    const std::vector<basMenu::RadekMenu> radky = basMenu::NactiRadky(*basVesk::Databaze, IdMenu);
    if (radky.empty())
        return;

    // The title's left edge is the margin on every side. A submenu, which has no title, also uses
    // it as the top of its first item.
    const int m = roundToWhole(lblNadpis->left());
    const bool horni = JeHlavni(parent);
    const basMenu::ObsahMenu obsah = basMenu::SestavMenu(radky, horni);
    Label *sablona = lblOdkaz->item(0);

    int y0 = m;
    if (horni) {
        lblNadpis->setCaption(obsah.Titulek);
        setCaption(obsah.Titulek);
        lblNadpis->setAutoSize(false);
        lblNadpis->show();
        const int t = roundToWhole(lblNadpis->top());
        const int h = roundToWhole(lblNadpis->height());
        // Items start half a title height below the title: top 120, height 270 gives 120 + 270 +
        // 135 = 525.
        y0 = t + h + h / 2;
    } else {
        lblNadpis->hide();
        setCaption(QStringLiteral("Podmenu ") + caption());
        sablona->setTop(m);
    }

    sablona->setCaption(QString());
    canvas().setFontSpec(sablona->fontSpec());
    canvas().setForeColor(sablona->foreColor());
    const int vyskaRadku = roundToWhole(sablona->height());
    // The row pitch is the label height plus a quarter: 240 gives 300.
    const int p = vyskaRadku + vyskaRadku / 4;

    // Measured first, so that the window has its final size before anything
    // is painted into its background.
    std::vector<int> sirky;
    for (const basMenu::Polozka &polozka : obsah.Polozky) {
        canvas().setFontSpec(polozka.Nadpis ? lblNadpis->fontSpec() : sablona->fontSpec());
        // Headings are measured in the title font and plain items in the template font, the same
        // fonts used to paint them below.
        sirky.push_back(roundToWhole(canvas().textWidth(polozka.Text)));
    }
    const RozvrzeniMenu::Mista mista = RozvrzeniMenu::Rozvrhni(y0, p, m, sirky, roundToWhole(sablona->top()));

    // Label index i holds item i - 1 of obsah.Polozky, and KodyPolozek is keyed by that label
    // index.
    for (int i = 1; i <= int(obsah.Polozky.size()); ++i) {
        const basMenu::Polozka &polozka = obsah.Polozky[i - 1];
        const RozvrzeniMenu::Mista::Polozka &misto = mista.Polozky[i - 1];
        Label *l = lblOdkaz->load(i);
        // A label that fails to load is skipped, so its item records no code and can never be
        // chosen.
        if (!l)
            continue;
        l->setAutoSize(false);
        l->move(misto.left, misto.top, misto.width);
        // Disabled items get no tooltip, and the hover and click handlers announce items by their
        // tooltip text.
        const bool zakazana = basMenu::VolbaKodu(polozka.Kod) == basMenu::Volba::Zakazano;
        l->setEnabled(!zakazana);
        if (!zakazana)
            l->setToolTipText(polozka.Text);
        KodyPolozek[i] = polozka.Kod;
        l->show();
    }
    if (obsah.Polozky.size() <= size_t(RozvrzeniMenu::PolozekVeSloupci))
        sablona->setWidth(mista.Polozky.empty() ? 0 : mista.Polozky.front().width);

    int W = mista.W;
    const int H = mista.H;
    // Menu "12" puts its search box over item 1 and hides that label. The window is widened so the
    // box, as wide as the title label, fits with the right margin.
    if (IdMenu == QLatin1String("12") && lblOdkaz->exists(1)) {
        Label *prvni = lblOdkaz->item(1);
        prvni->hide();
        Text1->move(prvni->left(), prvni->top(), lblNadpis->width());
        Text1->show();
        W = std::max(W, roundToWhole(lblNadpis->width()) + RozvrzeniMenu::OkrajVpravo);
    }

    // The window's final place depends on the opener's position, the side and the screen size,
    // computed from W and H before anything is painted.
    const RozvrzeniMenu::Misto misto
        = RozvrzeniMenu::Umisti(x, posun, y, Doleva, W, H, basVesk::SirkaObrazovky, basVesk::VyskaObrazovky);
    move(misto.left, misto.top, W, H);

    // The background: title, item texts and the frame, painted once.
    if (horni) {
        canvas().setFontSpec(lblNadpis->fontSpec());
        canvas().setForeColor(lblNadpis->foreColor());
        canvas().setCurrentX(lblNadpis->left());
        canvas().setCurrentY(lblNadpis->top());
        canvas().printLine(obsah.Titulek);
        lblNadpis->setCaption(QString());
    }
    for (int i = 1; i <= int(obsah.Polozky.size()); ++i) {
        const basMenu::Polozka &polozka = obsah.Polozky[i - 1];
        Label *l = lblOdkaz->item(i);
        if (!l)
            continue;
        canvas().setFontSpec(polozka.Nadpis ? lblNadpis->fontSpec() : sablona->fontSpec());
        canvas().setForeColor(l->isEnabled() ? BarvaPolozky : BarvaZakazane);
        canvas().setCurrentX(l->left());
        canvas().setCurrentY(l->top());
        canvas().printLine(polozka.Text);
    }
    int32_t nula[4] = { 0, 0, 0, 0 };
    uint8_t sirka = 0;
    basVesk::NakresliRamecek(this, nula[0], nula[1], nula[2], nula[3], sirka);
    canvas().setAutoRedraw(false);

    // The window is shown modeless and owned by the opener, then raised and focused so that its
    // KeyPreview handlers get the keys.
    show(false, parent);
    zOrder(0);
    setFocus();
}

void frmMenu::Form_Load()
{
    if (Label *sablona = lblOdkaz->item(0))
        sablona->setMouseIcon(resources::loadResPicture(QStringLiteral("Ukaz"), resources::ResIcon));
}

void frmMenu::Form_Activate()
{
    // Only menu "12" has the search box. Selecting all of its text makes the next typing replace
    // the previous search.
    if (!Text1->isVisible())
        return;
    Text1->setSelStart(0);
    Text1->setSelLength(int(Text1->text().size()));
    Text1->setFocus();
}

void frmMenu::Form_MouseMove(int, int, double, double)
{
    // Pointer mode allows tmrPodmenu_Timer to open a submenu. Any key-down turns it off again.
    RezimMysi = true;
    // Crossing the opener's other items on the way in must not replace this menu.
    if (auto *otevrel = qobject_cast<frmMenu *>(parent.data()))
        otevrel->tmrPodmenu->setEnabled(false);
}

void frmMenu::lblOdkaz_MouseMove(int Index, int, int, double, double)
{
    Label *l = lblOdkaz->item(Index);
    // Index 0 is the hidden template and never an item.
    if (!l || Index < 1)
        return;
    // Only a change of item clears the previous frame, logs the new item and frames it, so small
    // moves within one label do nothing.
    if (vybrano != Index) {
        vybrano = int16_t(Index);
        canvas().cls();
        basVesk::ZapisAkci(l->toolTipText());
        basVesk::OramujPopisek(l);
    }
    // Disabling and re-enabling restarts the countdown, so the 500 ms count from the latest item
    // entered. The item whose submenu is already open does not re-arm it.
    if (Index != OtevrenePodmenu && basMenu::OteviraPodmenu(KodPolozky(Index))) {
        tmrPodmenu->setEnabled(false);
        tmrPodmenu->setEnabled(true);
        tmrPodmenu->setInterval(ProdlevaPodmenu);
    }
}

QString frmMenu::KodPolozky(int Index) const
{
    const auto it = KodyPolozek.find(Index);
    // An index without a loaded item answers the empty code.
    return it == KodyPolozek.end() ? QString() : it->second;
}

void frmMenu::tmrPodmenu_Timer()
{
    // The timer is one-shot. A tick after keyboard input opens nothing, because Form_KeyDown
    // cleared RezimMysi.
    tmrPodmenu->setEnabled(false);
    if (!RezimMysi)
        return;
    const Label *l = lblOdkaz->item(vybrano);
    if (l && vybrano >= 1 && basMenu::OteviraPodmenu(KodPolozky(vybrano)))
        lblOdkaz_Click(vybrano);
}

void frmMenu::lblOdkaz_Click(int Index)
{
    tmrPodmenu->setEnabled(false);
    // Clicking again on an item whose submenu is still loaded leaves that submenu as it is.
    if (Index == OtevrenePodmenu && hasChild)
        return;
    Label *l = lblOdkaz->item(Index);
    // Enter may reach here for an item the pointer cannot choose.
    if (!l || Index < 1 || !l->isEnabled())
        return;
    vybrano = int16_t(Index);
    const QString kod = KodPolozky(Index);
    basVesk::ZapisAkci(QStringLiteral("Zvoleno ") + l->toolTipText());

    if (basMenu::OteviraPodmenu(kod)) {
        // Only one child menu exists at a time: the previous one is unloaded before a fresh
        // instance replaces it.
        if (hasChild && frmPodmenu)
            frmPodmenu->unload();
        hasChild = true;
        frmPodmenu = newInstance<frmMenu>();
        OtevrenePodmenu = int16_t(Index);
        // The submenu goes right of this window (x = left, posun = width) with its top level with
        // the item. Code "D" asks for the left side instead.
        frmPodmenu->Zobraz(this, basMenu::IdPodmenu(IdMenu, Index), float(left()), roundToWhole(width()),
            float(top() + l->top()), kod == QLatin1String("D"));
        return;
    }
    // Items that open no submenu are dispatched with this menu's number. An ID that
    // basMenu::CisloMenu cannot turn into a number does nothing.
    const std::optional<int16_t> cislo = basMenu::CisloMenu(IdMenu);
    if (!cislo)
        return;
    basVesk::ProvedOdkaz(int16_t(Index), *cislo, kod);
}

void frmMenu::Form_KeyDown(int &KeyCode, int Shift)
{
    RezimMysi = false;
    if (KeyCode == 'X' || KeyCode == KeyF4) {
        if (Shift == ShiftMaskAlt) {
            basVesk::UkonciProgram();
            return;
        }
        // Without Alt the key goes on: a letter still types into the search box.
    } else if (KeyCode == KeyDown || KeyCode == KeyUp) {
        const int krok = KeyCode == KeyDown ? 1 : -1;
        // A zeroed KeyCode stops the arrow from going any further.
        KeyCode = 0;
        VyberSousedni(krok);
    }
    // Any key cancels a pending hover submenu.
    tmrPodmenu->setEnabled(false);
}

// Moves the selection one selectable item up or down. From vybrano 3 with krok 1, posledni 5 and
// item 4 disabled, the search lands on 5. If 5 is disabled too, it stays on 3. From Nic (-5),
// clamp(-4, 1, 5) starts at item 1.
void frmMenu::VyberSousedni(int krok)
{
    const int posledni = lblOdkaz->uBound();
    if (posledni < 1)
        return;
    // Only an item the pointer can select: a disabled one takes no pointer
    // events and a hidden one (item 1 under the search box) none at all.
    const auto volitelna = [this](int k) {
        const Label *l = lblOdkaz->item(k);
        return l && l->isEnabled() && l->isVisible();
    };
    int i = std::clamp(vybrano + krok, 1, posledni);
    while (!volitelna(i) && i + krok >= 1 && i + krok <= posledni)
        i += krok;
    // Nothing selectable that way: the selection stays where it is, rather
    // than moving onto an item that cannot take it.
    if (!volitelna(i)) {
        if (vybrano >= 1 && volitelna(vybrano))
            i = vybrano;
        else
            for (i = std::clamp(vybrano + krok, 1, posledni); i >= 1 && i <= posledni && !volitelna(i);
                 i -= krok) { }
        if (i < 1 || i > posledni) {
            vybrano = Nic;
            return;
        }
    }
    // Clearing vybrano makes the hover handler see a change and frame the item even when it was
    // already the selected one.
    vybrano = Nic;
    const Label *l = lblOdkaz->item(i);
    if (!l)
        return;
    // The pointer's arrival selects the item through the hover handling.
    const int xTw = roundToWhole(left()) + roundToWhole(l->left()) + roundToWhole(l->width()) / 2;
    const int yTw = roundToWhole(top()) + roundToWhole(l->top()) + roundToWhole(l->height()) / 2;
    // The cursor goes to the label's centre, converted from twips to pixels, and the resulting
    // mouse move does the selecting.
    Screen::setCursorPos(roundToWhole(canvas().scaleX(xTw, ScaleMode::Twips, ScaleMode::Pixels)),
        roundToWhole(canvas().scaleY(yTw, ScaleMode::Twips, ScaleMode::Pixels)));
}

void frmMenu::Form_KeyPress(int &KeyAscii)
{
    if (KeyAscii == KeyEscape) {
        KeyAscii = 0;
        QPointer<Form> otevrel = parent;
        // The main screen's menus are hidden by frmHlavni::SkryjMenu rather than unloaded. The
        // opener is checked again after that call before it is raised and focused.
        if (JeHlavni(otevrel)) {
            auto *hlavni = qobject_cast<frmHlavni *>(otevrel.data());
            if (hlavni)
                hlavni->SkryjMenu();
            if (otevrel) {
                otevrel->zOrder(0);
                otevrel->setFocus();
                basVesk::ZapisAkci(QStringLiteral("Zpet ") + otevrel->caption());
            }
        } else {
            hide();
            if (otevrel)
                basVesk::ZapisAkci(QStringLiteral("Zpet ") + otevrel->caption());
            // Unloading a submenu also unloads its own submenu and clears hasChild on the menu
            // that opened it, through Form_Unload.
            unload();
        }
    } else if (KeyAscii == KeyReturn) {
        KeyAscii = 0;
        // In menu "12" Enter runs the search instead of choosing an item.
        if (Text1->isVisible()) {
            HledejSuroviny();
        } else if (vybrano > 0) {
            lblOdkaz_Click(vybrano);
        }
    }
}

void frmMenu::Form_Unload(int &)
{
    tmrPodmenu->setEnabled(false);
    if (frmPodmenu) {
        // Each unload runs this handler again, so the whole chain of open submenus below this one
        // closes, deepest last.
        frmPodmenu->unload();
        frmPodmenu = nullptr;
    }
    hide();
    // These resets let a reused instance start clean on its next Zobraz.
    vybrano = Nic;
    IdMenu.clear();
    // Only a menu opener tracks its child through hasChild. The main screen is left alone.
    if (!JeHlavni(parent))
        if (auto *otevrel = qobject_cast<frmMenu *>(parent.data()))
            otevrel->hasChild = false;
}
