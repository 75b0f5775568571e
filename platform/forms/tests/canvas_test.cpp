#include "platform/forms/canvas.h"
#include "platform/forms/color.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using namespace platform::forms;

namespace {
constexpr long kRed = rgb(255, 0, 0);
constexpr long kBlue = rgb(0, 0, 255);
constexpr long kWhite = rgb(255, 255, 255);

// A bare surface in pixels, white, so that probes read plain colours.
struct Surface {
    QWidget widget;
    Canvas canvas { &widget };
    explicit Surface(QSize size = QSize(40, 30))
    {
        widget.resize(size);
        canvas.setScaleMode(ScaleMode::Pixels);
        canvas.setBackColor(kWhite);
    }
    QRgb at(int x, int y) const { return canvas.image().pixel(x, y) & 0xFFFFFF; }
};

QRgb qrgbOf(long bgr)
{
    return colorFromBgr(bgr).rgb() & 0xFFFFFF;
}

Picture twoColumns() // left red, right blue
{
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 0, 255));
    return Picture(img);
}
}

TEST(Canvas, ColoursAreStoredBlueGreenRed)
{
    EXPECT_EQ(colorFromBgr(0x508FD0), QColor(208, 143, 80));
    EXPECT_EQ(colorFromBgr(0x0080FFFF), QColor(255, 255, 128));
    EXPECT_EQ(bgrFromColor(QColor(208, 143, 80)), 0x508FD0);
    EXPECT_EQ(rgb(208, 143, 80), 0x508FD0);
}

TEST(Canvas, PersistentDrawingSurvivesARepaintAndClsClearsIt)
{
    Surface s;
    s.canvas.setAutoRedraw(true);
    s.canvas.box(5, 5, 10, 10, kRed, true);
    s.widget.resize(50, 40); // a resize repaints from the kept image
    EXPECT_EQ(s.at(7, 7), qrgbOf(kRed));
    EXPECT_EQ(s.at(45, 35), qrgbOf(kWhite));
    s.canvas.cls();
    EXPECT_EQ(s.at(7, 7), qrgbOf(kWhite));
}

TEST(Canvas, ClsWithoutAutoRedrawClearsOnlyTheTransientLayer)
{
    Surface s;
    s.canvas.setAutoRedraw(true);
    s.canvas.box(0, 0, 4, 4, kRed, true);
    s.canvas.setAutoRedraw(false);
    s.canvas.box(10, 10, 14, 14, kBlue, true);
    EXPECT_EQ(s.at(12, 12), qrgbOf(kBlue));
    s.canvas.cls();
    EXPECT_EQ(s.at(2, 2), qrgbOf(kRed));
    EXPECT_EQ(s.at(12, 12), qrgbOf(kWhite));
    // A new background colour clears both.
    s.canvas.setBackColor(kBlue);
    EXPECT_EQ(s.at(2, 2), qrgbOf(kBlue));
}

TEST(Canvas, BoxesIncludeBothCornersAndLinesTakeTheDrawWidth)
{
    Surface s;
    s.canvas.box(2, 3, 6, 8, kRed);
    EXPECT_EQ(s.at(2, 3), qrgbOf(kRed));
    EXPECT_EQ(s.at(6, 8), qrgbOf(kRed));
    EXPECT_EQ(s.at(4, 5), qrgbOf(kWhite)); // outline only
    EXPECT_EQ(s.at(7, 8), qrgbOf(kWhite));
    s.canvas.box(20, 20, 22, 22, kBlue, true);
    EXPECT_EQ(s.at(21, 21), qrgbOf(kBlue));
    EXPECT_EQ(s.at(22, 22), qrgbOf(kBlue));
    EXPECT_EQ(s.at(23, 23), qrgbOf(kWhite));
    // The end of a line is the start of the next.
    s.canvas.setDrawWidth(3);
    s.canvas.line(30, 2, 30, 12, kBlue);
    EXPECT_EQ(s.canvas.currentX(), 30);
    EXPECT_EQ(s.canvas.currentY(), 12);
    s.canvas.lineTo(36, 12, kRed);
    EXPECT_EQ(s.at(29, 6), qrgbOf(kBlue)); // 3 pixels wide
    EXPECT_EQ(s.at(31, 6), qrgbOf(kBlue));
    EXPECT_EQ(s.at(34, 12), qrgbOf(kRed));
}

TEST(Canvas, TwipsAndUserScalesPlaceDrawingInPixels)
{
    Surface s;
    s.canvas.setScaleMode(ScaleMode::Twips);
    s.canvas.box(150, 150, 150, 150, kRed, true); // pixel (10, 10)
    EXPECT_EQ(s.at(10, 10), qrgbOf(kRed));
    s.canvas.setScaleWidth(400); // 10 units a pixel across
    s.canvas.setScaleHeight(300);
    EXPECT_EQ(s.canvas.scaleMode(), ScaleMode::User);
    s.canvas.box(200, 200, 200, 200, kBlue, true); // pixel (20, 20)
    EXPECT_EQ(s.at(20, 20), qrgbOf(kBlue));
    EXPECT_DOUBLE_EQ(s.canvas.scaleX(1, ScaleMode::Pixels), 10);
    EXPECT_DOUBLE_EQ(s.canvas.scaleX(10, ScaleMode::User, ScaleMode::Twips), 15);
}

TEST(Canvas, PaintPictureMirrorsAlongNegativeExtents)
{
    struct Row {
        const char *name;
        double x, w, sx, sw;
        QRgb left, right; // pixels 10 and 11 after painting
    };
    const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
    const QRgb blue = qRgb(0, 0, 255) & 0xFFFFFF;
    const Row rows[] = {
        { "as it is", 10, 2, 0, 2, red, blue },
        { "negative destination width extends left of x", 12, -2, 0, 2, blue, red },
        { "source read from right to left", 10, 2, 2, -2, blue, red },
        { "both negative turn it back", 12, -2, 2, -2, red, blue },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Surface s;
        s.canvas.paintPicture(twoColumns(), r.x, 5, r.w, 1, r.sx, 0, r.sw, 1);
        EXPECT_EQ(s.at(10, 5), r.left);
        EXPECT_EQ(s.at(11, 5), r.right);
    }
    // Natural size and a stretch.
    Surface s;
    s.canvas.paintPicture(twoColumns(), 0, 0);
    EXPECT_EQ(s.at(1, 0), blue);
    EXPECT_EQ(s.at(2, 0), qrgbOf(kWhite));
    s.canvas.paintPicture(twoColumns(), 0, 10, 8, 2);
    EXPECT_EQ(s.at(3, 11), red);
    EXPECT_EQ(s.at(4, 11), blue);
}

// An animation frame repaints only where it lands, in whatever scale it is
// placed: the window around it is not drawn again, and the frame is.
TEST(Canvas, APaintedPictureRepaintsOnlyItsOwnRectangle)
{
    struct Malovani : QObject {
        QRegion oblast;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                oblast += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    };
    struct Row {
        const char *name;
        double scaleWidth; // 0: pixels; else a user scale that many units wide
        double x, y, w, h;
        QRect pixely;
    };
    const Row rows[] = {
        { "natural size in pixels", 0, 10, 5, 2, 1, QRect(10, 5, 2, 1) },
        { "stretched", 0, 3, 4, 8, 6, QRect(3, 4, 8, 6) },
        { "mirrored extends left of x", 0, 20, 5, -6, 3, QRect(14, 5, 6, 3) },
        { "user scale, ten units a pixel", 400, 100, 50, 60, 20, QRect(10, 5, 6, 2) },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Surface s;
        if (r.scaleWidth > 0) {
            s.canvas.setScaleWidth(r.scaleWidth);
            s.canvas.setScaleHeight(r.scaleWidth * 30 / 40);
        }
        s.widget.show();
        QCoreApplication::processEvents();
        Malovani m;
        s.widget.installEventFilter(&m);
        s.canvas.paintPicture(twoColumns(), r.x, r.y, r.w, r.h);
        QCoreApplication::processEvents();
        EXPECT_EQ(m.oblast, QRegion(r.pixely));
    }
}

// A clearing repaints what was drawn since the last one, not the whole window:
// leaving a hot spot or opening its menu clears one animation frame.
TEST(Canvas, ClearingRepaintsOnlyWhatWasDrawn)
{
    struct Malovani : QObject {
        QRegion oblast;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                oblast += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    };
    enum class Kresba { Nic, DveSnimky, SnimekNaTrvale, Cara, TrvalaAPrechodna };
    struct Row {
        const char *name;
        bool autoRedraw;
        Kresba kresba;
        QRegion oblast; // repainted by the clearing
    };
    const QRegion snimky = QRegion(10, 5, 2, 1) | QRegion(3, 4, 8, 6);
    const Row rows[] = {
        { "nothing drawn", false, Kresba::Nic, QRegion() },
        { "two frames on the transient layer", false, Kresba::DveSnimky, QRegion(snimky.boundingRect()) },
        { "a frame kept (autoRedraw)", true, Kresba::SnimekNaTrvale, QRegion(10, 5, 2, 1) },
        { "a line, which repaints everything", false, Kresba::Cara, QRegion(0, 0, 40, 30) },
        { "kept drawing stays when only the transient layer clears", false, Kresba::TrvalaAPrechodna,
            QRegion(3, 4, 8, 6) },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Surface s;
        s.widget.show();
        switch (r.kresba) {
        case Kresba::Nic:
            break;
        case Kresba::DveSnimky:
            s.canvas.paintPicture(twoColumns(), 10, 5, 2, 1);
            s.canvas.paintPicture(twoColumns(), 3, 4, 8, 6);
            break;
        case Kresba::SnimekNaTrvale:
            s.canvas.setAutoRedraw(true);
            s.canvas.paintPicture(twoColumns(), 10, 5, 2, 1);
            break;
        case Kresba::Cara:
            s.canvas.line(0, 0, 5, 5, rgb(0, 0, 0));
            break;
        case Kresba::TrvalaAPrechodna:
            s.canvas.setAutoRedraw(true);
            s.canvas.paintPicture(twoColumns(), 10, 5, 2, 1);
            s.canvas.setAutoRedraw(false);
            s.canvas.paintPicture(twoColumns(), 3, 4, 8, 6);
            break;
        }
        s.canvas.setAutoRedraw(r.autoRedraw);
        QCoreApplication::processEvents();
        Malovani m;
        s.widget.installEventFilter(&m);
        s.canvas.cls();
        QCoreApplication::processEvents();
        EXPECT_EQ(m.oblast, r.oblast);
        // What was cleared shows the background again; what is kept stays.
        EXPECT_EQ(s.at(4, 5), qrgbOf(kWhite));
        EXPECT_EQ(s.at(11, 5), r.kresba == Kresba::TrvalaAPrechodna ? QRgb(0x0000FF) : qrgbOf(kWhite));
    }
}

TEST(Canvas, PrintMovesTheCurrentPosition)
{
    Surface s(QSize(300, 100));
    s.canvas.setFontSpec(FontSpec { QStringLiteral("Arial"), 12 });
    const double w = s.canvas.textWidth(QStringLiteral("Kuře"));
    const double h = s.canvas.textHeight(QStringLiteral("Kuře"));
    EXPECT_GT(w, 20);
    EXPECT_GT(h, 12);
    EXPECT_DOUBLE_EQ(s.canvas.textHeight(QStringLiteral("a\r\nb")), 2 * h);
    s.canvas.setCurrentX(5);
    s.canvas.setCurrentY(5);
    s.canvas.print(QStringLiteral("Kuře"));
    EXPECT_DOUBLE_EQ(s.canvas.currentX(), 5 + w);
    s.canvas.printLine(QStringLiteral(" s rýží"));
    EXPECT_DOUBLE_EQ(s.canvas.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.canvas.currentY(), 5 + h);
    // Letter spacing adds its pixels after every character.
    s.canvas.setCharacterExtra(1);
    EXPECT_NEAR(s.canvas.textWidth(QStringLiteral("Kuře")), w + 4, 0.01);
}

TEST(Canvas, TextSitsBelowTheTopOrOnTheBaseline)
{
    auto inkRows = [](TextAlign align) {
        Surface s(QSize(100, 60));
        s.canvas.setFontSpec(FontSpec { QStringLiteral("Arial"), 14, true });
        s.canvas.setForeColor(0);
        s.canvas.setTextAlign(align);
        s.canvas.setCurrentX(2);
        s.canvas.setCurrentY(30);
        s.canvas.print(QStringLiteral("HHH"));
        const QImage img = s.canvas.image();
        int above = 0, below = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    (y < 30 ? above : below)++;
        return std::pair(above, below);
    };
    const auto [topAbove, topBelow] = inkRows(TextAlign::Top);
    EXPECT_EQ(topAbove, 0);
    EXPECT_GT(topBelow, 0);
    const auto [baseAbove, baseBelow] = inkRows(TextAlign::Baseline);
    EXPECT_GT(baseAbove, 0);
    EXPECT_EQ(baseBelow, 0); // "H" has no descender
}

TEST(Fonts, TheProgramsFacesMapToInstalledOnes)
{
    installFontSubstitutes();
    struct Row {
        const char *asked, *got;
    };
    const Row rows[] = {
        { "MS Sans Serif", "Liberation Sans" },
        { "Arial", "Liberation Sans" },
        { "Times New Roman", "Liberation Serif" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.asked);
        EXPECT_EQ(QFontInfo(FontSpec { QString::fromLatin1(r.asked), 10 }.toQFont()).family(),
            QString::fromLatin1(r.got));
    }
    // Sizes are points at 96 dpi: 8.25 points is 11 pixels, 12 points 16.
    EXPECT_EQ(FontSpec {}.toQFont().pixelSize(), 11);
    EXPECT_EQ((FontSpec { QStringLiteral("Arial"), 12 }.toQFont().pixelSize()), 16);
}

// A style's font sets what it gives; a face or size it leaves out keeps the font's own.
TEST(Fonts, ApplyingAStyleTakesWhatItGives)
{
    const FontSpec puvodni {
        .name = QStringLiteral("Arial"), .size = 12, .bold = true, .strikethrough = true
    };
    struct Row {
        const char *name;
        FontSpec given;
        FontSpec expected;
    } const rows[] = {
        { "all given", { .name = QStringLiteral("Times New Roman"), .size = 9, .italic = true, .charset = 0 },
            { .name = QStringLiteral("Times New Roman"),
                .size = 9,
                .italic = true,
                .strikethrough = true,
                .charset = 0 } },
        { "no face, no size", { .name = QString(), .size = 0, .underline = true, .charset = 238 },
            { .name = QStringLiteral("Arial"), .size = 12, .underline = true, .strikethrough = true } },
        { "a negative size is none", { .name = QStringLiteral("Courier New"), .size = -3 },
            { .name = QStringLiteral("Courier New"), .size = 12, .strikethrough = true } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        FontSpec f = puvodni;
        f.apply(r.given);
        EXPECT_EQ(f, r.expected);
    }
}

// Paper takes the named face at its exact point size; the screen its stand-in in whole pixels.
TEST(Fonts, PaperKeepsThePointSizeAndTheName)
{
    const FontSpec f {
        .name = QStringLiteral("Times New Roman"), .size = 8.25, .bold = true, .underline = true
    };
    const QFont papir = f.toQFont(FontDevice::Paper);
    EXPECT_EQ(papir.family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(papir.pointSizeF(), 8.25);
    EXPECT_TRUE(papir.bold());
    EXPECT_TRUE(papir.underline());
    EXPECT_FALSE(papir.italic());
    EXPECT_EQ(f.toQFont().pixelSize(), 11);
    EXPECT_EQ(f.toQFont().stretch(), 96);
    // No size given: Qt's own for the face stays.
    EXPECT_DOUBLE_EQ(FontSpec { .size = 0 }.toQFont(FontDevice::Paper).pointSizeF(),
        QFont(QStringLiteral("MS Sans Serif")).pointSizeF());
}

// A text of many fonts is measured and drawn without switching the surface's
// font: the same widths and pixels, and the surface's font and colour stay.
TEST(Canvas, MeasuresAndPrintsInAFontOfItsOwn)
{
    const FontSpec vlastni { .name = QStringLiteral("Arial"), .size = 10 };
    const FontSpec fonts[] = { { .name = QStringLiteral("Times New Roman"), .size = 14, .italic = true },
        { .name = QStringLiteral("Arial"), .size = 9, .bold = true, .underline = true }, vlastni };
    for (const FontSpec &f : fonts) {
        SCOPED_TRACE(f.name.toStdString() + ' ' + std::to_string(f.size));
        Surface prepnuty(QSize(200, 40));
        prepnuty.canvas.setFontSpec(f);
        prepnuty.canvas.setForeColor(kRed);
        Surface s(QSize(200, 40));
        s.canvas.setFontSpec(vlastni);
        s.canvas.setForeColor(kBlue);
        for (Surface *x : { &prepnuty, &s }) {
            x->canvas.setTextAlign(TextAlign::Baseline);
            x->canvas.setCurrentX(3.4);
            x->canvas.setCurrentY(30);
        }
        EXPECT_EQ(s.canvas.textWidth(QStringLiteral("Kuře s rýží"), f),
            prepnuty.canvas.textWidth(QStringLiteral("Kuře s rýží")));
        EXPECT_EQ(s.canvas.textHeight(QStringLiteral("a\nb"), f),
            prepnuty.canvas.textHeight(QStringLiteral("a\nb")));
        prepnuty.canvas.print(QStringLiteral("Kuře s rýží"));
        s.canvas.print(QStringLiteral("Kuře s rýží"), f, qRgb(255, 0, 0));
        EXPECT_EQ(s.canvas.image(), prepnuty.canvas.image());
        EXPECT_EQ(s.canvas.currentX(), prepnuty.canvas.currentX());
        EXPECT_EQ(s.canvas.fontSpec(), vlastni);
        EXPECT_EQ(s.canvas.foreColor(), kBlue);
    }
}

TEST(Pictures, SizesInHimetricAndCursorHotSpots)
{
    const Picture icon(QImage(32, 32, QImage::Format_ARGB32), Picture::Kind::Icon);
    EXPECT_NEAR(icon.width(), 846.67, 0.01);
    EXPECT_EQ(icon.hotSpot(), QPoint(16, 16));
    EXPECT_EQ(Picture(QImage(8, 8, QImage::Format_RGB32)).hotSpot(), QPoint(0, 0));
    EXPECT_TRUE(Picture::load(QStringLiteral("/nonexistent/x.bmp")).isNull());

    // A cursor file keeps its hot spot: an icon file turned into a cursor one.
    QTemporaryDir dir;
    const QString ico = dir.filePath(QStringLiteral("a.ico"));
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(ico, "ICO"));
    QFile f(ico);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    bytes[2] = 2; // type: cursor
    bytes[10] = 3, bytes[11] = 0; // hot spot x
    bytes[12] = 5, bytes[13] = 0; // hot spot y
    f.close();
    QFile cur(dir.filePath(QStringLiteral("a.cur")));
    ASSERT_TRUE(cur.open(QIODevice::WriteOnly));
    cur.write(bytes);
    cur.close();
    const Picture loaded = Picture::load(cur.fileName());
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(loaded.kind(), Picture::Kind::Cursor);
    EXPECT_EQ(loaded.hotSpot(), QPoint(3, 5));
}

// A surface shows the same pixels whether it is painted straight from its
// colour and picture or from a kept layer made by drawing.
TEST(Canvas, APaintBeforeAnyDrawingShowsWhatTheKeptImageWould)
{
    QImage half(20, 10, QImage::Format_ARGB32);
    half.fill(qRgba(0, 0, 255, 128)); // a translucent picture over part of the surface
    QImage opaque(40, 30, QImage::Format_RGB32);
    opaque.fill(qRgb(10, 200, 30));
    struct Row {
        const char *name;
        Picture picture;
        bool drawn; // something drawn with autoRedraw first
    };
    const Row rows[] = {
        { "colour only", Picture(), false },
        { "translucent picture over part", Picture(half), false },
        { "opaque picture over all", Picture(opaque), false },
        { "translucent picture and a drawn box", Picture(half), true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Surface s;
        s.canvas.setPicture(r.picture);
        if (r.drawn) {
            s.canvas.setAutoRedraw(true);
            s.canvas.box(30, 20, 35, 25, kRed, true);
        }
        QImage painted(s.widget.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::green);
        {
            QPainter p(&painted);
            s.canvas.paint(p);
        }
        const QImage kept = s.canvas.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(painted, kept);
    }
}

// Text printed with autoRedraw on before the surface has a kept image of its
// own is drawn only when that image is first needed; whatever comes between,
// the surface shows what it would had the text been drawn at once.
TEST(Canvas, TextPrintedBeforeTheKeptImageIsMadeShowsAsIfDrawnAtOnce)
{
    using Steps = std::function<void(Surface &)>;
    const auto print = [](Surface &s, const QString &text, int x, int y) {
        s.canvas.setCurrentX(x);
        s.canvas.setCurrentY(y);
        s.canvas.print(text);
    };
    struct Row {
        const char *name;
        Steps steps;
        bool inked; // the text is still there at the end
    };
    const Row rows[] = {
        { "two colours, top and baseline",
            [&](Surface &s) {
                print(s, QStringLiteral("Kuře"), 2, 2);
                s.canvas.setForeColor(kBlue);
                s.canvas.setTextAlign(TextAlign::Baseline);
                print(s, QStringLiteral("s rýží"), 40, 40);
            },
            true },
        { "a box drawn over it",
            [&](Surface &s) {
                print(s, QStringLiteral("HHHH"), 2, 2);
                s.canvas.box(4, 0, 12, 30, kBlue, true);
            },
            true },
        { "the colour changed, which clears",
            [&](Surface &s) {
                print(s, QStringLiteral("HHHH"), 2, 2);
                s.canvas.setBackColor(kBlue);
            },
            false },
        { "cls with autoRedraw on",
            [&](Surface &s) {
                print(s, QStringLiteral("HHHH"), 2, 2);
                s.canvas.cls();
            },
            false },
        { "cls after autoRedraw was switched off",
            [&](Surface &s) {
                print(s, QStringLiteral("HHHH"), 2, 2);
                s.canvas.setAutoRedraw(false);
                s.canvas.cls();
                s.canvas.box(0, 0, 3, 3, kBlue, true);
            },
            true },
        { "the surface shrunk and grown between texts",
            [&](Surface &s) {
                print(s, QStringLiteral("HHHH"), 60, 2);
                s.widget.resize(50, 40);
                print(s, QStringLiteral("HH"), 2, 20);
                s.widget.resize(120, 60);
            },
            true },
        { "texts printed one after another",
            [&](Surface &s) {
                print(s, QStringLiteral("Kuře "), 2, 2);
                s.canvas.print(QStringLiteral("s rýží"));
                s.canvas.print(QStringLiteral("!"));
            },
            true },
        { "font, spacing, alignment and scale changed once printed",
            [&](Surface &s) {
                s.canvas.setCharacterExtra(2);
                print(s, QStringLiteral("Kuře"), 2, 2);
                s.canvas.setFontSpec(FontSpec { QStringLiteral("Times New Roman"), 20 });
                s.canvas.setCharacterExtra(0);
                s.canvas.setTextAlign(TextAlign::Baseline);
                s.canvas.setScaleMode(ScaleMode::Twips);
            },
            true },
        { "a line on from the text's end",
            [&](Surface &s) {
                print(s, QStringLiteral("HH"), 2, 2);
                s.canvas.lineTo(100, 50, kBlue);
            },
            true },
        { "more texts than are held",
            [&](Surface &s) {
                for (int i = 0; i < 40; ++i)
                    print(s, QString::number(i), (i % 8) * 14, (i / 8) * 11);
            },
            true },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Surface atOnce(QSize(120, 60)), held(QSize(120, 60));
        for (Surface *s : { &atOnce, &held }) {
            s->canvas.setFontSpec(FontSpec { QStringLiteral("Arial"), 12, true });
            s->canvas.setForeColor(kRed);
            s->canvas.setAutoRedraw(true);
        }
        (void)atOnce.canvas.image(); // makes its kept image before any text
        r.steps(atOnce);
        r.steps(held);
        EXPECT_DOUBLE_EQ(held.canvas.currentX(), atOnce.canvas.currentX());
        const QImage expected = atOnce.canvas.image();
        EXPECT_EQ(held.canvas.image(), expected);
        // And painted straight onto a widget's paint device.
        Surface painted(QSize(120, 60));
        painted.canvas.setFontSpec(FontSpec { QStringLiteral("Arial"), 12, true });
        painted.canvas.setForeColor(kRed);
        painted.canvas.setAutoRedraw(true);
        r.steps(painted);
        QImage shown(painted.widget.size(), QImage::Format_RGB32);
        {
            QPainter p(&shown);
            painted.canvas.paint(p);
        }
        EXPECT_EQ(shown, expected.convertToFormat(QImage::Format_RGB32));
        int inked = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb c = expected.pixel(x, y) & 0xFFFFFF;
                inked += c != qrgbOf(kWhite) && c != qrgbOf(kBlue);
            }
        EXPECT_EQ(inked > 0, r.inked);
    }
}

// Drawing without autoRedraw, then a resize: what was drawn stays, over the
// background, and a cls takes it away again.
TEST(Canvas, TheTransientLayerFollowsTheSurfacesSize)
{
    Surface s;
    s.canvas.box(5, 5, 10, 10, kBlue, true);
    s.widget.resize(60, 50);
    EXPECT_EQ(s.canvas.image().size(), QSize(60, 50));
    EXPECT_EQ(s.at(7, 7), qrgbOf(kBlue));
    EXPECT_EQ(s.at(55, 45), qrgbOf(kWhite));
    s.canvas.box(50, 40, 55, 45, kRed, true);
    EXPECT_EQ(s.at(52, 42), qrgbOf(kRed));
    s.canvas.cls();
    EXPECT_EQ(s.at(7, 7), qrgbOf(kWhite));
    EXPECT_EQ(s.at(52, 42), qrgbOf(kWhite));
}

// A source rectangle inside the picture, stretched or not, and one reaching
// past its edge, which paints black there.
TEST(Canvas, PaintPictureFromAPartOfThePicture)
{
    QImage img(4, 2, QImage::Format_RGB32);
    const QRgb colours[4] = { qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0) };
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            img.setPixel(x, y, colours[x]);
    const Picture picture(img);
    Surface s;
    s.canvas.paintPicture(picture, 0, 0, 2, 2, 1, 0, 2, 2); // columns 1 and 2 as they are
    EXPECT_EQ(s.at(0, 0), colours[1] & 0xFFFFFF);
    EXPECT_EQ(s.at(1, 1), colours[2] & 0xFFFFFF);
    s.canvas.paintPicture(picture, 10, 0, 4, 2, 2, 0, 1, 1); // column 2 stretched four times
    for (int x = 10; x < 14; ++x)
        EXPECT_EQ(s.at(x, 1), colours[2] & 0xFFFFFF);
    EXPECT_EQ(s.at(14, 1), qrgbOf(kWhite));
    s.canvas.paintPicture(picture, 20, 0, 2, 1, 3, 0, 2, 1); // the last column and one past it
    EXPECT_EQ(s.at(20, 0), colours[3] & 0xFFFFFF);
    EXPECT_EQ(s.at(21, 0), 0u);
}

// A picture file's bytes through Picture::Reader, counting what is read.
struct Reads {
    int calls = 0;
    qint64 bytes = 0;
    qint64 failFrom = -1; // reads reaching this offset fail
};

Picture::Reader readerOf(QByteArray file, std::shared_ptr<Reads> reads = std::make_shared<Reads>())
{
    return [file = std::move(file), reads](qint64 offset, qint64 length, char *to) {
        ++reads->calls;
        if (offset < 0 || length < 0 || offset + length > file.size()
            || (reads->failFrom >= 0 && offset + length > reads->failFrom))
            return false;
        std::copy_n(file.constData() + offset, length, to);
        reads->bytes += length;
        return true;
    };
}

QByteArray savedAs(const QImage &img, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// The plain 24-bit bitmaps are read by the program itself: every pixel, the
// size and the resolution as Qt's reader gives them, rows bottom-up or
// top-down, any row padding; other bitmaps still go through Qt's reader.
TEST(Pictures, PlainBitmapsDecodeAsQtsReaderDoes)
{
    auto bitmap = [](int width, int height, const char *format) {
        QImage img(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                img.setPixel(
                    x, y, qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF, (x ^ y) * 13 & 0xFF));
        img.setDotsPerMeterX(2835);
        img.setDotsPerMeterY(3937);
        if (qstrcmp(format, "Indexed8") == 0)
            img = img.convertToFormat(QImage::Format_Indexed8);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        img.save(&buffer, "BMP");
        return bytes;
    };
    // The same bitmap stored top-down: a negative height and the rows reversed.
    auto topDown = [](QByteArray bytes) {
        const auto word = [&bytes](int at) {
            return qint32(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]) << 16
                | quint32(quint8(bytes[at + 3])) << 24);
        };
        const int offset = word(10), width = word(18), height = word(22);
        const int stride = (width * 3 + 3) & ~3;
        QByteArray rows = bytes.mid(offset, qsizetype(stride) * height);
        for (int y = 0; y < height; ++y)
            bytes.replace(offset + y * stride, stride, rows.mid(qsizetype(height - 1 - y) * stride, stride));
        const qint32 negative = -height;
        for (int i = 0; i < 4; ++i)
            bytes[22 + i] = char((quint32(negative) >> (8 * i)) & 0xFF);
        return bytes;
    };
    struct Row {
        const char *name;
        QByteArray bytes;
        bool whole = true; // Qt leaves the rows a cut-off file lacks as it found the memory
    };
    const QByteArray plain = bitmap(5, 3, "RGB32");
    const Row rows[] = {
        { "one pixel", bitmap(1, 1, "RGB32") },
        { "rows padded by 1 to 3 bytes", bitmap(3, 4, "RGB32") },
        { "rows without padding", bitmap(4, 2, "RGB32") },
        { "rows padded by 1", plain },
        { "top-down rows", topDown(plain) },
        { "an 8-bit bitmap", bitmap(5, 3, "Indexed8") },
        { "a cut-off bitmap", plain.left(plain.size() - 4), false },
        { "no picture", QByteArray("BM not a bitmap at all") },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const QImage qt = QImage::fromData(r.bytes);
        const QImage ours = Picture::fromData(r.bytes).image();
        if (r.whole) {
            EXPECT_EQ(ours, qt);
        }
        EXPECT_EQ(ours.size(), qt.size());
        EXPECT_EQ(ours.format(), qt.format());
        EXPECT_EQ(ours.dotsPerMeterX(), qt.dotsPerMeterX());
        EXPECT_EQ(ours.dotsPerMeterY(), qt.dotsPerMeterY());
        // Decoded on first look: the same answers before and after it.
        const Picture later = Picture::fromData(r.bytes);
        EXPECT_EQ(later.isNull(), qt.isNull());
        EXPECT_EQ(later.pixelSize(), qt.size());
        if (r.whole) {
            EXPECT_EQ(later.image(), qt);
        }
        EXPECT_EQ(later.image().size(), qt.size());
        EXPECT_EQ(later.isNull(), qt.isNull());
        // Read through a reader instead of held whole: the same picture.
        const Picture read = Picture::fromReader(r.bytes.size(), readerOf(r.bytes));
        EXPECT_EQ(read.isNull(), qt.isNull());
        EXPECT_EQ(read.pixelSize(), qt.size());
        if (r.whole) {
            EXPECT_EQ(read.image(), qt);
        }
        EXPECT_EQ(read.image().size(), qt.size());
        EXPECT_EQ(read.image().dotsPerMeterY(), qt.dotsPerMeterY());
    }
    EXPECT_EQ(Picture::fromData(topDown(plain)).image(), Picture::fromData(plain).image());
    // Copies taken before the first look share one decoding.
    const Picture later = Picture::fromData(plain);
    const Picture copy = later;
    EXPECT_EQ(copy.image().cacheKey(), later.image().cacheKey());

    // From a file, as the disc's pictures are read.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("r1.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(plain);
    file.close();
    const Picture loaded = Picture::load(file.fileName());
    EXPECT_EQ(loaded.kind(), Picture::Kind::Bitmap);
    EXPECT_EQ(loaded.image(), QImage::fromData(plain));
}

// A plain bitmap read through a reader: its header at once, so that its size is
// known; its rows when its pixels are first asked for, a piece at a time, never
// the whole file at once; the reader is let go after that. Anything else is read
// whole at once. A read that fails gives a null picture.
TEST(Pictures, APlainBitmapFromAReaderIsReadWhenFirstLookedAt)
{
    QImage img(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x * y) & 0xFF));
    const QByteArray bmp = savedAs(img, "BMP");
    const QByteArray png = savedAs(img, "PNG");

    auto reads = std::make_shared<Reads>();
    Picture picture = Picture::fromReader(bmp.size(), readerOf(bmp, reads));
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelSize(), QSize(800, 600));
    EXPECT_LE(reads->bytes, 54);
    const Picture copy = picture;
    EXPECT_EQ(picture.image(), img);
    EXPECT_EQ(copy.image().cacheKey(), picture.image().cacheKey());
    EXPECT_EQ(reads->bytes, 54 + 2400 * 600);
    EXPECT_GT(reads->calls, 2);
    // The reader (and what it holds) went with the first look.
    EXPECT_EQ(reads.use_count(), 1);

    reads = std::make_shared<Reads>();
    picture = Picture::fromReader(png.size(), readerOf(png, reads));
    EXPECT_EQ(reads->bytes, 54 + png.size());
    EXPECT_EQ(reads.use_count(), 1);
    EXPECT_EQ(picture.image(), img);

    const struct {
        const char *name;
        QByteArray file;
        qint64 size; // as the reader's owner gives it
        qint64 failFrom;
        bool nullAtOnce;
    } kFailures[] = {
        { "the header cannot be read", bmp, bmp.size(), 10, true },
        { "the rows cannot be read", bmp, bmp.size(), bmp.size() - 100, false },
        { "the rest of another picture cannot be read", png, png.size(), 100, true },
        { "the file is shorter than it said", bmp.left(bmp.size() - 1), bmp.size(), -1, false },
    };
    for (const auto &c : kFailures) {
        SCOPED_TRACE(c.name);
        auto failing = std::make_shared<Reads>();
        failing->failFrom = c.failFrom;
        const Picture broken = Picture::fromReader(c.size, readerOf(c.file, failing));
        EXPECT_EQ(broken.isNull(), c.nullAtOnce);
        EXPECT_TRUE(broken.image().isNull());
        EXPECT_TRUE(broken.isNull());
    }
    EXPECT_TRUE(Picture::fromReader(0, readerOf(bmp)).isNull());
    EXPECT_TRUE(Picture::fromReader(bmp.size(), nullptr).isNull());
}
