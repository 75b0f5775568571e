// The menus' dispatcher: an action item becomes a screen. The number of the
// menu that holds the item chooses the action; the item's index and link code
// are its arguments.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace basVesk {

// Stops the main screen's hover animation, hides every menu under the
// hourglass, runs the action of menu Kod for item Index with the link code
// Parametr, then closes the menus and gives the default pointer back, also
// when the action failed. For a modal window it returns once that is closed.
void ProvedOdkaz(int16_t Index, int16_t Kod, const QString &Parametr);

// The list screen, the photo grid and the photo viewer, as the actions open
// them. A test that watches the dispatcher puts its own in for a scope
// (NahradaObrazovekAkci); otherwise the real screens open.
class ObrazovkyAkci {
public:
    virtual ~ObrazovkyAkci() = default;
    virtual void frmSeznamZobraz(const QString &pSeznam, const QString &Tabulka) = 0;
    virtual void frmSitZobraz() = 0;
    virtual void frmFotoBigZobraz(
        const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice)
        = 0;
};

class NahradaObrazovekAkci {
public:
    explicit NahradaObrazovekAkci(ObrazovkyAkci &nahrada);
    ~NahradaObrazovekAkci();
    NahradaObrazovekAkci(const NahradaObrazovekAkci &) = delete;
    NahradaObrazovekAkci &operator=(const NahradaObrazovekAkci &) = delete;

private:
    ObrazovkyAkci *m_predchozi;
};

}
