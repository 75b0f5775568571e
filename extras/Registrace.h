// Hands the recipe view and the navigation the windows of this folder: the
// reading window, the video player, the sound settings and the sponsor pages.
#pragma once

namespace extras {

void Registruj();

}
