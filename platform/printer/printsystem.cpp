#include "platform/printer/printsystem.h"

#include "platform/system/cupslibrary.h"

#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <memory>

namespace cups = platform::system::cups;

namespace platform::printer {

namespace {

// A printer that does not answer must not freeze the program for long.
constexpr int kConnectMs = 10000;

struct HttpClose {
    void operator()(http_t *http) const { cups::httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

struct DestFree {
    void operator()(cups_dest_t *dest) const { cups::cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

struct InfoFree {
    void operator()(cups_dinfo_t *info) const { cups::cupsFreeDestInfo(info); }
};
using Info = std::unique_ptr<cups_dinfo_t, InfoFree>;

Connection connectToServer()
{
    return Connection(cups::httpConnect2(cups::cupsServer(), cups::ippPort(), nullptr, AF_UNSPEC,
        cups::cupsEncryption(), 1, kConnectMs, nullptr));
}

// The medium the printer prints on unless told otherwise; sizes in hundredths of a millimetre.
QPageLayout defaultPage(http_t *http, cups_dest_t *dest)
{
    const Info info(cups::cupsCopyDestInfo(http, dest));
    cups_size_t size {};
    if (!info || !cups::cupsGetDestMediaDefault(http, dest, info.get(), 0, &size) || size.width <= 0
        || size.length <= 0)
        return {};
    const QPageSize page(
        QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

}

std::optional<Destination> defaultDestination()
{
    const Connection http = connectToServer();
    if (!http)
        return std::nullopt;
    const Dest dest(cups::cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest)
        return std::nullopt;
    Destination d;
    d.name = dest->name;
    for (int i = 0; i < dest->num_options; ++i)
        d.options.append(qMakePair(QByteArray(dest->options[i].name), QByteArray(dest->options[i].value)));
    d.page = defaultPage(http.get(), dest.get());
    return d;
}

bool submitPdf(const Destination &destination, const QString &pdfFile, const QString &title)
{
    const Connection http = connectToServer();
    if (!http)
        return false;
    int count = 0;
    cups_option_t *options = nullptr;
    for (const auto &[name, value] : destination.options)
        count = cups::cupsAddOption(name.constData(), value.constData(), count, &options);
    count = cups::cupsAddOption("document-format", "application/pdf", count, &options);
    const int job = cups::cupsPrintFile2(http.get(), destination.name.constData(),
        QFile::encodeName(pdfFile).constData(), title.toUtf8().constData(), count, options);
    cups::cupsFreeOptions(count, options);
    return job > 0;
}

}
