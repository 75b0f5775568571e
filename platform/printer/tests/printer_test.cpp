#include "platform/printer/printer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using platform::printer::Font;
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
    p.setFont(Font { QStringLiteral("Times New Roman"), 238, 12 });
    // A 12-point line is a little over 240 twips; twice the text is twice as wide.
    EXPECT_GT(p.textHeight(), 240);
    EXPECT_LT(p.textHeight(), 360);
    EXPECT_NEAR(p.textWidth(QStringLiteral("abcabc")), 2 * p.textWidth(QStringLiteral("abc")), 1);
    p.setFont(Font { QStringLiteral("Times New Roman"), 238, 24 });
    EXPECT_GT(p.textHeight(), 480);
}

TEST(Printer, PrintMovesThePositionAndWritesCzechOnPages)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("b.pdf"));
    {
        Printer p(pdf);
        p.setFont(Font { QStringLiteral("Arial"), 238, 12 });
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
        // Where no print system runs (as here) the default printer cannot open either.
        { "DefaultPrinter", [] { return std::make_unique<Printer>(); } },
    };
    for (const auto &c : pripady) {
        SCOPED_TRACE(c.name);
        auto p = c.make();
        g_hlaseni.clear();
        const QtMessageHandler predtim = qInstallMessageHandler(zaznamenej);
        p->print(QStringLiteral("nic"));
        p->newPage();
        const bool pouzitelna = p->isUsable();
        p->endDoc();
        qInstallMessageHandler(predtim);
        if (!pouzitelna) {
            EXPECT_EQ(g_hlaseni.join(u'\n').toStdString(), "");
        }
        if (std::string(c.name) != "DefaultPrinter") {
            EXPECT_FALSE(pouzitelna);
        }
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
