// The font of a form, picture box or control as the program sets it: name,
// fractional point size, styles and character set (238 is accepted and has
// no effect: text is Unicode here).
#pragma once

#include <QFont>
#include <QString>

namespace platform::forms {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int charset = 238;

    // Sized in pixels (96 dpi) so that text measures the same on every device.
    QFont toQFont() const;
    bool operator==(const FontSpec &) const = default;
};

// Maps the faces the program names onto installed ones ("MS Sans Serif" to a
// sans face); idempotent, called by the screen at start.
void installFontSubstitutes();

}
