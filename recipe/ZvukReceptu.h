// The recipe's own sound, played beside everything else while the recipe is
// open: started once when it opens, stopped when it closes. A missing or
// unplayable file is silent. basVesk::ZastavZvuk stops it too. One player
// plays every recipe's sound in turn.
#pragma once

#include <QString>

namespace platform::mci {
class MultimediaControl;
}

// Soubor: a Windows path below the media root, e.g. "D:\zvuky\č12.wav".
void PrehrajZvukReceptu(const QString &Soubor);
void ZastavZvukReceptu();

// The one player, made at the first use; part of the run state (basVesk::StavBehu).
platform::mci::MultimediaControl &PrehravacZvukuReceptu();
// Ends the player; the next sound makes a new one, from the players' factory
// of that moment.
void ZrusPrehravacZvukuReceptu();
