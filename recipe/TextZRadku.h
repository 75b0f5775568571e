// A stored text read from its row a piece at a time, for the renderer: a box
// shows a few thousand of a text's words, and a text from the disc may hold
// millions.
#pragma once

#include "platform/dao/recordset.h"
#include "recipe/RozvrzeniTextu.h"

#include <QList>
#include <memory>

class OdkazoveStitky;

namespace platform::forms {
class PictureBox;
}

// Its pieces come from one reading of the row, each byte read and decoded
// once however often a longer beginning is asked for; the row and what was
// read are let go by dost() once the text is drawn, and the whole text,
// should its colour be wanted later, is read again then. Without a value (no
// row to read it from) it is an empty text.
//
// The beginnings it gives the renderer are shortened where the reading cannot
// tell: a run of letters in the body longer than any line keeps its first
// kDelkaBehu bytes, at least a quarter as many characters (the renderer
// measures no more of a word than fits a line), so a word of millions of letters is not copied through the
// reading and the layout again and again. cely() is the text as stored.
class TextZRadku : public rtflayout::CtenyText {
public:
    explicit TextZRadku(std::shared_ptr<platform::dao::LongValue> hodnota);
    QString zacatek(qsizetype delka, bool *cely) override;
    std::optional<QString> cely() override;
    std::optional<QString> celyJakoZacatky() override;
    void dost();

    // How many bytes of a run of letters the beginnings keep.
    static constexpr qsizetype kDelkaBehu = 32768;
    // The bytes read from the row since it was last let go.
    qint64 precteno() const { return m_bajtu; }

private:
    // Reads and decodes the row up to byte `bajtu` (and to the end of the
    // character there); false when it cannot be read.
    bool dectiDo(qint64 bajtu);
    void pripoj(QByteArrayView kus);

    std::shared_ptr<platform::dao::LongValue> m_hodnota;
    qint64 m_velikost = -2; // bytes of the value; -2 not yet asked, -1 unreadable
    qint64 m_bajtu = 0; // decoded so far, ending at a character's end
    QString m_text; // what they decode to, runs shortened
    struct Mez {
        qint64 zadano; // the length asked for
        qint64 bajtu;
        qsizetype znaku;
    };
    QList<Mez> m_meze; // each beginning given, by the length asked for
    // The shortening: from the body's start on (-1 not yet known, -2 never),
    // the current run's length and whether it may be shortened.
    qsizetype m_telo = -1;
    qsizetype m_beh = 0;
    bool m_behKratit = false;
};

// Draws the stored text `hodnota` into `pic` in the program's chain of texts
// (basZobrazRtfVesk::ZobrazRtfDal), its labels into `stitky`, and lets the row
// go whatever happens: a reading left open would hold the database.
void ZobrazZRadku(platform::forms::PictureBox *pic, std::shared_ptr<platform::dao::LongValue> hodnota,
    OdkazoveStitky *stitky = nullptr);
