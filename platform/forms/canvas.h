// The drawing surface of a form or picture box. Two layers: a persistent image
// kept between paints (autoRedraw on: background colour, picture, and what
// was drawn), and a transient layer over it (autoRedraw off) that cls()
// clears. Coordinates are in the surface's own scale; colours are &HBBGGRR.
#pragma once

#include "platform/forms/font.h"
#include "platform/forms/picture.h"
#include "platform/forms/scale.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace platform::forms {

enum class TextAlign { Top, Baseline }; // SetTextAlign 0 / 24

class Canvas {
public:
    explicit Canvas(QWidget *surface);

    // Scale: the mode, and in user mode its origin and extent.
    ScaleMode scaleMode() const { return m_scale.mode; }
    void setScaleMode(ScaleMode mode);
    double scaleLeft() const;
    double scaleTop() const;
    double scaleWidth() const;
    double scaleHeight() const;
    void setScaleWidth(double v); // these two switch to user mode
    void setScaleHeight(double v);
    ScaleSystem scaleSystem() const;
    // ScaleX/ScaleY; `to` defaults to the surface's own mode.
    double scaleX(double value, ScaleMode from = ScaleMode::Himetric, std::optional<ScaleMode> to = {}) const;
    double scaleY(double value, ScaleMode from = ScaleMode::Himetric, std::optional<ScaleMode> to = {}) const;

    bool autoRedraw() const { return m_autoRedraw; }
    void setAutoRedraw(bool on);
    long backColor() const { return m_backColor; }
    void setBackColor(long bgr); // like the program's platform, this clears all drawing
    long foreColor() const { return m_foreColor; }
    void setForeColor(long bgr);
    int drawWidth() const { return m_drawWidth; } // pixels
    void setDrawWidth(int pixels);
    double currentX() const;
    double currentY() const { return m_currentY; }
    void setCurrentX(double x)
    {
        m_unmeasured.reset();
        m_currentX = x;
    }
    void setCurrentY(double y) { m_currentY = y; }
    const Picture &picture() const { return m_picture; }
    void setPicture(const Picture &picture); // the new background; drawing is cleared

    const FontSpec &fontSpec() const { return m_font; }
    void setFontSpec(const FontSpec &font) { m_font = font; }
    FontSpec &font() { return m_font; } // canvas.font().size = 12
    TextAlign textAlign() const { return m_textAlign; }
    void setTextAlign(TextAlign align) { m_textAlign = align; }
    int characterExtra() const { return m_characterExtra; } // pixels between letters
    void setCharacterExtra(int pixels) { m_characterExtra = pixels; }

    // autoRedraw on: clears everything back to the background colour and
    // picture; off: clears only the transient layer. Resets currentX/Y.
    void cls();
    // Line from (x1, y1) to (x2, y2); currentX/Y move to the end.
    void line(double x1, double y1, double x2, double y2, std::optional<long> color = {});
    // Line continued from currentX/Y.
    void lineTo(double x2, double y2, std::optional<long> color = {});
    // Rectangle between two corners, outlined or filled in one colour.
    void box(double x1, double y1, double x2, double y2, std::optional<long> color = {}, bool filled = false);
    // PaintPicture: at natural size, or stretched into (x, y, w, h), optionally
    // from a source rectangle of the picture in this surface's units. A
    // negative width or height (destination or source) mirrors that axis; the
    // rectangle then extends left of x / above y.
    void paintPicture(const Picture &picture, double x, double y);
    void paintPicture(const Picture &picture, double x, double y, double w, double h);
    void paintPicture(const Picture &picture, double x, double y, double w, double h, double sx, double sy,
        double sw, double sh);
    // Print: text at currentX/Y in the current font and foreColor; currentX
    // moves right by its width. printLine then starts a new line (currentX to
    // scaleLeft, currentY down by one line of the font).
    void print(const QString &text);
    void printLine(const QString &text = QString());
    double textWidth(const QString &text) const; // in the surface's units
    double textHeight(const QString &text) const; // lines x line height
    // The same in `font`, and print in `font` and `colour` (#RRGGBB), while
    // the surface keeps its own font and foreColor: a text of many fonts is
    // measured and drawn without switching them word by word.
    double textWidth(const QString &text, const FontSpec &font) const;
    double textHeight(const QString &text, const FontSpec &font) const;
    void print(const QString &text, const FontSpec &font, QRgb colour);

    // What the surface shows: persistent image with the transient layer over it.
    QImage image() const;
    void paint(QPainter &painter) const; // the owning widget's paintEvent

private:
    void ensureSize() const;
    void fitLayers() const;
    void drawHeldTexts() const;
    QImage backgroundImage(QSize size) const;
    void paintBackground(QImage &img) const;
    void resetPersistent() const;
    QImage &target(bool updateAll = true);
    QPointF toPixels(double x, double y) const;
    void drawText(const QString &text, const FontSpec &font, const QColor &colour);
    // A font text is drawn and measured in, and its metrics: kept for the few
    // fonts last used (a text measures word by word in several).
    struct Metrics {
        FontSpec spec;
        int characterExtra;
        QFont font;
        QFontMetricsF fm;
    };
    const Metrics &metrics(const FontSpec &font, int characterExtra) const;
    const Metrics &metrics(const FontSpec &font) const { return metrics(font, m_characterExtra); }
    const Metrics &metrics() const { return metrics(m_font); }
    static void paintText(QPainter &p, const QString &text, const Metrics &m, const QColor &colour,
        QPointF at, bool topAligned);
    // A text held unmeasured: currentX lies its width further on than stored.
    struct Unmeasured {
        QString text;
        FontSpec font;
        int characterExtra;
        ScaleSystem scale;
    };
    void measureHeldAdvance() const;

    QWidget *m_surface;
    ScaleSystem m_scale;
    bool m_autoRedraw = false;
    long m_backColor = 0x8000000FL;
    long m_foreColor = 0x80000012L;
    int m_drawWidth = 1;
    mutable double m_currentX = 0;
    double m_currentY = 0;
    Picture m_picture;
    FontSpec m_font;
    TextAlign m_textAlign = TextAlign::Top;
    int m_characterExtra = 0;
    mutable QImage m_persistent;
    // The last background made for the persistent layer, while it is worth keeping.
    struct Background {
        qint64 picture = 0;
        long colour = 0;
        QSize pixels;
        double ratio = 0;
        QImage::Format format = QImage::Format_Invalid;
        QImage image;
        bool same(const Background &o) const
        {
            return !image.isNull() && picture == o.picture && colour == o.colour && pixels == o.pixels
                && ratio == o.ratio && format == o.format;
        }
    };
    mutable Background m_background;
    mutable QImage m_transient;
    // Where a layer differs from its clear state: a clearing repaints only
    // that (an animation frame's rectangle), or the whole surface after any
    // drawing that repainted it whole.
    struct Drawn {
        QRect rect;
        bool whole = false;
        QRect changed(const QRect &surface) const { return whole ? surface : rect; }
    };
    mutable Drawn m_drawnPersistent, m_drawnTransient;
    Drawn &drawnOnTarget() const { return m_autoRedraw ? m_drawnPersistent : m_drawnTransient; }
    // Texts printed with autoRedraw on before the persistent layer exists: drawn
    // when the layer is first needed, so that a surface whose text is cleared or
    // unloaded before it is ever shown (a loading screen on a fast machine) makes
    // no screen-sized layer, renders no glyphs and, unless its position is asked
    // for, loads no font. All were printed at one size.
    struct HeldText {
        QString text;
        FontSpec font;
        int characterExtra;
        QColor colour;
        QPointF at; // pixels, unrounded; the baseline unless topAligned
        bool topAligned;
    };
    mutable std::vector<HeldText> m_heldTexts;
    mutable std::optional<Unmeasured> m_unmeasured;
    mutable QSize m_heldSize;
    mutable std::deque<Metrics> m_metrics; // the last used first
};

}
