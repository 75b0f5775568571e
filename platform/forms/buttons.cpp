#include "platform/forms/buttons.h"
#include "platform/forms/guard.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace platform::forms {

namespace {
// The whole control answers a click, not just its indicator and text.
template<class Base>
class WholeAreaButton : public Base {
protected:
    bool hitButton(const QPoint &pos) const override { return this->rect().contains(pos); }
};

QAbstractButton *button(const Control *c)
{
    return static_cast<QAbstractButton *>(c->widget());
}
}

CommandButton::CommandButton(Control *container, const QString &name)
    : TextControl(container, name, new QPushButton(), kSystemButtonFace)
{
    m_clickOnMouse = false;
    widget()->resize(81, 25);
    connect(button(this), &QAbstractButton::clicked, this,
            [this] { emitGuarded("Click", [this] { emit click(); }); });
    styleChanged();
}

QString CommandButton::caption() const { return button(this)->text(); }
void CommandButton::setCaption(const QString &caption) { button(this)->setText(caption); }

void CommandButton::copyFrom(const Control &other)
{
    TextControl::copyFrom(other);
    if (const auto *b = qobject_cast<const CommandButton *>(&other))
        setCaption(b->caption());
}

OptionButton::OptionButton(Control *container, const QString &name)
    : TextControl(container, name, new WholeAreaButton<QRadioButton>(), kSystemButtonFace)
{
    m_clickOnMouse = false;
    auto *radio = static_cast<QRadioButton *>(widget());
    radio->setAutoExclusive(false); // exclusivity follows the program's rules below
    radio->setAutoFillBackground(true);
    widget()->resize(100, 17);
    connect(radio, &QAbstractButton::clicked, this, [this] { setChecked(true, true); });
    styleChanged();
}

QString OptionButton::caption() const { return button(this)->text(); }
void OptionButton::setCaption(const QString &caption) { button(this)->setText(caption); }

void OptionButton::setValue(bool on)
{
    if (on == m_value)
        return;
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
        m_value = b->m_value;
        button(this)->setChecked(m_value);
    }
}

CheckBox::CheckBox(Control *container, const QString &name)
    : TextControl(container, name, new WholeAreaButton<QCheckBox>(), kSystemButtonFace)
{
    m_clickOnMouse = false;
    auto *box = static_cast<QCheckBox *>(widget());
    box->setAutoFillBackground(true);
    widget()->resize(100, 17);
    connect(box, &QAbstractButton::clicked, this, [this, box] {
        m_value = box->isChecked() ? 1 : 0;
        emitGuarded("Click", [this] { emit click(); });
    });
    styleChanged();
}

QString CheckBox::caption() const { return button(this)->text(); }
void CheckBox::setCaption(const QString &caption) { button(this)->setText(caption); }

void CheckBox::setValue(int value)
{
    if (value < 0 || value > 2 || value == m_value)
        return;
    m_value = value;
    auto *box = static_cast<QCheckBox *>(widget());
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
        static_cast<QCheckBox *>(widget())->setCheckState(m_value == 0 ? Qt::Unchecked
                                                          : m_value == 1 ? Qt::Checked
                                                                         : Qt::PartiallyChecked);
    }
}

}
