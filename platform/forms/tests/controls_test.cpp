/*
 * Exercises the forms library's controls on test forms from the shared fixture: labels that size
 * themselves, images, list boxes, text boxes, option buttons, picture boxes, progress bars,
 * buttons, and the tab-order and default-button rules. Each test takes a form through
 * defaultInstance or newInstance and then builds or reaches controls on it. It drives them through
 * their setters or through QTest input, and checks the resulting widget geometry, pixels, signals
 * or stored values. Tests that depend on focus, painting or grabbed images show the form first,
 * because those need a visible window.
 */
#include "formsfixture.h"
#include "testforms.h"

#include "platform/forms/listbox.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/progressbar.h"

#include <QTest>

using namespace platform::forms;

using Controls = FormsTest;

TEST_F(Controls, LabelsSizeThemselvesToTheirText)
{
    // Label1 of a fresh dialog is moved to a large box first, so only auto-size decides its final
    // size.
    frmDialog *d = newInstance<frmDialog>();
    Label *l = d->Label1;
    l->move(0, 0, 600, 300);
    l->setAutoSize(true);
    l->setCaption(QStringLiteral("Krátký"));
    // One unwrapped line sets the reference height. A longer caption must then widen the label but
    // keep this height while word wrap is off.
    const double oneLine = l->height();
    const double shortWidth = l->width();
    l->setCaption(QStringLiteral("Krátký text, který je delší"));
    EXPECT_GT(l->width(), shortWidth);
    EXPECT_DOUBLE_EQ(l->height(), oneLine);
    // Wrapped: the width stays, the height grows.
    l->setWordWrap(true);
    // With wrap on, the width is held at 600 and the longer caption must break onto more than two
    // lines, so the height passes twice oneLine.
    l->setWidth(600);
    l->setCaption(QStringLiteral("Krátký text, který je mnohem delší než čtyřicet pixelů"));
    EXPECT_DOUBLE_EQ(l->width(), 600);
    EXPECT_GT(l->height(), 2 * oneLine);
}

TEST_F(Controls, SelfSizingLabelsTakeTheDesignedLineHeightOfTheirFace)
{
    // Each row gives a font and the pixel height the label must take. Lines counts the wrapped
    // lines, so the last row expects 3 × 16 = 48, three lines of Arial 9.75.
    struct Row {
        const char *name;
        const char *face;
        double size;
        bool bold;
        int lines; // of the caption below, wrapped at 40 pixels
        int height; // pixels
    } rows[] = {
        { "MenuItem", "Arial", 9.75, false, 1, 16 },
        { "MenuHeading", "Arial", 12, true, 1, 18 },
        { "FaceNamedInAnyCase", "arial", 9.75, false, 1, 16 },
        { "WineList", "Arial", 14.25, false, 1, 22 },
        { "HelpLine", "Times New Roman", 12, true, 1, 19 },
        { "ListLine", "Times New Roman", 14.25, false, 1, 21 },
        { "RecipeTab", "MS Sans Serif", 8.25, true, 1, 13 },
        { "WrappedLinesAreWholeDesignedLines", "Arial", 9.75, false, 3, 48 },
    };
    frmDialog *d = newInstance<frmDialog>();
    Label *l = d->Label1;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        FontSpec f;
        f.name = QString::fromLatin1(r.face);
        f.size = r.size;
        f.bold = r.bold;
        f.italic = r.bold;
        f.underline = r.bold;
        // Auto-size is off while the font, the wrap and a 40 × 5 pixel size are set, then turned
        // back on. The size is therefore computed from the new caption rather than carried over
        // from the previous row.
        l->setAutoSize(false);
        l->setWordWrap(r.lines > 1);
        l->setFontSpec(f);
        l->widget()->resize(40, 5);
        l->setAutoSize(true);
        // "mmm mmm mmm" cannot fit in 40 pixels, so with wrap on it breaks into the row's lines.
        // Single-line rows use a short caption instead.
        l->setCaption(r.lines > 1 ? QStringLiteral("mmm mmm mmm") : QStringLiteral("Label1"));
        // Checked on the widget's pixel height, not on the label's own height value.
        EXPECT_EQ(l->widget()->height(), r.height);
    }
}

TEST_F(Controls, ImagesTakeThePicturesSizeUnlessStretched)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    Image *img = f->imgBtn[1];
    img->move(0, 0, 100, 100);
    // Without stretch the image takes the 20 × 10 size of the picture, whatever size it was moved
    // to.
    img->setPicture(Picture(QImage(20, 10, QImage::Format_RGB32)));
    EXPECT_EQ(img->widget()->size(), QSize(20, 10));
    img->setStretch(true);
    // With stretch on, the 100 × 100 it was moved to is kept, and the picture is drawn to fill it.
    img->move(0, 0, 100, 100);
    img->setPicture(Picture(QImage(20, 10, QImage::Format_RGB32)));
    EXPECT_EQ(img->widget()->size(), QSize(100, 100));
}

// An image looks the same disabled: disabling it (the main screen's hot spots
// while a menu is open) repaints neither it nor what shows through it; a label,
// greyed when disabled, is repainted.
TEST_F(Controls, DisablingAnImageRepaintsNothing)
{
    // Counts the paint events reaching each object it is installed on, and lets every event
    // through.
    struct Malovani : QObject {
        int kolik = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            kolik += e->type() == QEvent::Paint;
            return false;
        }
    };
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    Image *img = f->imgBtn[1];
    img->move(0, 0, 300, 300);
    img->setStretch(true);
    img->setPicture(Picture(QImage(20, 10, QImage::Format_RGB32)));
    img->show();
    Malovani obrazek, okno;
    img->widget()->installEventFilter(&obrazek);
    f->widget()->installEventFilter(&okno);
    // What the tests before this one left to paint is painted first.
    for (int i = 0; i < 100; ++i) {
        // The counters are cleared before each pass. The loop ends on the first pass with no
        // paint, after at most 100 passes.
        obrazek.kolik = okno.kolik = 0;
        QCoreApplication::processEvents();
        if (obrazek.kolik + okno.kolik == 0)
            break;
    }
    // Without a quiet start, paints left over from earlier setup would be counted against the
    // disabling.
    ASSERT_EQ(obrazek.kolik + okno.kolik, 0);
    // The counters are not reset from here on, so the final zero covers both the disabling and the
    // enabling again.
    img->setEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(obrazek.kolik + okno.kolik, 0);
    img->setEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(obrazek.kolik + okno.kolik, 0);
}

TEST_F(Controls, ListBoxesKeepCzechOrderAndItemData)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    // The third argument true gives the sorted list; the multi list below passes false and keeps
    // insertion order.
    ListBox sorted(f, QStringLiteral("lstSeznam"), true);
    const char *names[] = { "Chléb", "hrách", "Cibule", "čočka", "Dýně" };
    // Item data stays with its item as the list sorts. newIndex gives where the latest item
    // landed, so Chléb gets 100, hrách 101, Cibule 102, čočka 103 and Dýně 104.
    for (int i = 0; i < 5; ++i) {
        sorted.addItem(QString::fromUtf8(names[i]));
        sorted.setItemData(sorted.newIndex(), 100 + i);
    }
    QStringList order;
    QList<long> data;
    for (int i = 0; i < sorted.listCount(); ++i) {
        order << sorted.list(i);
        data << sorted.itemData(i);
    }
    // Czech order puts C before Č and puts ch after h. The items therefore read Cibule, čočka,
    // Dýně, hrách, Chléb, and their data 102, 103, 104, 101, 100.
    EXPECT_EQ(order, (QStringList { "Cibule", "čočka", "Dýně", "hrách", "Chléb" }));
    EXPECT_EQ(data, (QList<long> { 102, 103, 104, 101, 100 }));

    int clicks = 0;
    QObject::connect(&sorted, &Control::click, f, [&] { ++clicks; });
    // No item is selected at first. Selecting index 3 picks hrách and fires click exactly once.
    EXPECT_EQ(sorted.listIndex(), -1);
    EXPECT_TRUE(sorted.setListIndex(3));
    EXPECT_EQ(sorted.text(), QStringLiteral("hrách"));
    EXPECT_EQ(clicks, 1);
    // Out-of-range indexes are refused: setListIndex(5) and removeItem(-1) return false, list(9)
    // gives an empty string, and the selection stays at 3.
    EXPECT_FALSE(sorted.setListIndex(5));
    EXPECT_FALSE(sorted.removeItem(-1));
    EXPECT_EQ(sorted.list(9), QString());
    EXPECT_EQ(sorted.listIndex(), 3);
    // Adding above the selection keeps the same item selected without a click.
    sorted.addItem(QStringLiteral("Avokádo"));
    // Avokádo sorts first, at index 0, which pushes hrách to index 4.
    EXPECT_EQ(sorted.newIndex(), 0);
    EXPECT_EQ(sorted.text(), QStringLiteral("hrách"));
    EXPECT_EQ(clicks, 1);

    ListBox multi(f, QStringLiteral("lstVyber"), false, 1);
    multi.addItem(QStringLiteral("a"));
    multi.addItem(QStringLiteral("b"));
    // The second argument inserts c at index 0, ahead of a and b. So newIndex is 0 and the order
    // becomes c, a, b.
    multi.addItem(QStringLiteral("c"), 0);
    EXPECT_EQ(multi.newIndex(), 0);
    // Items 0 and 2 end up selected together, and item 1 stays unselected.
    multi.setSelected(0, true);
    multi.setSelected(2, true);
    EXPECT_TRUE(multi.selected(0));
    EXPECT_FALSE(multi.selected(1));
    EXPECT_TRUE(multi.selected(2));
}

TEST_F(Controls, TextBoxesLimitLengthAndReportEveryChange)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    TextBox *t = f->Text1;
    int changes = 0;
    // change must fire for a change made by the program, not only for typing.
    QObject::connect(t, &Control::change, f, [&] { ++changes; });
    t->setText(QStringLiteral("česnek"));
    EXPECT_EQ(changes, 1);
    // Selecting from position 0 over the whole length makes selText the full text.
    t->setSelStart(0);
    t->setSelLength(int(t->text().size()));
    EXPECT_EQ(t->selText(), QStringLiteral("česnek"));
    t->setText(QString());
    // With the limit at 3, typing four characters into the emptied box keeps only abc. The box
    // needs the focus for keyClicks to reach it.
    t->setMaxLength(3);
    t->setFocus();
    QTest::keyClicks(t->widget(), QStringLiteral("abcd"));
    EXPECT_EQ(t->text(), QStringLiteral("abc"));
}

TEST_F(Controls, OptionButtonsExcludeEachOtherAndClickWhenSet)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    // create(1) makes the first element. load(2) makes a second element as a hidden copy, which is
    // why it is shown next.
    ControlArray<OptionButton> opt(f, QStringLiteral("optBtn"));
    opt.create(1)->move(10, 100, 100, 20);
    opt.load(2)->move(10, 130, 100, 20);
    opt[2]->show();
    QList<int> clicks;
    QObject::connect(&opt, &ControlArrayBase::click, f, [&](int i) { clicks << i; });
    // Setting either button to true clears the other and fires the array's click with that
    // element's index.
    opt[1]->setValue(true);
    opt[2]->setValue(true);
    EXPECT_FALSE(opt[1]->value());
    EXPECT_TRUE(opt[2]->value());
    EXPECT_EQ(clicks, (QList<int> { 1, 2 }));
    // A click by the user on the chosen one still counts.
    QTest::mouseClick(opt[2]->widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, (QList<int> { 1, 2, 2 }));
}

TEST_F(Controls, PictureBoxesHoldControlsInTheirOwnScale)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    PictureBox box(f, QStringLiteral("picRecept"));
    // With no border, the box's inside spans its full 300 pixel width, which is what scaleWidth
    // reports below.
    box.setBorderStyle(0);
    box.move(10, 100, 300, 200); // form in pixels
    // Positions inside the box are now in twips, 15 to a pixel. So 1500, 300 becomes pixel 100,
    // 20, and the box's 300 pixels measure 4500 twips.
    box.canvas().setScaleMode(ScaleMode::Twips);
    Label inside(&box, QStringLiteral("lblIn"));
    inside.move(1500, 300, 1500, 300);
    EXPECT_EQ(inside.widget()->geometry(), QRect(100, 20, 100, 20));
    EXPECT_DOUBLE_EQ(box.canvas().scaleWidth(), 4500);
    // container is the box itself, while form still reaches the form the box sits on.
    EXPECT_EQ(inside.container(), &box);
    EXPECT_EQ(inside.form(), f);
}

TEST_F(Controls, ProgressBarsRefuseValuesOutsideTheirRange)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    ProgressBar bar(f, QStringLiteral("prgRecept"));
    // setValue returns false for a value past the maximum and leaves the value at 25.
    bar.setMax(50);
    EXPECT_TRUE(bar.setValue(25));
    EXPECT_FALSE(bar.setValue(51));
    EXPECT_DOUBLE_EQ(bar.value(), 25);
}

// A disabled caption is engraved in grey and a focused button shows the dotted
// rectangle even when the focus was set by the program, not by Tab.
TEST_F(Controls, ButtonsShowWhenTheyAreDisabledAndWhenTheyHaveTheFocus)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    CommandButton command(f, QStringLiteral("cmdTisk"));
    CheckBox check(f, QStringLiteral("chkVolba"));
    OptionButton option(f, QStringLiteral("optVolba"));
    struct Row {
        const char *kind;
        TextControl *control;
        std::function<void(const QString &)> setCaption;
    };
    const Row rows[] = {
        { "command button", &command, [&](const QString &c) { command.setCaption(c); } },
        { "check box", &check, [&](const QString &c) { check.setCaption(c); } },
        { "option button", &option, [&](const QString &c) { option.setCaption(c); } },
    };
    // Counts the pixels darker than gray level 60, which is how the black caption is measured.
    const auto dark = [](const QImage &img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 60 ? 1 : 0;
        return n;
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.kind);
        // Every control gets the same place, a grey back and black text. It is hidden again at the
        // end, so the next row draws alone.
        r.control->move(10, 150, 120, 30);
        r.control->setBackColor(0xC0C0C0);
        r.control->setForeColor(0);
        r.setCaption(QStringLiteral("&Tiskni"));
        r.control->setVisible(true);
        // The focus goes to cmdOk first, so the enabled image carries no focus mark.
        f->cmdOk->setFocus();
        const QImage enabled = r.control->widget()->grab().toImage();
        r.control->setEnabled(false);
        const QImage disabled = r.control->widget()->grab().toImage();
        EXPECT_GT(dark(enabled), 20) << "a black caption";
        // Once disabled, fewer than a quarter of the dark pixels may remain.
        EXPECT_LT(dark(disabled), dark(enabled) / 4) << "the disabled caption still black";
        r.control->setEnabled(true);
        // The focused grab must differ from the enabled, unfocused one.
        r.control->setFocus();
        ASSERT_TRUE(r.control->hasFocus());
        EXPECT_NE(r.control->widget()->grab().toImage(), enabled) << "no sign of the focus";
        r.control->setVisible(false);
    }
}

TEST_F(Controls, CommandButtonsShowTheirPicture)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    CommandButton b(f, QStringLiteral("cmdRuka"));
    b.move(10, 150, 60, 48);
    b.setVisible(true);
    // A plain red 32 × 32 picture, so exact red pixels can be counted in the grab.
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    const auto reds = [&] {
        const QImage img = b.widget()->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
        return n;
    };
    b.setPicture(Picture(red));
    // At least 30 × 30 red pixels means the picture was drawn at its own size and not shrunk.
    // Setting an empty Picture removes it.
    EXPECT_GE(reds(), 30 * 30) << "the picture at its own size";
    b.setPicture(Picture());
    EXPECT_EQ(reds(), 0);
}

TEST_F(Controls, TabIndexesOrderTheFormsTabChain)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    f->show();
    CheckBox a(f, QStringLiteral("chkA"));
    OptionButton b(f, QStringLiteral("optB"));
    CommandButton c(f, QStringLiteral("cmdC"));
    c.setTabIndex(0);
    a.setTabIndex(1);
    b.setTabIndex(1); // goes before a, which moves back by one
    // Tab follows Qt's focus chain.
    EXPECT_EQ(c.widget()->nextInFocusChain(), b.widget());
    EXPECT_EQ(b.widget()->nextInFocusChain(), a.widget());
}

TEST_F(Controls, TheDefaultButtonTakesTheFocusWhenItsFormIsGivenIt)
{
    frmZkouska *f = defaultInstance<frmZkouska>();
    CommandButton ano(f, QStringLiteral("cmdAno"));
    CommandButton ne(f, QStringLiteral("cmdNe"));
    // A form has only one default button, so setting ne clears ano.
    ano.setDefault(true);
    ne.setDefault(true); // one default a form
    EXPECT_FALSE(ano.isDefault());
    EXPECT_TRUE(ne.isDefault());
    // Showing the form gives the focus to its default button.
    f->show();
    EXPECT_TRUE(ne.hasFocus());
    ne.setDefault(false);
    EXPECT_FALSE(ne.isDefault());
    // Clearing the only default leaves the form widget with no focus proxy.
    EXPECT_EQ(f->widget()->focusProxy(), nullptr);
}
