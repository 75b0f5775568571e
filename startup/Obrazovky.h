// The pre-built screens of the navigation and recipe folders that the start
// and the end of the program use. Those folders build on this one, so each
// registers its part here at start-up; a part not registered does nothing.
#pragma once

#include <functional>

namespace platform::mci {
class MultimediaControl;
}

namespace basVesk {

struct PredpripraveneObrazovky {
    // Loading without showing (the windows' load handlers run).
    std::function<void()> NactiSit;
    std::function<void()> NactiRecept;
    std::function<void()> NactiHlavni;
    // The one-time layouts; each takes its background from frmSplash.imgPomPic.
    std::function<void()> PripravHlavni;
    std::function<void()> PripravSit;
    std::function<void()> PripravRecept;
    std::function<void()> PripravSeznam;
    // frmHlavni.Zobraz: the main screen as item 1 of the window stack.
    std::function<void()> HlavniZobraz;
    // frmHlavni.MMControl1, the background music; null when there is none.
    std::function<platform::mci::MultimediaControl *()> HlavniHudba;
};

PredpripraveneObrazovky &Obrazovky();

}
