#include "platform/forms/label.h"
#include "platform/forms/paintedwidget.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform::forms {

namespace {
int textFlags(Alignment a, bool wrap)
{
    int flags = Qt::AlignTop;
    flags |= a == Alignment::Right ? Qt::AlignRight
        : a == Alignment::Center   ? Qt::AlignHCenter
                                   : Qt::AlignLeft;
    if (wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QString shownText(const QString &caption)
{
    QString t = caption;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// One line of the faces the windows were designed with, in pixels at 96 dpi,
// as their hinted metrics give it there. The stand-in faces measure a pixel
// or two less (Arial 9.75 pt: 15 instead of 16), which made every label that
// sizes itself, and every pitch taken from one, too tight.
struct DesignedLine {
    const char *face;
    int pixelSize;
    int height;
};
constexpr DesignedLine kDesignedLines[] = {
    { "Arial", 13, 16 }, // 9.75 pt: a menu item, 240 twips
    { "Arial", 16, 18 }, // 12 pt: a menu heading, 270 twips
    { "Arial", 19, 22 }, // 14.25 pt: the wine list
    { "Times New Roman", 16, 19 }, // 12 pt: a help-list line
    { "Times New Roman", 19, 21 }, // 14.25 pt: a list line
    { "MS Sans Serif", 11, 13 }, // 8.25 pt: a recipe tab caption, 195 twips
};
}

int Label::lineHeight(const FontSpec &spec)
{
    const QFont font = spec.toQFont();
    for (const DesignedLine &d : kDesignedLines)
        if (font.pixelSize() == d.pixelSize
            && spec.name.compare(QLatin1String(d.face), Qt::CaseInsensitive) == 0)
            return d.height;
    return QFontMetrics(font).height();
}

Label::Label(Control *container, const QString &name)
    : TextControl(container, name, new PaintedWidget(), kSystemButtonFace)
{
    static_cast<PaintedWidget *>(widget())->setPainter([this](QPainter &p) {
        const QRect r = widget()->rect();
        if (!m_transparent)
            p.fillRect(r, colorFromBgr(backColor()));
        p.setFont(fontSpec().toQFont());
        p.setPen(colorFromBgr(isEnabled() ? foreColor() : 0x808080));
        const int inset = m_borderStyle ? 1 : 0;
        p.drawText(r.adjusted(inset, inset, -inset, -inset), textFlags(m_alignment, m_wordWrap),
            shownText(m_caption));
        if (m_borderStyle) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    });
    widget()->resize(65, 17);
    styleChanged();
}

void Label::setCaption(const QString &caption)
{
    m_caption = caption;
    fit();
    widget()->update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    fit();
    widget()->update();
}

void Label::setAlignment(Alignment a)
{
    m_alignment = a;
    widget()->update();
}

void Label::setTransparent(bool on)
{
    m_transparent = on;
    widget()->update();
}

void Label::setBorderStyle(int style)
{
    m_borderStyle = style;
    fit();
    widget()->update();
}

void Label::styleChanged()
{
    TextControl::styleChanged();
    fit();
}

void Label::fit()
{
    if (!m_autoSize || !widget())
        return;
    const QFontMetrics fm(fontSpec().toQFont());
    const int border = m_borderStyle ? 2 : 0;
    const QString text = shownText(m_caption);
    // The height is whole lines of the designed line height; the stand-in
    // face only tells how many lines the text takes.
    const auto lines = [&fm](const QRect &r) {
        return qMax(1, qRound(double(r.height() + fm.leading()) / qMax(1, fm.lineSpacing())));
    };
    const int line = lineHeight(fontSpec());
    if (m_wordWrap) {
        const int w = qMax(1, widget()->width() - border);
        const QRect r = fm.boundingRect(QRect(0, 0, w, 100000), textFlags(m_alignment, true), text);
        widget()->resize(widget()->width(), lines(r) * line + border);
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), textFlags(m_alignment, false), text);
        widget()->resize(r.width() + border, lines(r) * line + border);
    }
}

void Label::copyFrom(const Control &other)
{
    if (const auto *l = qobject_cast<const Label *>(&other)) {
        m_caption = l->m_caption;
        m_autoSize = l->m_autoSize;
        m_wordWrap = l->m_wordWrap;
        m_alignment = l->m_alignment;
        m_transparent = l->m_transparent;
        m_borderStyle = l->m_borderStyle;
    }
    TextControl::copyFrom(other);
    widget()->update();
}

}
