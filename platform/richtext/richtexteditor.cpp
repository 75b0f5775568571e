#include "platform/richtext/richtexteditor.h"

#include "platform/richtext/rtfwriter.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace platform::richtext {

namespace {

// QTextCharFormat has no character set; it travels in a property of its own.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 238;

QTextCharFormat formatOf(const TextStyle &s)
{
    QTextCharFormat f = charFormatOf(s.font);
    f.setForeground(QColor(s.color));
    f.setProperty(kCharsetProperty, s.font.charset);
    return f;
}

// Fonts sized in pixels (as the forms layer sizes them) count at 96 dpi.
double pointSize(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    if (font.pixelSize() > 0)
        return font.pixelSize() * 72.0 / 96.0;
    return 12;
}

TextStyle styleOf(const QTextCharFormat &f, const QFont &documentFont)
{
    TextStyle s;
    s.font = fontOf(f.font().resolve(documentFont));
    s.font.charset = f.hasProperty(kCharsetProperty) ? f.intProperty(kCharsetProperty) : 238;
    const QBrush fg = f.foreground();
    s.color = fg.style() == Qt::NoBrush ? qRgb(0, 0, 0) : fg.color().rgb();
    return s;
}

QString normalisedBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Fills a cursor from the reader. A "\par" closes its paragraph; the break
// is only made when more text follows, so a text ending in "\par" (as every
// stored text does) adds no empty paragraph at its end.
//
// Words of one style are gathered and inserted as one run: inserting word by
// word into one growing block costs time by the square of its length (a
// pasted page took seconds).
class CursorSink : public ReadSink {
public:
    explicit CursorSink(QTextCursor &cursor)
        : m_cursor(cursor)
    {
    }

    void word(const Word &w) override
    {
        if (m_breaks > 0 || (!m_run.isEmpty() && !(w.style == m_style))) {
            flushRun();
            flushBreaks();
        }
        if (m_run.isEmpty())
            m_style = w.style;
        m_run += w.text;
    }
    void paragraphEnd(int) override
    {
        flushRun();
        ++m_breaks;
    }

    // What is left after the last "\par" is shown too, without the closing brace.
    void finish(const ReadResult &r)
    {
        flushRun();
        QString tail = r.droppedTail.trimmed();
        if (tail.endsWith(u'}'))
            tail.chop(1);
        if (!tail.isEmpty()) {
            flushBreaks();
            m_cursor.insertText(tail, formatOf(r.endStyle));
        } else if (m_breaks > 0) {
            --m_breaks;
            flushBreaks();
        }
    }

private:
    void flushRun()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, formatOf(m_style));
        m_run.clear();
    }
    void flushBreaks()
    {
        for (; m_breaks > 0; --m_breaks)
            m_cursor.insertBlock();
    }

    QTextCursor &m_cursor;
    int m_breaks = 0;
    QString m_run;
    TextStyle m_style;
};

}

namespace {

// A stored text read in at the cursor, run by run and paragraph by paragraph.
void readInto(QTextCursor &c, const QString &text)
{
    ReadOptions options;
    options.markers = Markers::Literal;
    options.keepTabs = true;
    options.wholeFontNumbers = true;
    // Every form of the font table names its face whole, as on the recipe
    // screen and on paper.
    options.wholeFaceNames = true;
    CursorSink sink(c);
    c.beginEditBlock();
    const ReadResult r = readStoredText(text, options, sink);
    sink.finish(r);
    c.endEditBlock();
}

}

void insertStoredText(QTextCursor &cursor, const QString &text)
{
    if (!looksLikeRtf(text)) {
        cursor.insertText(normalisedBreaks(text));
        return;
    }
    // Built apart and inserted whole, so that a text inserted into the
    // middle of a paragraph splits it the way it would split typed text.
    QTextDocument loaded;
    loaded.setDefaultFont(cursor.document()->defaultFont());
    QTextCursor c(&loaded);
    readInto(c, text);
    // One edit block: the document is laid out once at its end, not after each run.
    cursor.beginEditBlock();
    cursor.insertFragment(QTextDocumentFragment(&loaded));
    cursor.endEditBlock();
}

QString storedTextOf(const QTextDocument &document, int from, int to)
{
    QList<StyledParagraph> paragraphs;
    const QFont base = document.defaultFont();
    for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        StyledParagraph p;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int start = std::max(from, frag.position());
            const int end = std::min(to, frag.position() + frag.length());
            if (end <= start)
                continue;
            const TextStyle style = styleOf(frag.charFormat(), base);
            const QString text = frag.text().mid(start - frag.position(), end - start);
            // A line break inside a paragraph is stored as a paragraph break.
            const QStringList lines = text.split(QChar::LineSeparator);
            for (int i = 0; i < lines.size(); ++i) {
                if (i > 0) {
                    paragraphs.append(p);
                    p.clear();
                }
                if (!lines[i].isEmpty())
                    p.append(StyledRun { lines[i], style });
            }
        }
        paragraphs.append(p);
    }
    FontSpec fallback = unsetFont();
    fallback.name = base.family();
    fallback.size = pointSize(base);
    return writeStoredText(paragraphs, fallback);
}

QString plainTextOf(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

QTextCharFormat charFormatOf(const FontSpec &font)
{
    QTextCharFormat f;
    if (!font.name.isEmpty())
        f.setFontFamilies(QStringList { font.name });
    if (font.size > 0)
        f.setFontPointSize(font.size);
    f.setFontWeight(font.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(font.italic);
    f.setFontUnderline(font.underline);
    return f;
}

FontSpec fontOf(const QFont &font)
{
    FontSpec s = unsetFont();
    s.name = font.family();
    s.size = pointSize(font);
    s.bold = font.bold();
    s.italic = font.italic();
    s.underline = font.underline();
    return s;
}

RichTextEditor::RichTextEditor(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    // Lines wrap at the box's width, long words anywhere: nothing is ever
    // wider than the box. (A text laid out in steps can end half a pixel
    // wider, which showed a bar that scrolled by one pixel.)
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, &RichTextEditor::changed);
}

QString RichTextEditor::textRtf() const
{
    const QTextDocument &doc = *document();
    return storedTextOf(doc, 0, doc.characterCount() - 1);
}

void RichTextEditor::setTextRtf(const QString &rtf)
{
    QSignalBlocker quiet(this);
    clear();
    QTextCursor c(document());
    insertStoredText(c, rtf);
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    quiet.unblock();
    emit changed();
}

QString RichTextEditor::text() const
{
    return plainTextOf(*document());
}

void RichTextEditor::setText(const QString &text)
{
    QSignalBlocker quiet(this);
    clear();
    QTextCursor c(document());
    c.insertText(normalisedBreaks(text));
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    quiet.unblock();
    emit changed();
}

int RichTextEditor::selStart() const
{
    return textCursor().selectionStart();
}

void RichTextEditor::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichTextEditor::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextEditor::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    c.setPosition(std::clamp(start + std::max(length, 0), 0, document()->characterCount() - 1),
        QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextEditor::selText() const
{
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

void RichTextEditor::setSelText(const QString &text)
{
    QTextCursor c = textCursor();
    c.insertText(normalisedBreaks(text));
    setTextCursor(c);
}

QString RichTextEditor::selRtf() const
{
    const QTextCursor c = textCursor();
    return storedTextOf(*document(), c.selectionStart(), c.selectionEnd());
}

void RichTextEditor::setSelRtf(const QString &rtf)
{
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    insertStoredText(c, rtf);
    c.endEditBlock();
    setTextCursor(c);
}

void RichTextEditor::appendRtf(const QString &rtf)
{
    // Inserted into the shown document, the text would be laid out whole
    // before the call returns. A document the editor is given anew is laid
    // out from its top as far as it shows, the rest in steps while events run.
    const QTextCursor caret = textCursor();
    const int anchor = caret.anchor(), position = caret.position();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const QTextCharFormat format = position == end.position() ? caret.charFormat() : end.charFormat();

    QPointer<QTextDocument> old = document();
    QTextDocument *added = old->clone(this);
    // Nobody undoes the building of a text: no steps are kept for it.
    added->setUndoRedoEnabled(false);
    QTextCursor c(added);
    c.movePosition(QTextCursor::End);
    c.setCharFormat(format);
    // At the end of a paragraph the text goes straight in, as a whole text
    // inserted there would.
    if (looksLikeRtf(rtf))
        readInto(c, rtf);
    else
        c.insertText(normalisedBreaks(rtf));
    added->setUndoRedoEnabled(true);

    QSignalBlocker quiet(this);
    setDocument(added);
    if (old && old->parent() == this)
        delete old;
    QTextCursor k(added);
    k.setPosition(anchor);
    k.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(k);
    quiet.unblock();
    emit changed();
}

void RichTextEditor::setSelAlignment(int alignment)
{
    QTextBlockFormat f;
    f.setAlignment(alignment == 2 ? Qt::AlignHCenter : alignment == 1 ? Qt::AlignRight : Qt::AlignLeft);
    QTextCursor c = textCursor();
    c.mergeBlockFormat(f);
}

void RichTextEditor::upTo(const QString &set, bool forward, bool negate)
{
    const QString t = text();
    const int caret = selStart();
    auto stops = [&](int i) { return set.contains(t[i]) != negate; };
    int target = forward ? int(t.size()) : 0;
    if (forward) {
        for (int i = caret; i < t.size(); ++i)
            if (stops(i)) {
                target = i;
                break;
            }
    } else {
        for (int i = caret - 1; i >= 0; --i)
            if (stops(i)) {
                target = i + 1;
                break;
            }
    }
    setSelStart(target);
}

void RichTextEditor::span(const QString &set, bool forward, bool negate)
{
    const QString t = text();
    const int caret = selStart();
    // With `negate` the run is over characters not in the set.
    auto inRun = [&](int i) { return set.contains(t[i]) != negate; };
    QTextCursor c = textCursor();
    if (forward) {
        int end = caret;
        while (end < t.size() && inRun(end))
            ++end;
        c.setPosition(caret);
        c.setPosition(end, QTextCursor::KeepAnchor);
    } else {
        int start = caret;
        while (start > 0 && inRun(start - 1))
            --start;
        c.setPosition(caret);
        c.setPosition(start, QTextCursor::KeepAnchor);
    }
    setTextCursor(c);
}

}
