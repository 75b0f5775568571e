/*
 * Tests the Printer and the print-system layer beneath it, first against PDF files it writes and
 * then against a private print server (kit::TiskovyServer) with queues made per test. Each
 * document test drives a Printer through print, newPage and endDoc (or killDoc, or destruction),
 * then reads back what arrived: the text via pdftotext, the page size via pdfinfo, and the
 * server's jobs via ulohy(). Paper tests pick the default queue with lpadmin or write lpoptions
 * lines, and check both the twips the Printer measures and the PDF the queue received. Scoped
 * guards swap HOME, CUPS_SERVERROOT and TMPDIR, stderr or the Qt message handler for one test and
 * put them back afterwards. Stalled-server cases shorten answerTimeout to kLimit and use the send
 * observer to choose the moment the server stops answering.
 */
#include "platform/printer/jobfile.h"
#include "platform/printer/printer.h"
#include "platform/printer/printsystem.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/tiskovy_server.h"
#include "tests/maly_disk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

using platform::forms::FontSpec;
using platform::printer::Printer;

namespace {

// Runs pdftotext with -layout, writing to stdout ("-"), and returns what it printed; page 0 means
// the whole document. waitForFinished(-1) waits without a bound, and if the tool cannot run the
// result is empty, so a contains() check fails instead of the test hanging on a missing answer.
QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args { QStringLiteral("-layout") };
    // -f and -l are both set to the same page, so page 2 yields only the second page's text; this
    // is what lets the Czech test show that "Druhá" is absent from page 1.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}

// A4 is 210 × 297 mm; at 1440 twips an inch that is 210 / 25.4 × 1440 ≈ 11906 by 297 / 25.4 × 1440
// ≈ 16838. The printable width loses 360 twips (a quarter inch) on each side, hence 11906 − 720.
TEST(Printer, MeasuresInTwipsOfAnA4Sheet)
{
    QTemporaryDir dir;
    Printer p(dir.filePath(QStringLiteral("a.pdf")));
    EXPECT_NEAR(p.width(), 11906, 2);
    EXPECT_NEAR(p.height(), 16838, 2);
    EXPECT_NEAR(p.scaleWidth(), 11906 - 2 * 360, 2);
    p.setFont(FontSpec { .name = QStringLiteral("Times New Roman"), .size = 12, .charset = 238 });
    // A 12-point line is a little over 240 twips; twice the text is twice as wide.
    EXPECT_GT(p.textHeight(), 240);
    EXPECT_LT(p.textHeight(), 360);
    EXPECT_NEAR(p.textWidth(QStringLiteral("abcabc")), 2 * p.textWidth(QStringLiteral("abc")), 1);
    // Measured in another font, the current one stays.
    const FontSpec gross {
        .name = QStringLiteral("Times New Roman"), .size = 24, .bold = true, .charset = 238
    };
    // Measured before the font is switched, so the next check shows that measuring with an
    // explicit FontSpec leaves the current font at size 12; after setFont the same width must come
    // back exactly, not just nearly.
    const double vGross = p.textWidth(QStringLiteral("abc"), gross);
    EXPECT_EQ(p.font().size, 12);
    p.setFont(gross);
    EXPECT_GT(p.textHeight(), 480);
    EXPECT_EQ(p.textWidth(QStringLiteral("abc")), vGross);
}

TEST(Printer, PrintMovesThePositionAndWritesCzechOnPages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
    {
        Printer p(pdf);
        p.setFont(FontSpec { .name = QStringLiteral("Arial"), .size = 12, .charset = 238 });
        p.setCurrentX(1000);
        p.setCurrentY(1000);
        const double w = p.textWidth(QStringLiteral("Příliš "));
        // The false argument keeps the position on the line, so x grows by the measured width and
        // y stays; the next call, with no second argument, ends the line: x returns to 0 and y
        // grows by one text height, and newLine adds another (1000, 1000 + h, 1000 + 2h).
        p.print(QStringLiteral("Příliš "), false);
        EXPECT_NEAR(p.currentX(), 1000 + w, 0.01);
        EXPECT_EQ(p.currentY(), 1000);
        p.print(QStringLiteral("žluťoučký kůň"));
        EXPECT_EQ(p.currentX(), 0);
        EXPECT_NEAR(p.currentY(), 1000 + p.textHeight(), 0.01);
        p.newLine();
        EXPECT_NEAR(p.currentY(), 1000 + 2 * p.textHeight(), 0.01);
        p.paintPicture(QImage(4, 3, QImage::Format_RGB32), 0, 0, 400, 300);
        p.newPage();
        EXPECT_EQ(p.pageCount(), 2);
        p.setBaselineAlign(true);
        p.print(QStringLiteral("Druhá strana"));
        // endDoc resets the document state: the page count back to 0 and baseline alignment back
        // off, as the two checks below require.
        p.endDoc();
        EXPECT_EQ(p.pageCount(), 0);
        EXPECT_FALSE(p.baselineAlign());
    }
    // The Printer's scope has closed, so it is destroyed before pdftotext reads the file; the
    // first line is expected to join both print calls into one line of text.
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Příliš žluťoučký kůň")));
    EXPECT_FALSE(pdfText(pdf, 1).contains(QStringLiteral("Druhá")));
    EXPECT_TRUE(pdfText(pdf, 2).contains(QStringLiteral("Druhá strana")));
}

namespace {

// Collects every Qt message while zaznamenej is installed; each test clears it first and expects
// its joined text to be empty.
QStringList g_hlaseni;

void zaznamenej(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_hlaseni << text;
}

}

// Three printers that cannot open: a PDF in a missing folder, a PDF path that is a folder, and the
// default printer with no running server. The Printer is made before the handler is installed, so
// only messages from print onward are collected; each case must stay silent, be unusable and have
// endDoc answer false.
TEST(Printer, APrinterThatCannotOpenSaysNothingOnTheTerminal)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        std::function<std::unique_ptr<Printer>()> make;
    } pripady[] = {
        { "PdfInAMissingFolder",
            [] { return std::make_unique<Printer>(QStringLiteral("/nonexistent-folder/x/c.pdf")); } },
        { "PdfOverAFolder", [&] { return std::make_unique<Printer>(dir.path()); } },
        { "DefaultPrinterOfAServerThatIsNotRunning", [] { return std::make_unique<Printer>(); } },
    };
    kit::TiskovyServer server; // not started
    // Each case restores the previous handler itself, before any EXPECT runs, so gtest's own
    // output is never collected.
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.name);
        auto p = c.make();
        g_hlaseni.clear();
        const QtMessageHandler predtim = qInstallMessageHandler(zaznamenej);
        p->print(QStringLiteral("nic"));
        p->newPage();
        const bool pouzitelna = p->isUsable();
        const bool predano = p->endDoc();
        qInstallMessageHandler(predtim);
        EXPECT_EQ(g_hlaseni.join(u'\n').toStdString(), "");
        EXPECT_FALSE(pouzitelna);
        EXPECT_FALSE(predano) << "a document that went nowhere is no print";
    }
}

// A printer that failed to open still accepts drawing: currentY advances past 0 after print and
// the picture, although nothing is written. isUsable stays false until endDoc and is true after
// it, so endDoc clears the failed document's state for the next one.
TEST(Printer, APrinterThatCannotOpenTakesEveryCall)
{
    // A PDF in a folder that does not exist cannot be opened, like a missing printer.
    Printer p(QStringLiteral("/nonexistent-folder/x/c.pdf"));
    p.print(QStringLiteral("nic"));
    p.paintPicture(QImage(4, 3, QImage::Format_RGB32), 0, 0, 400, 300);
    EXPECT_GT(p.currentY(), 0);
    p.newPage();
    EXPECT_FALSE(p.isUsable());
    p.endDoc();
    EXPECT_TRUE(p.isUsable());
}

// Against a private print server.
namespace {

// A driver for a printer of five papers (US Letter by default), one of them
// its own ("Karta"), with a half-inch band above and below and a quarter inch
// at the sides; documents go to the device as they are. lpadmin's -o PageSize=... chooses another
// default, as the administrator of a real printer does.
const QByteArray kPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZKOUSKA.PPD"
*Manufacturer: "Zkouska"
*Product: "(Zkouska)"
*ModelName: "Zkouska"
*ShortNickName: "Zkouska"
*NickName: "Zkouska"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageSize Legal/US Legal: "<</PageSize[612 1008]>>setpagedevice"
*PageSize Karta/Karta: "<</PageSize[300 400]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*PageRegion Legal/US Legal: "<</PageSize[612 1008]>>setpagedevice"
*PageRegion Karta/Karta: "<</PageSize[300 400]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea A5/A5: "18 36 402 559"
*ImageableArea Legal/US Legal: "18 36 594 972"
*ImageableArea Karta/Karta: "18 36 282 364"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Legal/US Legal: "612 1008"
*PaperDimension Karta/Karta: "300 400"
)ppd";

// pdfinfo prints a line like "Page size: 595 x 842 pts (A4)"; the capture keeps "595 x 842",
// digits and dots as printed, to compare with Papir::pdf. Without a match the result is an empty
// string.
QString velikostStranky(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { pdf });
    p.waitForFinished(-1);
    static const QRegularExpression re(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts"));
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1);
}

// How the document ends: Ukonci calls endDoc, Zahod calls killDoc and then endDoc, ZrusTiskarnu
// destroys the Printer without either. Zasah is what the test does to the server or queue.
enum class Konec { Ukonci, Zahod, ZrusTiskarnu };
enum class Zasah { Nic, ServerStojiOdZacatku, ServerStojiPredKoncem, FrontaOdmita };

struct PripadDokumentu {
    const char *jmeno;
    bool kresli; // anything drawn at all
    Zasah zasah;
    Konec konec;
    // Checked against endDoc's answer; ZrusTiskarnu never calls endDoc, so its entries keep the
    // test's starting value true.
    bool predano; // what endDoc answers
    // How many jobs the server holds once it is running again after the document ended.
    int uloh;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PripadDokumentu &c, std::ostream *os)
{
    *os << c.jmeno;
}

// "NothingDrawnIsNoJob" expects endDoc to answer true although no job is made: an empty document
// is not a failure. Only the three Zasah cases that disturb the server or queue expect false.
const PripadDokumentu PripadyDokumentu[] = {
    { "EndedIsOneJob", true, Zasah::Nic, Konec::Ukonci, true, 1 },
    { "NothingDrawnIsNoJob", false, Zasah::Nic, Konec::Ukonci, true, 0 },
    { "DroppedIsNoJob", true, Zasah::Nic, Konec::Zahod, true, 0 },
    { "UnfinishedWhenThePrinterGoesIsNoJob", true, Zasah::Nic, Konec::ZrusTiskarnu, true, 0 },
    { "ServerAwayFromTheStartFails", true, Zasah::ServerStojiOdZacatku, Konec::Ukonci, false, 0 },
    { "ServerGoneBeforeTheEndFails", true, Zasah::ServerStojiPredKoncem, Konec::Ukonci, false, 0 },
    { "RefusingQueueFails", true, Zasah::FrontaOdmita, Konec::Ukonci, false, 0 },
};

class DokumentNaServeru : public ::testing::TestWithParam<PripadDokumentu> { };

}

// Sets up one "pdf" queue, applies the case's disturbance, draws two pages or none, ends the
// document as the case says, and then restarts the server to count the jobs it holds.
TEST_P(DokumentNaServeru, ReachesThePrintSystemOnlyWhenEndedAndSaysWhenItDoesNot)
{
    const PripadDokumentu &c = GetParam();
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());
    if (c.zasah == Zasah::FrontaOdmita) {
        // cupsreject makes the queue refuse new jobs, so job creation fails and endDoc must answer
        // false.
        ASSERT_TRUE(server.prikaz(QStringLiteral("cupsreject"), { QStringLiteral("pdf") }));
    }
    // Stopped before the Printer is even made; the case ServerAwayFromTheStartFails.
    if (c.zasah == Zasah::ServerStojiOdZacatku)
        server.zastav();

    g_hlaseni.clear();
    const QtMessageHandler predtim = qInstallMessageHandler(zaznamenej);
    auto p = std::make_unique<Printer>();
    if (c.kresli) {
        p->print(QStringLiteral("První strana"));
        p->newPage();
        p->print(QStringLiteral("Druhá strana"));
    }
    // Stopped after both pages are drawn but before endDoc hands them over.
    if (c.zasah == Zasah::ServerStojiPredKoncem)
        server.zastav();
    // Starts true so that the ZrusTiskarnu case, which has no endDoc to ask, matches its table
    // entry.
    bool predano = true;
    switch (c.konec) {
    case Konec::Ukonci:
        predano = p->endDoc();
        break;
    case Konec::Zahod:
        p->killDoc();
        predano = p->endDoc();
        break;
    case Konec::ZrusTiskarnu:
        // Destroying the Printer mid-document must not submit it: that case expects no job.
        p.reset();
        break;
    }
    qInstallMessageHandler(predtim);
    EXPECT_EQ(predano, c.predano);
    EXPECT_EQ(g_hlaseni.join(u'\n').toStdString(), "") << "nothing on the terminal";

    // Run again in every case, so that a stopped server is up to answer ulohy(); a job counted
    // here that the case does not expect would be one the server took after endDoc returned.
    ASSERT_TRUE(server.spust()) << qPrintable(server.chyba());
    const auto ulohy = server.ulohy();
    ASSERT_EQ(ulohy.size(), c.uloh);
    // Any job that did arrive must hold both pages' text, not a part of the document.
    for (const auto &u : ulohy) {
        const QString text = pdfText(u.dokument);
        EXPECT_TRUE(
            text.contains(QStringLiteral("První strana")) && text.contains(QStringLiteral("Druhá strana")))
            << text.toStdString();
    }
}

// Test names come straight from jmeno, so each must stay a valid gtest name of letters and digits.
INSTANTIATE_TEST_SUITE_P(PrintSystem, DokumentNaServeru, ::testing::ValuesIn(PripadyDokumentu),
    [](const ::testing::TestParamInfo<PripadDokumentu> &i) { return std::string(i.param.jmeno); });

namespace {

// In twips: 20 a point.
struct Papir {
    // The queue's name, also printed on the page so that the job's text can be matched to the
    // queue.
    const char *fronta;
    // Sheet width and height, then the printable width and height, all in twips.
    double sirka, vyska, tiskSirka, tiskVyska;
    const char *pdf; // the page size as pdfinfo gives it
};
// A driver's paper is printable within its half-inch bands and quarter-inch sides.
constexpr Papir kLetter { "letter", 12240, 15840, 12240 - 720, 15840 - 1440, "612 x 792" };
// The driver's A4 area "18 36 577 806" leaves 18 points left and 595 − 577 = 18 right, 36 points
// below and 842 − 806 = 36 above; at 20 twips a point that is 360 + 360 = 720 twips off the width
// and 720 + 720 = 1440 off the height.
constexpr Papir kA4 { "a4", 11906, 16838, 11906 - 720, 16838 - 1440, "595 x 842" };
constexpr Papir kA5 { "a5", 8391, 11906, 8391 - 720, 11906 - 1440, "420 x 595" };
constexpr Papir kLegal { "legal", 12240, 20160, 12240 - 720, 20160 - 1440, "612 x 1008" };
// The driver's own 300 × 400 point paper, 6000 × 8000 twips; only its PPD knows it.
constexpr Papir kKarta { "karta", 6000, 8000, 6000 - 720, 8000 - 1440, "300 x 400" };
// A queue that names no paper gets A4 with the margins of a PDF file.
constexpr Papir kA4Pdf { "raw", 11906, 16838, 11906 - 720, 16838 - 720, "595 x 842" };

// Prints one page on the default printer and checks the paper the printer
// measured and the paper of the document the queue received.
void overPapir(kit::TiskovyServer &server, const Papir &papir)
{
    // Taken before the Printer is made, so that exactly one new job can be required after endDoc,
    // whatever earlier calls left on the server.
    const int predtim = int(server.ulohy().size());
    Printer p;
    // Checked to within 2 twips, since point and millimetre sizes of one paper differ by rounding.
    EXPECT_NEAR(p.width(), papir.sirka, 2);
    EXPECT_NEAR(p.height(), papir.vyska, 2);
    EXPECT_NEAR(p.scaleWidth(), papir.tiskSirka, 2);
    EXPECT_NEAR(p.scaleHeight(), papir.tiskVyska, 2);
    p.print(QString::fromLatin1(papir.fronta));
    // endDoc must answer true, and the newest job must have the expected pdfinfo page size and
    // carry the queue's name in its text.
    ASSERT_TRUE(p.endDoc());
    const auto ulohy = server.ulohy();
    ASSERT_EQ(ulohy.size(), predtim + 1);
    EXPECT_EQ(velikostStranky(ulohy.last().dokument), QString::fromLatin1(papir.pdf));
    EXPECT_TRUE(pdfText(ulohy.last().dokument).contains(QString::fromLatin1(papir.fronta)));
}

}

// Three queues share the driver but each has its own default PageSize, plus a raw queue with none.
// The default is switched with lpadmin -d before each print, in the order A4, Letter, A5, raw, A5,
// so each new Printer must ask the server afresh and not reuse the page of the previous one.
TEST(PrintSystem, EachDocumentTakesThePaperOfTheDefaultPrinterOfItsTime)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    // Queues of one driver whose administrator chose each its own default paper.
    for (const char *papir : { "Letter", "A4", "A5" })
        ASSERT_TRUE(server.pridejFrontu(QString::fromLatin1(papir).toLower(), kPpd,
            { QStringLiteral("PageSize=") + QString::fromLatin1(papir) }))
            << qPrintable(server.chyba());
    // Without a PPD the queue lists no papers and has no default, so its page is expected to be A4
    // with the margins of a PDF file.
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("raw"))) << qPrintable(server.chyba());
    // The default changed between two prints: the second follows it.
    for (const Papir &papir : { kA4, kLetter, kA5, kA4Pdf, kA5 }) {
        SCOPED_TRACE(papir.fronta);
        ASSERT_TRUE(server.prikaz(
            QStringLiteral("lpadmin"), { QStringLiteral("-d"), QString::fromLatin1(papir.fronta) }))
            << qPrintable(server.chyba());
        overPapir(server, papir);
    }
}

namespace {

// lpoptions files of a test's own: the user's (HOME) and the system's
// (CUPS_SERVERROOT), each with a line or none.
class Lpoptions {
public:
    // HOME and CUPS_SERVERROOT point to a temporary folder holding home/.cups and root, so that
    // only the lpoptions lines a test writes take effect. This must happen before the Printer is
    // made, since the destination's options are read when it is looked up.
    Lpoptions()
        : m_home(qgetenv("HOME"))
        , m_root(qgetenv("CUPS_SERVERROOT"))
    {
        QDir(m_slozka.path()).mkpath(QStringLiteral("home/.cups"));
        QDir(m_slozka.path()).mkpath(QStringLiteral("root"));
        qputenv("HOME", QFile::encodeName(m_slozka.filePath(QStringLiteral("home"))));
        qputenv("CUPS_SERVERROOT", QFile::encodeName(m_slozka.filePath(QStringLiteral("root"))));
    }
    // CUPS_SERVERROOT is unset again if it was absent before; HOME gets back the value read at
    // construction.
    ~Lpoptions()
    {
        qputenv("HOME", m_home);
        if (m_root.isNull())
            qunsetenv("CUPS_SERVERROOT");
        else
            qputenv("CUPS_SERVERROOT", m_root);
    }
    // Replaces the whole file with one line and a newline; ASSERT_TRUE inside zapis ends only
    // zapis, not the test.
    void uzivatel(const QByteArray &radek) { zapis(QStringLiteral("home/.cups/lpoptions"), radek); }
    void system(const QByteArray &radek) { zapis(QStringLiteral("root/lpoptions"), radek); }

private:
    void zapis(const QString &soubor, const QByteArray &radek)
    {
        QFile f(m_slozka.filePath(soubor));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(radek + '\n');
    }
    // Declared before the saved variables, so it is made first; the constructor body then creates
    // its subfolders.
    QTemporaryDir m_slozka;
    QByteArray m_home;
    QByteArray m_root;
};

// What a block of code writes on stderr.
class Stderr {
public:
    // Saves fd 2 with dup and points fd 2 at a file in a temporary folder, so output written with
    // fprintf to stderr, including the print system's note on an unknown paper, lands in that
    // file.
    Stderr()
        : m_puvodni(::dup(2))
    {
        // The file's own descriptor is closed right after dup2, because fd 2 then holds the file
        // open.
        const int fd = ::open(QFile::encodeName(m_slozka.filePath(QStringLiteral("err"))).constData(),
            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~Stderr() { konec(); }
    // Ends the capture first, so everything buffered is flushed into the file and later output
    // goes to the terminal again.
    QString text()
    {
        konec();
        QFile f(m_slozka.filePath(QStringLiteral("err")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // Flushes stdio before restoring fd 2, or buffered text would go to the terminal instead of
    // the file; setting m_puvodni to −1 lets text() and the destructor both call this.
    void konec()
    {
        if (m_puvodni < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_puvodni, 2);
        ::close(m_puvodni);
        m_puvodni = -1;
    }
    QTemporaryDir m_slozka;
    int m_puvodni;
};

struct PripadMedia {
    // Its default PageSize is set from this name in capitals when the queue is added.
    const char *fronta; // the default printer, a driver queue of that default paper
    const char *media; // as lpoptions -o media=... writes it
    bool systemove; // in the system's lpoptions rather than the user's
    Papir papir;
    // True when the printer is expected to fall back to its own default and name the unknown paper
    // once on stderr.
    bool neznamy; // said on stderr
};

void PrintTo(const PripadMedia &c, std::ostream *os)
{
    *os << c.fronta << " media=" << c.media;
}

// Each row names a paper in one of the forms the print system takes: a self-describing name, a
// short name in any case, a legacy name, the driver's own "Karta" that only its PPD knows, or a
// comma list whose first value is the paper. "Tabloid" and "nesmysl" are not papers this driver
// lists, so the queue's own default is kept and the name is reported.
const PripadMedia PripadyMedia[] = {
    { "a4", "na_letter_8.5x11in", false, kLetter, false },
    { "a4", "Letter", false, kLetter, false },
    { "a4", "letter", false, kLetter, false },
    { "a4", "A5", false, kA5, false },
    { "a4", "a5", false, kA5, false },
    { "a4", "iso-a5", false, kA5, false },
    { "a4", "Legal", false, kLegal, false },
    { "a4", "Karta", false, kKarta, false },
    { "a4", "karta", false, kKarta, false },
    { "a4", "Tabloid", false, kA4, true },
    { "a4", "nesmysl", false, kA4, true },
    { "letter", "A4", false, kA4, false },
    { "letter", "a4", false, kA4, false },
    { "letter", "iso_a5_148x210mm", false, kA5, false },
    { "letter", "na-legal", false, kLegal, false },
    { "letter", "A5,tray1", false, kA5, false },
    { "letter", "nesmysl", false, kLetter, true },
    { "a5", "A4", false, kA4, false },
    { "a5", "LETTER", false, kLetter, false },
    { "a5", "Letter", true, kLetter, false },
    { "a5", "nesmysl", false, kA5, true },
};

class MediumUzivatele : public ::testing::TestWithParam<PripadMedia> { };

}

// Adds one driver queue named after the case, writes "Dest <queue> media=<media>" into the user's
// or the system's lpoptions, and prints two pages on it while stderr is captured.
TEST_P(MediumUzivatele, APaperNamedInAnyFormThePrintSystemTakesIsThePagesSize)
{
    const PripadMedia &c = GetParam();
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    const QString fronta = QString::fromLatin1(c.fronta);
    ASSERT_TRUE(server.pridejFrontu(fronta, kPpd, { QStringLiteral("PageSize=") + fronta.toUpper() }))
        << qPrintable(server.chyba());
    Lpoptions volby;
    const QByteArray radek = "Dest " + QByteArray(c.fronta) + " media=" + c.media;
    if (c.systemove)
        volby.system(radek);
    else
        volby.uzivatel(radek);
    Stderr err;
    // Twice: a name the printer does not know is said once.
    overPapir(server, c.papir);
    overPapir(server, c.papir);
    const QString hlaseni = err.text();
    EXPECT_EQ(hlaseni.count(QString::fromLatin1(c.media)), c.neznamy ? 1 : 0) << qPrintable(hlaseni);
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, MediumUzivatele, ::testing::ValuesIn(PripadyMedia),
    [](const ::testing::TestParamInfo<PripadMedia> &i) {
        // For example the row ("letter", "A5,tray1") at index 15 becomes "letter_A5_tray1_15":
        // every character that is not a letter or digit turns into '_', and the index keeps names
        // distinct.
        std::string jmeno
            = std::string(i.param.fronta) + "_" + i.param.media + (i.param.systemove ? "_system" : "");
        for (char &z : jmeno)
            if (!std::isalnum(static_cast<unsigned char>(z)))
                z = '_';
        return jmeno + "_" + std::to_string(i.index);
    });

// A raw queue lists no papers, so the user's A5 is taken from the print system's own table with
// 6.35 mm margins: 635 hundredths of a millimetre is 360 twips a side, so both the width and
// height lose 720 twips.
TEST(PrintSystem, APaperTheUserNamedOnAQueueWithoutPapersIsThatSize)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("raw"))) << qPrintable(server.chyba());
    Lpoptions volby;
    volby.uzivatel("Dest raw media=A5");
    // The print system's A5 with the margins of a PDF file.
    overPapir(server, { "raw", 8391, 11906, 8391 - 720, 11906 - 720, "420 x 595" });
}

namespace {

// Pages whose pictures cannot be packed small (and differ, so that none is
// kept once for all): about 0.4 MB a page.
void kresliVelkeStranky(Printer &p, int stran)
{
    // Static, so every page and every call continues the sequence and no two pictures repeat.
    static quint32 x = 12345;
    QImage sum(600, 600, QImage::Format_RGB32);
    for (int s = 0; s < stran; ++s) {
        for (int y = 0; y < sum.height(); ++y)
            for (int i = 0; i < sum.width(); ++i) {
                // An unsigned linear congruential step, wrapping modulo 2^32; x >> 8 keeps its
                // upper 24 bits as the pixel's RGB value.
                x = x * 1664525u + 1013904223u;
                sum.setPixel(i, y, x >> 8);
            }
        if (s > 0)
            p.newPage();
        p.setCurrentX(0);
        p.setCurrentY(0);
        p.print(QStringLiteral("Strana %1").arg(s + 1));
        // Drawn 400 twips down, below the page's line of text, stretched to 9000 × 9000 twips.
        p.paintPicture(sum, 0, 400, 9000, 9000);
    }
}

// TMPDIR for the test's span.
class DocasnaSlozka {
public:
    // Sets TMPDIR for the object's lifetime; the destructor puts back the value read at
    // construction.
    explicit DocasnaSlozka(const QString &slozka)
        : m_puvodni(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(slozka));
    }
    ~DocasnaSlozka() { qputenv("TMPDIR", m_puvodni); }

private:
    QByteArray m_puvodni;
};

// The job folders present, hidden ones included; tests use it to require that none is left behind.
QStringList slozkyUloh(const QString &slozka)
{
    return QDir(slozka).entryList({ QStringLiteral("vesk-tisk-*") }, QDir::Dirs | QDir::Hidden);
}

enum class Porucha { MalyDisk, PlnyDisk, JenProCteni, SlozkaSmazana };

struct PripadZapisu {
    const char *jmeno;
    Porucha porucha;
};

void PrintTo(const PripadZapisu &c, std::ostream *os)
{
    *os << c.jmeno;
}

const PripadZapisu PripadyZapisu[] = {
    { "TinyTemporaryFolder", Porucha::MalyDisk },
    { "TemporaryFolderFilledByTheDocument", Porucha::PlnyDisk },
    { "ReadOnlyTemporaryFolder", Porucha::JenProCteni },
    { "FolderRemovedDuringThePrint", Porucha::SlozkaSmazana },
};

class ZapisDokumentu : public ::testing::TestWithParam<PripadZapisu> { };

}

// Points TMPDIR at a folder that cannot hold the document: too small, filled partway through,
// read-only, or removed while drawing. The print must answer false, make no job, say nothing and
// leave no job folder.
TEST_P(ZapisDokumentu, ADocumentNotWrittenWholeIsNoJobAndNoPrint)
{
    const PripadZapisu &c = GetParam();
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());

    QTemporaryDir koren;
    const QString slozka = koren.filePath(QStringLiteral("tmp"));
    std::unique_ptr<MalyDisk> disk;
    switch (c.porucha) {
    case Porucha::MalyDisk:
        disk = std::make_unique<MalyDisk>(slozka, 64 * 1024);
        break;
    case Porucha::PlnyDisk:
        // Smaller than the document: its first megabyte fits.
        disk = std::make_unique<MalyDisk>(slozka, 1024 * 1024);
        break;
    case Porucha::JenProCteni:
        disk = std::make_unique<MalyDisk>(slozka, 1024 * 1024);
        if (disk->ok()) {
            ASSERT_TRUE(disk->jenProCteni(true));
        }
        break;
    case Porucha::SlozkaSmazana:
        ASSERT_TRUE(QDir().mkpath(slozka));
        break;
    }
    // MalyDisk needs a mount this system may not allow; the test is skipped rather than failed
    // then.
    if (disk && !disk->ok())
        GTEST_SKIP() << "no small disk can be mounted here";
    // Set only once the folder is prepared and before the Printer exists, so its job folder is
    // made there.
    const DocasnaSlozka tmp(slozka);

    g_hlaseni.clear();
    const QtMessageHandler predtim = qInstallMessageHandler(zaznamenej);
    Printer p;
    kresliVelkeStranky(p, 3);
    if (c.porucha == Porucha::SlozkaSmazana) {
        // After three pages exactly one job folder must exist, showing the document is written
        // there while it is drawn; the folder is then removed from under it.
        ASSERT_EQ(slozkyUloh(slozka).size(), 1);
        ASSERT_TRUE(QDir(slozka).removeRecursively());
    }
    kresliVelkeStranky(p, 1);
    const bool predano = p.endDoc();
    qInstallMessageHandler(predtim);

    EXPECT_FALSE(predano) << "a document cut short was taken for a print";
    EXPECT_EQ(server.ulohy().size(), 0);
    EXPECT_EQ(g_hlaseni.join(u'\n').toStdString(), "") << "nothing on the terminal";
    EXPECT_EQ(slozkyUloh(slozka), QStringList()) << "the job's folder goes with it";
    // Made writable again so the temporary folder can be removed.
    if (disk)
        disk->jenProCteni(false);
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, ZapisDokumentu, ::testing::ValuesIn(PripadyZapisu),
    [](const ::testing::TestParamInfo<PripadZapisu> &i) { return std::string(i.param.jmeno); });

// Four pages of random pictures are over 1 MB, so the document reaches the server in several
// parts; it must still be one job with the first and last page, and its job folder must be gone.
TEST(PrintSystem, AWholeLargeDocumentIsOneJobAndLeavesNoFolder)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());
    QTemporaryDir slozka;
    const DocasnaSlozka tmp(slozka.path());
    Printer p;
    kresliVelkeStranky(p, 4);
    ASSERT_TRUE(p.endDoc());
    const auto ulohy = server.ulohy();
    ASSERT_EQ(ulohy.size(), 1);
    const QString text = pdfText(ulohy[0].dokument);
    EXPECT_TRUE(text.contains(QStringLiteral("Strana 1")) && text.contains(QStringLiteral("Strana 4")))
        << qPrintable(text);
    EXPECT_GT(QFileInfo(ulohy[0].dokument).size(), 1024 * 1024);
    EXPECT_EQ(slozkyUloh(slozka.path()), QStringList());
}

// Lays out job folders in the states a print can leave behind, runs removeAbandonedJobFolders
// once, and checks which remain. A folder goes only when its name has the "vesk-tisk-" prefix, it
// is this user's, no living print holds its lock, and it holds nothing but the program's own
// files, or has been empty for ten minutes; a user's file keeps its folder in every case.
TEST(JobFolders, OnlyThoseOfKilledPrintsOfThisUserAreRemovedAndNothingOfTheUsers)
{
    QTemporaryDir slozka;
    const DocasnaSlozka tmp(slozka.path());
    struct Pripad {
        const char *jmeno;
        const char *slozka;
        bool zamek; // the folder has its lock file
        bool drzena; // a living print holds the lock
        bool cizi; // another user's
        bool dokument; // the job's own document
        const char *uzivatelu; // a file the program never writes there
        bool stara; // last changed ten minutes ago
        bool smazana;
    };
    const Pripad pripady[] = {
        { "KilledPrint", "vesk-tisk-aB3dE9", true, false, false, true, nullptr, false, true },
        { "LivingPrint", "vesk-tisk-Zz0000", true, true, false, true, nullptr, false, false },
        { "AnotherUsers", "vesk-tisk-qwerty", true, false, true, true, nullptr, false, false },
        { "AnotherName", "vesk-tiskarna", true, false, false, true, nullptr, false, false },
        { "KilledPrintWithAUsersNotes", "vesk-tisk-ff11gg", true, false, false, true, "poznamky.txt", false,
            false },
        { "KilledPrintWithAUsersPdf", "vesk-tisk-pdf111", true, false, false, true, "vypis.pdf", false,
            false },
        { "BeingMadeJustNow", "vesk-tisk-n0wn0w", false, false, false, false, nullptr, false, false },
        { "LeftEmptyBeforeItsLock", "vesk-tisk-pr4zdn", false, false, false, false, nullptr, true, true },
        { "OnlyAUsersPdf", "vesk-tisk-jenpdf", false, false, false, false, "vypis.pdf", true, false },
        { "AUsersFileOfTheDocumentsNameWithoutALock", "vesk-tisk-bezzam", false, false, false, true, nullptr,
            true, false },
    };
    // Only the superuser can give a folder to another user.
    const auto lzeUdelat = [](const Pripad &c) { return !c.cizi || ::geteuid() == 0; };
    // Every lock descriptor stays open until the end, so LivingPrint's flock is held while the
    // folders are removed.
    std::vector<int> zamky;
    // Writes a short non-empty PDF-looking file; both the job's document and the users' files are
    // made with it.
    const auto soubor = [](const QString &cesta) {
        QFile f(cesta);
        return f.open(QIODevice::WriteOnly) && f.write("%PDF-1.4 cut") > 0;
    };
    for (const Pripad &c : pripady) {
        if (!lzeUdelat(c))
            continue;
        const QString cesta = slozka.filePath(QString::fromLatin1(c.slozka));
        ASSERT_TRUE(QDir().mkpath(cesta));
        if (c.dokument) {
            ASSERT_TRUE(soubor(cesta + QStringLiteral("/tisk.pdf")));
        }
        if (c.uzivatelu) {
            ASSERT_TRUE(soubor(cesta + u'/' + QString::fromLatin1(c.uzivatelu)));
        }
        if (c.zamek) {
            const int fd = ::open(QFile::encodeName(cesta + QStringLiteral("/zamek")).constData(),
                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ASSERT_GE(fd, 0);
            if (c.drzena) {
                ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
            }
            zamky.push_back(fd);
        }
        // Set after the files are written, since creating files in the folder would update its
        // modification time again.
        if (c.stara) {
            const struct timeval pred[2]
                = { { std::time(nullptr) - 600, 0 }, { std::time(nullptr) - 600, 0 } };
            ASSERT_EQ(::utimes(QFile::encodeName(cesta).constData(), pred), 0);
        }
        if (c.cizi) {
            ASSERT_EQ(::chown(QFile::encodeName(cesta).constData(), 65534, 65534), 0);
        }
    }
    platform::printer::removeAbandonedJobFolders();
    for (const Pripad &c : pripady) {
        if (!lzeUdelat(c))
            continue;
        SCOPED_TRACE(c.jmeno);
        const QString cesta = slozka.filePath(QString::fromLatin1(c.slozka));
        // A folder is gone exactly when the row expects it removed.
        EXPECT_EQ(!QFileInfo::exists(cesta), c.smazana);
        if (c.uzivatelu) {
            EXPECT_TRUE(QFileInfo::exists(cesta + u'/' + QString::fromLatin1(c.uzivatelu)));
        }
        // Only the bezzam row reaches this: a document-named file without a lock is a user's file
        // and must survive.
        if (c.dokument && !c.zamek) {
            EXPECT_TRUE(QFileInfo::exists(cesta + QStringLiteral("/tisk.pdf")));
        }
    }
    for (int fd : zamky)
        ::close(fd);
}

// TMPDIR is made absolute but missing, relative, or empty while the working folder holds what
// looks like a killed print. Each time the temporary folder must be "/tmp" and the print must work
// without touching the working folder, which ends with the killed print's document intact.
TEST(JobFolders, ATemporaryFolderThatIsNotThereMeansTheSystemsNeverTheWorkingOne)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());
    QTemporaryDir prace;
    // What a print killed in the working folder would look like: it is not the
    // program's to clear.
    const QString zabita = prace.filePath(QStringLiteral("vesk-tisk-zabity"));
    ASSERT_TRUE(QDir().mkpath(zabita));
    for (const char *soubor : { "/zamek", "/tisk.pdf" })
        ASSERT_TRUE(QFile(zabita + QString::fromLatin1(soubor)).open(QIODevice::WriteOnly));
    const QString predtim = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(prace.path()));
    for (const char *tmpdir : { "/nonexistent-folder/tmp", "nonexistent-relative", "" }) {
        SCOPED_TRACE(tmpdir);
        const DocasnaSlozka tmp(QString::fromLatin1(tmpdir));
        EXPECT_EQ(platform::printer::temporaryFolder(), QStringLiteral("/tmp"));
        Printer p;
        p.print(QStringLiteral("bez TMPDIR"));
        // While the document is open, the working folder still holds only the killed-print folder,
        // so no job folder was made there.
        EXPECT_EQ(slozkyUloh(prace.path()), QStringList { QStringLiteral("vesk-tisk-zabity") });
        EXPECT_TRUE(p.endDoc());
    }
    // The previous working folder is restored before the QTemporaryDir holding the current one is
    // removed.
    QDir::setCurrent(predtim);
    EXPECT_TRUE(QFileInfo::exists(zabita + QStringLiteral("/tisk.pdf")));
    const auto ulohy = server.ulohy();
    // One job for each of the three TMPDIR values.
    ASSERT_EQ(ulohy.size(), 3);
    EXPECT_TRUE(pdfText(ulohy.last().dokument).contains(QStringLiteral("bez TMPDIR")));
}

// A killed print's folder, with its document and its unheld lock file, must be gone as soon as the
// next document begins, before endDoc.
TEST(JobFolders, AFolderLeftByAKilledPrintGoesAtTheNextPrint)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());
    QTemporaryDir slozka;
    const DocasnaSlozka tmp(slozka.path());
    // What a print killed in the middle leaves: its folder, its document cut
    // short, and its lock file, no longer held.
    const QString zabita = slozka.filePath(QStringLiteral("vesk-tisk-zabity"));
    ASSERT_TRUE(QDir().mkpath(zabita));
    for (const char *soubor : { "/zamek", "/tisk.pdf" })
        ASSERT_TRUE(QFile(zabita + QString::fromLatin1(soubor)).open(QIODevice::WriteOnly));
    Printer p;
    p.print(QStringLiteral("další"));
    EXPECT_FALSE(QFileInfo::exists(zabita));
    EXPECT_TRUE(p.endDoc());
    EXPECT_EQ(slozkyUloh(slozka.path()), QStringList());
}

namespace {

// Chvile is when the server stops answering: before the print, when the job is about to be made,
// or after the first part is sent. Cekani is how the wait ends: the user cancels, the answer
// timeout runs out, or the server comes back.
enum class Chvile { PredTiskem, PriPredani, PriPosilani };
enum class Cekani { Storno, DoLimitu, ServerSeVrati };

struct PripadZastaveni {
    const char *jmeno;
    Chvile chvile; // when the server stops answering
    Cekani cekani; // how the wait ends
};

void PrintTo(const PripadZastaveni &c, std::ostream *os)
{
    *os << c.jmeno;
}

const PripadZastaveni PripadyZastaveni[] = {
    { "BeforeThePrintCancelled", Chvile::PredTiskem, Cekani::Storno },
    { "BeforeThePrintTimesOut", Chvile::PredTiskem, Cekani::DoLimitu },
    { "BeforeThePrintBackInTime", Chvile::PredTiskem, Cekani::ServerSeVrati },
    { "AtTheHandOverCancelled", Chvile::PriPredani, Cekani::Storno },
    { "AtTheHandOverTimesOut", Chvile::PriPredani, Cekani::DoLimitu },
    { "AtTheHandOverBackInTime", Chvile::PriPredani, Cekani::ServerSeVrati },
    { "WhileSendingCancelled", Chvile::PriPosilani, Cekani::Storno },
    { "WhileSendingTimesOut", Chvile::PriPosilani, Cekani::DoLimitu },
    { "WhileSendingBackInTime", Chvile::PriPosilani, Cekani::ServerSeVrati },
};

// 5 s instead of 30 s keeps the timeout cases short.
constexpr std::chrono::milliseconds kLimit { 5000 };

class ZastavenyServer : public ::testing::TestWithParam<PripadZastaveni> {
protected:
    void SetUp() override { platform::printer::setAnswerTimeout(kLimit); }
    // The observer captures this test's locals by reference, so it is cleared before they go; the
    // timeout goes back to 30 s for later tests.
    void TearDown() override
    {
        platform::printer::setSendObserver({});
        platform::printer::setAnswerTimeout(std::chrono::seconds(30));
    }
};

// The jobs once the server has worked through the requests that waited for
// it (a job given up is cancelled only once the server answers again) and
// every job is in one of its final states, within a few seconds.
QList<kit::TiskovyServer::Uloha> ulohyPoUklidu(kit::TiskovyServer &server)
{
    // An empty job list passes all_of at once, so the first two seconds give a returning server
    // time to make a late job before polling starts. Polling every 200 ms then stops once every
    // job is cancelled or completed, or at 15 s, returning the last list either way.
    QDeadlineTimer limit(15000);
    QThread::msleep(2000);
    QList<kit::TiskovyServer::Uloha> ulohy;
    do {
        QThread::msleep(200);
        ulohy = server.ulohy();
        if (std::all_of(ulohy.begin(), ulohy.end(), [](const auto &u) { return u.zrusena || u.dokoncena; }))
            break;
    } while (!limit.hasExpired());
    return ulohy;
}

}

// Stalls the server at the case's moment, ends the wait as the case says, and checks that endDoc
// returns in time, that Qt events kept running meanwhile, and that only a print the server came
// back for leaves a completed job.
TEST_P(ZastavenyServer, TheProgramStaysAliveAndEndsTheWaitAsTheUserOrTheBoundSays)
{
    const PripadZastaveni &c = GetParam();
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());

    auto p = std::make_unique<Printer>();
    // The program's own events: a timer that runs only while the thread is free.
    int tiky = 0;
    // Ticks only while this thread runs its event loop, so the count shows whether endDoc's wait
    // let events through.
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, &tik, [&] { ++tiky; });
    tik.start(10);
    // For PredTiskem uspi is called at once. The cancel at 300 ms or probud at 500 ms is a single
    // shot parented to tik, so it fires inside endDoc's wait; DoLimitu schedules nothing and waits
    // for the timeout.
    const auto zastav = [&] {
        if (c.chvile == Chvile::PredTiskem) {
            ASSERT_TRUE(server.uspi());
        }
        if (c.cekani == Cekani::Storno)
            QTimer::singleShot(300, &tik, [&] { p->cancel(); });
        if (c.cekani == Cekani::ServerSeVrati)
            QTimer::singleShot(500, &tik, [&] { server.probud(); });
    };
    std::atomic<bool> zastaveno { false };
    // At the hand-over: the printer was found, the job is about to be made.
    // While sending: the first part of the document is on its way, the rest
    // waits for the server.
    platform::printer::setSendObserver([&](qint64 poslano, qint64) {
        // At the hand-over the trigger is the call with 0 sent, made just before the job is
        // created; while sending it is the first call with a part sent. exchange makes uspi happen
        // only once.
        const bool ted = c.chvile == Chvile::PriPredani ? poslano == 0 : poslano > 0;
        if (c.chvile != Chvile::PredTiskem && ted && !zastaveno.exchange(true))
            server.uspi();
    });

    QElapsedTimer hodiny;
    hodiny.start();
    if (c.chvile == Chvile::PredTiskem)
        zastav();
    // Six pages, about 2.4 MB, leave many parts still to send after the first.
    kresliVelkeStranky(*p, c.chvile == Chvile::PriPosilani ? 6 : 1);
    if (c.chvile != Chvile::PredTiskem)
        zastav();
    // Counted before endDoc so that only ticks during the wait are compared, except in PredTiskem
    // cases, where the server stalls before drawing and all ticks count.
    const int tikyPredKoncem = tiky;
    const bool predano = p->endDoc();
    const qint64 trvalo = hodiny.elapsed();
    const int tikyBehemCekani = tiky - tikyPredKoncem;
    tik.stop();
    // Woken in every case so the server can process requests that waited and the job count can
    // settle.
    server.probud();

    // Only when the server comes back is the document handed over.
    EXPECT_EQ(predano, c.cekani == Cekani::ServerSeVrati);
    EXPECT_GT(c.chvile == Chvile::PredTiskem ? tiky : tikyBehemCekani, 5)
        << "the program's events waited too";
    if (c.cekani == Cekani::Storno) {
        // A cancel at 300 ms must end the wait well before the 5 s timeout.
        EXPECT_LT(trvalo, kLimit.count()) << "Storno ends the wait";
    }
    // A generous bound: the wait ends at all, once the server has been silent for the limit.
    EXPECT_LT(trvalo, 3 * kLimit.count() + 5000);

    // Once the server was asked for the job, it makes it on waking; the print system hears that
    // answer out and withdraws the job, so it must end up cancelled.
    const auto ulohy = ulohyPoUklidu(server);
    if (c.cekani == Cekani::ServerSeVrati) {
        ASSERT_EQ(ulohy.size(), 1);
        EXPECT_TRUE(ulohy[0].dokoncena);
        EXPECT_TRUE(pdfText(ulohy[0].dokument).contains(QStringLiteral("Strana 1")));
    } else {
        // Once the server had been asked for the job, it makes it when it runs
        // again; the program hears that out and withdraws it.
        if (c.chvile != Chvile::PredTiskem) {
            EXPECT_EQ(ulohy.size(), 1);
        }
        for (const auto &u : ulohy)
            EXPECT_TRUE(u.zrusena) << "job " << u.cislo << " of a print given up";
    }
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, ZastavenyServer, ::testing::ValuesIn(PripadyZastaveni),
    [](const ::testing::TestParamInfo<PripadZastaveni> &i) { return std::string(i.param.jmeno); });
