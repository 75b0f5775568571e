/*
 * Shows a rich text full screen and moves a selection between links written into it as a marker
 * character ("*", "@" or "#") followed by a number and closed by the same marker. VyberTextu holds
 * a copy of the box's plain text and selection, and HledaniOdkazu searches only that copy.
 * FrmTabulky takes a snapshot of the box with Vyber, runs the search and writes the selection back
 * with NastavVyber. Zobraz pushes the window on the window stack and shows it modally, and the
 * timer it starts loads the text from inside that modal loop. Following a "*" link opens a nested
 * instance of the same window, and following an "@" link opens the video player.
 */
#include "extras/FrmTabulky.h"

#include "extras/frmVideo.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/color.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextbox.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "resources/resources.h"
#include "startup/ZasobnikOken.h"
#include "startup/basRamecky.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

#include <QPointer>
#include <algorithm>

using namespace platform::forms;

namespace {

// The three link markers: a link opens with one of them and a number and ends at the next
// occurrence of that same marker.
const QString kZnacky = QStringLiteral("*@#");
const QString kNejsouOdkazy = QStringLiteral("Nejsou odkazy");

// LTrim: only blanks, as the forms runtime trims.
QString BezUvodnichMezer(const QString &s)
{
    int i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QChar ZnakNa(const QString &s, int i)
{
    // An index outside the text gives a null QChar, so comparisons past either end simply fail
    // instead of reading outside the string.
    return i >= 0 && i < s.size() ? s[i] : QChar();
}

QChar PrvniZnak(const QString &s)
{
    const QString t = BezUvodnichMezer(s);
    // An empty or all-blank selection yields a space, which is not a marker, so callers treat it
    // as no link.
    return t.isEmpty() ? QChar(u' ') : t[0];
}

}

void VyberTextu::setStart(int pozice)
{
    // Clamping lets callers step by ±1 or ±3 near the ends without checks: with len 10,
    // setStart(-2) gives 0 and setStart(12) gives 10.
    start = std::clamp(pozice, 0, len());
    delka = 0;
}

void VyberTextu::setDelka(int d)
{
    // The length never reaches past the end: with len 10 and start 8, setDelka(5) gives 2.
    delka = std::clamp(d, 0, len() - start);
}

void VyberTextu::upTo(const QString &znaky, bool vpred)
{
    // When no character of the set is found, a forward search stops at len and a backward one at
    // 0; DalsiOdkaz reads those two positions as nothing found.
    int cil = vpred ? len() : 0;
    if (vpred) {
        for (int i = start; i < len(); ++i)
            if (znaky.contains(text[i])) {
                cil = i;
                break;
            }
    } else {
        for (int i = start - 1; i >= 0; --i)
            if (znaky.contains(text[i])) {
                // A backward search lands just after the character found, not on it.
                cil = i + 1;
                break;
            }
    }
    setStart(cil);
}

void VyberTextu::span(const QString &znaky, bool vpred)
{
    // The selection covers the run of characters outside the set: forward it grows from the caret,
    // backward start moves back to just after the nearest set character and the length reaches the
    // old caret.
    const int kurzor = start;
    if (vpred) {
        int konec = kurzor;
        while (konec < len() && !znaky.contains(text[konec]))
            ++konec;
        delka = konec - kurzor;
    } else {
        int zacatek = kurzor;
        while (zacatek > 0 && !znaky.contains(text[zacatek - 1]))
            --zacatek;
        start = zacatek;
        delka = kurzor - zacatek;
    }
}

bool MaHvezdickoveOdkazy(const std::function<int(int od)> &najdi)
{
    // najdi returns -1 when there is no second star, and -1 is never greater than prvni, so a
    // single star does not count.
    const int prvni = najdi(0);
    return prvni >= 0 && najdi(prvni + 1) > prvni;
}

bool MaHvezdickoveOdkazy(const QString &text)
{
    return MaHvezdickoveOdkazy([&text](int od) { return int(text.indexOf(u'*', od)); });
}

void HledaniOdkazu::DalsiOdkaz(VyberTextu &v, bool Vpred) const
{
    // A text with stars but no reachable opening marker would wrap round for
    // ever: the second time the search runs off the end it stops.
    bool otoceno = false;
    // The bound on rounds and the one-time wrap flag together keep the restart below from looping
    // without end.
    for (int kolo = 0; kolo <= v.len() + 2; ++kolo) {
        const int d = Vpred ? 1 : -1;
        // Stepping off the current position first keeps an already selected link from being found
        // again.
        v.setStart(v.start + d);
        // At the very end the position is pulled back three characters, so a marker among the last
        // few characters can still be reached.
        if (v.start == v.len())
            v.setStart(v.start - 3);
        v.upTo(kZnacky, Vpred);
        // upTo gives len or 0 when no marker lies in that direction, so either value means there
        // is no further link.
        if (v.start >= v.len() || v.start == 0) {
            platform::system::beep();
            return;
        }
        v.setDelka(4);
        // No number after the marker: it closes a link, so step past it.
        if (platform::system::val(v.vybrano().mid(1)) == 0) {
            // Forward, the search goes on to the next marker; backward, it spans back to just
            // after the previous marker and then steps one character further back unless that spot
            // holds a space.
            v.setStart(v.start + d);
            if (!Vpred) {
                v.span(QStringLiteral("#*@"), false);
                if (ZnakNa(v.text, v.start) != u' ')
                    v.setStart(v.start - 1);
            } else {
                v.upTo(kZnacky, true);
            }
        }
        // S is where the candidate link starts; the five-character selection may begin with
        // blanks, which PrvniZnak skips.
        const int S = v.start;
        v.setStart(S);
        v.setDelka(5);
        const QChar M = PrvniZnak(v.vybrano());
        // Without a marker here the search beeps and carries on forward. The first time a forward
        // search reaches the end it wraps to position 1, and the second time it gives up.
        if (!kZnacky.contains(M)) {
            platform::system::beep();
            if (v.start >= v.len() && Vpred) {
                if (otoceno)
                    return;
                otoceno = true;
                v.setStart(1);
            }
            Vpred = true;
            continue;
        }
        // Only the link's own marker closes it: a term's text may hold "@" or "#".
        v.setStart(S + 3);
        v.span(QString(M), true);
        // E is the closing marker's position, or len when there is none. For "x *12abc* y": S is
        // 2, the span from 5 stops at 8, and the selection becomes "*12abc*" (start 2, length 7).
        int E = v.start + v.delka;
        v.setStart(S);
        // If S holds a blank before the marker, the selection starts one later and E shrinks by
        // one, so it still ends on the closing marker.
        if (ZnakNa(v.text, S) != M) {
            v.setStart(S + 1);
            E -= 1;
        }
        v.setDelka(E - S + 1);
        oznam(v.vybrano());
        return;
    }
}

bool HledaniOdkazu::NajdiOdkaz(VyberTextu &v, QChar &Znacka, int &Cislo) const
{
    const int P = v.start;
    // Without a real selection the start is moved back to just after the nearest marker before the
    // caret, so the search below begins from the link the caret sits in.
    if (v.delka <= 1) {
        v.setStart(P + 1);
        v.span(QStringLiteral("*#@"), false);
    }
    // Backing up three characters before a forward DalsiOdkaz, which first steps one forward, lets
    // the search land on that link's opening marker rather than the next link's.
    v.setStart(v.start - 3);
    DalsiOdkaz(v, true);
    // The caret must lie from one character before the found link to its end, or the call fails.
    // For a link at 2 with length 7, P from 1 to 9 is accepted.
    if (P < v.start - 1 || P > v.start + v.delka) {
        v.setStart(P);
        platform::system::beep();
        oznam(QStringLiteral(" Není vybrán odkaz! "));
        return false;
    }
    const QString vybrano = BezUvodnichMezer(v.vybrano());
    Znacka = PrvniZnak(vybrano);
    // At most four digits; a number that is no whole number reaches no row.
    const auto cislo = platform::system::toInt16(platform::system::val(vybrano.mid(1, 4)));
    Cislo = cislo ? *cislo : 0;
    return true;
}

FrmTabulky::FrmTabulky()
    : Form(QStringLiteral("FrmTabulky"))
{
    setCaption(QStringLiteral("Zobrazení textu"));
    canvas().setBackColor(rgb(252, 223, 165));
    move(0, 0);

    RichTextBox1 = new platform::richtext::RichTextBox(this, QStringLiteral("RichTextBox1"));
    // Read-only for the user, but with a caret the keys and clicks move.
    RichTextBox1->setReadOnly(true);
    RichTextBox1->setBorderStyle(0);
    const FontSpec pismo { .name = QStringLiteral("Times New Roman"), .size = 12, .italic = true };
    RichTextBox1->setFont(platform::richtext::charFormatOf(pismo).font());
    RichTextBox1->setBackColor(rgb(255, 255, 192));
    // The selected link stays highlighted whether or not the box has the focus.
    RichTextBox1->setHideSelection(false);

    imgEnd = new PictureButton(this, QStringLiteral("imgEnd"));
    imgEnd->setStretch(true);
    imgEnd->move(0, 0, 600, 600);
    imgEnd->setMousePointer(PointerArrow);

    tmrStart = new Timer(this, QStringLiteral("tmrStart"));
    tmrStart->setEnabled(false);
    // The short interval lets the loader run almost as soon as the modal loop is running.
    tmrStart->setInterval(10);

    connect(this, &Control::keyDown, this, [this](int &k, int s) { Form_KeyDown(k, s); });
    // The form passes any focus it receives on to the text box.
    connect(this, &Control::gotFocus, this, [this] { RichTextBox1->setFocus(); });
    connect(RichTextBox1, &Control::keyPress, this, [this](int &k) { RichTextBox1_KeyPress(k); });
    connect(imgEnd, &Control::click, this, [this] { imgEnd_Click(); });
    connect(tmrStart, &Control::timer, this, [this] { tmrStart_Timer(); });
}

void FrmTabulky::Zobraz(int Co, const QString &PRtfText, const QString &PNadpis)
{
    // The window fills the screen and measures in twips, the unit of all the offsets below.
    setHeight(basVesk::VyskaObrazovky);
    setWidth(basVesk::SirkaObrazovky);
    canvas().setScaleMode(ScaleMode::Twips);
    canvas().setAutoRedraw(true);
    basVesk::NakresliOkraje(this);

    m_Co = Co;
    m_PRtfText = PRtfText;
    m_PNadpis = PNadpis;

    const double sw = canvas().scaleWidth();
    const double sh = canvas().scaleHeight();
    // The back button sits 200 twips in from the bottom-right corner. The text box fills the rest
    // with 200-twip margins and ends 100 twips above the button.
    imgEnd->move(sw - imgEnd->width() - 200, sh - imgEnd->height() - 200);
    RichTextBox1->move(200, 200, sw - 400, imgEnd->top() - 300);
    imgEnd->setPicture(resources::loadResPicture(QStringLiteral("ZPET"), resources::ResIcon));

    auto &zasobnik = basVesk::ZasobnikOken();
    // The window is pushed before it is shown, so it is on the stack the whole time it is open;
    // Zavri takes it off again.
    zasobnik.Add(this);
    Screen::setMousePointer(PointerDefault);
    tmrStart->setInterval(10);
    // show is modal and returns only after Zavri, so loading is left to this timer, which fires
    // inside the modal loop.
    tmrStart->setEnabled(true);
    setKeyPreview(true);

    show(true, zasobnik.Item(zasobnik.Count() - 1));
}

void FrmTabulky::tmrStart_Timer()
{
    // The timer is disabled first so the loader runs once.
    tmrStart->setEnabled(false);
    tmrStart->setInterval(0);
    Screen::setMousePointer(PointerHourglass);
    zOrder(0);
    refresh();
    setFocus();

    auto *box = RichTextBox1;
    platform::richtext::RichTextEditor &text = box->editor();
    if (m_PRtfText.isEmpty()) {
        // A help page is never navigable, whatever markers it holds.
        m_maOdkazy = false;
        std::unique_ptr<platform::dao::Recordset> rs;
        if (basVesk::Databaze)
            rs = basVesk::Databaze->openRecordset(
                QStringLiteral("Help"), platform::dao::RecordsetType::Table);
        // No database, a table that is not open, a rejected index or seek, or no row with key m_Co
        // all count as not found.
        const bool nalezeno = rs && rs->isOpen() && rs->setIndex(QStringLiteral("PrimaryKey"))
            && rs->seek(QStringLiteral("="), m_Co) && !rs->noMatch();
        if (!nalezeno) {
            platform::system::beep();
            if (rs)
                rs->close();
            Screen::setMousePointer(PointerDefault);
            // m_nacteno is set even on failure, so Nacteno reports that the loader has run, and
            // the window closes at once.
            m_nacteno = true;
            Zavri();
            return;
        }
        text.setTextRtf(rs->fields(QStringLiteral("Recept")).toString());
        rs->close();
    } else {
        platform::richtext::FontSpec obyc;
        obyc.name = QStringLiteral("Times New Roman");
        obyc.size = 12;
        obyc.italic = true;
        // The base font is set at the caret before anything is inserted, so the heading and the
        // body start from it.
        box->setSelFont(obyc);
        if (!m_PNadpis.isEmpty()) {
            text.setSelStart(0);
            platform::richtext::FontSpec nadpis = obyc;
            nadpis.size = 16;
            nadpis.bold = true;
            box->setSelFont(nadpis);
            // The heading uses the same face at 16 pt, bold and centred, and ends with a line
            // break.
            text.setSelAlignment(2);
            text.setSelText(m_PNadpis + QStringLiteral("\r\n"));
            box->setSelFont(obyc);
            // The text below the heading starts its own paragraph, not centred.
            text.setSelStart(int(text.text().size()));
            text.setSelAlignment(0);
        }
        // The RTF goes after any heading, and then the caret returns to the start so that Tab
        // searches from the top.
        text.setSelStart(int(text.text().size()));
        text.appendRtf(m_PRtfText);
        text.setSelStart(0);
        // Searched in the box: a text of a million words would be copied whole.
        m_maOdkazy = MaHvezdickoveOdkazy([&text](int od) { return text.find(u'*', od); });
    }

    zOrder(0);
    setFocus();
    // The source strings are not needed once they are in the box.
    m_PRtfText.clear();
    m_PNadpis.clear();
    Screen::setMousePointer(PointerDefault);
    tmrStart->setEnabled(false);
    m_nacteno = true;
}

void FrmTabulky::Form_KeyDown(int &KeyCode, int Shift)
{
    switch (KeyCode) {
    // Tab goes forward and Shift+Tab backward. Shift must equal ShiftMaskShift exactly, so any
    // other modifier mix also counts as forward. Clearing KeyCode consumes the key.
    case KeyTab:
        KeyCode = 0;
        DalsiOdkaz(Shift != ShiftMaskShift);
        break;
    case KeyReturn:
        // Left to reach the text box as a character, where it follows the link.
        platform::system::beep();
        break;
    // Space opens the link under the caret.
    case KeySpace:
        KeyCode = 0;
        ZobrazOdkaz();
        break;
    case KeyEscape:
        KeyCode = 0;
        Zavri();
        break;
    default:
        break;
    }
}

void FrmTabulky::RichTextBox1_KeyPress(int &KeyAscii)
{
    // Enter reaches here as character 13 and is handled as Space.
    if (KeyAscii == 13) {
        int klavesa = KeySpace;
        Form_KeyDown(klavesa, 0);
    }
}

void FrmTabulky::onActivate()
{
    RichTextBox1->setFocus();
}

void FrmTabulky::imgEnd_Click()
{
    Zavri();
}

VyberTextu FrmTabulky::Vyber() const
{
    const platform::richtext::RichTextEditor &text = RichTextBox1->editor();
    VyberTextu v;
    // The plain text is copied so that positions in VyberTextu match the editor's selStart and
    // selLength.
    v.text = text.text();
    v.start = text.selStart();
    v.delka = text.selLength();
    return v;
}

void FrmTabulky::NastavVyber(const VyberTextu &v)
{
    platform::richtext::RichTextEditor &text = RichTextBox1->editor();
    text.setSelStart(v.start);
    text.setSelLength(v.delka);
}

HledaniOdkazu FrmTabulky::Hledani()
{
    // Announcements from the search go to basVesk::ZapisAkci.
    return HledaniOdkazu { [](const QString &text) { basVesk::ZapisAkci(text); } };
}

void FrmTabulky::DalsiOdkaz(bool Vpred)
{
    // A text without links only announces "Nejsou odkazy", and the caret stays where it is.
    if (!m_maOdkazy) {
        basVesk::ZapisAkci(kNejsouOdkazy);
        return;
    }
    VyberTextu v = Vyber();
    Hledani().DalsiOdkaz(v, Vpred);
    NastavVyber(v);
}

void FrmTabulky::ZobrazOdkaz()
{
    if (!m_maOdkazy) {
        basVesk::ZapisAkci(kNejsouOdkazy);
        return;
    }
    VyberTextu v = Vyber();
    QChar Znacka;
    int Cislo = 0;
    const bool vybran = Hledani().NajdiOdkaz(v, Znacka, Cislo);
    // The selection is written back even when no link was found, which puts the caret back where
    // it was.
    NastavVyber(v);
    if (!vybran)
        return;

    // A "*" link shows the IndexHesla row keyed by the link number in a new reading window over
    // this one.
    if (Znacka == u'*') {
        std::unique_ptr<platform::dao::Recordset> rs;
        if (basVesk::Databaze)
            rs = basVesk::Databaze->openRecordset(
                QStringLiteral("IndexHesla"), platform::dao::RecordsetType::Table);
        const bool nalezeno = rs && rs->isOpen() && rs->setIndex(QStringLiteral("PrimaryKey"))
            && rs->seek(QStringLiteral("="), Cislo) && !rs->noMatch();
        if (!nalezeno) {
            if (rs)
                rs->close();
            platform::system::beep();
            return;
        }
        const QString text = QStringLiteral("Index *") + rs->fields(QStringLiteral("id")).toString()
            + rs->fields(QStringLiteral("nazvy")).toString() + QStringLiteral("\r\n")
            + rs->fields(QStringLiteral("Text")).toString();
        rs->close();
        // Zobraz is modal, so the nested window has closed by the time it returns. The QPointer
        // turns null if the form was deleted meanwhile, and unload runs only on a form still
        // loaded. Co 0 with a non-empty text skips the Help lookup.
        QPointer<FrmTabulky> heslo = newInstance<FrmTabulky>();
        heslo->setCaption(QStringLiteral("Zobrazení indexu"));
        heslo->Zobraz(0, text);
        if (heslo && !heslo->isUnloaded())
            heslo->unload();
    } else if (Znacka == u'#') {
        // "#" links are recognised but only beep.
        platform::system::beep();
    } else if (Znacka == u'@') {
        // "@" links play the video numbered Cislo.
        defaultInstance<frmVideo>()->Zobraz(Cislo);
    }
}

void FrmTabulky::Zavri()
{
    // m_zavreno turns a second call into a no-op, for example Esc after the back button has
    // already closed the window.
    if (m_zavreno)
        return;
    m_zavreno = true;
    tmrStart->setEnabled(false);
    auto &zasobnik = basVesk::ZasobnikOken();
    // Normally the top; if something came on top meanwhile, only our own entry goes.
    zasobnik.Remove(this);
    unload();
    // The window now on top of the stack is brought forward and focused.
    if (Form *horni = zasobnik.Horni()) {
        horni->zOrder(0);
        horni->setFocus();
    }
}
