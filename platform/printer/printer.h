// The printer the program prints on: positions and sizes in twips of the
// printable area (ScaleLeft and ScaleTop are 0), a current position that
// printed text moves on, and one current font. The document starts at the
// first thing drawn and ends with endDoc; a printer that cannot be opened
// (no print system, no default printer) takes every call and draws nothing.
//
// A document for the print system is laid out into a private PDF file and
// handed over only when endDoc finishes it, so that a dropped document never
// reaches a queue: the default printer and its page are looked up when the
// document begins, and the file goes to that printer at its end, only when
// every byte of it was written. Both talks with the print system keep the
// program's windows alive while they wait (printsystem.h).
#pragma once

#include "platform/forms/font.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <memory>

class QPainter;
class QPdfWriter;

namespace platform::printer {

class Printer {
public:
    // The print system's default printer, as it is when each document begins.
    Printer();
    // A printer that writes its documents to the PDF file `pdfFile` (A4).
    explicit Printer(const QString &pdfFile);
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // False once the document could not be opened for drawing.
    bool isUsable() const { return !m_failed; }

    double scaleLeft() const { return 0; }
    double scaleTop() const { return 0; }
    double scaleWidth() const; // printable width
    double scaleHeight() const; // printable height
    double width() const; // paper width
    double height() const; // paper height

    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    const forms::FontSpec &font() const { return m_font; }
    forms::FontSpec &font() { return m_font; }
    void setFont(const forms::FontSpec &font) { m_font = font; }
    QRgb foreColor() const { return m_foreColor; }
    void setForeColor(QRgb color) { m_foreColor = color; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels) { m_drawWidth = pixels < 1 ? 1 : pixels; }

    // Text with its baseline on currentY (true) instead of its top.
    bool baselineAlign() const { return m_baseline; }
    void setBaselineAlign(bool on) { m_baseline = on; }

    // In the current font, twips.
    double textWidth(const QString &text) const;
    // In `font`, which need not be the current one.
    double textWidth(const QString &text, const forms::FontSpec &font) const;
    double textHeight(const QString &text = QStringLiteral("H")) const;

    // Prints text at the current position; without a line end the position
    // moves right by its width, with one it goes to the left edge one line
    // (of the current font) lower.
    void print(const QString &text, bool lineEnd = true);
    void newLine() { print(QString(), true); }
    void line(double x1, double y1, double x2, double y2, QRgb color);
    // Stretched to w x h.
    void paintPicture(const QImage &picture, double x, double y, double w, double h);

    void newPage();
    // Ends the document and hands it over; the next drawing starts a new one.
    // False when something was drawn that did not reach the printer (it could
    // not be opened, its file could not be written whole, the print system did
    // not take the document, or the print was cancelled).
    bool endDoc();
    // Drops the document being printed: nothing of it reaches the printer, and
    // a PDF file of it is removed.
    void killDoc();
    // Given up by the user: a wait for the print system ends at once (the
    // printer being looked up counts as none, a document being handed over
    // is withdrawn and a job made of it cancelled on the server), and the
    // document prints nothing. Until the document ends.
    void cancel() { m_cancelled = true; }

    // Pages started in the current document (0 before anything was drawn).
    int pageCount() const { return m_pages; }

private:
    struct Job;

    bool begin();
    // The device of the current document, made when first needed.
    QPdfWriter &device() const;
    void reset();
    double toDevice(double twips) const;
    double toTwips(double device) const;

    const QString m_pdfFile; // empty: the print system
    mutable std::unique_ptr<Job> m_job;
    std::unique_ptr<QPainter> m_painter;
    bool m_failed = false;
    bool m_cancelled = false;
    int m_pages = 0;
    double m_x = 0;
    double m_y = 0;
    forms::FontSpec m_font { .name = QStringLiteral("Arial"), .size = 10, .charset = 0 };
    QRgb m_foreColor = qRgb(0, 0, 0);
    int m_drawWidth = 1;
    bool m_baseline = false;
};

// The program's printer object, on the default printer, created at first use.
Printer &printer();
// Replaces the program's printer (tests print to a PDF file); null returns
// to the default printer at the next use.
void setPrinter(std::unique_ptr<Printer> replacement);

}
