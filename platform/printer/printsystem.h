// The print system (CUPS) as the printer object needs it: the default printer
// and its page, asked afresh for every document, and the hand-over of a
// finished PDF document. Each call opens its own connection, so a server that
// went away or came back since the last document is seen as it is now.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QString>

#include <optional>

namespace platform::printer {

struct Destination {
    QByteArray name;
    // The user's defaults for this printer (lpoptions), sent with every job as lp sends them.
    QList<QPair<QByteArray, QByteArray>> options;
    // The printer's default medium and its printable area; invalid when the
    // printer names none (a raw queue).
    QPageLayout page;
};

// Nothing without a reachable server or without a default printer.
std::optional<Destination> defaultDestination();

// True once the print system has taken the document as a job (it may still
// wait in a held or stopped queue); false when it could not be handed over.
bool submitPdf(const Destination &destination, const QString &pdfFile, const QString &title);

}
