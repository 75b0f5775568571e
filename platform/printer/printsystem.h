// The print system (CUPS) as the printer object needs it: the default printer
// and its page, asked afresh for every document, and the hand-over of a
// finished PDF document. Each call opens its own connection, so a server that
// went away or came back since the last document is seen as it is now.
//
// Every call talks to the server on a thread of its own while the calling
// thread keeps handling its events (its windows repaint, its buttons answer),
// and returns once the answer came, once `stop` answers true, or once the
// server has left one step (connecting, asking, creating the job, taking a
// part of the document, closing it) unanswered for answerTimeout().
#pragma once

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPair>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace platform::printer {

struct Destination {
    QByteArray name;
    // The user's defaults for this printer (lpoptions), sent with every job as lp sends them.
    QList<QPair<QByteArray, QByteArray>> options;
    // The medium the user named in lpoptions, else the printer's own default,
    // with its printable area; invalid when neither names one (a raw queue).
    QPageLayout page;
};

// 30 s unless set; tests shorten it.
void setAnswerTimeout(std::chrono::milliseconds limit);
std::chrono::milliseconds answerTimeout();

// Nothing without a reachable server or without a default printer, and
// nothing once stopped.
std::optional<Destination> defaultDestination(const std::function<bool()> &stop);

enum class Handover {
    Done, // the server holds the whole document as a job (it may still wait in a held queue)
    Failed,
    Stopped,
};
// After Failed or Stopped a job the server made of the document is cancelled
// there, also when the server answers only after the call returned.
Handover submitPdf(const Destination &destination, const QString &pdfFile, const QString &title,
    const std::function<bool()> &stop);

// Called on the hand-over's own thread with 0 sent just before the job is
// created, then each time a part of the document has reached the server
// (tests stop the server at those moments).
void setSendObserver(std::function<void(qint64 sent, qint64 total)> observer);

}
