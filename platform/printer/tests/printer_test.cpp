#include "platform/printer/printer.h"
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

// A printer on US Letter with a half-inch band above and below and a quarter
// inch at the sides.
const QByteArray kLetterPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LETTER.PPD"
*Manufacturer: "Zkouska"
*Product: "(Letter)"
*ModelName: "Zkouska Letter"
*ShortNickName: "Zkouska Letter"
*NickName: "Zkouska Letter"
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
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "18 36 594 756"
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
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

TEST(PrintSystem, EachDocumentTakesThePageOfTheDefaultPrinterOfItsTime)
{
    kit::TiskovyServer server;
    KIT_SPUST_TISKOVY_SERVER(server);
    ASSERT_TRUE(server.pridejFrontu(QStringLiteral("letter"), kLetterPpd)) << qPrintable(server.chyba());
    const struct {
        const char *fronta;
        QByteArray ppd;
        double sirka, vyska, tiskSirka, tiskVyska; // twips
        const char *papir; // as pdfinfo gives it
    } dokumenty[] = {
        // Letter: 8.5 x 11 inches, printable 8 x 10.
        { "letter", kLetterPpd, 12240, 15840, 11520, 14400, "612 x 792" },
        // A queue that names no medium gets A4 with the margins of a PDF file.
        { "a4", {}, 11906, 16838, 11906 - 720, 16838 - 720, "595 x 842" },
    };
    Printer p;
    for (const auto &d : dokumenty) {
        SCOPED_TRACE(d.fronta);
        ASSERT_TRUE(server.pridejFrontu(QString::fromLatin1(d.fronta), d.ppd)) << qPrintable(server.chyba());
        EXPECT_NEAR(p.width(), d.sirka, 2);
        EXPECT_NEAR(p.height(), d.vyska, 2);
        EXPECT_NEAR(p.scaleWidth(), d.tiskSirka, 2);
        EXPECT_NEAR(p.scaleHeight(), d.tiskVyska, 2);
        p.print(QString::fromLatin1(d.fronta));
        EXPECT_TRUE(p.endDoc());
    }
    const auto ulohy = server.ulohy();
    ASSERT_EQ(ulohy.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(velikostStranky(ulohy[i].dokument), QString::fromLatin1(dokumenty[i].papir));
        EXPECT_TRUE(pdfText(ulohy[i].dokument).contains(QString::fromLatin1(dokumenty[i].fronta)));
    }
}
