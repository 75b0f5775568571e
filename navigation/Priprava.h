// The one-time layouts of the main screen, the photo grid and the list
// screen, run by the loading screen while its intro video plays. Each takes
// its background from the picture frmSplash.imgPomPic holds at that moment.
#pragma once

void PripravHlavni();
void PripravSit();
void PripravSeznam();
