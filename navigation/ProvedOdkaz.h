// The menus' dispatcher: an action item becomes a screen. The number of the
// menu that holds the item chooses the action; the item's index and link code
// are its arguments.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace basVesk {

// Stops the main screen's hover animation, hides every menu under the
// hourglass, runs the action of menu Kod for item Index with the link code
// Parametr, then closes the menus and gives the default pointer back, also
// when the action failed. For a modal window it returns once that is closed.
void ProvedOdkaz(int16_t Index, int16_t Kod, const QString &Parametr);

// The screens of the navigation and the photo viewer that the actions open,
// and the beep. Each starts as the real one; tests put recorders in.
struct CileOdkazu {
    std::function<void(const QString &pSeznam, const QString &Tabulka)> frmSeznamZobraz;
    std::function<void()> frmSitZobraz;
    std::function<void(const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice)>
        frmFotoBigZobraz;
    std::function<void()> Beep;
};
CileOdkazu &Cile();
// Back to the real screens and beep.
void ObnovCile();

}
