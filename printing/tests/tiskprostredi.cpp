/*
 * Builds the fixture for the print tests. It fills a temporary book with a few rows of Recepty,
 * Help and RychleRecepty, and points the printer at a PDF in the same folder. It also finds the
 * print window, the print choice and an open message box through the forms' default instances.
 * zaznamenavej swaps the job's item printer for a lambda that reaches the fixture only through the
 * file-level g_zaznam and g_pri, so only one Prostredi at a time can record. The destructor
 * unloads windows and runs dokonci before the run is reset, so the unloaded windows are deleted
 * while the database is still open.
 */
#include "printing/tests/tiskprostredi.h"

#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "platform/printer/printer.h"
#include "platform/resetfortests.h"
#include "platform/richtext/rtfreader.h"
#include "printing/TiskovaUloha.h"
#include "printing/frmPrint.h"
#include "printing/frmSave.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/schema.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace platform::forms;

namespace tisk {

namespace {

// Set by zaznamenavej and cleared by the destructor; the replacement lambda captures nothing, so
// it reaches the fixture only through these two.
std::function<void(int)> g_pri;
QList<Polozka> *g_zaznam = nullptr;

// A stored text as the rich-text control writes it, with one paragraph.
#define RTF(text)                                                                                            \
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Times New Roman;}}\r\n"                          \
    "{\\colortbl ;\\red0\\green0\\blue0;}\r\n\\pard\\plain\\f0\\fs24 " text "\\par }"

// Only a visible frmMessage counts, so zprava turns false as soon as the box is hidden, even while
// it is still loaded.
frmMessage *otevrenaZprava()
{
    for (Form *f : loadedForms())
        if (auto *m = qobject_cast<frmMessage *>(f); m && m->isVisible())
            return m;
    return nullptr;
}

}

Prostredi::Prostredi()
{
    const QString db = m_dir.filePath(QStringLiteral("Vesk.drc"));
    // m_ok stays false if the folder could not be made or the schema and rows could not be
    // written, and the constructor then returns before opening the book. Recipe ID 4 is left out,
    // so a job asked for it finds no row. The RTF macro is pasted into the SQL by literal
    // concatenation.
    m_ok = m_dir.isValid()
        && kit::vytvorVesk(db,
            "INSERT INTO Recepty (ID, Nazev, Porce) VALUES (1, 'Bramboráky', 4), (2, 'Anglický koláč', 4),"
            " (3, 'Cuketa', 4), (5, 'Dýně', 4);"
            "UPDATE Recepty SET DlouhyNazev = 'Bramboráky s česnekem',"
            " Recept = '" RTF(
                "Postup: nastrouhejte brambory") "' WHERE ID = 1;"
                                                 "INSERT INTO Help VALUES (10, 'Tisk', '" RTF(
                                                     "Tisk vybranych polozek") "'), (11, 'Seznamy', NULL);"
                                                                               "INSERT INTO RychleRecepty "
                                                                               "(ID, Nazev) VALUES (20, "
                                                                               "'Toust'), (21, 'Omeleta');");
    if (!m_ok)
        return;
    m_ok = kit::beh::otevriKnihu(db) != nullptr;
    basVesk::ZasobnikOken().Clear();
    // Tests print to a file; a test of the missing printer sets the default one back.
    platform::printer::setPrinter(
        std::make_unique<platform::printer::Printer>(soubor(QStringLiteral("tisk.pdf"))));
}

Prostredi::~Prostredi()
{
    // The unloaded windows' queued work runs while the database is still open;
    // then the same reset as the shared fixture's (a table's rows each have one).
    for (Form *f : loadedForms())
        f->unload();
    dokonci();
    basVesk::ObnovBeh();
    platform::resetForTests();
    // Drops the recording lambda so that later jobs print normally; g_zaznam is nulled after it,
    // so no pointer to this object's vytisknuto outlives it.
    TiskovaUloha::NahradTiskPolozky({});
    g_pri = {};
    g_zaznam = nullptr;
}

void Prostredi::zaznamenavej(std::function<void(int)> pri)
{
    g_pri = std::move(pri);
    // Points at this fixture's list; the destructor nulls it again.
    g_zaznam = &vytisknuto;
    TiskovaUloha::NahradTiskPolozky([](TiskovaUloha &uloha) {
        // A job that runs after the pointer was cleared records nothing and puts nothing on the
        // page.
        if (!g_zaznam)
            return;
        const ZadaniTisku &z = uloha.zadani();
        // porce is kept as text, so a job given porce 3 records "3".
        const Polozka p { uloha.idPolozky().toInt(), uloha.nazevPolozky(), z.tabulka, z.casti,
            QString::number(z.porce), z.gramy };
        g_zaznam->append(p);
        // Only the item's name goes on the page, so pdfText of tisk.pdf shows which items ran and
        // in what order.
        uloha.tiskarna().print(p.nazev);
        // The number passed is the list's new size, so the first recorded item gives 1.
        if (g_pri)
            g_pri(int(g_zaznam->size()));
    });
}

frmPrint *tiskovaOkno()
{
    // Asks hasDefaultInstance first and returns null when none is loaded, rather than calling
    // defaultInstance.
    return hasDefaultInstance<frmPrint>() ? defaultInstance<frmPrint>() : nullptr;
}

frmPrint *dialog()
{
    frmPrint *f = tiskovaOkno();
    return f && f->isVisible() ? f : nullptr;
}

frmSave *volba()
{
    frmSave *f = hasDefaultInstance<frmSave>() ? defaultInstance<frmSave>() : nullptr;
    return f && f->isVisible() ? f : nullptr;
}

bool zprava()
{
    return otevrenaZprava() != nullptr;
}

QString pdfText(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    // An empty result stands for a failed run (pdftotext missing, timed out or with a non-zero
    // exit code) as well as for a PDF with no text.
    if (!p.waitForFinished() || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList SlovaObrazovky(const QString &ulozeny)
{
    QString vse;
    // Only word tokens are kept, each followed by a space, so formatting tokens add nothing to the
    // result.
    for (const auto &t : platform::richtext::readDocument(ulozeny).tokens)
        if (t.kind == platform::richtext::Token::WordToken)
            vse += t.word.text + u' ';
    // pdftotext parts words at no-break spaces too.
    vse.replace(QChar(0x00A0), u' ');
    return vse.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

void klik(QWidget *w)
{
    // Clicks at (5, 5) rather than at the centre, which lands inside any control at least 6 pixels
    // square.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void dokonci()
{
    // Deferred deletes are sent between two event passes, because deleting a window can post
    // further events.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}
