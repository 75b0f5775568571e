// Whether each top-level menu's heading fits the window its menu takes: the
// menu window is as wide as its widest item plus its margins and paints the
// heading in a larger bold face, so a long heading over short items is cut at
// the window's edge. Measured with the program's own fonts.
#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace sample {

struct MenuRadek {
    QString id;
    QString label;
};

// The headings of the top-level menus "1" to "18" that are cut, each as
// "<menu id>: <heading> (<twips needed> of <twips given>)"; empty when
// all fit.
QStringList headingsThatDoNotFit(const std::vector<MenuRadek> &rows);

}
