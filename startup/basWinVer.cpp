/*
 * Passes display-mode changes to the platform layer and reduces the queried OS version to a yes,
 * no or unknown.
 */
#include "startup/basWinVer.h"

#include "platform/system/display.h"

namespace basWinVer {

void ZmenRozliseni(int16_t NovaSirka, int16_t NovaVyska)
{
    platform::system::changeDisplayMode(NovaSirka, NovaVyska);
}

std::optional<bool> JeNovejsiWindows()
{
    return JeNovejsiWindows(platform::system::windowsVersion());
}

std::optional<bool> JeNovejsiWindows(const std::optional<platform::system::OsVersion> &verze)
{
    if (!verze)
        return std::nullopt;
    // Ids above 1 answer true; id 1 needs more than 4.0, so 4.10 answers true.
    if (verze->platformId > 1)
        return true;
    if (verze->platformId == 1)
        return verze->major > 4 || (verze->major == 4 && verze->minor > 0);
    return false;
}

}
