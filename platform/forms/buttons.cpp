/*
 * Builds the command button, option button and check box controls on Qt buttons and keeps each
 * control's own value in step with its widget. Every constructor gives its widget one shared proxy
 * style and connects Qt's clicked signal so that the control's click is raised through
 * emitGuarded. Option buttons turn off Qt's auto-exclusivity and instead clear the other
 * OptionButtons under the same parent widget. Check box values 0, 1 and 2 map to unchecked,
 * checked and partially checked. copyFrom first runs TextControl's copy, then copies caption and
 * value.
 */
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>

namespace platform::forms {

namespace {
// The buttons' look as the windows were laid out for: the small option and
// check marks with a narrow gap before the caption, a disabled caption
// engraved in grey, and the dotted focus rectangle whenever a button has the
// focus (not only after a Tab), so that a dialog opened with the focus on a
// box shows where Space acts.
class ClassicButtonStyle : public QProxyStyle {
public:
    // Indicators become 13 pixels square with a 4-pixel gap before the caption; every other metric
    // comes from the base style.
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return 13;
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return 4;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        // Only the focus rectangle is drawn here; every other primitive goes to the base style
        // unchanged.
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        QPen pen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine);
        painter->setPen(pen);
        // The one-pixel pen is kept inside the rectangle: for a 20 by 10 rect the outline runs
        // from (0,0) to (19,9).
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget) const override
    {
        // The base button is drawn first, so the focus rectangle lands on top of it.
        QProxyStyle::drawControl(element, option, painter, widget);
        // This style's own push button marks the focus only after a Tab.
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            // Only the QStyleOption part (state, palette, rect, direction) is copied into the
            // focus option.
            focus.QStyleOption::operator=(*option);
            focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &pal, bool enabled,
        const QString &text, QPalette::ColorRole textRole) const override
    {
        if (enabled) {
            QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
            return;
        }
        // A disabled caption is drawn twice, white one pixel down and right and then grey on top,
        // which gives the engraved look.
        painter->save();
        painter->setPen(QColor(255, 255, 255));
        painter->drawText(rect.translated(1, 1), flags, text);
        painter->setPen(QColor(128, 128, 128));
        painter->drawText(rect, flags, text);
        painter->restore();
    }
};

QStyle *classicButtonStyle()
{
    // One style serves every button. QPointer turns null if the style is destroyed, and the next
    // call then makes a new one; with qApp as parent it is deleted along with the application.
    static QPointer<QStyle> style;
    if (!style) {
        style = new ClassicButtonStyle();
        style->setParent(qApp);
    }
    return style;
}

QWidget *classic(QWidget *w)
{
    w->setStyle(classicButtonStyle());
    return w;
}
// The whole control answers a click, not just its indicator and text.
template <class Base> class WholeAreaButton : public Base {
protected:
    // The default hitButton accepts only the indicator and text; here any point inside the
    // widget's rectangle counts.
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

QAbstractButton *button(const Control *c)
{
    // The static_cast holds because each constructor in this file hands TextControl a
    // QAbstractButton subclass.
    return static_cast<QAbstractButton *>(c->widget());
}
}

CommandButton::CommandButton(Control *container, const QString &name)
    : TextControl(container, name, classic(new QPushButton()), kSystemButtonFace)
{
    m_clickOnMouse = false;
    widget()->resize(81, 25);
    connect(button(this), &QAbstractButton::clicked, this,
        [this] { emitGuarded("Click", [this] { emit click(); }); });
    styleChanged();
}

QString CommandButton::caption() const
{
    return button(this)->text();
}
void CommandButton::setCaption(const QString &caption)
{
    button(this)->setText(caption);
}

void CommandButton::setPicture(const Picture &picture)
{
    m_picture = picture;
    // A null picture removes the icon, and the caption is shown alone.
    if (picture.isNull()) {
        button(this)->setIcon(QIcon());
        return;
    }
    button(this)->setIcon(QIcon(QPixmap::fromImage(picture.image())));
    // The icon size follows the picture's pixel size, so the picture is shown at its own size.
    button(this)->setIconSize(picture.pixelSize());
}

void CommandButton::setDefault(bool on)
{
    Form *f = form();
    QWidget *formWidget = f ? f->widget() : nullptr;
    if (on) {
        // Clearing the flag on every other CommandButton of the form keeps at most one default.
        // With no form the list is empty and only this button changes.
        for (Control *c : f ? f->controls() : QList<Control *>()) {
            if (auto *other = qobject_cast<CommandButton *>(c); other && other != this)
                other->m_default = false;
        }
    }
    m_default = on;
    if (!formWidget)
        return;
    // The form's focus proxy hands the focus on to the default button. Turning the default off
    // removes the proxy only if it still points at this button, so another button's proxy stays in
    // place.
    if (on)
        formWidget->setFocusProxy(widget());
    else if (formWidget->focusProxy() == widget())
        formWidget->setFocusProxy(nullptr);
}

void CommandButton::copyFrom(const Control &other)
{
    TextControl::copyFrom(other);
    if (const auto *b = qobject_cast<const CommandButton *>(&other)) {
        setCaption(b->caption());
        // A source without a picture leaves this button's picture as it is.
        if (!b->picture().isNull())
            setPicture(b->picture());
    }
}

OptionButton::OptionButton(Control *container, const QString &name)
    : TextControl(container, name, classic(new WholeAreaButton<QRadioButton>()), kSystemButtonFace)
{
    m_clickOnMouse = false;
    auto *radio = static_cast<QRadioButton *>(widget());
    radio->setAutoExclusive(false); // exclusivity follows the program's rules below
    radio->setAutoFillBackground(true);
    widget()->resize(100, 17);
    // A click always goes through setChecked with byUser set, so clicking a button that is already
    // on still raises click.
    connect(radio, &QAbstractButton::clicked, this, [this] { setChecked(true, true); });
    styleChanged();
}

QString OptionButton::caption() const
{
    return button(this)->text();
}
void OptionButton::setCaption(const QString &caption)
{
    button(this)->setText(caption);
}

void OptionButton::setValue(bool on)
{
    if (on == m_value)
        return;
    // Turning a button off touches no other button and raises no click.
    if (!on) {
        m_value = false;
        button(this)->setChecked(false);
        return;
    }
    setChecked(true, false);
}

void OptionButton::setChecked(bool on, bool byUser)
{
    const bool changed = on != m_value;
    m_value = on;
    button(this)->setChecked(on);
    if (on) {
        // The siblings are the children of the same parent widget. Each one that maps back to
        // another OptionButton that is on is cleared directly, with no click. Example: with A, B
        // and C in one frame and B on, C.setValue(true) clears B and raises C's click once.
        for (QObject *o : widget()->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            auto *other = w ? qobject_cast<OptionButton *>(Control::fromWidget(w)) : nullptr;
            if (other && other != this && other->widget() == w && other->m_value) {
                other->m_value = false;
                button(other)->setChecked(false);
            }
        }
    }
    // A user's click raises click every time; code only when the value turns on.
    if (on && (byUser || changed))
        emitGuarded("Click", [this] { emit click(); });
}

void OptionButton::copyFrom(const Control &other)
{
    TextControl::copyFrom(other);
    if (const auto *b = qobject_cast<const OptionButton *>(&other)) {
        setCaption(b->caption());
        // The value is assigned directly, so a copy neither clears siblings nor raises click.
        m_value = b->m_value;
        button(this)->setChecked(m_value);
    }
}

CheckBox::CheckBox(Control *container, const QString &name)
    : TextControl(container, name, classic(new WholeAreaButton<QCheckBox>()), kSystemButtonFace)
{
    m_clickOnMouse = false;
    auto *box = static_cast<QCheckBox *>(widget());
    box->setAutoFillBackground(true);
    widget()->resize(100, 17);
    connect(box, &QAbstractButton::clicked, this, [this, box] {
        // The value is read back from the widget after Qt has toggled it.
        m_value = box->isChecked() ? 1 : 0;
        emitGuarded("Click", [this] { emit click(); });
    });
    styleChanged();
}

QString CheckBox::caption() const
{
    return button(this)->text();
}
void CheckBox::setCaption(const QString &caption)
{
    button(this)->setText(caption);
}

void CheckBox::setValue(int value)
{
    // Values outside 0 to 2, and the current value, are ignored and raise no click.
    if (value < 0 || value > 2 || value == m_value)
        return;
    m_value = value;
    auto *box = static_cast<QCheckBox *>(widget());
    // Tristate is on only while the box is grayed. After setValue(1) it is off, so user clicks
    // then toggle between 0 and 1 only.
    box->setTristate(value == 2);
    box->setCheckState(value == 0 ? Qt::Unchecked : value == 1 ? Qt::Checked : Qt::PartiallyChecked);
    emitGuarded("Click", [this] { emit click(); });
}

void CheckBox::copyFrom(const Control &other)
{
    TextControl::copyFrom(other);
    if (const auto *b = qobject_cast<const CheckBox *>(&other)) {
        setCaption(b->caption());
        m_value = b->m_value;
        // Unlike setValue, this sets the state without changing tristate and without raising
        // click.
        static_cast<QCheckBox *>(widget())->setCheckState(m_value == 0 ? Qt::Unchecked
                : m_value == 1                                         ? Qt::Checked
                                                                       : Qt::PartiallyChecked);
    }
}

}
