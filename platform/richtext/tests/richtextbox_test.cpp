// The rich-text box as a control on a form: what the note editor and the
// reading window set on it, and its change event.
#include "platform/forms/color.h"
#include "platform/forms/guard.h"
#include "platform/forms/tests/formsfixture.h"
#include "platform/richtext/richtextbox.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QTest>
#include <stdexcept>

using namespace platform::richtext;
using platform::forms::Form;

namespace {

// Shows a form and puts one focused box on it, so tests can send keys to the box's widget.
class RichTextBoxControl : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form = new Form(QStringLiteral("frmPoznamka"));
        form->move(0, 0, 6000, 4500);
        form->show();
        box = new RichTextBox(form, QStringLiteral("RtfPozn"));
        box->move(120, 120, 4000, 2000);
        box->setFocus();
    }
    Form *form = nullptr;
    RichTextBox *box = nullptr;
};

}

// The handler throws on every change; the guard counts each failure instead of letting it escape.
// Two typed letters, setText and setTextRtf give 4 changes, and the empty stored text leaves the
// box empty.
TEST_F(RichTextBoxControl, EveryChangeReachesTheHandlerThroughTheGuard)
{
    int changes = 0;
    QObject::connect(box, &platform::forms::Control::change, box, [&] {
        ++changes;
        throw std::runtime_error("handler failed");
    });
    const int before = platform::forms::guardedFailures();
    QTest::keyClicks(box->widget(), QStringLiteral("ab"));
    box->editor().setText(QStringLiteral("nový"));
    box->editor().setTextRtf(QString());
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(platform::forms::guardedFailures() - before, 4);
    EXPECT_EQ(box->editor().text(), QString());
}

// Read-only stops the typed "x", but the caret keys still act. Right puts the caret at 1, and
// Shift+Right then selects the "1" of the marker text.
TEST_F(RichTextBoxControl, ReadOnlyBoxMovesTheCaretAndSelectsButKeepsItsText)
{
    box->editor().setText(QStringLiteral("*12jíška*"));
    box->setReadOnly(true);
    EXPECT_TRUE(box->editor().isReadOnly());
    QTest::keyClicks(box->widget(), QStringLiteral("x"));
    QTest::keyClick(box->widget(), Qt::Key_Right);
    QTest::keyClick(box->widget(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->editor().text(), QStringLiteral("*12jíška*"));
    EXPECT_EQ(box->editor().selStart(), 1);
    EXPECT_EQ(box->editor().selText(), QStringLiteral("1"));
}

// As the reading window writes a heading above its text.
TEST_F(RichTextBoxControl, SelectionFontAndAlignmentApplyToWhatIsInsertedAtTheCaret)
{
    FontSpec text;
    text.name = QStringLiteral("Times New Roman");
    text.size = 12;
    text.italic = true;
    FontSpec heading = text;
    heading.size = 16;
    heading.bold = true;
    box->setSelFont(heading);
    // The heading is set to alignment 2 and the following text to 0; the rows check that each
    // paragraph keeps its own value.
    box->editor().setSelAlignment(2);
    box->editor().setSelText(QStringLiteral("Omáčka\r\n"));
    box->setSelFont(text);
    box->editor().setSelAlignment(0);
    box->editor().setSelText(QStringLiteral("Zahustěte."));
    ASSERT_EQ(box->editor().text(), QStringLiteral("Omáčka\nZahustěte."));

    struct Row {
        const char *name;
        int at;
        double size;
        bool bold;
        int alignment;
    } const rows[] = {
        { "heading", 0, 16, true, 2 },
        { "text", 7, 12, false, 0 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Putting the caret at 0, inside the heading, or at 7, just after "Omáčka\n", makes
        // selFont and selAlignment report that paragraph's format.
        box->editor().setSelStart(r.at);
        const FontSpec f = box->selFont();
        EXPECT_EQ(f.size, r.size);
        EXPECT_EQ(f.bold, r.bold);
        EXPECT_TRUE(f.italic);
        EXPECT_FALSE(f.underline);
        EXPECT_EQ(box->selAlignment(), r.alignment);
    }
    // The stored text keeps the heading's size and weight.
    EXPECT_TRUE(box->editor().textRtf().contains(QStringLiteral("\\fs32")));
    EXPECT_TRUE(box->editor().textRtf().contains(QStringLiteral("\\b")));
}

// The reading window's selected link stays marked while a term page over it has the focus.
TEST_F(RichTextBoxControl, SelectionStaysMarkedWithoutTheFocusOnlyWhenNotHidden)
{
    // A style whose unfocused selection is grey, not the focused blue.
    const QPalette before = QApplication::palette();
    // Active and inactive highlights differ, so a selection kept after the focus leaves shows in
    // the grabbed image. The original palette is restored at the end.
    QPalette grey = before;
    grey.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 128));
    grey.setColor(QPalette::Inactive, QPalette::Highlight, QColor(192, 192, 192));
    QApplication::setPalette(grey);
    box->editor().setText(QStringLiteral("viz *12jíška* dál"));
    box->setBackColor(platform::forms::rgb(255, 255, 192));
    box->setBorderStyle(0);
    box->editor().setSelStart(4);
    box->editor().setSelLength(9);
    // Removes the focus and runs pending events before grabbing, so the image shows the unfocused
    // drawing.
    const auto grabUnfocused = [&] {
        box->widget()->clearFocus();
        QCoreApplication::processEvents();
        return box->widget()->grab().toImage();
    };
    const QImage hidden = grabUnfocused();
    // Turning hideSelection off must change the unfocused image, and turning it back on must give
    // exactly the first image again.
    box->setHideSelection(false);
    const QImage shown = grabUnfocused();
    EXPECT_NE(hidden, shown);
    box->setHideSelection(true);
    EXPECT_EQ(grabUnfocused(), hidden);
    QApplication::setPalette(before);
}
