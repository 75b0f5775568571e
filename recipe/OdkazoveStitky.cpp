/*
 * Keeps the link labels laid over the recipe picture box. There are three label control arrays,
 * for terms, photos and videos, each with a hidden template at index 0. A map holds the number of
 * every added label's link, keyed by array and index. ZobrazText removes the previous labels and
 * hands the RTF text to basZobrazRtfVesk::ZobrazRtfDal along with this object. PridejStitek places
 * a label and stores its number, and each array's click signal goes to a handler that reads the
 * number back through Cislo.
 */
#include "recipe/OdkazoveStitky.h"

#include "platform/forms/color.h"
#include "recipe/Prohlizeni.h"
#include "recipe/basZobrazRtfVesk.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "startup/Okna.h"

#include <QPainter>
#include <QPainterPath>

using platform::forms::ControlArray;
using platform::forms::Label;
using rtflayout::LinkKind;

namespace {

// The pointer over a link: an arrow with a badge in the link's colour that
// tells what the click opens (a term, a photo, a video).
platform::forms::Picture ukazatel(LinkKind druh, QColor barva)
{
    // 32 x 32, with the hotspot at (1, 1), the tip of the arrow.
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sipka;
    sipka.moveTo(1, 1);
    sipka.lineTo(1, 20);
    sipka.lineTo(6, 15);
    sipka.lineTo(10, 23);
    sipka.lineTo(13, 21);
    sipka.lineTo(9, 14);
    sipka.lineTo(15, 14);
    sipka.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(sipka);

    // The badge fills the lower right corner, 15 to 31 on both axes.
    const QRectF znak(15, 15, 16, 16);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(barva);
    // A term gets a filled circle with a white "?", a photo a rounded body with a white lens, and
    // any other kind a frame with four white holes along its top and bottom.
    if (druh == LinkKind::Term) {
        p.drawEllipse(znak.adjusted(0.5, 0.5, -0.5, -0.5));
        p.setPen(Qt::white);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.drawText(znak, Qt::AlignCenter, QStringLiteral("?"));
    } else if (druh == LinkKind::Photo) {
        p.drawRoundedRect(QRectF(15.5, 18.5, 15, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(23, 24), 3, 3);
    } else {
        p.drawRect(QRectF(15.5, 17.5, 15, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int i = 0; i < 4; ++i) {
            p.drawRect(QRectF(17 + i * 3.5, 18.5, 2, 2));
            p.drawRect(QRectF(17 + i * 3.5, 26.5, 2, 2));
        }
    }
    // The painter is ended before the image is handed to Picture.
    p.end();
    return platform::forms::Picture(img, platform::forms::Picture::Kind::Cursor, QPoint(1, 1));
}

ControlArray<Label> *sablona(platform::forms::PictureBox *pic, const QString &jmeno, const QString &popisek,
    long barva, const QString &tip, LinkKind druh)
{
    auto *pole = new ControlArray<Label>(pic, jmeno);
    Label *l = pole->create(0);
    // Index 0 is the template: it stays hidden, OdstranStitky never unloads it, and Barvy reads
    // its colour.
    l->setVisible(false);
    l->setCaption(popisek);
    l->setForeColor(barva);
    l->setTransparent(true);
    l->setToolTipText(tip);
    // The cursor's badge takes the caption's colour, converted from the BGR value.
    l->setMouseIcon(ukazatel(druh, platform::forms::colorFromBgr(barva)));
    l->setMousePointer(platform::forms::PointerCustom);
    return pole;
}

}

// Parented to the picture box, so NaPlose can find it as a direct child.
OdkazoveStitky::OdkazoveStitky(platform::forms::PictureBox *picRecept, std::function<int()> idReceptu)
    : QObject(picRecept)
    , m_picRecept(picRecept)
    , m_idReceptu(std::move(idReceptu))
{
    // Colours in the platform's &HBBGGRR order: green, blue, purple.
    OdkazIndex = sablona(picRecept, QStringLiteral("OdkazIndex"), QStringLiteral("Index"), 0x008000L,
        QStringLiteral(" Vysvětlení pojmu "), LinkKind::Term);
    OdkazFoto = sablona(picRecept, QStringLiteral("OdkazFoto"), QStringLiteral("Foto"), 0xFF0000L,
        QStringLiteral(" Doprovodné foto "), LinkKind::Photo);
    OdkazVideo = sablona(picRecept, QStringLiteral("OdkazVideo"), QStringLiteral("Video"), 0xC000C0L,
        QStringLiteral(" Ukázka videa "), LinkKind::Video);
    connect(OdkazIndex, &platform::forms::ControlArrayBase::click, this, &OdkazoveStitky::OdkazIndex_Click);
    connect(OdkazFoto, &platform::forms::ControlArrayBase::click, this, &OdkazoveStitky::OdkazFoto_Click);
    connect(OdkazVideo, &platform::forms::ControlArrayBase::click, this, &OdkazoveStitky::OdkazVideo_Click);
}

OdkazoveStitky *OdkazoveStitky::NaPlose(platform::forms::PictureBox *pic)
{
    // Only direct children are searched; a null box gives null.
    return pic ? pic->findChild<OdkazoveStitky *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

OdkazoveStitky *OdkazoveStitky::NaPanelu(platform::forms::PictureBox *pic)
{
    if (!pic)
        return nullptr;
    // Each call creates another child, even if the box already has one.
    return new OdkazoveStitky(pic, [] {
        using platform::forms::defaultInstance;
        // The recipe number is 0 when no frmRecept is loaded.
        return platform::forms::hasDefaultInstance<frmRecept>()
            ? int(defaultInstance<frmRecept>()->ZobrazenyRecept())
            : 0;
    });
}

void OdkazoveStitky::ZobrazText(const QString &TextRtf)
{
    // Clearing first keeps the previous text's labels and their numbers from lingering under the
    // new text.
    OdstranStitky();
    basZobrazRtfVesk::ZobrazRtfDal(m_picRecept, TextRtf, this);
}

void OdkazoveStitky::OdstranStitky()
{
    for (auto *pole : { OdkazIndex, OdkazVideo, OdkazFoto }) {
        // Every loaded index except 0 is unloaded, and the whole map is emptied after.
        for (int i : pole->indexes()) {
            if (i != 0)
                pole->unload(i);
        }
    }
    m_cisla.clear();
}

ControlArray<Label> *OdkazoveStitky::pole(LinkKind kind) const
{
    switch (kind) {
    case LinkKind::Term:
        return OdkazIndex;
    case LinkKind::Photo:
        return OdkazFoto;
    case LinkKind::Video:
        return OdkazVideo;
    case LinkKind::None:
        break;
    }
    return nullptr;
}

Label *OdkazoveStitky::PridejStitek(LinkKind kind, int cislo, const QRectF &rect)
{
    ControlArray<Label> *p = pole(kind);
    if (!p)
        return nullptr;
    // A new label goes after the highest index, so after OdstranStitky the first link of a kind
    // gets index 1.
    const int index = p->uBound() + 1;
    Label *l = p->load(index);
    if (!l)
        return nullptr;
    // Keyed by array and index together, so the same index in two arrays does not collide.
    m_cisla[{ p, index }] = cislo;
    l->setAutoSize(false);
    l->move(rect.left(), rect.top(), rect.width(), rect.height());
    // The caption is emptied, so the transparent label only covers the link's rectangle and adds
    // no text of its own.
    l->setCaption(QString());
    l->setVisible(true);
    return l;
}

std::optional<int> OdkazoveStitky::Cislo(const platform::forms::ControlArrayBase *pole, int Index) const
{
    const auto it = m_cisla.find({ pole, Index });
    if (it == m_cisla.end())
        return std::nullopt;
    return it->second;
}

rtflayout::LinkColours OdkazoveStitky::Barvy() const
{
    auto barva = [](ControlArray<Label> *p) {
        // Each colour comes from the array's lowest-index label, black if there is none.
        const Label *sablona = p->item(p->lBound());
        return sablona ? platform::forms::colorFromBgr(sablona->foreColor()).rgb() : qRgb(0, 0, 0);
    };
    // The first entry is always black; the other three follow in term, photo, video order.
    return { qRgb(0, 0, 0), barva(OdkazIndex), barva(OdkazFoto), barva(OdkazVideo) };
}

void OdkazoveStitky::OdkazIndex_Click(int Index)
{
    // A label without a stored number opens entry 0.
    if (Label *l = OdkazIndex->item(Index))
        frmIndex::Zobraz(l, Cislo(OdkazIndex, Index).value_or(0));
}

void OdkazoveStitky::OdkazFoto_Click(int Index)
{
    // Does nothing when there is no label at that index or no recipe-id function.
    if (!OdkazFoto->item(Index) || !m_idReceptu)
        return;
    // The photo belongs to the recipe shown, also when the link is in an auxiliary recipe.
    const QString ObrName = prohlizeni::NazevMaleFotky(m_idReceptu(), Cislo(OdkazFoto, Index).value_or(0));
    frmFotoBig::Zobraz(ObrName, false, true, {}, 0);
}

void OdkazoveStitky::OdkazVideo_Click(int Index)
{
    if (!OdkazVideo->item(Index))
        return;
    // A label without a stored number opens nothing either.
    const auto odkaz = Cislo(OdkazVideo, Index);
    // A number that is no 16-bit one opens nothing.
    if (odkaz && *odkaz >= -32768 && *odkaz <= 32767)
        okna().frmVideoZobraz(*odkaz);
}
