// Three arrays of link labels on one picture box and what a click on one
// opens. frmRecept builds them on its content box picRecept, the help list
// and the quick-recipe panel on the boxes their texts are drawn into; whoever
// draws a text into a box hands the renderer that box's arrays, so a box
// without them has no clickable links.
//
// Element 0 of each array is the hidden template a new label copies (colour,
// pointer icon, tooltip, transparent background); labels are loaded from 1.
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "recipe/RozvrzeniTextu.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <functional>
#include <map>
#include <optional>

class OdkazoveStitky : public QObject {
    Q_OBJECT
public:
    // idReceptu answers the recipe shown: a photo link names its picture by it.
    OdkazoveStitky(platform::forms::PictureBox *picRecept, std::function<int()> idReceptu);

    // The arrays built on `pic`; null when it has none.
    static OdkazoveStitky *NaPlose(platform::forms::PictureBox *pic);
    // Arrays on a text panel outside the recipe screen: a photo link there
    // names its picture by the recipe the recipe screen shows, as in a recipe.
    static OdkazoveStitky *NaPanelu(platform::forms::PictureBox *pic);

    platform::forms::ControlArray<platform::forms::Label> *OdkazIndex; // terms "*"
    platform::forms::ControlArray<platform::forms::Label> *OdkazFoto; // photos "#"
    platform::forms::ControlArray<platform::forms::Label> *OdkazVideo; // videos "@"

    // frmRecept.ZobrazText: the labels of the text shown before go, and
    // TextRtf is drawn into picRecept from its current position.
    void ZobrazText(const QString &TextRtf);
    // Unloads every label but the templates (terms, videos, photos, in that order).
    void OdstranStitky();

    // A new label over the word of link number `cislo`; null when the array cannot load one.
    platform::forms::Label *PridejStitek(rtflayout::LinkKind kind, int cislo, const QRectF &rect);
    // The link number of label Index of `pole`; nothing for a template or an unloaded index.
    std::optional<int> Cislo(const platform::forms::ControlArrayBase *pole, int Index) const;
    // The templates' colours, which link words are drawn in.
    rtflayout::LinkColours Barvy() const;

    void OdkazIndex_Click(int Index);
    void OdkazFoto_Click(int Index);
    void OdkazVideo_Click(int Index);

private:
    platform::forms::ControlArray<platform::forms::Label> *pole(rtflayout::LinkKind kind) const;

    QPointer<platform::forms::PictureBox> m_picRecept;
    std::map<std::pair<const platform::forms::ControlArrayBase *, int>, int> m_cisla;
    std::function<int()> m_idReceptu;
};
