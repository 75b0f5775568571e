// The base of forms and controls: name and array index, place in the
// container's scale, Visible/Enabled/ToolTipText, the mouse pointer, and
// the events the program handles, as signals. A control owns the Qt widget
// that shows it (none for timers and image lists).
//
// Events: button 1 left, 2 right, 4 middle; shift mask 1 Shift, 2 Ctrl,
// 4 Alt; x, y in the container's scale relative to the control (for a form
// or picture box: in its own scale). keyCode is a Windows virtual-key number
// (keys.h); keyAscii a code page 1250 character. A handler that sets keyCode
// or keyAscii to 0 drops the key.
#pragma once

#include "platform/forms/picture.h"
#include "platform/forms/scale.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

#include <QWidget>

namespace platform::forms {

class Form;

// MousePointer values the program uses.
enum MousePointerValue { PointerDefault = 0, PointerArrow = 1, PointerHourglass = 11, PointerCustom = 99 };

class Control : public QObject {
    Q_OBJECT
public:
    ~Control() override;

    QString name() const { return objectName(); }
    int index() const { return m_index; } // element of a control array; -1 when alone
    Control *container() const { return m_container; } // null for a form (the screen holds it)
    Form *form() const; // the form it is on; a form answers itself
    QWidget *widget() const { return m_widget; } // null for non-visual controls
    // The widget its own controls are children of (inside a border).
    virtual QWidget *clientWidget() const { return m_widget; }
    // The scale its own controls are placed in (twips unless it draws).
    virtual ScaleSystem innerScale() const;

    // Place and size in the container's scale; a form's in twips on the screen.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, std::optional<double> top = {}, std::optional<double> width = {},
        std::optional<double> height = {});
    bool isVisible() const { return m_visible; } // its own setting, not its container's
    virtual void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isEnabled() const { return m_enabled; } // its own setting
    virtual void setEnabled(bool enabled);
    QString toolTipText() const { return m_toolTip; }
    void setToolTipText(const QString &text);
    int mousePointer() const { return m_mousePointer; }
    void setMousePointer(int value); // MousePointerValue; 99 shows mouseIcon
    const Picture &mouseIcon() const { return m_mouseIcon; }
    void setMouseIcon(const Picture &icon);

    // ZOrder: 0 to the front of its siblings, 1 to the back.
    virtual void zOrder(int position = 0);
    // Place in its form's Tab order, 0 first. Setting one moves the controls
    // from there on back by one, as the forms runtime numbers them; controls
    // never set keep Qt's order of creation.
    void setTabIndex(int index);
    virtual void setFocus();
    bool hasFocus() const;
    void refresh(); // repaints now

    // The Control that shows `w` (or the nearest one above it); null outside forms.
    static Control *fromWidget(const QWidget *w);

signals:
    void click();
    void dblClick();
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void keyDown(int &keyCode, int shift);
    void keyUp(int &keyCode, int shift);
    void keyPress(int &keyAscii);
    void gotFocus();
    void lostFocus();
    void change(); // text box text, changed by the user or by code
    void timer(); // a timer's interval has passed

protected:
    // `widget` becomes owned; it is placed in the container's client widget.
    Control(Control *container, const QString &name, QWidget *widget);

    // A new array element takes over these settings of the lowest element.
    virtual void copyFrom(const Control &other);
    // After every change of place or size (also while hidden).
    virtual void geometryChanged() { }
    // Mouse position in the units the handlers get.
    virtual QPointF toEventUnits(QPoint pixel) const;
    // Called by the event router; emits guarded signals.
    virtual void deliverMouse(int type, int button, int shift, QPoint pixel);
    void emitGuarded(const char *what, const std::function<void()> &emitter);
    void updateCursor();
    void releaseFocus(); // before it is hidden or disabled
    void attachWidget(QWidget *w); // routes events of an inner widget too

    friend class ControlArrayBase;
    friend class EventRouter;
    friend class Form;

private:
    ScaleSystem containerScale() const;
    QPointer<Control> m_container;
    QPointer<QWidget> m_widget;
    const QWidget *m_widgetKey = nullptr;
    int m_index = -1;
    bool m_visible = true;
    bool m_enabled = true;
    QString m_toolTip;
    int m_mousePointer = PointerDefault;
    Picture m_mouseIcon;
    bool m_pressed = false;
    double m_place[4] = { 0, 0, 0, 0 }; // left, top, width, height as last set
    bool m_placed = false;

protected:
    bool m_clickOnMouse = true; // false where the widget reports its own clicks
};

}
