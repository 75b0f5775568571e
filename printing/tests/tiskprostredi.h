// For the tests of the print dialog and the print choice: the tables Recepty,
// Help and RychleRecepty in a small database, the printed items recorded
// instead of the printed pages, and a driver that acts inside the modal
// windows; kit::Odpovidac answers the program's message boxes.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/progressbar.h"
#include "platform/forms/textbox.h"
#include "tests/kit/odpovidac.h"
#include "tests/kit/uzivatel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

class frmPrint;
class frmSave;

namespace tisk {

// What the print job was given for one item it printed.
struct Polozka {
    int id = 0;
    QString nazev;
    QString tabulka;
    QList<int> casti; // the checked sections, ascending
    QString porce;
    bool gramy = false;
    bool operator==(const Polozka &) const = default;
};

// The book and the printer of one case in a test on kit::CistyBeh; a table's
// rows each have one, and it resets the run when it ends.
class Prostredi {
public:
    // Recepty 1 "Bramboráky", 2 "Anglický koláč", 3 "Cuketa", 5 "Dýně";
    // Help 10 "Tisk", 11 "Seznamy"; RychleRecepty 20 "Toust", 21 "Omeleta".
    Prostredi(); // prints to the file tisk.pdf in its folder
    ~Prostredi();
    bool ok() const { return m_ok; }
    QString soubor(const QString &jmeno) const { return m_dir.filePath(jmeno); }

    // Records every item a print job prints instead of printing it (its name
    // stands on the page for it); `pri` runs after the item was recorded (the
    // item's number from 1).
    void zaznamenavej(std::function<void(int)> pri = {});
    QList<Polozka> vytisknuto;

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
};

using kit::Odpovidac;
using kit::Uzivatel;

using platform::forms::CheckBox;
using platform::forms::CommandButton;
using platform::forms::Frame;
using platform::forms::Label;
using platform::forms::ProgressBar;
using platform::forms::TextBox;

// A window's control by its name (and index in its array), as the user finds it there.
template <class T> T *ovladac(const platform::forms::Form *okno, const char *jmeno, int index = -1)
{
    return kit::Ovladac<T>(okno, QString::fromLatin1(jmeno), index);
}

frmPrint *dialog(); // the print window while it is loaded and shown
frmPrint *tiskovaOkno(); // the print window while it is loaded
frmSave *volba(); // the print choice while it is shown
bool zprava(); // a message box is open; Odpovidac answers it
QString pdfText(const QString &pdf); // the text pdftotext reads from a PDF
// The words of a stored text as the recipe screen reads them, parted as pdftotext parts them.
QStringList SlovaObrazovky(const QString &ulozeny);
void klik(class QWidget *w);
void dokonci(); // runs pending events and deletes unloaded windows

}
