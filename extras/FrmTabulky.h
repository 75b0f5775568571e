// The reading window: one text full screen, shown as stored with its link
// markers and numbers, stepped through link by link from the keyboard; or a
// page of the help table, which has no link navigation.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picturebutton.h"
#include "platform/forms/timer.h"

#include <QString>
#include <functional>

namespace platform::richtext {
class RichTextBox;
}

// The link search over the plain text and the selection of the text box,
// apart from the widget. Positions count characters of the plain text.
struct VyberTextu {
    QString text;
    int start = 0;
    int delka = 0;

    int len() const { return int(text.size()); }
    void setStart(int pozice); // clamped to 0..len; drops the selection
    void setDelka(int delka); // clamped to the end of the text
    QString vybrano() const { return text.mid(start, delka); }
    void upTo(const QString &znaky, bool vpred); // to the nearest character of the set
    void span(const QString &znaky, bool vpred); // over characters not in the set
};

struct HledaniOdkazu {
    std::function<void(const QString &)> oznam;

    // Selects the next or previous link, from its opening to its closing marker.
    void DalsiOdkaz(VyberTextu &v, bool Vpred) const;
    // Selects the link under the caret; false (caret back, beep, announced)
    // when there is none. Marker and number of the selected link come back.
    bool NajdiOdkaz(VyberTextu &v, QChar &Znacka, int &Cislo) const;
};

// True when the text counts as having links: a "*" and another after it.
// `najdi(od)` is where the first "*" at or after `od` stands, -1 for none.
bool MaHvezdickoveOdkazy(const std::function<int(int od)> &najdi);
bool MaHvezdickoveOdkazy(const QString &text);

class FrmTabulky : public platform::forms::Form {
    Q_OBJECT
public:
    FrmTabulky();

    // Lays out, pushes and shows the window modally; returns once it has
    // closed. With PRtfText empty the help page Co is shown instead.
    void Zobraz(int Co, const QString &PRtfText = QString(), const QString &PNadpis = QString());

    void Form_KeyDown(int &KeyCode, int Shift);
    void tmrStart_Timer();
    void imgEnd_Click();

    bool MaOdkazy() const { return m_maOdkazy; } // the text shown has links
    bool Nacteno() const { return m_nacteno; } // the loader has run

protected:
    void onActivate() override;

private:
    // Reached only through the controls they are wired to.
    void RichTextBox1_KeyPress(int &KeyAscii);

    platform::richtext::RichTextBox *RichTextBox1;
    platform::forms::PictureButton *imgEnd;
    platform::forms::Timer *tmrStart;

    void DalsiOdkaz(bool Vpred);
    void ZobrazOdkaz();
    void Zavri();
    VyberTextu Vyber() const;
    void NastavVyber(const VyberTextu &v);
    HledaniOdkazu Hledani();

    int m_Co = 0;
    QString m_PRtfText;
    QString m_PNadpis;
    bool m_maOdkazy = false;
    bool m_nacteno = false;
    bool m_zavreno = false;
};
