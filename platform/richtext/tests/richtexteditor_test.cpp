#include "platform/richtext/longtextlayout.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/rtfreader.h"
#include "platform/system/codepage.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTextLayout>
#include <QTimer>
#include <functional>

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <gtest/gtest.h>

using namespace platform::richtext;

namespace {

const QString kEditorHeader
    = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{"
                     "\\f0\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
                     "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}}\r\n"
                     "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n");

QString stored(const char *body)
{
    return kEditorHeader + QString::fromUtf8(body) + QStringLiteral("}");
}

// Every character of the document with its format, paragraphs apart.
QStringList formatsOf(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QFont font = f.font().resolve(doc.defaultFont());
            line += QStringLiteral("%1[%2 %3%4%5%6 %7]")
                        .arg(it.fragment().text(), font.family())
                        .arg(font.pointSizeF())
                        .arg(font.bold() ? "b" : "", font.italic() ? "i" : "", font.underline() ? "u" : "",
                            f.foreground().color().name());
        }
        out << line;
    }
    return out;
}

}

TEST(RichTextEditor, StoredTextsShowWithMarkersAndWithoutTheClosingBrace)
{
    struct Row {
        const char *name;
        QString rtf;
        const char *text;
    };
    const Row rows[] = {
        { "LinksStayVisible", stored("\\pard\\plain\\f1\\fs20 P\\'f8idejte *12s\\'f9l* a pep\\'f8.\\par\r\n"),
            "Přidejte *12sůl* a pepř." },
        { "ParagraphsAndEmptyOnes", stored("\\pard\\plain a\\par\\par b\\par\r\n"), "a\n\nb" },
        { "TabAndNoBreakSpace", stored("\\pard\\plain a\\tab b\\~c\\par\r\n"), "a\tb\u00a0c" },
        { "TextWithoutFinalPar", stored("\\pard\\plain a\\par b"), "a\nb" },
        { "PlainTextStaysPlain", QStringLiteral("Porce: 4\r\nsůl"), "Porce: 4\nsůl" },
        { "EmptyText", QString(), "" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RichTextEditor box(nullptr);
        box.setTextRtf(r.rtf);
        EXPECT_EQ(box.text(), QString::fromUtf8(r.text));
    }
}

TEST(RichTextEditor, SavedTextLoadsBackWithTheSameFormats)
{
    RichTextEditor box(nullptr);
    box.setTextRtf(
        stored("\\pard\\plain\\f1\\fs20 Dobr\\'fd \\b den\\b0 , \\cf1\\i\\fs28 \\'e8erven\\'fd\\par\r\n"
               "\\plain\\ul podtr\\'9een\\'fd *3x*\\par\r\n"));
    RichTextEditor again(nullptr);
    again.setTextRtf(box.textRtf());
    EXPECT_EQ(again.text(), box.text());
    EXPECT_EQ(formatsOf(*again.document()), formatsOf(*box.document()));
}

TEST(RichTextEditor, TypedNoteReadsBackThroughTheReaders)
{
    RichTextEditor box(nullptr);
    box.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    box.show();
    QTest::keyClicks(&box, QStringLiteral("Pridat 2*3 {vejce}"));
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("konec"));
    for (Markers m : { Markers::Links, Markers::Dropped }) {
        ReadOptions o;
        o.markers = m;
        const StoredText d = readDocument(box.textRtf(), o);
        QString text;
        for (const Token &t : d.tokens)
            text += t.kind == Token::ParagraphEnd ? QStringLiteral("¶") : t.word.text;
        EXPECT_EQ(text, QStringLiteral("Pridat 2*3 {vejce}¶konec¶"));
        ASSERT_FALSE(d.tokens.isEmpty());
        EXPECT_EQ(d.tokens[0].word.style.font.name, QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(d.tokens[0].word.style.font.size, 10);
    }
}

TEST(RichTextEditor, FontSizedInPixelsIsStoredInPoints)
{
    RichTextEditor box(nullptr);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13); // 9.75 points at 96 dpi, stored as whole half points
    box.setFont(f);
    box.setText(QStringLiteral("x"));
    const StoredText d = readDocument(box.textRtf());
    ASSERT_FALSE(d.tokens.isEmpty());
    EXPECT_EQ(d.tokens[0].word.style.font.size, 10);
}

TEST(RichTextEditor, AppendingAtTheEndThroughTheSelection)
{
    RichTextEditor box(nullptr);
    box.setTextRtf(stored("\\pard\\plain prvn\\'ed\\par\r\n"));
    box.setSelStart(int(box.text().size()));
    box.setSelLength(0);
    box.setSelText(QStringLiteral("\r\n\r\n"));
    box.setSelRtf(stored("\\pard\\plain druh\\'fd\\par\r\n"));
    box.setSelStart(int(box.text().size()));
    box.setSelRtf(QStringLiteral(" a dost"));
    EXPECT_EQ(box.text(), QStringLiteral("první\n\ndruhý a dost"));
}

TEST(RichTextEditor, SelectionPropertiesCountPlainTextCharacters)
{
    RichTextEditor box(nullptr);
    box.setText(QStringLiteral("ab\r\ncd"));
    box.setSelStart(1);
    box.setSelLength(3);
    EXPECT_EQ(box.selStart(), 1);
    EXPECT_EQ(box.selLength(), 3);
    EXPECT_EQ(box.selText(), QStringLiteral("b\nc"));
    // The selected rich text is a stored text of its own.
    RichTextEditor copy(nullptr);
    copy.setTextRtf(box.selRtf());
    EXPECT_EQ(copy.text(), QStringLiteral("b\nc"));
    box.setSelStart(99);
    EXPECT_EQ(box.selStart(), 5);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelLength(10);
    EXPECT_EQ(box.selLength(), 0);
}

TEST(RichTextEditor, UpToAndSpanFindMarkers)
{
    struct Row {
        const char *name;
        int caret;
        bool span;
        bool forward;
        bool negate;
        int start;
        int length;
    };
    // "ab *12olej* cd": markers at 3 and 10.
    const Row rows[] = {
        { "UpToForwardStopsBeforeMarker", 0, false, true, false, 3, 0 },
        { "UpToForwardAtMarkerStays", 3, false, true, false, 3, 0 },
        { "UpToBackwardStopsAfterMarker", 8, false, false, false, 4, 0 },
        { "UpToForwardNothingGoesToEnd", 11, false, true, false, 14, 0 },
        { "UpToBackwardNothingGoesToStart", 2, false, false, false, 0, 0 },
        { "UpToNegatedStopsAtNonMember", 3, false, true, true, 4, 0 },
        { "SpanForwardOverNonMarkers", 4, true, true, true, 4, 6 },
        { "SpanBackwardOverNonMarkers", 8, true, false, true, 4, 4 },
        { "SpanForwardOverMarkers", 3, true, true, false, 3, 1 },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RichTextEditor box(nullptr);
        box.setText(QStringLiteral("ab *12olej* cd"));
        box.setSelStart(r.caret);
        if (r.span)
            box.span(QStringLiteral("*#@"), r.forward, r.negate);
        else
            box.upTo(QStringLiteral("*#@"), r.forward, r.negate);
        EXPECT_EQ(box.selStart(), r.start);
        EXPECT_EQ(box.selLength(), r.length);
    }
}

TEST(RichTextEditor, EveryChangeOfTheTextIsReported)
{
    RichTextEditor box(nullptr);
    box.show();
    QSignalSpy spy(&box, &RichTextEditor::changed);
    box.setText(QString()); // already empty: still a change, as the note editor expects
    EXPECT_EQ(spy.count(), 1);
    box.setTextRtf(stored("\\pard\\plain a\\par\r\n"));
    EXPECT_EQ(spy.count(), 2);
    QTest::keyClicks(&box, QStringLiteral("x"));
    EXPECT_GE(spy.count(), 3);
}

TEST(RichTextEditor, EmptiedNoteIsStoredAsAnEmptyDocument)
{
    RichTextEditor box(nullptr);
    box.setText(QString());
    const QString rtf = box.textRtf();
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    RichTextEditor again(nullptr);
    again.setTextRtf(rtf);
    EXPECT_EQ(again.text(), QString());
}

// The box reads fonts as an editor does: \f0 and two-digit numbers select
// their entry, "\plain" returns to font 0; the renderer keeps its own reading.
TEST(RichTextEditor, FontNumbersAreReadWhole)
{
    QString table = QStringLiteral(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}");
    for (int i = 1; i <= 12; ++i)
        table += QStringLiteral("{\\f%1\\froman\\fcharset238{\\*\\fname Face%1;}Face%1 CE;}").arg(i);
    table += QStringLiteral("}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n");
    struct Row {
        const char *name;
        const char *body;
        const char *family;
    };
    const Row rows[] = {
        { "PlainIsFontZero", "\\pard\\plain x\\par", "Arial" },
        { "FontZeroAfterAnother", "\\pard\\plain\\f3 \\f0 x\\par", "Arial" },
        { "TwoDigitNumber", "\\pard\\plain\\f12 x\\par", "Face12" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RichTextEditor box(nullptr);
        box.setTextRtf(table + QString::fromUtf8(r.body) + QStringLiteral("}"));
        ASSERT_FALSE(formatsOf(*box.document()).isEmpty());
        EXPECT_TRUE(formatsOf(*box.document()).first().contains(QString::fromUtf8(r.family) + u' '))
            << formatsOf(*box.document()).first().toStdString();
    }
}

// The reading window shows the face a font table names in any of its forms,
// whole, as the recipe screen and the printer do.
TEST(RichTextEditor, FaceNamesAreReadWhole)
{
    struct Row {
        const char *name;
        const char *group;
        const char *family;
    };
    const Row rows[] = {
        { "AfterTheCharsetWord", "{\\f1\\froman\\fcharset238 Times New Roman;}", "Times New Roman" },
        { "AfterAFamilyWord", "{\\f1\\fmodern Courier New;}", "Courier New" },
        { "NestedNameWins", "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}", "Arial" },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RichTextEditor box(nullptr);
        box.setTextRtf(
            QStringLiteral(
                "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}")
            + QString::fromUtf8(r.group)
            + QStringLiteral("}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n\\pard\\plain\\f1 x\\par}"));
        const QStringList formats = formatsOf(*box.document());
        ASSERT_FALSE(formats.isEmpty());
        EXPECT_TRUE(formats.first().startsWith(QStringLiteral("x[") + QString::fromUtf8(r.family) + u' '))
            << formats.first().toStdString();
    }
}

// What the user types comes back whole: characters the code page lacks as well as every
// letter it has, through the stored text and into the editor again.
TEST(RichTextEditor, AnyCharacterTypedComesBackWhole)
{
    QString cp1250;
    for (int b = 0x80; b <= 0xFF; ++b)
        if (const QChar c = platform::system::fromCp1250(static_cast<unsigned char>(b)); c.isLetter())
            cp1250 += c;
    const QString rows[] = {
        QString::fromUtf8("Ωμέγα 日本 œuvre"),
        cp1250,
        QString::fromUtf8("emoji 😀 a ō\nnový řádek Ω"),
    };
    for (const QString &typed : rows) {
        SCOPED_TRACE(typed.toStdString());
        RichTextEditor box(nullptr);
        box.setText(typed);
        const QString rtf = box.textRtf();
        RichTextEditor again(nullptr);
        again.setTextRtf(rtf);
        EXPECT_EQ(again.text(), typed);
        EXPECT_EQ(again.textRtf(), rtf);
    }
}

// A long paragraph (a note with a pasted page) loads without freezing the program; the
// growth with length is measured by BM_LoadLongParagraph.
TEST(RichTextEditor, AHundredKilobyteParagraphLoadsQuickly)
{
    QString body = QStringLiteral("\\pard\\plain\\f1\\fs20 ");
    QString plain;
    for (int i = 0; body.size() < 100 * 1024; ++i) {
        body += i % 40 == 39 ? QStringLiteral("\\b tu\\'e8n\\'e9\\b0  ") : QStringLiteral("slovo ");
        plain += i % 40 == 39 ? QStringLiteral("tučné ") : QStringLiteral("slovo ");
    }
    const QString rtf = kEditorHeader + body + QStringLiteral("\\par\r\n}");
    RichTextEditor box(nullptr);
    box.resize(480, 300);
    QElapsedTimer clock;
    clock.start();
    box.setTextRtf(rtf);
    box.document()->documentLayout()->documentSize();
    const qint64 ms = clock.elapsed();
    EXPECT_EQ(box.text(), plain);
    EXPECT_LT(ms, 2000) << "loading took " << ms << " ms";
}

// The reading window's loading: a heading typed in its own format, then a
// stored text added at the end.
TEST(RichTextEditor, AppendingGivesWhatInsertingAtTheEndGivesAndLeavesTheCaret)
{
    struct Row {
        const char *name;
        bool heading;
        QString added;
    };
    const Row rows[] = {
        { "StoredTextAfterAHeading", true,
            stored("\\pard\\plain\\f1\\fs20 prvn\\'ed \\b tu\\'e8n\\'e9\\b0\\par\r\n\\par\r\n\\cf1 "
                   "druh\\'fd\\par\r\n") },
        { "StoredTextIntoAnEmptyBox", false, stored("\\pard\\plain\\f1\\fs28 jen\\par\r\n") },
        { "PlainTextTakesTheFormatAtTheEnd", true, QStringLiteral("Index *12sůl\r\nvysvětlení") },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RichTextEditor vlozeny(nullptr), pridany(nullptr);
        for (RichTextEditor *box : { &vlozeny, &pridany }) {
            QFont f(QStringLiteral("Times New Roman"));
            f.setItalic(true);
            f.setPointSizeF(12);
            box->setFont(f);
            if (r.heading) {
                QTextCharFormat nadpis;
                nadpis.setFontPointSize(16);
                nadpis.setFontWeight(QFont::Bold);
                box->setCurrentCharFormat(nadpis);
                box->setSelText(QStringLiteral("Nadpis\r\n"));
            }
            box->setSelStart(int(box->text().size()));
        }
        vlozeny.setSelRtf(r.added);
        pridany.appendRtf(r.added);
        EXPECT_EQ(pridany.text(), vlozeny.text());
        EXPECT_EQ(formatsOf(*pridany.document()), formatsOf(*vlozeny.document()));
        EXPECT_EQ(pridany.textRtf(), vlozeny.textRtf());
        // The caret stays where it was; inserting through the selection moves it past the text.
        EXPECT_EQ(pridany.selStart(), r.heading ? 7 : 0);
        EXPECT_EQ(pridany.selLength(), 0);
    }
}

TEST(RichTextEditor, ALongAppendedTextIsLaidOutOnlyWhereItShowsAtFirst)
{
    QString body = QStringLiteral("\\pard\\plain\\f1\\fs24 ");
    for (int i = 0; i < 3000; ++i)
        body += QStringLiteral("odstavec textu, kter\\'fd se nevejde\\par\r\n");
    RichTextEditor box(nullptr);
    box.resize(600, 400);
    box.show();
    box.setSelStart(1);
    box.appendRtf(stored(body.toUtf8().constData()));
    const QTextDocument &doc = *box.document();
    // Short paragraphs share blocks; the text has every one of them.
    EXPECT_EQ(box.text().count(u'\n'), 2999);
    EXPECT_GT(doc.blockCount(), 10);
    EXPECT_GT(doc.firstBlock().layout()->lineCount(), 0);
    EXPECT_EQ(doc.lastBlock().layout()->lineCount(), 0);
    // Whatever is asked for later is laid out then.
    box.setSelStart(int(box.text().size()));
    EXPECT_GT(doc.lastBlock().layout()->lineCount(), 0);
}

namespace {

// Texts with paragraphs far longer than any box shows, as any program that
// writes the book may store them: the plain text each shows, and the stored
// body.
struct DlouhyOdstavec {
    const char *name;
    QString plain;
};

QString opakuj(const QString &kus, int kolik)
{
    QString t;
    t.reserve(kus.size() * kolik);
    for (int i = 0; i < kolik; ++i)
        t += kus;
    return t;
}

QList<DlouhyOdstavec> dlouheOdstavce()
{
    return {
        { "OneWordWithoutSpaces", QString(60000, u'x') },
        { "OneLineOfWords", opakuj(QStringLiteral("žluťoučký kůň "), 4000).trimmed() },
        { "LongAndShortParagraphs",
            QStringLiteral("krátký\n") + QString(9001, u'a') + QStringLiteral("\n\ndruhý\n")
                + opakuj(QStringLiteral("slovo "), 1500) + QStringLiteral("konec") },
        // Letters outside the basic plane, two characters each, at every place a piece may end.
        { "LettersOfTwoCharacters", opakuj(QStringLiteral("a\U0001F41F"), 7000) },
    };
}

QString storedPlain(const QString &plain)
{
    QString body = QStringLiteral("\\pard\\plain\\f1\\fs20 ");
    for (const QChar ch : plain) {
        if (ch == u'\n')
            body += QStringLiteral("\\par\r\n");
        else if (ch.unicode() < 128)
            body += ch;
        else
            body += QStringLiteral("\\u%1?").arg(qint16(ch.unicode()));
    }
    return kEditorHeader + body + QStringLiteral("\\par\r\n}");
}

}

// A long paragraph shows in pieces a box lays out one at a time, but the
// text, the stored text and every position are those of the whole paragraph.
TEST(RichTextEditor, AVeryLongParagraphReadsBackWholeAndCountsAsOne)
{
    for (const DlouhyOdstavec &r : dlouheOdstavce()) {
        SCOPED_TRACE(r.name);
        for (bool stored : { true, false }) {
            SCOPED_TRACE(stored ? "stored text" : "plain text");
            RichTextEditor box(nullptr);
            if (stored)
                box.setTextRtf(storedPlain(r.plain));
            else
                box.setText(r.plain);
            EXPECT_GT(box.document()->blockCount(), r.plain.count(u'\n') + 1) << "held in one block";
            EXPECT_EQ(box.text(), r.plain);
            RichTextEditor back(nullptr);
            back.setTextRtf(box.textRtf());
            EXPECT_EQ(back.text(), r.plain) << "the stored text";
            // Positions and selections over the places where pieces meet.
            for (int at : { 1999, 2000, 2001, 4100, 6001, int(r.plain.size()) - 6 }) {
                box.setSelStart(at);
                EXPECT_EQ(box.selStart(), at);
                box.setSelLength(5);
                EXPECT_EQ(box.selLength(), 5);
                EXPECT_EQ(box.selText(), r.plain.mid(at, 5)) << at;
            }
        }
    }
}

// A character is found where the plain text has it, in short paragraphs and
// in long ones held in pieces, before, at and after the places pieces meet.
TEST(RichTextEditor, FindGivesThePlainTextPosition)
{
    struct Row {
        const char *name;
        QString plain;
    };
    const QString dlouhy = QString(9000, u'x');
    const Row rows[] = {
        { "ShortParagraphs", QStringLiteral("ab *12olej* cd\nef *3* g") },
        { "StarsWherePiecesMeet",
            QString(dlouhy).replace(1999, 1, u'*').replace(2000, 1, u'*').replace(4001, 1, u'*')
                + QStringLiteral("\nkrátký *\n") + dlouhy + u'*' },
        { "NoStar", QStringLiteral("žádná hvězdička\n") + dlouhy },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        RichTextEditor box(nullptr);
        box.setTextRtf(storedPlain(r.plain));
        ASSERT_EQ(box.text(), r.plain);
        // Each star from just after the one before, as a search for the next link goes.
        for (int od = 0;;) {
            const int kde = int(r.plain.indexOf(u'*', od));
            EXPECT_EQ(box.find(u'*', od), kde) << od;
            if (kde < 0)
                break;
            od = kde + 1;
        }
        for (int od : { -5, 0, 1998, 2000, 2001, 4000, 9002, int(r.plain.size()) })
            EXPECT_EQ(box.find(u'*', od), r.plain.indexOf(u'*', std::max(od, 0))) << od;
        EXPECT_EQ(box.find(u'#', 0), -1);
    }
}

// Typing in a long paragraph at the places where its pieces meet.
TEST(RichTextEditor, EnterBackspaceAndDeleteInAVeryLongParagraphChangeOnlyWhatTheyChange)
{
    const QString plain(9000, u'x');
    RichTextEditor box(nullptr);
    box.setTextRtf(storedPlain(plain));
    for (int at : { 2000, 4000, 2001, 6000 }) {
        SCOPED_TRACE(at);
        QString expected = box.text();
        box.setSelStart(at);
        QTest::keyClick(&box, Qt::Key_Return);
        expected.insert(at, u'\n');
        EXPECT_EQ(box.text(), expected);
        QTest::keyClick(&box, Qt::Key_Backspace);
        expected.remove(at, 1);
        QTest::keyClick(&box, Qt::Key_Backspace);
        expected.remove(at - 1, 1);
        EXPECT_EQ(box.text(), expected);
        box.setSelStart(at - 1);
        QTest::keyClick(&box, Qt::Key_Delete);
        expected.remove(at - 1, 1);
        EXPECT_EQ(box.text(), expected);
        RichTextEditor back(nullptr);
        back.setTextRtf(box.textRtf());
        EXPECT_EQ(back.text(), expected) << "the stored text";
    }
}

// A note of three million letters without a space shows its start at once,
// and the program answers while the rest is laid out.
TEST(RichTextEditor, ATextOfMillionsOfLettersLetsTheProgramAnswerWhileItIsLaidOut)
{
    const struct {
        const char *name;
        QString rtf;
    } rows[] = {
        { "OneWordOfThreeMillionLetters",
            kEditorHeader + QStringLiteral("\\pard\\plain\\f1\\fs20 ") + QString(3000000, u'x')
                + QStringLiteral("\\par\r\n}") },
        { "AMillionParagraphsOfOneLetter",
            kEditorHeader + QStringLiteral("\\pard\\plain\\f1\\fs20 ")
                + opakuj(QStringLiteral("x\\par\r\n"), 1000000) + QStringLiteral("}") },
    };
    for (const auto &r : rows)
        for (bool append : { true, false }) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(append ? "appended (the reading window)" : "set (the note)");
            RichTextEditor box(nullptr);
            box.resize(480, 300);
            box.show();
            int answers = 0;
            QTimer timer;
            QObject::connect(&timer, &QTimer::timeout, &timer, [&answers] { ++answers; });
            timer.start(1);
            if (append)
                box.appendRtf(r.rtf);
            else
                box.setTextRtf(r.rtf);
            const QTextDocument &doc = *box.document();
            EXPECT_GT(doc.firstBlock().layout()->lineCount(), 0) << "the start is laid out";
            EXPECT_EQ(doc.lastBlock().layout()->lineCount(), 0) << "the end is left for later";
            // The layout goes on while events run; the timer keeps firing meanwhile.
            QDeadlineTimer limit(120000);
            while (doc.lastBlock().layout()->lineCount() == 0 && !limit.hasExpired() && answers < 5)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            EXPECT_GE(answers, 5) << "no timer fired while the text was laid out";
            EXPECT_EQ(doc.lastBlock().layout()->lineCount(), 0) << "laid out before the timer fired";
        }
}

namespace {

// A shown note holding a long paragraph, and the paragraph as the user wrote it.
struct VelkaPoznamka {
    const char *name;
    QString plain;
};

QList<VelkaPoznamka> velkePoznamky()
{
    QString slova;
    const QString druhy[] = { QStringLiteral("slovo"), QStringLiteral("žluťoučký"), QStringLiteral("a"),
        QStringLiteral("kůň"), QStringLiteral("úpěl"), QStringLiteral("ďábelské"), QStringLiteral("ódy") };
    for (int i = 0; i < 10000; ++i)
        slova += druhy[(i * 7 + i / 3) % 7] + u' ';
    return {
        { "TenThousandWords", slova.trimmed() },
        { "ThreeMillionLetters", QString(3000000, u'x') },
    };
}

void ukaz(RichTextEditor &box)
{
    box.resize(480, 300);
    box.show();
    box.activateWindow();
    box.setFocus();
}

// Where the first piece of the paragraph ends, in the plain text.
int prvniRez(const RichTextEditor &box)
{
    return box.document()->firstBlock().length() - 1;
}

void klavesa(RichTextEditor &box, Qt::Key key, int kolikrat, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    for (int i = 0; i < kolikrat; ++i)
        QTest::keyClick(&box, key, mod);
}

// Where the caret at a place of the plain text shows.
QPoint misto(RichTextEditor &box, int plainPosition)
{
    box.setSelStart(plainPosition);
    return box.cursorRect().center();
}

void mys(RichTextEditor &box, QEvent::Type type, QPoint kde, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, kde, box.viewport()->mapToGlobal(kde), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &e);
}

QString schranka()
{
    return QApplication::clipboard()->text();
}

}

// The pieces a long paragraph is held in are no characters: whatever the user
// selects, copies, cuts, pastes, drags or undoes, by keys or by the mouse,
// gives exactly the characters written, and each arrow press moves by one.
TEST(RichTextEditor, PiecesOfALongParagraphNeverReachTheClipboardTheCaretOrTheText)
{
    for (const VelkaPoznamka &r : velkePoznamky()) {
        SCOPED_TRACE(r.name);
        RichTextEditor box(nullptr);
        ukaz(box);
        box.setTextRtf(storedPlain(r.plain));
        ASSERT_EQ(box.text(), r.plain);
        const int rez = prvniRez(box);
        ASSERT_GT(box.document()->blockCount(), 1) << "held in pieces";
        ASSERT_LT(rez, int(r.plain.size()));
        const QString kolem = r.plain.mid(rez - 5, 10);

        struct Krok {
            const char *name;
            std::function<void()> udelej;
            QString text; // the box's text afterwards
            QString schranka; // the clipboard afterwards (null: not looked at)
        };
        QString bezKolem = r.plain;
        bezKolem.remove(rez - 5, 10);
        const Krok kroky[] = {
            { "ShiftRightSelectsTenAndCtrlCCopiesThem",
                [&] {
                    box.setSelStart(rez - 5);
                    klavesa(box, Qt::Key_Right, 10, Qt::ShiftModifier);
                    EXPECT_EQ(box.selLength(), 10);
                    EXPECT_EQ(box.selText(), kolem);
                    // Where the window system has one, the selection is the primary selection too.
                    if (QApplication::clipboard()->supportsSelection()) {
                        EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection), kolem);
                    }
                    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
                },
                r.plain, kolem },
            { "RightMovesOneCharacterEachOverTheCut",
                [&] {
                    box.setSelStart(rez - 7);
                    klavesa(box, Qt::Key_Right, 14);
                    EXPECT_EQ(box.selStart(), rez + 7);
                    klavesa(box, Qt::Key_Left, 14);
                    EXPECT_EQ(box.selStart(), rez - 7);
                    klavesa(box, Qt::Key_Left, 3, Qt::ShiftModifier);
                    box.setSelStart(rez + 2);
                    klavesa(box, Qt::Key_Left, 4, Qt::ShiftModifier);
                    EXPECT_EQ(box.selStart(), rez - 2);
                    EXPECT_EQ(box.selLength(), 4);
                },
                r.plain, QString() },
            { "CtrlXThenCtrlVChangeNothing",
                [&] {
                    box.setSelStart(rez - 5);
                    klavesa(box, Qt::Key_Right, 10, Qt::ShiftModifier);
                    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
                    EXPECT_EQ(box.text(), bezKolem);
                    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
                },
                r.plain, kolem },
            { "UndoTakesBackThePasteThenTheCut",
                [&] {
                    box.setSelStart(rez - 5);
                    klavesa(box, Qt::Key_Right, 10, Qt::ShiftModifier);
                    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
                    box.setSelStart(0);
                    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
                    EXPECT_EQ(box.text(), kolem + bezKolem);
                    QTest::keySequence(&box, QKeySequence::Undo);
                    EXPECT_EQ(box.text(), bezKolem);
                    QTest::keySequence(&box, QKeySequence::Undo);
                    EXPECT_EQ(box.text(), r.plain);
                    QTest::keySequence(&box, QKeySequence::Redo);
                },
                bezKolem, kolem },
            { "MouseSelectsOverTheCutAndCopies",
                [&] {
                    const QPoint po = misto(box, rez + 5), od = misto(box, rez - 5);
                    mys(box, QEvent::MouseButtonPress, od, Qt::LeftButton);
                    mys(box, QEvent::MouseMove, po, Qt::LeftButton);
                    mys(box, QEvent::MouseButtonRelease, po, Qt::NoButton);
                    EXPECT_EQ(box.selText(), kolem)
                        << box.selStart() << "+" << box.selLength() << " of " << rez;
                    box.copy();
                },
                r.plain, kolem },
            { "DroppedSelectionGoesInWhole",
                [&] {
                    box.setSelStart(rez - 5);
                    box.setSelLength(10);
                    box.copy();
                    box.setSelStart(3);
                    auto *data = new QMimeData;
                    data->setText(schranka());
                    const QPoint kde = box.cursorRect().center();
                    QDragEnterEvent enter(kde, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(box.viewport(), &enter);
                    QDropEvent drop(kde, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(box.viewport(), &drop);
                    delete data;
                },
                r.plain.left(3) + kolem + r.plain.mid(3), kolem },
            { "SelectAllCopiesTheTextAsWritten",
                [&] {
                    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
                },
                r.plain, r.plain },
        };
        for (const Krok &k : kroky) {
            SCOPED_TRACE(k.name);
            box.setTextRtf(storedPlain(r.plain));
            QApplication::clipboard()->clear();
            k.udelej();
            EXPECT_EQ(box.text(), k.text);
            if (!k.schranka.isNull()) {
                EXPECT_EQ(schranka(), k.schranka);
            }
            RichTextEditor zpet(nullptr);
            zpet.setTextRtf(box.textRtf());
            EXPECT_EQ(zpet.text(), k.text) << "the stored text";
        }
    }
}

namespace {

// The lines a box shows, each as its text, over all blocks.
QStringList radky(const QTextDocument &doc)
{
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A long text's layout makes the lines of a block when they are asked for.
        doc.documentLayout()->blockBoundingRect(b);
        const QTextLayout *l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i)
            out << b.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength());
    }
    return out;
}

// The same paragraph laid out whole, as one block, in the box's font and width.
QStringList radkyCelku(const RichTextEditor &box)
{
    const QTextDocument &doc = *box.document();
    QTextDocument celek;
    celek.setDefaultFont(doc.defaultFont());
    celek.setDefaultTextOption(doc.defaultTextOption());
    celek.setDocumentMargin(doc.documentMargin());
    celek.setTextWidth(doc.textWidth());
    QTextCursor(&celek).insertText(box.text(), doc.firstBlock().begin().fragment().charFormat());
    return radky(celek);
}

// The lines once the steps that go on while events run are done (the
// first few pieces around an edit are cut at once, the rest in steps).
QStringList radkyPoKrocich(RichTextEditor &box)
{
    const QStringList celek = radkyCelku(box);
    for (QDeadlineTimer limit(60000); !limit.hasExpired() && radky(*box.document()) != celek;)
        QCoreApplication::processEvents();
    return radky(*box.document());
}

}

// No line of a long paragraph ends short where two of its pieces meet: the
// box shows the lines the whole paragraph makes, also after typing and undo,
// and also where a loaded machine lets each step cut only a few pieces, so
// that keys come while cuts still wait.
TEST(RichTextEditor, ALongParagraphShowsTheLinesOfTheWholeParagraph)
{
    const struct {
        const char *name;
        QString plain;
    } rows[] = {
        { "TenThousandWords", velkePoznamky().first().plain },
        { "WordOfTwentyThousandLetters", QString(20000, u'x') },
        { "WordsAndLongWords", opakuj(QStringLiteral("krátká slova ") + QString(700, u'y') + u' ', 30) },
    };
    struct Step {
        explicit Step(int ms) { RichTextEditor::setCutStep(ms); }
        ~Step() { RichTextEditor::setCutStep(6); }
    };
    for (const int step : { 6, 0 })
        for (const auto &r : rows) {
            const Step cutStep(step);
            SCOPED_TRACE(
                QStringLiteral("%1, steps of %2 ms").arg(QLatin1String(r.name)).arg(step).toStdString());
            RichTextEditor box(nullptr);
            ukaz(box);
            box.setTextRtf(storedPlain(r.plain));
            ASSERT_GT(box.document()->blockCount(), 2);
            EXPECT_EQ(radkyPoKrocich(box), radkyCelku(box)) << "as loaded";
            box.resize(380, 300);
            QCoreApplication::processEvents();
            EXPECT_EQ(radkyPoKrocich(box), radkyCelku(box)) << "narrower";
            const int rez = prvniRez(box);
            box.setSelStart(rez - 40);
            QTest::keyClicks(&box, "abc def ");
            EXPECT_EQ(box.text(), QString(r.plain).insert(rez - 40, QStringLiteral("abc def ")));
            EXPECT_EQ(radkyPoKrocich(box), radkyCelku(box)) << "after typing";
            box.setSelStart(rez + 3);
            klavesa(box, Qt::Key_Backspace, 12);
            EXPECT_EQ(radkyPoKrocich(box), radkyCelku(box)) << "after deleting";
            while (box.document()->isUndoAvailable())
                box.undo();
            EXPECT_EQ(box.text(), r.plain);
            EXPECT_EQ(radkyPoKrocich(box), radkyCelku(box)) << "after undo";
        }
}

// The texts of a book, empty paragraphs between them included, show as they
// did before long texts were held in pieces: every paragraph a block of its
// own, its lines where a document built paragraph by paragraph has them.
TEST(RichTextEditor, ABookTextKeepsABlockForEachParagraph)
{
    const QString plain = QStringLiteral("Servírování\n\nPodávejte teplé.\n\n\nVíno: bílé suché\nkonec");
    RichTextEditor box(nullptr);
    box.resize(600, 400);
    box.show();
    QTextCharFormat nadpis;
    nadpis.setFontPointSize(16);
    nadpis.setFontWeight(QFont::Bold);
    box.setCurrentCharFormat(nadpis);
    box.setSelText(QStringLiteral("Servis\r\n"));
    box.setSelStart(int(box.text().size()));
    box.appendRtf(storedPlain(plain));
    const QTextDocument &doc = *box.document();
    ASSERT_EQ(box.text(), QStringLiteral("Servis\n") + plain);
    EXPECT_EQ(doc.blockCount(), plain.count(u'\n') + 2);

    // The same, a block at a time.
    QTextDocument poBlocich;
    poBlocich.setDefaultFont(doc.defaultFont());
    poBlocich.setDocumentMargin(doc.documentMargin());
    poBlocich.setTextWidth(doc.textWidth());
    QTextCursor c(&poBlocich);
    c.insertText(QStringLiteral("Servis"), doc.firstBlock().begin().fragment().charFormat());
    const QTextCharFormat textu = doc.lastBlock().begin().fragment().charFormat();
    for (const QString &odstavec : plain.split(u'\n')) {
        c.insertBlock(QTextBlockFormat(), textu);
        c.insertText(odstavec, textu);
    }
    auto vysky = [](const QTextDocument &d) {
        QList<qreal> y;
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            const qreal top = d.documentLayout()->blockBoundingRect(b).top();
            for (int i = 0; i < b.layout()->lineCount(); ++i)
                y << top + b.layout()->lineAt(i).y();
        }
        return y;
    };
    EXPECT_EQ(vysky(doc), vysky(poBlocich));
}

namespace {

// Counts the events it is sent: one posted in a step of the layout is served
// before the next step only if events run between the steps.
class Posta : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++doruceno;
        return true;
    }
    int doruceno = 0;
};

}

// A text of a million lines is measured a block at a time, each step followed
// by the events that came meanwhile (also with the smallest step, one block);
// keys are answered before it is all measured, and afterwards the text, the
// caret and the pointer agree with what is shown.
TEST(RichTextEditor, ALongTextIsLaidOutInStepsWhileEventsRun)
{
    const struct {
        const char *name;
        QString rtf;
        QString plain;
    } rows[] = {
        { "AMillionParagraphsOfOneLetter",
            kEditorHeader + QStringLiteral("\\pard\\plain\\f1\\fs20 ")
                + opakuj(QStringLiteral("x\\par\r\n"), 1000000) + QStringLiteral("}"),
            opakuj(QStringLiteral("x\n"), 999999) + u'x' },
        { "OneWordOfThreeMillionLetters",
            kEditorHeader + QStringLiteral("\\pard\\plain\\f1\\fs20 ") + QString(3000000, u'x')
                + QStringLiteral("\\par\r\n}"),
            QString(3000000, u'x') },
    };
    struct Step {
        Step() { LongTextLayout::setStepMs(0); }
        ~Step() { LongTextLayout::setStepMs(4); }
    } const smallest;
    for (const auto &r : rows)
        for (bool append : { true, false }) {
            SCOPED_TRACE(r.name);
            SCOPED_TRACE(append ? "appended (the reading window)" : "set (the note)");
            RichTextEditor box(nullptr);
            ukaz(box);
            if (append)
                box.appendRtf(r.rtf);
            else
                box.setTextRtf(r.rtf);
            auto *layout = qobject_cast<LongTextLayout *>(box.document()->documentLayout());
            ASSERT_TRUE(layout);
            EXPECT_GT(box.document()->firstBlock().layout()->lineCount(), 0) << "the top shows at once";
            EXPECT_GT(layout->blocksToMeasure(), 100) << "measured whole before the box shows";

            Posta posta;
            int kroky = 0, bezUdalosti = 0, nejvicBloku = 0;
            QObject::connect(layout, &LongTextLayout::stepped, &posta, [&](int bloku) {
                if (posta.doruceno < kroky)
                    ++bezUdalosti;
                nejvicBloku = std::max(nejvicBloku, bloku);
                ++kroky;
                QCoreApplication::postEvent(&posta, new QEvent(QEvent::User));
            });
            bool klavesaBehem = false;
            for (QDeadlineTimer limit(300000); layout->blocksToMeasure() > 0 && !limit.hasExpired();) {
                QCoreApplication::processEvents();
                if (kroky == 5) {
                    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
                    klavesaBehem = layout->blocksToMeasure() > 0;
                    EXPECT_EQ(box.selStart(), int(r.plain.size())) << "Ctrl+End while the text is measured";
                }
            }
            ASSERT_EQ(layout->blocksToMeasure(), 0);
            EXPECT_TRUE(klavesaBehem);
            EXPECT_TRUE(box.viewport()->rect().contains(box.cursorRect().center()))
                << "the end stays in view while the blocks above it are measured";
            EXPECT_GT(kroky, 100);
            EXPECT_EQ(bezUdalosti, 0) << "steps that ran without the events between them";
            EXPECT_EQ(nejvicBloku, 1) << "blocks measured in one step of the smallest size";

            EXPECT_EQ(box.text(), r.plain);
            const QSizeF size = layout->documentSize();
            EXPECT_NEAR(layout->blockBoundingRect(box.document()->lastBlock()).bottom()
                    + box.document()->documentMargin(),
                size.height(), 0.5);
            for (const int at : { 0, int(r.plain.size()) / 2 + 1, int(r.plain.size()) }) {
                box.setSelStart(at);
                const QTextCursor caret = box.textCursor();
                EXPECT_EQ(box.cursorForPosition(box.cursorRect().center()).position(), caret.position())
                    << "the pointer where the caret at " << at << " shows";
            }
        }
}

// A book's texts keep Qt's own layout, and so look as they always did.
TEST(RichTextEditor, ABookTextKeepsQtsLayout)
{
    RichTextEditor box(nullptr);
    ukaz(box);
    box.setTextRtf(storedPlain(opakuj(QStringLiteral("Podávejte teplé.\n"), 200)));
    EXPECT_FALSE(qobject_cast<LongTextLayout *>(box.document()->documentLayout()));
    box.setText(opakuj(QStringLiteral("x\n"), 100000));
    EXPECT_TRUE(qobject_cast<LongTextLayout *>(box.document()->documentLayout())) << "set as plain text";
    box.setText(QString());
    EXPECT_FALSE(qobject_cast<LongTextLayout *>(box.document()->documentLayout())) << "emptied";
}
