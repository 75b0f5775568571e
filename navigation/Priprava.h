// The one-time layouts of the main screen, the photo grid and the list
// screen, asked for by the loading screen. Each takes its background from the
// picture frmSplash.imgPomPic holds at that moment; the list screen's runs just
// after the main screen's first frame (basVesk::DokonciPripravy).
#pragma once

void PripravHlavni();
void PripravSit();
void PripravSeznam();
