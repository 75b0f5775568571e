// The windows a link label opens that are built elsewhere in the recipe
// view: the term pop-up and the single photo. Their owners register them at
// start-up; until they do, a click on such a link does nothing. (The video
// player is reached through sousedni_sluzby.h.)
#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace platform::forms {
class Control;
}

namespace CileOdkazu {

struct Cile {
    // frmIndex.Zobraz: the term whose number is in kamClick's tag, placed near it.
    std::function<void(platform::forms::Control *kamClick)> frmIndexZobraz;
    // frmFotoBig.Zobraz: with Male true the one picture "foto\" + ObrName.
    std::function<void(const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice)>
        frmFotoBigZobraz;
};

Cile &Registrovane();

void frmIndexZobraz(platform::forms::Control *kamClick);
void frmFotoBigZobraz(const QString &ObrName, bool PautPosun, bool Male, const QList<int> &pSeznam, int pPozice);

}
