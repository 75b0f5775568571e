#include "platform/forms/control.h"
#include "platform/forms/eventrouter.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/keys.h"
#include "platform/forms/paintedwidget.h"
#include "platform/forms/screen.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <iterator>

namespace platform::forms {

namespace {
QHash<const QWidget *, Control *> &widgetControls()
{
    static QHash<const QWidget *, Control *> map;
    return map;
}

Qt::CursorShape cursorShape(int pointer)
{
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}
}

void PaintedWidget::paintEvent(QPaintEvent *)
{
    if (!m_painter)
        return;
    QPainter p(this);
    m_painter(p);
}

void PaintedWidget::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange && m_sameLookDisabled)
        return;
    QWidget::changeEvent(e);
}

void paintBorder(QPainter &p, const QRect &rect, int appearance)
{
    const QRect o = rect.adjusted(0, 0, -1, -1);
    if (appearance == 0) {
        p.setPen(Qt::black);
        p.drawRect(o);
        return;
    }
    // Sunken: dark above and left, light below and right.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(o.topLeft(), o.topRight());
    p.drawLine(o.topLeft(), o.bottomLeft());
    p.setPen(Qt::white);
    p.drawLine(o.bottomLeft(), o.bottomRight());
    p.drawLine(o.topRight(), o.bottomRight());
    const QRect i = o.adjusted(1, 1, -1, -1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(i.topLeft(), i.topRight());
    p.drawLine(i.topLeft(), i.bottomLeft());
    p.setPen(QColor(212, 208, 200));
    p.drawLine(i.bottomLeft(), i.bottomRight());
    p.drawLine(i.topRight(), i.bottomRight());
}

// Nothing these widgets draw shows the focus; Qt's default repaints the whole
// widget (a whole screen for a form) each time it comes or goes.
void PaintedWidget::focusInEvent(QFocusEvent *) { }
void PaintedWidget::focusOutEvent(QFocusEvent *) { }

void PaintedWidget::mousePressEvent(QMouseEvent *e)
{
    e->accept();
}
void PaintedWidget::mouseReleaseEvent(QMouseEvent *e)
{
    e->accept();
}
void PaintedWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    e->accept();
}
void PaintedWidget::mouseMoveEvent(QMouseEvent *e)
{
    e->accept();
}

Control::Control(Control *container, const QString &name, QWidget *widget)
    : QObject(container)
    , m_container(container)
    , m_widget(widget)
{
    setObjectName(name);
    if (!m_widget)
        return;
    QWidget *parent = container ? container->clientWidget() : Screen::host();
    m_widget->setParent(parent);
    m_widget->setMouseTracking(true);
    m_widget->setAttribute(Qt::WA_NoMousePropagation);
    m_widgetKey = m_widget;
    widgetControls().insert(m_widget, this);
    // A widget its maker hid stays hidden: shown here only to be hidden again,
    // it would repaint what lies under its default place.
    const bool hidden = m_widget->isHidden() && m_widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    if (parent && parent->isVisible() && !hidden)
        m_widget->show();
}

Control::~Control()
{
    // Children first, each with its own widget, so no lookup ever meets a dead widget.
    qDeleteAll(findChildren<Control *>(Qt::FindDirectChildrenOnly));
    widgetControls().remove(m_widgetKey);
    // Qt repaints where a widget was when it goes, shown or not: a hidden one
    // (an unloaded form) leaves from out of view.
    if (m_widget && !m_widget->isVisible() && !m_widget->isWindow())
        m_widget->move(-m_widget->width(), -m_widget->height());
    delete m_widget.data();
}

void Control::attachWidget(QWidget *w)
{
    w->setMouseTracking(true);
}

Control *Control::fromWidget(const QWidget *w)
{
    const auto &map = widgetControls();
    for (; w; w = w->parentWidget()) {
        if (Control *c = map.value(w))
            return c;
    }
    return nullptr;
}

Form *Control::form() const
{
    const Control *c = this;
    while (c && !qobject_cast<const Form *>(c))
        c = c->container();
    return const_cast<Form *>(qobject_cast<const Form *>(c));
}

ScaleSystem Control::innerScale() const
{
    ScaleSystem s;
    s.mode = ScaleMode::Twips;
    if (QWidget *w = clientWidget())
        s.pixels = w->size();
    return s;
}

ScaleSystem Control::containerScale() const
{
    if (m_container)
        return m_container->innerScale();
    ScaleSystem s;
    s.mode = ScaleMode::Twips;
    s.pixels = QSize(Screen::kWidthPixels, Screen::kHeightPixels);
    return s;
}

// A place set by the program reads back exactly as long as the widget is still
// where that number puts it; otherwise (autoSize, dragging, another scale) the
// widget's pixels tell.
double Control::left() const
{
    if (!m_widget)
        return 0.0;
    const ScaleSystem s = containerScale();
    if (m_placed && qRound(s.toPixelX(m_place[0])) == m_widget->x())
        return m_place[0];
    return s.fromPixelX(m_widget->x());
}

double Control::top() const
{
    if (!m_widget)
        return 0.0;
    const ScaleSystem s = containerScale();
    if (m_placed && qRound(s.toPixelY(m_place[1])) == m_widget->y())
        return m_place[1];
    return s.fromPixelY(m_widget->y());
}

double Control::width() const
{
    if (!m_widget)
        return 0.0;
    const ScaleSystem s = containerScale();
    if (m_placed && qMax(0, qRound(s.lengthToPixelsX(m_place[2]))) == m_widget->width())
        return m_place[2];
    return s.lengthFromPixelsX(m_widget->width());
}

double Control::height() const
{
    if (!m_widget)
        return 0.0;
    const ScaleSystem s = containerScale();
    if (m_placed && qMax(0, qRound(s.lengthToPixelsY(m_place[3]))) == m_widget->height())
        return m_place[3];
    return s.lengthFromPixelsY(m_widget->height());
}

void Control::setLeft(double v)
{
    move(v, top(), width(), height());
}
void Control::setTop(double v)
{
    move(left(), v, width(), height());
}
void Control::setWidth(double v)
{
    move(left(), top(), v, height());
}
void Control::setHeight(double v)
{
    move(left(), top(), width(), v);
}

void Control::move(
    double left, std::optional<double> top, std::optional<double> width, std::optional<double> height)
{
    if (!m_widget)
        return;
    const ScaleSystem s = containerScale();
    const double place[4]
        = { left, top.value_or(this->top()), width.value_or(this->width()), height.value_or(this->height()) };
    const int x = qRound(s.toPixelX(place[0]));
    const int y = qRound(s.toPixelY(place[1]));
    const int w = qMax(0, qRound(s.lengthToPixelsX(place[2])));
    const int h = qMax(0, qRound(s.lengthToPixelsY(place[3])));
    std::copy(std::begin(place), std::end(place), std::begin(m_place));
    m_placed = true;
    m_widget->setGeometry(x, y, w, h);
    geometryChanged();
}

void Control::releaseFocus()
{
    const QWidget *focus = Screen::focusWidget();
    if (!m_widget || !focus || !(focus == m_widget || m_widget->isAncestorOf(focus)))
        return;
    // Qt would hand the focus to the next widget of the whole screen, maybe on
    // another form; it stays with this form (or with no form at all).
    Form *f = form();
    if (f && f != this && f->widget() && f->widget()->isEnabled())
        f->widget()->setFocus(Qt::OtherFocusReason);
    else
        Screen::host()->setFocus(Qt::OtherFocusReason);
}

void Control::setVisible(bool visible)
{
    if (!visible)
        releaseFocus();
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    if (!enabled)
        releaseFocus();
    m_enabled = enabled;
    if (m_widget) {
        m_widget->setEnabled(enabled);
        // A disabled control passes the mouse to its container, as the program expects.
        m_widget->setAttribute(Qt::WA_NoMousePropagation, enabled);
    }
}

void Control::setToolTipText(const QString &text)
{
    m_toolTip = text;
    if (m_widget)
        m_widget->setToolTip(text);
}

void Control::setMousePointer(int value)
{
    m_mousePointer = value;
    updateCursor();
}

void Control::setMouseIcon(const Picture &icon)
{
    m_mouseIcon = icon;
    updateCursor();
}

void Control::updateCursor()
{
    if (!m_widget)
        return;
    if (m_mousePointer == PointerDefault || (m_mousePointer == PointerCustom && m_mouseIcon.isNull()))
        m_widget->unsetCursor();
    else if (m_mousePointer == PointerCustom)
        m_widget->setCursor(m_mouseIcon.cursor());
    else
        m_widget->setCursor(cursorShape(m_mousePointer));
}

namespace {
bool isForm(const QWidget *w)
{
    const Control *c = Control::fromWidget(w);
    return c && c->widget() == w && qobject_cast<const Form *>(c);
}

// Qt repaints a raised widget whole even when nothing above it was in view
// (a screen kept off view above the main screen). Putting those under it
// instead gives the same order and repaints nothing.
void raiseQuietly(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent || w->isWindow() || !w->isVisible()) {
        w->raise();
        return;
    }
    QList<QWidget *> above;
    const QList<QObject *> siblings = parent->children();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto *s = qobject_cast<QWidget *>(siblings[i]);
        if (!s || s->isWindow())
            continue;
        // A hidden form comes to the front whenever it is shown: where it waits
        // does not matter (and restacking it would repaint where it would be).
        if (!s->isVisible() && isForm(s))
            continue;
        if (!s->isVisible() || s->geometry().intersects(parent->rect())) {
            w->raise();
            return;
        }
        above << s;
    }
    for (QWidget *s : std::as_const(above))
        s->stackUnder(w);
}
}

void Control::zOrder(int position)
{
    if (!m_widget)
        return;
    if (position == 0)
        raiseQuietly(m_widget);
    else
        m_widget->lower();
}

void Control::setTabIndex(int index)
{
    Form *f = form();
    if (f && f != this)
        f->placeInTabOrder(this, index);
}

void Control::setFocus()
{
    if (!m_widget || !m_visible || !m_enabled)
        return;
    QWidget *w = m_widget->focusProxy() ? m_widget->focusProxy() : m_widget.data();
    w->setFocus(Qt::OtherFocusReason);
    // On the unscaled screen a control of a window not shown yet takes the
    // focus all the same, and its window shows with it; scaled, Qt gives it
    // no focus event to say so.
    if (!w->isVisible())
        EventRouter::instance().embeddedFocus(w);
}

bool Control::hasFocus() const
{
    if (!m_widget)
        return false;
    const QWidget *f = Screen::focusWidget();
    return f && fromWidget(f) == this;
}

void Control::refresh()
{
    if (m_widget)
        m_widget->repaint();
}

void Control::copyFrom(const Control &other)
{
    if (m_widget && other.m_widget) {
        m_widget->setGeometry(other.m_widget->geometry());
        std::copy(std::begin(other.m_place), std::end(other.m_place), std::begin(m_place));
        m_placed = other.m_placed;
        geometryChanged();
    }
    setToolTipText(other.m_toolTip);
    m_mouseIcon = other.m_mouseIcon;
    setMousePointer(other.m_mousePointer);
    setEnabled(other.m_enabled);
}

QPointF Control::toEventUnits(QPoint pixel) const
{
    const ScaleSystem s = containerScale();
    return QPointF(s.lengthFromPixelsX(pixel.x()), s.lengthFromPixelsY(pixel.y()));
}

void Control::emitGuarded(const char *what, const std::function<void()> &emitter)
{
    guard(what, emitter);
}

void Control::deliverMouse(int type, int button, int shift, QPoint pixel)
{
    const QPointF at = toEventUnits(pixel);
    QPointer<Control> self(this);
    switch (type) {
    case QEvent::MouseButtonPress:
        m_pressed = button == 1;
        emitGuarded("mouseDown", [&] { emit mouseDown(button, shift, at.x(), at.y()); });
        break;
    case QEvent::MouseButtonDblClick:
        m_pressed = false;
        emitGuarded("dblClick", [&] { emit dblClick(); });
        break;
    case QEvent::MouseButtonRelease: {
        const bool wasPressed = m_pressed && button == 1;
        m_pressed = false;
        emitGuarded("mouseUp", [&] { emit mouseUp(button, shift, at.x(), at.y()); });
        if (self && wasPressed && m_clickOnMouse && m_widget && m_widget->rect().contains(pixel))
            emitGuarded("click", [&] { emit click(); });
        break;
    }
    case QEvent::MouseMove:
        emitGuarded("mouseMove", [&] { emit mouseMove(button, shift, at.x(), at.y()); });
        break;
    default:
        break;
    }
}

}
