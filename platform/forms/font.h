// The one font value of the program: what a form, picture box or control
// draws in, what the printer prints in, and what a rich text's style sets.
// Name, fractional point size, styles and character set (238 is accepted and
// has no effect: text is Unicode here).
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform::forms {

// The screen sizes text in pixels at 96 dpi with the faces that stand in for
// the named ones; paper takes the exact point size and the face by its name.
enum class FontDevice { Screen, Paper };

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 238;

    // How a window names its fonts: a face at a size, bold or italic.
    static FontSpec of(const QString &name, double size, bool bold = false, bool italic = false)
    {
        return FontSpec { .name = name, .size = size, .bold = bold, .italic = italic };
    }

    // Takes the properties `given` sets, one by one as a font object takes
    // them: an empty name or a size of 0 (a text that did not give one) leaves
    // this font's own. Strikethrough, which no text sets, stays.
    void apply(const FontSpec &given);

    // On the screen: the installed stand-in for the named face, sized in
    // pixels (96 dpi) so that text measures the same on every display. On
    // paper: the named face at its point size; a size of 0 keeps Qt's own.
    QFont toQFont(FontDevice device = FontDevice::Screen) const;
    bool operator==(const FontSpec &) const = default;
};

// What stands in on this platform for a face the program names: installed
// faces in order of preference, and the width in percent of the stand-in's
// own at which its text takes the room the windows were laid out for. Faces
// that are not named here are asked for as they are, at full width.
struct StandIn {
    QStringList faces;
    int stretch = 100;
};
StandIn standInFor(const QString &face);

// Maps the faces the program names onto installed ones ("MS Sans Serif" to a
// sans face) for text that does not go through FontSpec (rich text);
// idempotent, called by the screen at start.
void installFontSubstitutes();

// Loads the screen fonts given on the program's thread, where they are drawn,
// a few at a time with a pause between: the first text in them then takes
// them from Qt's cache instead of reading each face at its size (about half a
// millisecond a font, two dozen for the first recipe). A step takes about a
// millisecond or two, so input that comes meanwhile waits no longer than
// that. Fonts still waiting when a screen needs them are loaded by it.
void prepareFontsWhenIdle(const QList<FontSpec> &fonts);

// Prepares the fonts on a thread of its own: fontconfig reading its
// configuration takes about 5 ms and Qt filling its font database from it about
// as much again, which the first text would otherwise wait for. The start's
// screens show no text on a fast machine, and on the two cores the start keeps
// busy with the display server that work only delayed them: the thread begins
// once the program first has nothing to do (its first screen shown, or a
// message or the intro video waited for). A text wanted sooner loads the fonts
// itself. The thread is stopped and joined when the object goes.
class FontsAside {
public:
    FontsAside();
    FontsAside(const FontsAside &) = delete;
    FontsAside &operator=(const FontsAside &) = delete;
    // Call on the program's thread once the application is made.
    void applicationMade();
    // Stops the thread and waits for it; call before the application goes,
    // whose font database the thread may be filling (Qt ends the process when
    // that database is asked for without an application).
    void finish();

private:
    std::mutex m_mutex;
    std::condition_variable_any m_wanted;
    bool m_idle = false;
    QMetaObject::Connection m_firstWait;
    // Last: stopped and joined before the members it waits on go.
    std::jthread m_thread;
};

}
