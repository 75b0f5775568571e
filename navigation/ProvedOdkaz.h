// The menus' dispatcher: an action item becomes a screen. The number of the
// menu that holds the item chooses the action; the item's index and link code
// are its arguments.
#pragma once

#include <QString>
#include <cstdint>

namespace basVesk {

// Stops the main screen's hover animation, hides every menu under the
// hourglass, runs the action of menu Kod for item Index with the link code
// Parametr, then closes the menus and gives the default pointer back, also
// when the action failed. For a modal window it returns once that is closed.
void ProvedOdkaz(int16_t Index, int16_t Kod, const QString &Parametr);

}
