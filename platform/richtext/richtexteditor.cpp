#include "platform/richtext/richtexteditor.h"

#include "platform/richtext/rtfwriter.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace platform::richtext {

namespace {

// QTextCharFormat has no character set; it travels in a property of its own.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 238;

// A paragraph longer than this is held as pieces of about kPiece characters,
// one block each: Qt lays a block out whole, and a word longer than a line
// costs it time by the square of the word's length (a note of three million
// letters without a space took minutes). A piece's block starts with a soft
// break, marked in the format of its separator, which text(), textRtf() and
// the positions do not count. Typing keeps the mark right: Enter makes a
// separator of the text's format, and deleting a soft break merges the pieces.
constexpr int kLongParagraph = 4000;
constexpr int kPiece = 2000;
constexpr int kSoftBreakProperty = QTextFormat::UserProperty + 239;
// Set on a document once it holds soft breaks, so that others pay nothing.
constexpr char kHasSoftBreaks[] = "hasSoftBreaks";

bool continues(const QTextBlock &b)
{
    return b.charFormat().boolProperty(kSoftBreakProperty);
}

bool hasSoftBreaks(const QTextDocument &doc)
{
    return doc.property(kHasSoftBreaks).toBool();
}

// Where the pieces of a paragraph of `text` start: after a space near a
// piece's end where there is one, never inside a surrogate pair.
QList<int> pieceStarts(const QString &text)
{
    QList<int> starts;
    int start = 0;
    while (text.size() - start > kLongParagraph) {
        int end = start + kPiece;
        for (int i = end; i > start + kPiece / 2; --i)
            if (text[i - 1].isSpace()) {
                end = i;
                break;
            }
        if (text[end - 1].isHighSurrogate())
            --end;
        starts << end;
        start = end;
    }
    return starts;
}

// Splits the paragraphs between two positions that are longer than
// kLongParagraph into pieces joined by soft breaks.
void splitLongParagraphs(QTextDocument &doc, int from, int to)
{
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to;) {
        const int length = b.length() - 1;
        if (length <= kLongParagraph) {
            b = b.next();
            continue;
        }
        const int at = b.position();
        const QList<int> starts = pieceStarts(b.text());
        QTextCursor c(&doc);
        // From the last piece back, so that the earlier places stay where they are.
        for (auto it = starts.crbegin(); it != starts.crend(); ++it) {
            c.setPosition(at + *it);
            QTextCharFormat soft = c.charFormat();
            soft.setProperty(kSoftBreakProperty, true);
            c.insertBlock(c.blockFormat(), soft);
        }
        doc.setProperty(kHasSoftBreaks, true);
        to += int(starts.size());
        b = doc.findBlock(at + length + int(starts.size()) + 1);
    }
}

// A document position as a position of the plain text, and back.
int textPosition(const QTextDocument &doc, int position)
{
    if (!hasSoftBreaks(doc))
        return position;
    int soft = 0;
    for (QTextBlock b = doc.begin().next(); b.isValid() && b.position() <= position; b = b.next())
        soft += continues(b) ? 1 : 0;
    return position - soft;
}

int documentPosition(const QTextDocument &doc, int position)
{
    if (!hasSoftBreaks(doc))
        return position;
    int soft = 0;
    for (QTextBlock b = doc.begin().next(); b.isValid(); b = b.next()) {
        if (!continues(b))
            continue;
        // The piece's first character, in the plain text.
        if (b.position() - soft - 1 > position)
            break;
        ++soft;
    }
    return position + soft;
}

// The plain text between two document positions, soft breaks left out.
QString plainTextBetween(const QTextDocument &doc, int from, int to)
{
    QString text;
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (b.position() > from && !continues(b))
            text += u'\n';
        const int start = std::max(from, b.position());
        const int end = std::min(to, b.position() + b.length() - 1);
        if (end > start)
            text += b.text().mid(start - b.position(), end - start);
    }
    return text;
}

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
//
// Short paragraphs are gathered into blocks of up to kPiece characters,
// separated by line separators: a document of a million one-letter
// paragraphs took seconds to build block by block. A line separator counts
// as one character and is stored as a paragraph break, as a block break is,
// and the paragraphs of a stored text share one block format.
class CursorSink : public ReadSink {
public:
    explicit CursorSink(QTextCursor &cursor)
        : m_cursor(cursor)
        , m_blockLength(cursor.positionInBlock())
    {
    }

    void word(const Word &w) override
    {
        if (m_breaks > 0) {
            if (m_blockLength + m_run.size() + m_breaks < kPiece) {
                m_run += QString(m_breaks, QChar::LineSeparator);
                m_breaks = 0;
            } else {
                flushRun();
                flushBreaks();
            }
        }
        if (!m_run.isEmpty() && !(w.style == m_style))
            flushRun();
        if (m_run.isEmpty())
            m_style = w.style;
        m_run += w.text;
    }
    void paragraphEnd(int) override { ++m_breaks; }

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
        m_blockLength += m_run.size();
        m_run.clear();
    }
    void flushBreaks()
    {
        for (; m_breaks > 0; --m_breaks)
            m_cursor.insertBlock();
        m_blockLength = 0;
    }

    QTextCursor &m_cursor;
    qsizetype m_blockLength;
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
    const int from = c.position();
    c.beginEditBlock();
    const ReadResult r = readStoredText(text, options, sink);
    sink.finish(r);
    splitLongParagraphs(*c.document(), from, c.position());
    c.endEditBlock();
}

void insertPlain(QTextCursor &c, const QString &text)
{
    const int from = c.position();
    c.beginEditBlock();
    c.insertText(normalisedBreaks(text));
    splitLongParagraphs(*c.document(), from, c.position());
    c.endEditBlock();
}

}

void insertStoredText(QTextCursor &cursor, const QString &text)
{
    if (!looksLikeRtf(text)) {
        insertPlain(cursor, text);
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
    if (hasSoftBreaks(loaded))
        cursor.document()->setProperty(kHasSoftBreaks, true);
}

QString storedTextOf(const QTextDocument &document, int from, int to)
{
    QList<StyledParagraph> paragraphs;
    const QFont base = document.defaultFont();
    StyledParagraph p;
    for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        if (b.position() > from && !continues(b)) {
            paragraphs.append(p);
            p.clear();
        }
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
    }
    paragraphs.append(p);
    FontSpec fallback = unsetFont();
    fallback.name = base.family();
    fallback.size = pointSize(base);
    return writeStoredText(paragraphs, fallback);
}

QString plainTextOf(const QTextDocument &document)
{
    if (hasSoftBreaks(document)) {
        QString text = plainTextBetween(document, 0, document.characterCount() - 1);
        text.replace(QChar::LineSeparator, u'\n');
        text.remove(QChar::ObjectReplacementCharacter);
        return text;
    }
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
    document()->setProperty(kHasSoftBreaks, false);
    // Given as a new document, as appended text is: a long text shows its
    // start at once and is laid out further while events run.
    addAtEnd(rtf);
    QTextCursor c(document());
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    quiet.unblock();
    emit changed();
}

QString RichTextEditor::text() const
{
    return plainTextOf(*document());
}

int RichTextEditor::find(QChar what, int from) const
{
    const QTextDocument &doc = *document();
    if (from < 0)
        from = 0;
    const QTextCursor found = doc.find(QString(what),
        std::min(documentPosition(doc, from), doc.characterCount() - 1), QTextDocument::FindCaseSensitively);
    return found.isNull() ? -1 : textPosition(doc, found.selectionStart());
}

void RichTextEditor::setText(const QString &text)
{
    QSignalBlocker quiet(this);
    clear();
    document()->setProperty(kHasSoftBreaks, false);
    QTextCursor c(document());
    insertPlain(c, text);
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    quiet.unblock();
    emit changed();
}

int RichTextEditor::selStart() const
{
    return textPosition(*document(), textCursor().selectionStart());
}

void RichTextEditor::setSelStart(int position)
{
    QTextCursor c = textCursor();
    c.setPosition(std::clamp(documentPosition(*document(), position), 0, document()->characterCount() - 1));
    setTextCursor(c);
}

int RichTextEditor::selLength() const
{
    const QTextCursor c = textCursor();
    return textPosition(*document(), c.selectionEnd()) - textPosition(*document(), c.selectionStart());
}

void RichTextEditor::setSelLength(int length)
{
    QTextCursor c = textCursor();
    const int start = c.selectionStart();
    c.setPosition(start);
    const int end = documentPosition(*document(), textPosition(*document(), start) + std::max(length, 0));
    c.setPosition(std::clamp(end, 0, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextEditor::selText() const
{
    const QTextCursor c = textCursor();
    QString text = hasSoftBreaks(*document())
        ? plainTextBetween(*document(), c.selectionStart(), c.selectionEnd())
        : c.selectedText();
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
    {
        QSignalBlocker quiet(this);
        addAtEnd(rtf);
    }
    emit changed();
}

void RichTextEditor::addAtEnd(const QString &rtf)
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
    added->setProperty(kHasSoftBreaks, hasSoftBreaks(*old));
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
        insertPlain(c, rtf);
    added->setUndoRedoEnabled(true);

    setDocument(added);
    if (old && old->parent() == this)
        delete old;
    QTextCursor k(added);
    k.setPosition(anchor);
    k.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(k);
}

void RichTextEditor::keyPressEvent(QKeyEvent *event)
{
    // A soft break is no character: the key takes it and the letter beyond it.
    QTextCursor c = textCursor();
    if (!isReadOnly() && !c.hasSelection()) {
        if (event->key() == Qt::Key_Backspace && c.atBlockStart() && continues(c.block())) {
            c.deletePreviousChar();
            setTextCursor(c);
        } else if (event->key() == Qt::Key_Delete && c.atBlockEnd() && continues(c.block().next())) {
            c.deleteChar();
            setTextCursor(c);
        }
    }
    QTextEdit::keyPressEvent(event);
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
    const QTextDocument &doc = *document();
    int other = caret;
    if (forward) {
        while (other < t.size() && inRun(other))
            ++other;
    } else {
        while (other > 0 && inRun(other - 1))
            --other;
    }
    c.setPosition(documentPosition(doc, caret));
    c.setPosition(documentPosition(doc, other), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

}
