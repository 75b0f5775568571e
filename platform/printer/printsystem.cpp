#include "platform/printer/printsystem.h"

#include "platform/printer/jobfile.h"
#include "platform/system/cupslibrary.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QSet>
#include <QSizeF>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace cups = platform::system::cups;

namespace platform::printer {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::atomic<milliseconds::rep> g_answerTimeout { 30000 };

// How often a wait for the server looks whether it is still wanted.
constexpr double kTickSeconds = 0.2;
constexpr milliseconds kWaitTick { 25 };
constexpr qint64 kPart = 64 * 1024;
// 6.35 mm, in hundredths of a millimetre: the margins of a PDF file's A4.
constexpr int kPdfMargin = 635;
// How long a job request the program gave up on is still listened to.
constexpr milliseconds kHearOutBound { 10 * 60 * 1000 };

struct Observer {
    std::mutex mutex;
    std::function<void(qint64, qint64)> call;
};
// Never destroyed: a hand-over given up may still be running when the program ends.
Observer &observer()
{
    static auto *const o = new Observer;
    return *o;
}

milliseconds::rep sinceEpoch(Clock::time_point t)
{
    return std::chrono::duration_cast<milliseconds>(t.time_since_epoch()).count();
}

// One talk with the print system, shared by the thread that talks and the
// one that waits for it (which may give up and leave the talk to end alone).
struct Talk {
    explicit Talk(milliseconds limit)
        : limit(limit)
    {
        alive();
    }
    void alive() { lastSign = sinceEpoch(Clock::now()); }
    bool silent() const { return sinceEpoch(Clock::now()) - lastSign > limit.count(); }
    // Exactly one of the two wins: the answer is taken, or nobody waits for it any more.
    bool finish() { return settle(kFinished); }
    bool abandon() { return settle(kAbandoned); }
    bool finished() const { return state == kFinished; }
    bool abandoned() const { return state == kAbandoned; }

    // Set while the server's answer must be heard even after nobody waits for
    // it (the job it names is then withdrawn), until kHearOutBound has passed.
    void hearOut(bool on) { hearOutSince = on ? sinceEpoch(Clock::now()) : 0; }
    bool hearingOut() const
    {
        const auto since = hearOutSince.load();
        return since != 0 && sinceEpoch(Clock::now()) - since < kHearOutBound.count();
    }

    const milliseconds limit;
    std::atomic<milliseconds::rep> lastSign { 0 };
    std::atomic<milliseconds::rep> hearOutSince { 0 };

private:
    static constexpr int kTalking = 0, kFinished = 1, kAbandoned = 2;
    bool settle(int to)
    {
        int expected = kTalking;
        return state.compare_exchange_strong(expected, to);
    }
    std::atomic<int> state { kTalking };
};

// libcups asks this whenever a wait for the server has taken another tick.
int keepWaiting(http_t *, void *data)
{
    const auto *talk = static_cast<const Talk *>(data);
    if (talk->hearingOut())
        return 1;
    return !talk->abandoned() && !talk->silent();
}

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

struct Options {
    int count = 0;
    cups_option_t *options = nullptr;
    Options() = default;
    Options(const Options &) = delete;
    Options &operator=(const Options &) = delete;
    ~Options() { cups::cupsFreeOptions(count, options); }
};

Connection connectToServer(Talk &talk)
{
    talk.alive();
    Connection http(cups::httpConnect2(cups::cupsServer(), cups::ippPort(), nullptr, AF_UNSPEC,
        cups::cupsEncryption(), 1, int(talk.limit.count()), nullptr));
    if (http)
        cups::httpSetTimeout(http.get(), kTickSeconds, keepWaiting, &talk);
    talk.alive();
    return http;
}

// Sizes in hundredths of a millimetre.
QPageLayout layoutOf(const cups_size_t &size)
{
    if (size.width <= 0 || size.length <= 0)
        return {};
    const QPageSize page(
        QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

constexpr int kHundredthsPerPoint100 = 2540; // hundredths of a millimetre in 100 points

// A size of the printer's list, named by `name` in any case: its listed name,
// or the short or legacy name the print system gives that size.
bool listedMedium(http_t *http, cups_dest_t *dest, cups_dinfo_t *info, const char *name, cups_size_t *size)
{
    const int count = cups::cupsGetDestMediaCount(http, dest, info, 0);
    for (int i = 0; i < count; ++i) {
        cups_size_t s {};
        if (!cups::cupsGetDestMediaByIndex(http, dest, info, i, 0, &s))
            continue;
        const pwg_media_t *pwg = cups::pwgMediaForPWG(s.media);
        for (const char *known :
            { static_cast<const char *>(s.media), pwg ? pwg->ppd : nullptr, pwg ? pwg->legacy : nullptr })
            if (known && qstricmp(known, name) == 0) {
                *size = s;
                return true;
            }
    }
    return false;
}

struct PpdClose {
    void operator()(ppd_file_t *ppd) const { cups::ppdClose(ppd); }
};

// A paper of a driver queue's own, by its name in the queue's PPD (any case),
// with the printable area the PPD gives it.
bool ppdMedium(Talk &talk, http_t *http, const char *printer, const char *name, cups_size_t *size)
{
    // In the folder documents are written in, which is there whatever TMPDIR says.
    QByteArray file = QFile::encodeName(temporaryFolder() + QStringLiteral("/vesk-ppd-XXXXXX"));
    const int fd = ::mkstemp(file.data());
    if (fd < 0)
        return false;
    ::close(fd);
    time_t modified = 0;
    const http_status_t got
        = cups::cupsGetPPD3(http, printer, &modified, file.data(), size_t(file.size()) + 1);
    talk.alive();
    const std::unique_ptr<ppd_file_t, PpdClose> ppd(
        got == HTTP_STATUS_OK ? cups::ppdOpenFile(file.constData()) : nullptr);
    ::unlink(file.constData());
    const ppd_size_t *s = ppd ? cups::ppdPageSize(ppd.get(), name) : nullptr;
    if (!s || s->width <= 0 || s->length <= 0)
        return false;
    const auto hundredths = [](float points) { return int(points * kHundredthsPerPoint100 / 72.0f + 0.5f); };
    *size = {};
    qstrncpy(size->media, s->name, sizeof size->media);
    size->width = hundredths(s->width);
    size->length = hundredths(s->length);
    size->left = hundredths(s->left);
    size->bottom = hundredths(s->bottom);
    size->right = hundredths(s->width - s->right);
    size->top = hundredths(s->length - s->top);
    return true;
}

// The paper `name` (one of the forms the print system takes for a medium),
// as this printer has it: its self-describing or legacy name, the short name
// the print system maps to one, the printer's own names in any case.
bool namedMedium(
    Talk &talk, http_t *http, cups_dest_t *dest, cups_dinfo_t *info, const char *name, cups_size_t *size)
{
    if (cups::cupsGetDestMediaByName(http, dest, info, name, 0, size))
        return true;
    if (const pwg_media_t *pwg = cups::pwgMediaForPPD(name))
        if (pwg->pwg && cups::cupsGetDestMediaByName(http, dest, info, pwg->pwg, 0, size))
            return true;
    if (listedMedium(http, dest, info, name, size))
        return true;
    talk.alive();
    if (talk.abandoned())
        return false;
    return ppdMedium(talk, http, dest->name, name, size);
}

// A paper the print system knows by `name`, for a printer that lists none
// (a raw queue): its size with the margins of a PDF file.
bool knownSize(const char *name, cups_size_t *size)
{
    const pwg_media_t *pwg = cups::pwgMediaForPWG(name);
    if (!pwg)
        pwg = cups::pwgMediaForLegacy(name);
    if (!pwg)
        pwg = cups::pwgMediaForPPD(name);
    if (!pwg || pwg->width <= 0 || pwg->length <= 0)
        return false;
    *size = {};
    qstrncpy(size->media, pwg->pwg, sizeof size->media);
    size->width = pwg->width;
    size->length = pwg->length;
    size->left = size->right = size->top = size->bottom = kPdfMargin;
    return true;
}

// Said once a run for each printer and name, not at every print.
void tellUnknownMedium(const QByteArray &printer, const QByteArray &name)
{
    static std::mutex mutex;
    static QSet<QByteArray> told;
    const std::lock_guard lock(mutex);
    if (told.contains(printer + '\0' + name))
        return;
    told.insert(printer + '\0' + name);
    std::fprintf(stderr, "%s\n",
        qPrintable(QStringLiteral("Tiskárna %1 nezná papír „%2“ z lpoptions, tisknu na její výchozí papír.")
                       .arg(QString::fromUtf8(printer), QString::fromUtf8(name))));
    std::fflush(stderr);
}

// The user's medium (lpoptions) wins; otherwise the printer's own default.
// libcups's cupsGetDestMediaDefault is no help there: without a medium in
// the user's options it answers US Letter whatever the printer says.
QPageLayout defaultPage(Talk &talk, http_t *http, cups_dest_t *dest)
{
    const Info info(cups::cupsCopyDestInfo(http, dest));
    talk.alive();
    if (!info)
        return {};
    cups_size_t size {};
    if (const char *wanted = cups::cupsGetOption("media", dest->num_options, dest->options)) {
        // "media=A4,tray1": the paper is one of the listed values.
        const QList<QByteArray> values = QByteArray(wanted).split(',');
        for (const QByteArray &value : values) {
            if (value.isEmpty())
                continue;
            const bool found = namedMedium(talk, http, dest, info.get(), value.constData(), &size);
            talk.alive();
            if (talk.abandoned())
                return {};
            if (found)
                return layoutOf(size);
        }
        const bool listsNone = cups::cupsGetDestMediaCount(http, dest, info.get(), 0) == 0;
        for (const QByteArray &value : values)
            if (listsNone && knownSize(value.constData(), &size))
                return layoutOf(size);
        tellUnknownMedium(dest->name, wanted);
    }
    ipp_attribute_t *media = cups::cupsFindDestDefault(http, dest, info.get(), "media");
    const char *name = media ? cups::ippGetString(media, 0, nullptr) : nullptr;
    if (!name || !*name)
        return {};
    const bool found = cups::cupsGetDestMediaByName(http, dest, info.get(), name, 0, &size);
    talk.alive();
    return found ? layoutOf(size) : QPageLayout();
}

std::optional<Destination> lookUp(Talk &talk)
{
    const Connection http = connectToServer(talk);
    if (!http || talk.abandoned())
        return std::nullopt;
    const Dest dest(cups::cupsGetNamedDest(http.get(), nullptr, nullptr));
    talk.alive();
    if (!dest || talk.abandoned())
        return std::nullopt;
    Destination d;
    d.name = dest->name;
    for (int i = 0; i < dest->num_options; ++i)
        d.options.append(qMakePair(QByteArray(dest->options[i].name), QByteArray(dest->options[i].value)));
    d.page = defaultPage(talk, http.get(), dest.get());
    if (talk.abandoned())
        return std::nullopt;
    return d;
}

void observe(qint64 sent, qint64 total)
{
    std::function<void(qint64, qint64)> call;
    {
        const std::lock_guard lock(observer().mutex);
        call = observer().call;
    }
    if (call)
        call(sent, total);
}

// Sent on a connection of its own, with a wait of its own: the job's
// connection may be stuck. A server that does not answer still finds the
// request waiting once it runs again.
void cancelJob(milliseconds limit, const QByteArray &printer, int job)
{
    Talk talk(limit);
    const Connection http = connectToServer(talk);
    if (!http)
        return;
    const Dest dest(cups::cupsGetNamedDest(http.get(), printer.constData(), nullptr));
    if (dest)
        cups::cupsCancelDestJob(http.get(), dest.get(), job);
}

class File {
public:
    explicit File(const QByteArray &path)
        : m_fd(::open(path.constData(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~File()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

struct Sent {
    Handover result = Handover::Failed;
    int job = 0; // with Done
};

Sent handOver(Talk &talk, const Destination &destination, const QByteArray &file, const QByteArray &title)
{
    const File document(file);
    if (document.fd() < 0)
        return {};
    const qint64 total = ::lseek(document.fd(), 0, SEEK_END);
    if (total <= 0 || ::lseek(document.fd(), 0, SEEK_SET) != 0)
        return {};

    const Connection http = connectToServer(talk);
    if (!http)
        return {};
    const Dest dest(cups::cupsGetNamedDest(http.get(), destination.name.constData(), nullptr));
    talk.alive();
    if (!dest)
        return {};
    const Info info(cups::cupsCopyDestInfo(http.get(), dest.get()));
    talk.alive();
    if (!info || talk.abandoned())
        return {};

    Options options;
    for (const auto &[name, value] : destination.options)
        options.count
            = cups::cupsAddOption(name.constData(), value.constData(), options.count, &options.options);
    int job = 0;
    observe(0, total);
    // A server that stalls here may make the job whenever it runs again, even
    // after the program gave up, and only its answer names the job: it is
    // heard out, so that the job is withdrawn rather than left in the queue.
    talk.hearOut(true);
    const ipp_status_t created = cups::cupsCreateDestJob(
        http.get(), dest.get(), info.get(), &job, title.constData(), options.count, options.options);
    talk.hearOut(false);
    talk.alive();
    const bool madeJob = created <= IPP_STATUS_OK_CONFLICTING && job > 0;
    if (!madeJob)
        return {};
    const auto withdraw = [&] {
        cancelJob(talk.limit, destination.name, job);
        return Sent {};
    };
    if (talk.abandoned())
        return withdraw();

    if (cups::cupsStartDestDocument(
            http.get(), dest.get(), info.get(), job, title.constData(), "application/pdf", 0, nullptr, 1)
        != HTTP_STATUS_CONTINUE)
        return withdraw();
    talk.alive();
    QByteArray part(kPart, Qt::Uninitialized);
    qint64 sent = 0;
    while (sent < total) {
        const ssize_t n = ::read(document.fd(), part.data(), part.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || talk.abandoned())
            return withdraw();
        if (cups::cupsWriteRequestData(http.get(), part.constData(), size_t(n)) != HTTP_STATUS_CONTINUE)
            return withdraw();
        sent += n;
        talk.alive();
        observe(sent, total);
    }
    const ipp_status_t closed = cups::cupsFinishDestDocument(http.get(), dest.get(), info.get());
    talk.alive();
    if (closed > IPP_STATUS_OK_CONFLICTING || talk.abandoned())
        return withdraw();
    return { Handover::Done, job };
}

// Runs `work` on a thread of its own and waits for it with this thread's
// events handled; false when the wait was given up (stopped, or the server
// silent too long) before `work` called finish(). The work then ends alone.
bool await(
    const std::shared_ptr<Talk> &talk, std::function<void(Talk &)> work, const std::function<bool()> &stop)
{
    std::thread([talk, work = std::move(work)] { work(*talk); }).detach();

    const auto done = [&] { return talk->finished() || stop() || talk->silent(); };
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        tick.start(kWaitTick);
        if (!done())
            loop.exec();
    } else {
        while (!done())
            std::this_thread::sleep_for(kWaitTick);
    }
    return talk->abandon() ? false : talk->finished();
}

}

void setAnswerTimeout(milliseconds limit)
{
    g_answerTimeout = limit.count();
}

milliseconds answerTimeout()
{
    return milliseconds(g_answerTimeout.load());
}

std::optional<Destination> defaultDestination(const std::function<bool()> &stop)
{
    auto talk = std::make_shared<Talk>(answerTimeout());
    auto answer = std::make_shared<std::optional<Destination>>();
    const bool answered = await(
        talk,
        [answer](Talk &t) {
            *answer = lookUp(t);
            t.finish();
        },
        stop);
    if (!answered)
        return std::nullopt;
    return *answer;
}

Handover submitPdf(const Destination &destination, const QString &pdfFile, const QString &title,
    const std::function<bool()> &stop)
{
    auto talk = std::make_shared<Talk>(answerTimeout());
    auto answer = std::make_shared<Sent>();
    const QByteArray file = QFile::encodeName(pdfFile);
    const QByteArray name = title.toUtf8();
    const QByteArray printer = destination.name;
    const bool answered = await(
        talk,
        [answer, destination, file, name](Talk &t) {
            const Sent sent = handOver(t, destination, file, name);
            *answer = sent;
            // Nobody took the answer: the job must not print.
            if (!t.finish() && sent.result == Handover::Done)
                cancelJob(t.limit, destination.name, sent.job);
        },
        stop);
    if (answered && !stop())
        return answer->result;
    // Stopped after the server had the whole job: it is cancelled there, without
    // the program waiting for that.
    if (answered && answer->result == Handover::Done)
        std::thread([limit = talk->limit, printer, job = answer->job] {
            cancelJob(limit, printer, job);
        }).detach();
    return stop() ? Handover::Stopped : Handover::Failed;
}

void setSendObserver(std::function<void(qint64, qint64)> observer)
{
    const std::lock_guard lock(platform::printer::observer().mutex);
    platform::printer::observer().call = std::move(observer);
}

}
