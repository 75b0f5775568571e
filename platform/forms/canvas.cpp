#include "platform/forms/canvas.h"
#include "platform/forms/color.h"
#include "platform/forms/scaledpaint.h"
#include "platform/forms/screen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <QtMath>
#include <algorithm>

namespace platform::forms {

namespace {
constexpr int kDotsPerMeter96 = 3780;

// The image pixels of a layer of `size` surface pixels at `ratio`.
QSize layerPixels(QSize size, double ratio)
{
    return ratio == 1.0 ? size : (QSizeF(size) * ratio).toSize();
}

// A layer of `size` surface pixels, with as many image pixels as the display
// shows for them: drawing on a scaled screen stays sharp. An opaque layer is
// copied to the screen as it is, where one with an alpha channel is blended.
QImage layerImage(QSize size, bool opaque)
{
    const double ratio = Screen::displayScale();
    QImage img(layerPixels(size, ratio), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(kDotsPerMeter96);
    img.setDotsPerMeterY(kDotsPerMeter96);
    img.setDevicePixelRatio(ratio);
    return img;
}

// Compared in image pixels: below a ratio of 1 the rounded pixels, divided
// back, can miss the surface's size by more than half a pixel.
bool fitsSurface(const QImage &layer, QSize size)
{
    const double ratio = Screen::displayScale();
    return layer.devicePixelRatio() == ratio && layer.size() == layerPixels(size, ratio);
}

// Draws on a layer in surface pixels. QPainter itself scales by a device
// pixel ratio only above 1: a layer of a screen shown smaller would be drawn
// at the full size into its fewer pixels.
void toSurfacePixels(QPainter &p, const QImage &layer)
{
    const double ratio = layer.devicePixelRatio();
    if (ratio < 1.0)
        p.scale(ratio, ratio);
}

QImage blankImage(QSize size)
{
    QImage img = layerImage(size, false);
    img.fill(Qt::transparent);
    return img;
}

// Pictures drawn into a scaled layer are scaled smoothly, as the screen scales the rest.
void smoothOnScaled(QPainter &p, const QImage &layer)
{
    if (layer.devicePixelRatio() != 1.0)
        p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// On a scaled screen an image's whole pixels can fall a pixel short of its
// surface's edge, and nothing under the surface is painted any more: the
// display pixels an image of `image` surface pixels at the origin leaves out
// get the colour.
void fillUncovered(QPainter &painter, QSizeF image, QSize surface, const QColor &colour)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale)
        return;
    const QPointF at = device.map(QPointF(0, 0));
    // Where drawPicture puts the image's pixels.
    const QRect drawn(QPoint(qRound(at.x()), qRound(at.y())),
        QSize(qRound(image.width() * device.m11()), qRound(image.height() * device.m22())));
    const QRegion gap
        = QRegion(device.mapRect(QRectF(QPointF(0, 0), QSizeF(surface))).toAlignedRect()) - drawn;
    if (gap.isEmpty())
        return;
    painter.save();
    painter.setWorldTransform(device.inverted() * painter.worldTransform());
    for (const QRect &r : gap)
        painter.fillRect(r, colour);
    painter.restore();
}

QFont drawingFont(const FontSpec &spec, int characterExtra)
{
    QFont f = spec.toQFont();
    if (characterExtra != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, characterExtra);
    return f;
}
}

Canvas::Canvas(QWidget *surface)
    : m_surface(surface)
{
    // paint() covers every pixel: what lies under the surface need not be drawn.
    surface->setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas::setScaleMode(ScaleMode mode)
{
    if (mode == ScaleMode::User && m_scale.mode != ScaleMode::User) {
        const ScaleSystem s = scaleSystem();
        m_scale.left = 0;
        m_scale.top = 0;
        m_scale.width = s.scaleWidth();
        m_scale.height = s.scaleHeight();
    }
    m_scale.mode = mode;
}

double Canvas::scaleLeft() const
{
    return scaleSystem().scaleLeft();
}
double Canvas::scaleTop() const
{
    return scaleSystem().scaleTop();
}
double Canvas::scaleWidth() const
{
    return scaleSystem().scaleWidth();
}
double Canvas::scaleHeight() const
{
    return scaleSystem().scaleHeight();
}

void Canvas::setScaleWidth(double v)
{
    setScaleMode(ScaleMode::User);
    if (v != 0)
        m_scale.width = v;
}

void Canvas::setScaleHeight(double v)
{
    setScaleMode(ScaleMode::User);
    if (v != 0)
        m_scale.height = v;
}

ScaleSystem Canvas::scaleSystem() const
{
    ScaleSystem s = m_scale;
    s.pixels = m_surface->size();
    return s;
}

double Canvas::scaleX(double value, ScaleMode from, std::optional<ScaleMode> to) const
{
    return convertX(value, from, to.value_or(m_scale.mode), scaleSystem());
}

double Canvas::scaleY(double value, ScaleMode from, std::optional<ScaleMode> to) const
{
    return convertY(value, from, to.value_or(m_scale.mode), scaleSystem());
}

void Canvas::setAutoRedraw(bool on)
{
    m_autoRedraw = on;
}

void Canvas::setBackColor(long bgr)
{
    m_backColor = bgr;
    resetPersistent();
    m_transient.fill(Qt::transparent);
    m_surface->update();
}

void Canvas::setForeColor(long bgr)
{
    m_foreColor = bgr;
}

void Canvas::setDrawWidth(int pixels)
{
    m_drawWidth = qMax(1, pixels);
}

void Canvas::setPicture(const Picture &picture)
{
    m_picture = picture;
    resetPersistent();
    m_surface->update();
}

// Both layers are made on first use, at the surface's size: a surface that is
// only painted shows its colour and picture without a full-size image of its
// own, and the transient layer exists only once something is drawn into it.
// An existing layer follows the surface's size, keeping what it holds.
void Canvas::ensureSize() const
{
    fitLayers();
    if (m_persistent.isNull())
        m_persistent = backgroundImage(m_surface->size());
}

void Canvas::drawHeldTexts() const
{
    if (m_heldTexts.empty())
        return;
    if (m_persistent.isNull())
        m_persistent = backgroundImage(m_heldSize);
    m_drawnPersistent.whole = true;
    if (!m_persistent.isNull()) {
        QPainter p(&m_persistent);
        toSurfacePixels(p, m_persistent);
        for (const HeldText &t : m_heldTexts)
            paintText(p, t.text, metrics(t.font, t.characterExtra), t.colour, t.at, t.topAligned);
    }
    m_heldTexts.clear();
}

void Canvas::fitLayers() const
{
    drawHeldTexts();
    const QSize size = m_surface->size();
    if (!m_persistent.isNull() && !fitsSurface(m_persistent, size)) {
        m_drawnPersistent.whole = true;
        const QImage old = m_persistent;
        m_persistent = backgroundImage(size);
        if (!m_persistent.isNull()) {
            QPainter p(&m_persistent);
            toSurfacePixels(p, m_persistent);
            smoothOnScaled(p, m_persistent);
            p.drawImage(0, 0, old);
        }
    }
    if (!m_transient.isNull() && !fitsSurface(m_transient, size)) {
        m_drawnTransient.whole = true;
        const QImage old = m_transient;
        m_transient = blankImage(size);
        if (!m_transient.isNull()) {
            QPainter p(&m_transient);
            toSurfacePixels(p, m_transient);
            smoothOnScaled(p, m_transient);
            p.drawImage(0, 0, old);
        }
    }
}

QImage Canvas::backgroundImage(QSize size) const
{
    QImage img = layerImage(size, colorFromBgr(m_backColor).alpha() == 255);
    if (img.isNull())
        return img;
    paintBackground(img);
    return img;
}

void Canvas::paintBackground(QImage &img) const
{
    // A picture smoothed into a scaled layer is the dear part of a clearing:
    // what it gives is kept while the colour, picture and layer stay.
    const bool keep = !m_picture.isNull() && img.devicePixelRatio() != 1.0;
    const Background key { keep ? m_picture.image().cacheKey() : 0, m_backColor, img.size(),
        img.devicePixelRatio(), img.format(), {} };
    if (keep && m_background.same(key)) {
        // Shared until something is drawn on it.
        img = m_background.image;
        return;
    }
    img.fill(colorFromBgr(m_backColor));
    if (!m_picture.isNull()) {
        QPainter p(&img);
        toSurfacePixels(p, img);
        smoothOnScaled(p, img);
        p.drawImage(0, 0, m_picture.image());
    }
    m_background = {};
    if (keep) {
        m_background = key;
        m_background.image = img;
    }
}

// Cleared in place or to the kept background: a layer the size of a screen is
// not made anew each time.
void Canvas::resetPersistent() const
{
    m_heldTexts.clear();
    if (m_persistent.isNull())
        return;
    const QImage::Format format = colorFromBgr(m_backColor).alpha() == 255
        ? QImage::Format_RGB32
        : QImage::Format_ARGB32_Premultiplied;
    if (m_persistent.format() != format)
        m_persistent = m_persistent.convertToFormat(format);
    paintBackground(m_persistent);
}

QImage &Canvas::target(bool updateAll)
{
    if (updateAll) {
        m_surface->update();
        drawnOnTarget().whole = true;
    }
    if (m_autoRedraw) {
        ensureSize();
        return m_persistent;
    }
    fitLayers();
    if (m_transient.isNull())
        m_transient = blankImage(m_surface->size());
    return m_transient;
}

QPointF Canvas::toPixels(double x, double y) const
{
    const ScaleSystem s = scaleSystem();
    return QPointF(s.toPixelX(x), s.toPixelY(y));
}

void Canvas::cls()
{
    // Held texts would only be drawn into a layer that is cleared next.
    if (m_autoRedraw)
        m_heldTexts.clear();
    fitLayers();
    // What the clearing changes: nothing is drawn again where nothing was
    // drawn (a hot spot's frame cleared leaves the rest of its screen).
    QRect changed = m_drawnTransient.changed(m_surface->rect());
    m_drawnTransient = {};
    if (m_autoRedraw) {
        changed |= m_drawnPersistent.changed(m_surface->rect());
        m_drawnPersistent = {};
        resetPersistent();
    }
    m_transient.fill(Qt::transparent);
    setCurrentX(scaleLeft());
    m_currentY = scaleTop();
    if (!changed.isEmpty())
        m_surface->update(changed);
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<long> color)
{
    QImage &img = target();
    setCurrentX(x2);
    m_currentY = y2;
    if (img.isNull())
        return;
    QPainter p(&img);
    toSurfacePixels(p, img);
    p.setPen(QPen(colorFromBgr(color.value_or(m_foreColor)), m_drawWidth, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(toPixels(x1, y1).toPoint(), toPixels(x2, y2).toPoint());
}

void Canvas::lineTo(double x2, double y2, std::optional<long> color)
{
    line(currentX(), m_currentY, x2, y2, color);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<long> color, bool filled)
{
    QImage &img = target();
    setCurrentX(x2);
    m_currentY = y2;
    if (img.isNull())
        return;
    const QPoint a = toPixels(x1, y1).toPoint();
    const QPoint b = toPixels(x2, y2).toPoint();
    const QRect r = QRect(a, b).normalized(); // both corners included
    const QColor c = colorFromBgr(color.value_or(m_foreColor));
    QPainter p(&img);
    toSurfacePixels(p, img);
    if (filled) {
        p.fillRect(r, c);
        return;
    }
    p.setPen(QPen(c, m_drawWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(r.topLeft(), QSizeF(r.width() - 1, r.height() - 1)));
}

void Canvas::paintPicture(const Picture &picture, double x, double y)
{
    if (picture.isNull())
        return;
    const ScaleSystem s = scaleSystem();
    paintPicture(picture, x, y, s.lengthFromPixelsX(picture.pixelSize().width()),
        s.lengthFromPixelsY(picture.pixelSize().height()));
}

void Canvas::paintPicture(const Picture &picture, double x, double y, double w, double h)
{
    if (picture.isNull())
        return;
    const ScaleSystem s = scaleSystem();
    paintPicture(picture, x, y, w, h, 0, 0, s.lengthFromPixelsX(picture.pixelSize().width()),
        s.lengthFromPixelsY(picture.pixelSize().height()));
}

void Canvas::paintPicture(const Picture &picture, double x, double y, double w, double h, double sx,
    double sy, double sw, double sh)
{
    // Only the destination changes: an animation frame repaints its own
    // rectangle, not the whole window.
    if (picture.isNull())
        return;
    QImage &img = target(false);
    if (img.isNull())
        return;
    const ScaleSystem s = scaleSystem();
    // Destination and source as signed pixel rectangles; each negative extent mirrors.
    const QPoint d0 = toPixels(x, y).toPoint();
    const int dw = qRound(s.lengthToPixelsX(w));
    const int dh = qRound(s.lengthToPixelsY(h));
    const int px = qRound(s.lengthToPixelsX(sx));
    const int py = qRound(s.lengthToPixelsY(sy));
    const int pw = qRound(s.lengthToPixelsX(sw));
    const int ph = qRound(s.lengthToPixelsY(sh));
    if (dw == 0 || dh == 0 || pw == 0 || ph == 0)
        return;
    const bool flipX = (dw < 0) != (pw < 0);
    const bool flipY = (dh < 0) != (ph < 0);
    const QRect dest
        = QRect(QPoint(qMin(d0.x(), d0.x() + dw), qMin(d0.y(), d0.y() + dh)), QSize(qAbs(dw), qAbs(dh)));
    const QRect src = QRect(QPoint(qMin(px, px + pw), qMin(py, py + ph)), QSize(qAbs(pw), qAbs(ph)));
    QPainter p(&img);
    toSurfacePixels(p, img);
    smoothOnScaled(p, img);
    if (!flipX && !flipY && picture.image().rect().contains(src)) {
        // Straight from the picture: no copy of a screen-sized bitmap.
        if (img.devicePixelRatio() != 1.0)
            drawStretched(p, dest, picture.image(), src);
        else
            p.drawImage(dest, picture.image(), src);
    } else {
        // Outside the picture the copy is black, as before.
        const QImage part = picture.image().copy(src).mirrored(flipX, flipY);
        p.drawImage(dest, part);
    }
    m_surface->update(dest);
    drawnOnTarget().rect |= dest;
}

const Canvas::Metrics &Canvas::metrics(const FontSpec &font, int characterExtra) const
{
    for (auto it = m_metrics.begin(); it != m_metrics.end(); ++it) {
        if (it->spec == font && it->characterExtra == characterExtra) {
            if (it != m_metrics.begin())
                std::rotate(m_metrics.begin(), it, it + 1);
            return m_metrics.front();
        }
    }
    // Bold, italic and underlined link words of two or three faces and sizes.
    constexpr size_t kFonts = 8;
    if (m_metrics.size() >= kFonts)
        m_metrics.pop_back();
    const QFont f = drawingFont(font, characterExtra);
    m_metrics.push_front(Metrics { font, characterExtra, f, QFontMetricsF(f) });
    return m_metrics.front();
}

// At a pixel position on the whole pixel, its top there or its baseline.
void Canvas::paintText(
    QPainter &p, const QString &text, const Metrics &m, const QColor &colour, QPointF at, bool topAligned)
{
    if (topAligned)
        at.ry() += m.fm.ascent();
    p.setFont(m.font);
    p.setPen(colour);
    p.drawText(QPointF(qRound(at.x()), qRound(at.y())), text);
}

double Canvas::currentX() const
{
    measureHeldAdvance();
    return m_currentX;
}

void Canvas::measureHeldAdvance() const
{
    if (!m_unmeasured)
        return;
    const Unmeasured u = std::move(*m_unmeasured);
    m_unmeasured.reset();
    m_currentX += u.scale.lengthFromPixelsX(metrics(u.font, u.characterExtra).fm.horizontalAdvance(u.text));
}

void Canvas::drawText(const QString &text, const FontSpec &font, const QColor &colour)
{
    measureHeldAdvance();
    // A few texts are held; a surface printed on at length gets its layer.
    constexpr size_t kHeldTexts = 16;
    const bool hold = m_autoRedraw && m_persistent.isNull() && m_heldTexts.size() < kHeldTexts
        && (m_heldTexts.empty() || m_heldSize == m_surface->size());
    if (hold) {
        m_surface->update();
        m_drawnPersistent.whole = true;
        if (text.isEmpty())
            return;
        if (m_heldTexts.empty())
            m_heldSize = m_surface->size();
        m_heldTexts.push_back(HeldText { text, font, m_characterExtra, colour,
            toPixels(m_currentX, m_currentY), m_textAlign == TextAlign::Top });
        m_unmeasured = Unmeasured { text, font, m_characterExtra, scaleSystem() };
        return;
    }
    QImage &img = target();
    const Metrics &m = metrics(font);
    if (!text.isEmpty() && !img.isNull()) {
        QPainter p(&img);
        toSurfacePixels(p, img);
        paintText(p, text, m, colour, toPixels(m_currentX, m_currentY), m_textAlign == TextAlign::Top);
    }
    m_currentX += scaleSystem().lengthFromPixelsX(m.fm.horizontalAdvance(text));
}

void Canvas::print(const QString &text)
{
    drawText(text, m_font, colorFromBgr(m_foreColor));
}

void Canvas::print(const QString &text, const FontSpec &font, QRgb colour)
{
    drawText(text, font, QColor(colour));
}

void Canvas::printLine(const QString &text)
{
    print(text);
    const QFontMetricsF &fm = metrics().fm;
    setCurrentX(scaleLeft());
    m_currentY += scaleSystem().lengthFromPixelsY(qRound(fm.lineSpacing()));
}

double Canvas::textWidth(const QString &text) const
{
    return textWidth(text, m_font);
}

double Canvas::textWidth(const QString &text, const FontSpec &font) const
{
    const QFontMetricsF &fm = metrics(font).fm;
    double widest = 0;
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        widest = fm.horizontalAdvance(text);
    else
        for (const QString &line : text.split(QLatin1Char('\n')))
            widest = qMax(widest, fm.horizontalAdvance(QString(line).remove(QLatin1Char('\r'))));
    return scaleSystem().lengthFromPixelsX(widest);
}

double Canvas::textHeight(const QString &text) const
{
    return textHeight(text, m_font);
}

double Canvas::textHeight(const QString &text, const FontSpec &font) const
{
    const QFontMetricsF &fm = metrics(font).fm;
    const int lines = qMax<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return scaleSystem().lengthFromPixelsY(lines * qRound(fm.lineSpacing()));
}

QImage Canvas::image() const
{
    ensureSize();
    QImage out = m_persistent;
    if (!out.isNull() && !m_transient.isNull()) {
        QPainter p(&out);
        toSurfacePixels(p, out);
        p.drawImage(0, 0, m_transient);
    }
    // In the surface's own pixels, whatever the display shows.
    if (!out.isNull() && out.devicePixelRatio() != 1.0) {
        out = out.scaled(m_surface->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        out.setDevicePixelRatio(1.0);
    }
    return out;
}

void Canvas::paint(QPainter &painter) const
{
    fitLayers();
    const auto whole = [](const QImage &img) { return QRectF(QPointF(0, 0), img.deviceIndependentSize()); };
    const QRect surface(QPoint(0, 0), m_surface->size());
    if (!m_persistent.isNull()) {
        fillUncovered(
            painter, m_persistent.deviceIndependentSize(), surface.size(), colorFromBgr(m_backColor));
        drawPicture(painter, whole(m_persistent), m_persistent);
    } else {
        // What the persistent layer would hold. An opaque picture that covers
        // the surface hides the colour.
        const QImage &picture = m_picture.image();
        if (picture.isNull() || picture.hasAlphaChannel() || !picture.rect().contains(surface))
            painter.fillRect(surface, colorFromBgr(m_backColor));
        else
            fillUncovered(painter, whole(picture).size(), surface.size(), colorFromBgr(m_backColor));
        if (!picture.isNull())
            drawPicture(painter, whole(picture), picture);
    }
    if (!m_transient.isNull())
        drawPicture(painter, whole(m_transient), m_transient);
}

}
