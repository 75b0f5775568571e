// A stored text read from its row a piece at a time, for the renderer: a box
// shows a few thousand of a text's words, and a text from the disc may hold
// millions.
#pragma once

#include "platform/dao/recordset.h"
#include "recipe/RozvrzeniTextu.h"

#include <memory>

class OdkazoveStitky;

namespace platform::forms {
class PictureBox;
}

// Its pieces come from one reading of the row, let go by dost() once the text
// is drawn; the whole text, should its colour be wanted later, is read again
// then. Without a value (no row to read it from) it is an empty text.
class TextZRadku : public rtflayout::CtenyText {
public:
    explicit TextZRadku(std::shared_ptr<platform::dao::LongValue> hodnota);
    QString zacatek(qsizetype delka, bool *cely) override;
    std::optional<QString> cely() override;
    void dost();

private:
    std::shared_ptr<platform::dao::LongValue> m_hodnota;
};

// Draws the stored text `hodnota` into `pic` in the program's chain of texts
// (basZobrazRtfVesk::ZobrazRtfDal), its labels into `stitky`, and lets the row
// go whatever happens: a reading left open would hold the database.
void ZobrazZRadku(platform::forms::PictureBox *pic, std::shared_ptr<platform::dao::LongValue> hodnota,
    OdkazoveStitky *stitky = nullptr);
