// The one-time layouts of the main screen, the photo grid and the list
// screen, asked for by the loading screen. Each takes its background from the
// picture frmSplash.imgPomPic holds at that moment; the grid's and the list
// screen's run just after the main screen's first frame
// (basVesk::DokonciPripravy), on the picture it held when they were asked for.
#pragma once

namespace platform::forms {
class Picture;
}

void PripravHlavni();
void PripravSit(const platform::forms::Picture &pozadi);
