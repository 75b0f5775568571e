// The menu window: one menu of the menu tree next to whatever opened it. The
// title and item texts are painted once into the window's background;
// transparent labels lie over the item texts as pointer targets. Hovering an
// item frames and announces it and, after 500 ms, opens its submenu; a click
// or Enter opens the submenu or hands the item to the dispatcher; Esc closes
// one level. The default instance serves the main screen's hot-spot menus;
// every submenu (and the search's result menu) is a fresh instance owned by
// the menu that opened it, so open menus form a chain back to the main screen.
#pragma once

#include "platform/dao/recordset.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class frmMenu : public platform::forms::Form {
    Q_OBJECT
public:
    frmMenu();
    ~frmMenu() override;

    // Builds and shows menu `id` beside its opener otevrel (the main screen or
    // another menu window, which owns this one): right of x + posun unless
    // Doleva or there is no room, else left of x; top at y, raised to end at
    // the screen's bottom. Twips. A menu without rows is not shown.
    void Zobraz(platform::forms::Form *otevrel, const QString &id, float x, int32_t posun, float y,
        bool Doleva = false);

    // The ingredient search of menu "12" (its body lives in frmMenu_hledani.cpp).
    void HledejSuroviny();

    // Handlers, public so that tests and the keyboard path can reach them.
    void Form_Activate();
    void Form_KeyDown(int &KeyCode, int Shift);
    void Form_KeyPress(int &KeyAscii);
    void Form_Load();
    void Form_MouseMove(int Button, int Shift, double X, double Y);
    void Form_Unload(int &Cancel);
    void lblOdkaz_Click(int Index);
    void lblOdkaz_MouseMove(int Index, int Button, int Shift, double X, double Y);
    void Text1_Change() { }
    void tmrPodmenu_Timer();

    // Controls.
    platform::forms::TextBox *Text1; // search box of menu "12"
    platform::forms::Timer *tmrPodmenu; // hover delay
    platform::forms::Label *lblNadpis; // title place and heading font
    platform::forms::ControlArray<platform::forms::Label> *lblOdkaz; // 0 template, 1..n items

    platform::forms::Form *Otevrel() const { return parent; } // the opener, which owns this window
    bool MaPodmenu() const { return hasChild; } // a submenu opened from its items (or the search) is loaded
    frmMenu *Podmenu() const { return frmPodmenu; } // the submenu this menu created last
    int16_t Vybrano() const { return vybrano; } // selected item; -5 none
    int16_t PolozkaPodmenu() const { return OtevrenePodmenu; } // item whose submenu was opened last; 255 none
    bool MysiRezim() const { return RezimMysi; } // the last input was pointer motion over the window
    QString Id() const { return IdMenu; } // this menu's ID, blanks removed
    QString KodPolozky(int Index) const; // what item Index opens, as basMenu reads it

protected:
    void onLoad() override;
    void onUnload(int &cancel) override;
    void onActivate() override;

private:
    bool hasChild = false;
    // Shadows QObject::parent() inside this class.
    QPointer<platform::forms::Form> parent;
    int16_t vybrano = 0;
    int16_t OtevrenePodmenu = 0;
    bool RezimMysi = false;
    QString IdMenu;
    std::map<int, QString> KodyPolozek; // lblOdkaz index -> its item's code
    QPointer<frmMenu> frmPodmenu;

    void VyberSousedni(int krok);
};
