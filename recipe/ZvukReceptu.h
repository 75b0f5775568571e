// The recipe's own sound, played beside everything else while the recipe is
// open: started once when it opens, stopped when it closes. A missing or
// unplayable file is silent. basVesk::ZastavZvuk stops it too.
#pragma once

#include <QString>

// Soubor: a Windows path below the media root, e.g. "D:\zvuky\č12.wav".
void PrehrajZvukReceptu(const QString &Soubor);
void ZastavZvukReceptu();
