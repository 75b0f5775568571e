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
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

using platform::forms::FontSpec;
using platform::printer::Printer;

namespace {

QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args { QStringLiteral("-layout") };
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
        p.endDoc();
        EXPECT_EQ(p.pageCount(), 0);
        EXPECT_FALSE(p.baselineAlign());
    }
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Příliš žluťoučký kůň")));
    EXPECT_FALSE(pdfText(pdf, 1).contains(QStringLiteral("Druhá")));
    EXPECT_TRUE(pdfText(pdf, 2).contains(QStringLiteral("Druhá strana")));
}

namespace {

QStringList g_hlaseni;

void zaznamenej(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_hlaseni << text;
}

}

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

// A driver for a printer of three papers (US Letter by default) with a
// half-inch band above and below and a quarter inch at the sides; documents
// go to the device as they are. lpadmin's -o PageSize=... chooses another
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
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea A5/A5: "18 36 402 559"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
)ppd";

QString velikostStranky(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { pdf });
    p.waitForFinished(-1);
    static const QRegularExpression re(QStringLiteral("Page size:\\s+([\\d.]+ x [\\d.]+) pts"));
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1);
}

enum class Konec { Ukonci, Zahod, ZrusTiskarnu };
enum class Zasah { Nic, ServerStojiOdZacatku, ServerStojiPredKoncem, FrontaOdmita };

struct PripadDokumentu {
    const char *jmeno;
    bool kresli; // anything drawn at all
    Zasah zasah;
    Konec konec;
    bool predano; // what endDoc answers
    int uloh;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PripadDokumentu &c, std::ostream *os)
{
    *os << c.jmeno;
}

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

TEST_P(DokumentNaServeru, ReachesThePrintSystemOnlyWhenEndedAndSaysWhenItDoesNot)
{
    const PripadDokumentu &c = GetParam();
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());
    if (c.zasah == Zasah::FrontaOdmita) {
        ASSERT_TRUE(server.prikaz(QStringLiteral("cupsreject"), { QStringLiteral("pdf") }));
    }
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
    if (c.zasah == Zasah::ServerStojiPredKoncem)
        server.zastav();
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
        p.reset();
        break;
    }
    qInstallMessageHandler(predtim);
    EXPECT_EQ(predano, c.predano);
    EXPECT_EQ(g_hlaseni.join(u'\n').toStdString(), "") << "nothing on the terminal";

    ASSERT_TRUE(server.spust()) << qPrintable(server.chyba());
    const auto ulohy = server.ulohy();
    ASSERT_EQ(ulohy.size(), c.uloh);
    for (const auto &u : ulohy) {
        const QString text = pdfText(u.dokument);
        EXPECT_TRUE(
            text.contains(QStringLiteral("První strana")) && text.contains(QStringLiteral("Druhá strana")))
            << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, DokumentNaServeru, ::testing::ValuesIn(PripadyDokumentu),
    [](const ::testing::TestParamInfo<PripadDokumentu> &i) { return std::string(i.param.jmeno); });

namespace {

// In twips: 20 a point.
struct Papir {
    const char *fronta;
    double sirka, vyska, tiskSirka, tiskVyska;
    const char *pdf; // the page size as pdfinfo gives it
};
// A driver's paper is printable within its half-inch bands and quarter-inch sides.
constexpr Papir kLetter { "letter", 12240, 15840, 12240 - 720, 15840 - 1440, "612 x 792" };
constexpr Papir kA4 { "a4", 11906, 16838, 11906 - 720, 16838 - 1440, "595 x 842" };
constexpr Papir kA5 { "a5", 8391, 11906, 8391 - 720, 11906 - 1440, "420 x 595" };
// A queue that names no paper gets A4 with the margins of a PDF file.
constexpr Papir kA4Pdf { "raw", 11906, 16838, 11906 - 720, 16838 - 720, "595 x 842" };

// Prints one page on the default printer and checks the paper the printer
// measured and the paper of the document the queue received.
void overPapir(kit::TiskovyServer &server, const Papir &papir)
{
    const int predtim = int(server.ulohy().size());
    Printer p;
    EXPECT_NEAR(p.width(), papir.sirka, 2);
    EXPECT_NEAR(p.height(), papir.vyska, 2);
    EXPECT_NEAR(p.scaleWidth(), papir.tiskSirka, 2);
    EXPECT_NEAR(p.scaleHeight(), papir.tiskVyska, 2);
    p.print(QString::fromLatin1(papir.fronta));
    ASSERT_TRUE(p.endDoc());
    const auto ulohy = server.ulohy();
    ASSERT_EQ(ulohy.size(), predtim + 1);
    EXPECT_EQ(velikostStranky(ulohy.last().dokument), QString::fromLatin1(papir.pdf));
    EXPECT_TRUE(pdfText(ulohy.last().dokument).contains(QString::fromLatin1(papir.fronta)));
}

}

TEST(PrintSystem, EachDocumentTakesThePaperOfTheDefaultPrinterOfItsTime)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    // Queues of one driver whose administrator chose each its own default paper.
    for (const char *papir : { "Letter", "A4", "A5" })
        ASSERT_TRUE(server.pridejFrontu(QString::fromLatin1(papir).toLower(), kPpd,
            { QStringLiteral("PageSize=") + QString::fromLatin1(papir) }))
            << qPrintable(server.chyba());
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

TEST(PrintSystem, APaperTheUserNamedWinsOverThePrintersOwn)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("a5"), kPpd, { QStringLiteral("PageSize=A5") }))
        << qPrintable(server.chyba());
    // lpoptions of the user's own: "Dest a5 media=A4".
    QTemporaryDir domov;
    ASSERT_TRUE(QDir(domov.path()).mkpath(QStringLiteral(".cups")));
    QFile volby(domov.filePath(QStringLiteral(".cups/lpoptions")));
    ASSERT_TRUE(volby.open(QIODevice::WriteOnly));
    volby.write("Dest a5 media=A4\n");
    volby.close();
    const QByteArray puvodni = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(domov.path()));
    overPapir(server, kA4);
    qputenv("HOME", puvodni);
}

namespace {

// Pages whose pictures cannot be packed small (and differ, so that none is
// kept once for all): about 0.4 MB a page.
void kresliVelkeStranky(Printer &p, int stran)
{
    static quint32 x = 12345;
    QImage sum(600, 600, QImage::Format_RGB32);
    for (int s = 0; s < stran; ++s) {
        for (int y = 0; y < sum.height(); ++y)
            for (int i = 0; i < sum.width(); ++i) {
                x = x * 1664525u + 1013904223u;
                sum.setPixel(i, y, x >> 8);
            }
        if (s > 0)
            p.newPage();
        p.setCurrentX(0);
        p.setCurrentY(0);
        p.print(QStringLiteral("Strana %1").arg(s + 1));
        p.paintPicture(sum, 0, 400, 9000, 9000);
    }
}

// TMPDIR for the test's span.
class DocasnaSlozka {
public:
    explicit DocasnaSlozka(const QString &slozka)
        : m_puvodni(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(slozka));
    }
    ~DocasnaSlozka() { qputenv("TMPDIR", m_puvodni); }

private:
    QByteArray m_puvodni;
};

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
    if (disk && !disk->ok())
        GTEST_SKIP() << "no small disk can be mounted here";
    const DocasnaSlozka tmp(slozka);

    g_hlaseni.clear();
    const QtMessageHandler predtim = qInstallMessageHandler(zaznamenej);
    Printer p;
    kresliVelkeStranky(p, 3);
    if (c.porucha == Porucha::SlozkaSmazana) {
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
    if (disk)
        disk->jenProCteni(false);
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, ZapisDokumentu, ::testing::ValuesIn(PripadyZapisu),
    [](const ::testing::TestParamInfo<PripadZapisu> &i) { return std::string(i.param.jmeno); });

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

TEST(JobFolders, OnlyThoseOfKilledPrintsOfThisUserAreRemoved)
{
    QTemporaryDir slozka;
    const DocasnaSlozka tmp(slozka.path());
    struct Pripad {
        const char *jmeno;
        const char *slozka;
        bool zamek; // the folder has its lock file
        bool drzena; // a living print holds the lock
        bool cizi; // another user's
        bool navic; // a file no job makes
        bool smazana;
    };
    const Pripad pripady[] = {
        { "KilledPrint", "vesk-tisk-aB3dE9", true, false, false, false, true },
        { "LivingPrint", "vesk-tisk-Zz0000", true, true, false, false, false },
        { "AnotherUsers", "vesk-tisk-qwerty", true, false, true, false, false },
        { "AnotherName", "vesk-tiskarna", true, false, false, false, false },
        { "KilledPrintWithAForeignFile", "vesk-tisk-ff11gg", true, false, false, true, false },
        { "BeingMadeJustNow", "vesk-tisk-n0wn0w", false, false, false, false, false },
    };
    // Only the superuser can give a folder to another user.
    const auto lzeUdelat = [](const Pripad &c) { return !c.cizi || ::geteuid() == 0; };
    std::vector<int> zamky;
    for (const Pripad &c : pripady) {
        if (!lzeUdelat(c))
            continue;
        const QString cesta = slozka.filePath(QString::fromLatin1(c.slozka));
        ASSERT_TRUE(QDir().mkpath(cesta));
        QFile pdf(cesta + QStringLiteral("/tisk.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 cut");
        pdf.close();
        if (c.navic) {
            QFile f(cesta + QStringLiteral("/poznamky.txt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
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
        EXPECT_EQ(!QFileInfo::exists(cesta), c.smazana);
        if (c.navic) {
            EXPECT_TRUE(QFileInfo::exists(cesta + QStringLiteral("/poznamky.txt")));
        }
    }
    for (int fd : zamky)
        ::close(fd);
}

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

constexpr std::chrono::milliseconds kLimit { 5000 };

class ZastavenyServer : public ::testing::TestWithParam<PripadZastaveni> {
protected:
    void SetUp() override { platform::printer::setAnswerTimeout(kLimit); }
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

TEST_P(ZastavenyServer, TheProgramStaysAliveAndEndsTheWaitAsTheUserOrTheBoundSays)
{
    const PripadZastaveni &c = GetParam();
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(server.chyba());

    auto p = std::make_unique<Printer>();
    // The program's own events: a timer that runs only while the thread is free.
    int tiky = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, &tik, [&] { ++tiky; });
    tik.start(10);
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
        const bool ted = c.chvile == Chvile::PriPredani ? poslano == 0 : poslano > 0;
        if (c.chvile != Chvile::PredTiskem && ted && !zastaveno.exchange(true))
            server.uspi();
    });

    QElapsedTimer hodiny;
    hodiny.start();
    if (c.chvile == Chvile::PredTiskem)
        zastav();
    kresliVelkeStranky(*p, c.chvile == Chvile::PriPosilani ? 6 : 1);
    if (c.chvile != Chvile::PredTiskem)
        zastav();
    const int tikyPredKoncem = tiky;
    const bool predano = p->endDoc();
    const qint64 trvalo = hodiny.elapsed();
    const int tikyBehemCekani = tiky - tikyPredKoncem;
    tik.stop();
    server.probud();

    EXPECT_EQ(predano, c.cekani == Cekani::ServerSeVrati);
    EXPECT_GT(c.chvile == Chvile::PredTiskem ? tiky : tikyBehemCekani, 5)
        << "the program's events waited too";
    if (c.cekani == Cekani::Storno) {
        EXPECT_LT(trvalo, kLimit.count()) << "Storno ends the wait";
    }
    // A generous bound: the wait ends at all, once the server has been silent for the limit.
    EXPECT_LT(trvalo, 3 * kLimit.count() + 5000);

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
