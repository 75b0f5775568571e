#include "platform/printer/printer.h"

#include "platform/printer/jobfile.h"
#include "platform/printer/printsystem.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <optional>

namespace platform::printer {

namespace {
constexpr double kTwipsPerInch = 1440.0;
constexpr int kDotsPerInch = 1200;
const QString kJobTitle = QStringLiteral("Vesk");

// The sheet of a PDF file, and of a printer that names no medium of its own.
QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
        QPageLayout::Millimeter);
}
}

// One document: where it is written, and for the print system the printer it goes to.
struct Printer::Job {
    std::optional<Destination> destination;
    std::unique_ptr<JobFolder> folder;
    QString file; // empty: nowhere to write it
    std::unique_ptr<CheckedFile> output;
    std::unique_ptr<QPdfWriter> writer;
};

Printer::Printer() = default;

Printer::Printer(const QString &pdfFile)
    : m_pdfFile(pdfFile)
{
}

Printer::~Printer()
{
    // A document the program never finished is no print job.
    if (m_pdfFile.isEmpty())
        killDoc();
    else
        endDoc();
}

QPdfWriter &Printer::device() const
{
    if (!m_job) {
        auto job = std::make_unique<Job>();
        QPageLayout page = a4();
        if (m_pdfFile.isEmpty()) {
            if (!m_cancelled)
                job->destination = defaultDestination([this] { return m_cancelled; });
            if (job->destination) {
                if (job->destination->page.isValid())
                    page = job->destination->page;
                removeAbandonedJobFolders();
                // Private to the user: the pages may hold the personal notes.
                job->folder = std::make_unique<JobFolder>();
                if (job->folder->isValid())
                    job->file = job->folder->documentPath();
            }
        } else {
            job->file = m_pdfFile;
        }
        job->output = std::make_unique<CheckedFile>(job->file);
        job->writer = std::make_unique<QPdfWriter>(job->output.get());
        job->writer->setResolution(kDotsPerInch);
        job->writer->setPageLayout(page);
        job->writer->setTitle(kJobTitle);
        m_job = std::move(job);
    }
    return *m_job->writer;
}

double Printer::toDevice(double twips) const
{
    return twips * device().resolution() / kTwipsPerInch;
}

double Printer::toTwips(double device) const
{
    return device * kTwipsPerInch / this->device().resolution();
}

double Printer::scaleWidth() const
{
    return device().pageLayout().paintRect(QPageLayout::Millimeter).width() * kTwipsPerInch / 25.4;
}

double Printer::scaleHeight() const
{
    return device().pageLayout().paintRect(QPageLayout::Millimeter).height() * kTwipsPerInch / 25.4;
}

double Printer::width() const
{
    return device().pageLayout().fullRect(QPageLayout::Millimeter).width() * kTwipsPerInch / 25.4;
}

double Printer::height() const
{
    return device().pageLayout().fullRect(QPageLayout::Millimeter).height() * kTwipsPerInch / 25.4;
}

double Printer::textWidth(const QString &text) const
{
    return textWidth(text, m_font);
}

double Printer::textWidth(const QString &text, const forms::FontSpec &font) const
{
    return toTwips(QFontMetricsF(font.toQFont(forms::FontDevice::Paper), &device()).horizontalAdvance(text));
}

double Printer::textHeight(const QString &) const
{
    return toTwips(QFontMetricsF(m_font.toQFont(forms::FontDevice::Paper), &device()).height());
}

bool Printer::begin()
{
    if (m_painter)
        return true;
    if (m_failed)
        return false;
    auto painter = std::make_unique<QPainter>();
    QPdfWriter &writer = device();
    // The file is made first, so that Qt's own warning of a failed begin never
    // reaches the terminal; the program tells the user.
    if (m_job->file.isEmpty() || !m_job->output->create() || !painter->begin(&writer)) {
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
        const QFont f = m_font.toQFont(forms::FontDevice::Paper);
        QFontMetricsF fm(f, &device());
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
    pen.setWidthF(m_drawWidth * device().resolution() / 96.0);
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
        device().newPage();
        ++m_pages;
    }
    m_x = 0;
    m_y = 0;
}

bool Printer::endDoc()
{
    bool done = !m_failed;
    if (m_painter) {
        done = m_painter->end();
        m_painter.reset();
        // A document cut short by a full disk is no document to print.
        done = m_job->output->finish() && done && !m_cancelled;
        if (done && m_job->destination)
            done = submitPdf(*m_job->destination, m_job->file, kJobTitle, [this] { return m_cancelled; })
                == Handover::Done;
    }
    reset();
    return done;
}

void Printer::killDoc()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
        m_job->output->finish();
        if (!m_pdfFile.isEmpty())
            QFile::remove(m_pdfFile);
    }
    reset();
}

// The next document looks its printer up again and writes a fresh file.
void Printer::reset()
{
    m_job.reset();
    m_failed = false;
    m_cancelled = false;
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
