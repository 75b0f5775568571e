#include "platform/printer/printer.h"
#include "tests/kit/tisk_qt.h"
#include "tests/kit/tiskovy_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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
