// The recipe's own sound, played beside everything else while the recipe is
// open: started once when it opens, stopped (basVesk::ZastavZvuk) when it
// closes. A missing or unplayable file is silent. One player plays every
// recipe's sound in turn.
#pragma once

#include <QString>

namespace platform::mci {
class MultimediaControl;
}

// Soubor: a Windows path below the media root, e.g. "D:\zvuky\č12.wav".
void PrehrajZvukReceptu(const QString &Soubor);

// The one player, made at the first use; part of the run state (basVesk::StavBehu).
platform::mci::MultimediaControl &PrehravacZvukuReceptu();