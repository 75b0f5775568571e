// The pictures of the sample disc, drawn with QPainter: dish photographs in
// every size the program shows, the screen backgrounds, the photo grid, the
// sponsor pages, the wine background and the frames of the videos.
#pragma once

#include "sampledata/data.h"

#include <QImage>
#include <QSize>

#include <vector>

namespace sample {

// A photograph of the finished dish with its name on a band at the bottom.
QImage dishPhoto(const ReceptDef &r, QSize size);

// A close-up for photograph link N: the dish enlarged around a point chosen by N.
QImage detailPhoto(const ReceptDef &r, int number, QSize size);

// The light background of the recipe screen's content box, tinted by the water.
QImage contentBackground(Voda voda, QSize size);

// The three backgrounds of the picture database, each 800 x 600.
QImage mainScreen();
QImage recipeScreen();
// The photo grid: photographs 1 to 50 at their cells; group -1 is the whole
// grid, 0 to 3 shows that group's photographs and dims the others.
QImage photoGrid(const std::vector<const ReceptDef *> &byId, int group);

// A sponsor page (1, 9, 91, 92, 13) painted 8 pixels inside the full screen.
QImage sponsorPage(int page);

// The wine background of the list screen's side panel, 256 colours.
QImage wineBackground();

// Frame i of n of a video; the intro and closing videos have their own look.
QImage videoFrame(const VideoDef &v, int i, int n, QSize size);
QImage introFrame(int i, int n, QSize size, bool closing);

}
