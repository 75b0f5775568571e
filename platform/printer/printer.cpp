#include "platform/printer/printer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>

namespace platform::printer {

namespace {
constexpr double kTwipsPerInch = 1440.0;
}

Printer::Printer()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
}

Printer::Printer(const QString &pdfFile)
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(pdfFile);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
}

Printer::~Printer()
{
    endDoc();
}

double Printer::toDevice(double twips) const
{
    return twips * m_printer->resolution() / kTwipsPerInch;
}

double Printer::toTwips(double device) const
{
    return device * kTwipsPerInch / m_printer->resolution();
}

double Printer::scaleWidth() const
{
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).width() * kTwipsPerInch / 25.4;
}

double Printer::scaleHeight() const
{
    return m_printer->pageLayout().paintRect(QPageLayout::Millimeter).height() * kTwipsPerInch / 25.4;
}

double Printer::width() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerInch / 25.4;
}

double Printer::height() const
{
    return m_printer->pageLayout().fullRect(QPageLayout::Millimeter).height() * kTwipsPerInch / 25.4;
}

QFont Printer::qfont() const
{
    QFont f(m_font.name);
    if (m_font.size > 0)
        f.setPointSizeF(m_font.size);
    f.setBold(m_font.bold);
    f.setItalic(m_font.italic);
    f.setUnderline(m_font.underline);
    return f;
}

double Printer::textWidth(const QString &text) const
{
    return toTwips(QFontMetricsF(qfont(), m_printer.get()).horizontalAdvance(text));
}

double Printer::textHeight(const QString &) const
{
    return toTwips(QFontMetricsF(qfont(), m_printer.get()).height());
}

// Without a print system a native QPrinter turns into a PDF writer with no
// file; a PDF writer needs a file it can create.
bool Printer::canOpen() const
{
    if (m_printer->outputFormat() == QPrinter::NativeFormat)
        return m_printer->isValid();
    const QString file = m_printer->outputFileName();
    if (file.isEmpty())
        return false;
    QFile probe(file);
    return probe.open(QIODevice::WriteOnly);
}

bool Printer::begin()
{
    if (m_painter)
        return true;
    if (m_failed)
        return false;
    auto painter = std::make_unique<QPainter>();
    // Without a print system the default printer cannot be opened: the
    // document is lost, nothing else. Asked first, so that Qt's own warning of
    // a failed begin never reaches the terminal; the program tells the user.
    if (!canOpen() || !painter->begin(m_printer.get())) {
        m_failed = true;
        return false;
    }
    m_painter = std::move(painter);
    m_pages = 1;
    return true;
}

void Printer::print(const QString &text, bool lineEnd)
{
    if (!text.isEmpty() && begin()) {
        const QFont f = qfont();
        QFontMetricsF fm(f, m_printer.get());
        m_painter->setFont(f);
        m_painter->setPen(QColor(m_foreColor));
        const double y = toDevice(m_y) + (m_baseline ? 0.0 : fm.ascent());
        m_painter->drawText(QPointF(toDevice(m_x), y), text);
    }
    if (lineEnd) {
        m_x = 0;
        m_y += textHeight();
    } else {
        m_x += textWidth(text);
    }
}

void Printer::line(double x1, double y1, double x2, double y2, QRgb color)
{
    if (!begin())
        return;
    QPen pen { QColor(color) };
    pen.setWidthF(m_drawWidth * m_printer->resolution() / 96.0);
    m_painter->setPen(pen);
    m_painter->drawLine(QPointF(toDevice(x1), toDevice(y1)), QPointF(toDevice(x2), toDevice(y2)));
    m_x = x2;
    m_y = y2;
}

void Printer::paintPicture(const QImage &picture, double x, double y, double w, double h)
{
    if (picture.isNull() || !begin())
        return;
    m_painter->drawImage(QRectF(toDevice(x), toDevice(y), toDevice(w), toDevice(h)), picture);
}

void Printer::newPage()
{
    if (begin()) {
        m_printer->newPage();
        ++m_pages;
    }
    m_x = 0;
    m_y = 0;
}

void Printer::endDoc()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
    m_failed = false;
    m_pages = 0;
    m_x = 0;
    m_y = 0;
    // A new document has a fresh device context: text stands on its top again.
    m_baseline = false;
}

void Printer::killDoc()
{
    if (m_painter) {
        m_printer->abort();
        m_painter->end();
        m_painter.reset();
    }
    m_failed = false;
    m_pages = 0;
    m_x = 0;
    m_y = 0;
    // A new document has a fresh device context: text stands on its top again.
    m_baseline = false;
}

namespace {
std::unique_ptr<Printer> &current()
{
    static std::unique_ptr<Printer> p;
    return p;
}
}

Printer &printer()
{
    if (!current())
        current() = std::make_unique<Printer>();
    return *current();
}

void setPrinter(std::unique_ptr<Printer> replacement)
{
    current() = std::move(replacement);
}

}
