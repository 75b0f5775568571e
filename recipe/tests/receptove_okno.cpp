/*
 * Implements the ReceptH8Test fixture. SetUp adds ingredient, unit and recipe rows to the test
 * database, installs it as the run's book, and puts a main form on the window stack. It then
 * builds a recipe window, records each table display call, and answers message boxes with "Ne".
 * Helpers drive the portions section by mouse and keys, read a recipe's Vlastni column, and
 * JeVmackly judges from pixels whether a button is drawn pressed.
 */
#include "recipe/tests/receptove_okno.h"
#include "recipe/tests/receptove_ovladace.h"

#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "platform/forms/textbox.h"
#include "platform/richtext/richtextdocument.h"
#include "recipe/PripravRecept.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/uzivatel.h"

#include <QCoreApplication>
#include <QTest>

using namespace platform::forms;

namespace {

// Names for the fixture's ingredient rows, and a recipe written for no portions.
const char *const kSuroviny = R"(
INSERT INTO Suroviny VALUES (2, 'Cibule'), (5, 'Hovězí maso'), (6, 'Šalotka'), (7, 'Máslo'), (9, 'Paprika sladká');
INSERT INTO Upresneni VALUES (3, 'nadrobno');
INSERT INTO Jednotky VALUES (1, 'g'), (2, ' ks '), (3, 'lžička'), (4, 'lžíce');
INSERT INTO Recepty VALUES (5, 'Bez porcí', 'Recept bez porcí', 0, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO SpojSur VALUES (5, 7, 0, 1, 40, 4, 2, 0);
)";

QString JakoText(const QString &rtf)
{
    platform::richtext::RichTextDocument box;
    box.setTextRtf(rtf);
    return box.text();
}

double Jas(QRgb c)
{
    // Perceived brightness with the Rec. 601 weights, from 0 for black to 255 for white.
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

}

void ReceptH8Test::SetUp()
{
    Screen::host();
    ASSERT_TRUE(data.ok());
    // One statement at a time: that is what the database layer runs.
    for (const QString &prikaz : QString::fromUtf8(kSuroviny).split(u';', Qt::SkipEmptyParts)) {
        // The split leaves whitespace after the last ';', which is skipped rather than run.
        if (!prikaz.trimmed().isEmpty()) {
            ASSERT_TRUE(data.exec(prikaz)) << prikaz.toStdString();
        }
    }
    kit::beh::kniha(data.takeDb());
    kit::beh::aplikace(hookwt_twin::folder());

    hlavni = new Form(QStringLiteral("frmHlavni"));
    hlavni->move(0, 0, 12000, 9000);
    hlavni->show();
    basVesk::ZasobnikOken().Add(hlavni);

    // Each test has a recipe window of its own, laid out as the start does it.
    NoveOkno();

    // Each display call is recorded as its third argument together with the plain text of its
    // second, read as RTF.
    okna.priVolani<&Okna::FrmTabulkyZobraz>([this](const QVariantList &a) {
        cteni << Cteni { a[2].toString(), JakoText(a[1].toString()) };
    });
    uzivatel.emplace();
    uzivatel->odpoved = [](const kit::Zprava &) { return QStringLiteral("Ne"); }; // the program goes on
}

void ReceptH8Test::TearDown()
{
    if (f) {
        // Skryj is used only when this window is on top of the stack; hide covers the other case.
        if (basVesk::ZasobnikOken().Horni() == f)
            f->Skryj();
        f->hide();
    }
    uzivatel.reset();
    CistyBeh::TearDown();
}

void ReceptH8Test::NoveOkno()
{
    if (f) {
        if (basVesk::ZasobnikOken().Horni() == f)
            f->Skryj();
        f->unload();
        // The unloaded window's deferred deletion is run before defaultInstance is asked for a new
        // one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    f = defaultInstance<frmRecept>();
    PripravRecept(Picture());
}

void ReceptH8Test::ZvolPorce(int tlacitko)
{
    // Section 5 holds the portion buttons; the tab is clicked only when that section is not
    // already shown.
    if (f->ZobrazenaSekce() != 5)
        recept::Klikni(recept::Zalozka(f, 5));
    QTest::mouseClick(recept::Porce(f, tlacitko)->widget(), Qt::LeftButton);
}

void ReceptH8Test::ZadejPorce(int pocet)
{
    if (f->ZobrazenaSekce() != 5)
        recept::Klikni(recept::Zalozka(f, 5));
    kit::Uzivatel u;
    // The handler types the count into the dialog and confirms with Return; button 10 opens that
    // dialog.
    u.naOkno(QStringLiteral("frmDialog"), [pocet](Form *d) {
        TextBox *t = kit::Ovladac<TextBox>(d, QStringLiteral("Text1"));
        t->setText(QString::number(pocet));
        QTest::keyClick(t->widget(), Qt::Key_Return);
    });
    QTest::mouseClick(recept::Porce(f, 10)->widget(), Qt::LeftButton);
    // Fails if the dialog never came up, so the handler never ran.
    EXPECT_TRUE(u.dobehl());
}

void ReceptH8Test::PrepniJednotky()
{
    if (f->ZobrazenaSekce() != 5)
        recept::Klikni(recept::Zalozka(f, 5));
    QTest::mouseClick(recept::Jednotky(f)->widget(), Qt::LeftButton);
}

void ReceptH8Test::Klavesa(Qt::Key k, Qt::KeyboardModifiers m)
{
    QTest::keyClick(f->widget(), k, m);
}

void ReceptH8Test::Klavesy(const QString &sled)
{
    for (QChar c : sled) {
        switch (c.unicode()) {
        case '<':
            Klavesa(Qt::Key_Left);
            break;
        case '>':
            Klavesa(Qt::Key_Right);
            break;
        case 'v':
            Klavesa(Qt::Key_Down);
            break;
        case '^':
            Klavesa(Qt::Key_Up);
            break;
        case '\n':
            Klavesa(Qt::Key_Return);
            break;
        case ' ':
            Klavesa(Qt::Key_Space);
            break;
        case '\t':
            Klavesa(Qt::Key_Tab);
            break;
        case '~':
            // '~' sends Backtab with Shift, the reverse of '\t'.
            Klavesa(Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        default:
            // Other characters are sent as their upper-case code, e.g. 'a' becomes Key_A (0x41).
            Klavesa(static_cast<Qt::Key>(c.toUpper().unicode()));
            break;
        }
    }
}

int ReceptH8Test::Hloubka() const
{
    return basVesk::ZasobnikOken().Count();
}

std::optional<QString> ReceptH8Test::Vlastni(int id)
{
    auto rs = basVesk::Databaze->openRecordset(
        QStringLiteral("SELECT Vlastni FROM Recepty WHERE ID = ?"), { id });
    // nullopt covers a failed query, a missing row and a NULL column alike.
    if (!rs->isOpen() || rs->eof())
        return std::nullopt;
    const auto pole = rs->fields(QStringLiteral("Vlastni"));
    if (pole.isNull())
        return std::nullopt;
    return pole.toString();
}

bool JeVmackly(const frmRecept *f, const Control *tlacitko)
{
    const QImage obraz = recept::Obsah(f)->canvas().image();
    const auto &meritko = recept::Obsah(f)->canvas().scaleSystem();
    // The frame reaches 60 twips (4 pixels) beyond the button: sample its outermost pixels.
    const int x1 = qRound(meritko.toPixelX(tlacitko->left() - 60)) + 1;
    const int y1 = qRound(meritko.toPixelY(tlacitko->top() - 60)) + 1;
    // The +1 and -2 keep both samples inside the frame's outer edge after rounding.
    const int x2 = qRound(meritko.toPixelX(tlacitko->left() + tlacitko->width() + 60)) - 2;
    const int y2 = qRound(meritko.toPixelY(tlacitko->top() + tlacitko->height() + 60)) - 2;
    // Pressed when the top-left corner is darker than the bottom-right, the reverse of a raised
    // frame's light top-left.
    return Jas(obraz.pixel(x1, y1)) < Jas(obraz.pixel(x2, y2));
}
