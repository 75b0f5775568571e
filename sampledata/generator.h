// Writes the ready application data into a folder: the databases Vesk.drc and
// ZUr.bj, the settings file vesk.ini and the sample disc in disc/.
#pragma once

#include <QString>

namespace sample {

constexpr int kZakladniRecepty = 50; // recipes with their own content and media
constexpr int kNejvicReceptu = 32767; // recipe IDs are 16-bit

struct Options {
    QString folder;
    int recepty = kZakladniRecepty; // more repeat the base recipes under new IDs
    // Recipes beyond the base set get photos and a content background of their
    // own (the base's, recoloured and marked with the ID) instead of sharing
    // the base's files: a reader then decodes as many pictures as recipes.
    bool vlastniObrazky = false;
};

// Throws Failure when anything cannot be written or the data names a missing row.
void generate(const Options &options);

}
