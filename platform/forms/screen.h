// The screen: one 800 x 600 host widget plays the desktop and every form is a
// child of it, so placing, stacking, focus and blocking are plain widget
// operations on every window system. A screenshot of the program is
// Screen::host()->grab().
#pragma once

class QString;
class QWidget;

namespace platform::forms {

class Form;

class Screen {
public:
    static constexpr int kWidthPixels = 800;
    static constexpr int kHeightPixels = 600;

    // The host, created on first use (and with it the event routing and the
    // font substitutes). Forms are its children.
    static QWidget *host();
    // The top-level window that shows the host: exactly the host, or in full
    // screen a view of it scaled to fill the display, 4:3 centred on black.
    static QWidget *window();
    static void setFullScreen(bool on);
    static bool isFullScreen();
    // Display pixels per host pixel: 1 unless in full screen.
    static double displayScale();
    // The title the window system shows for the program's window.
    static void setTitle(const QString &title);

    // The screen's size in twips (Screen.Width / Screen.Height) and twips per pixel.
    static double width();
    static double height();
    static double twipsPerPixelX();
    static double twipsPerPixelY();

    // Screen.MousePointer: one value for the whole screen (0 default,
    // 11 hourglass), not a stack.
    static int mousePointer();
    static void setMousePointer(int value);

    // The program's widget with the keyboard focus, also while the scaled view
    // holds the window system's focus for it; may be null.
    static QWidget *focusWidget();

    // The form that has the activation (the last one focused); may be null.
    static Form *activeForm();

    // SetCursorPos in screen (host) pixels: moves the pointer where the window
    // system allows it, and in every case delivers the mouse move to the
    // control under that point itself.
    static void setCursorPos(int x, int y);

    // DoEvents: lets pending events run (an unloaded form is still deleted only
    // when control returns to the event loop that unloaded it). The screen is
    // repainted here at most once a refresh of the display; what changed since
    // is painted at a later doEvents or by the event loop.
    static void doEvents();
    // The shortest time between two frames painted by doEvents; below zero,
    // the display's refresh period (the default), 0 paints at every one.
    static void setFramePeriodForTests(int ms);

    // Makes the screen's window the active one again, as the program's only
    // window is; a test's message box or second window may have taken that.
    static void reactivateForTests();
};

}
