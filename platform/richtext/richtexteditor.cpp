#include "platform/richtext/richtexteditor.h"

#include "platform/richtext/longtextlayout.h"
#include "platform/richtext/rtfwriter.h"

#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <climits>

namespace platform::richtext {

namespace {

// QTextCharFormat has no character set; it travels in a property of its own.
constexpr int kCharsetProperty = QTextFormat::UserProperty + 238;

// A paragraph longer than this is held as pieces, one block each: Qt lays a
// block out whole, and a word longer than a line costs it time by the square
// of the word's length (a note of three million letters without a space took
// minutes). A piece's block starts with a soft break, marked in the format of
// its separator, which text(), textRtf(), the clipboard and the positions do
// not count. A shown box cuts its pieces where a line of the whole paragraph
// ends (at about kPiece characters), so no line ends short where pieces meet,
// and cuts them again around every edit; a box never shown cuts near kPiece.
constexpr int kLongParagraph = 4000;
constexpr int kPiece = 2000;
constexpr int kGatherAfter = 1000;
// A document longer than this is laid out by LongTextLayout: Qt's own lays
// out up to 200,000 characters at once, and a book's texts are far shorter.
constexpr int kLongText = 50000;
constexpr int kLongRun = 65536;
constexpr int kSoftBreakProperty = QTextFormat::UserProperty + 239;
// Set on a document once it holds soft breaks, so that others pay nothing.
constexpr char kHasSoftBreaks[] = "hasSoftBreaks";

bool continues(const QTextBlock &b)
{
    return b.isValid() && b.charFormat().boolProperty(kSoftBreakProperty);
}

bool hasSoftBreaks(const QTextDocument &doc)
{
    return doc.property(kHasSoftBreaks).toBool();
}

// The position just before a soft break: the same place of the plain text as
// the start of the next piece, where the caret belongs.
bool isPieceEnd(const QTextDocument &doc, int position)
{
    const QTextBlock b = doc.findBlock(position);
    return b.isValid() && position == b.position() + b.length() - 1 && continues(b.next());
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
// Gives where `to` has moved.
int splitLongParagraphs(QTextDocument &doc, int from, int to)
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
    return to;
}

// The text of a paragraph from the start of one of its blocks on, over soft
// breaks, up to `limit` characters, with its formats and where pieces start.
struct Chunk {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    QList<int> pieces;
    bool paragraphEnds = false;
};

Chunk chunkFrom(QTextBlock b, int limit)
{
    Chunk ch;
    for (const QTextBlock first = b;; b = b.next()) {
        if (!b.isValid() || (b != first && !continues(b))) {
            ch.paragraphEnds = true;
            break;
        }
        if (b != first)
            ch.pieces << int(ch.text.size());
        for (auto it = b.begin(); !it.atEnd() && ch.text.size() < limit; ++it) {
            const QTextFragment f = it.fragment();
            const QString t = f.text().left(limit - ch.text.size());
            ch.formats.append({ int(ch.text.size()), int(t.size()), f.charFormat() });
            ch.text += t;
        }
        if (ch.text.size() >= limit)
            break;
    }
    return ch;
}

// Where the last line starts when the first `length` characters of a chunk
// are laid out as a block of the box: 0 when they make one line.
int lastLineStart(const Chunk &ch, int length, const LineMeasure &m, const QTextBlockFormat &block)
{
    QTextLayout layout(ch.text.left(length), m.font);
    QTextOption option = m.option;
    option.setTabs(block.tabPositions());
    if (block.hasProperty(QTextFormat::BlockAlignment))
        option.setAlignment(block.alignment());
    layout.setTextOption(option);
    QList<QTextLayout::FormatRange> formats;
    for (QTextLayout::FormatRange r : ch.formats) {
        if (r.start >= length)
            break;
        r.length = std::min(r.length, length - r.start);
        formats << r;
    }
    layout.setFormats(formats);
    int start = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m.width);
        start = line.textStart();
    }
    layout.endLayout();
    return start;
}

// Where a piece starting a chunk ends when no lines are known.
int characterCut(const QString &text)
{
    int end = kPiece;
    for (int i = end; i > kPiece / 2; --i)
        if (text[i - 1].isSpace()) {
            end = i;
            break;
        }
    return text[end - 1].isHighSurrogate() ? end - 1 : end;
}

// How much cutting is done at once: a few pieces at least (those around an
// edit, or at the top of a new text), then as many as a few ms allow; the
// rest waits for the next step.
int cutStepMs = 6;

class CutBudget {
public:
    bool spent() { return ++m_pieces > 3 && m_clock.hasExpired(); }

private:
    int m_pieces = 0;
    QDeadlineTimer m_clock { cutStepMs };
};

// Cuts a paragraph again into pieces from the block starting at `start` on,
// which must start where a line of the whole paragraph starts. It stops at
// the paragraph's end, or at a cut that stays where it was once it is past
// `settled` (from there on the text and so its lines are as before). Gives
// where it stopped for the budget, -1 when done.
int cutFrom(
    QTextDocument &doc, int start, const QTextCursor &settled, const LineMeasure &m, CutBudget &budget)
{
    QTextCursor c(&doc);
    for (int s = start;;) {
        if (budget.spent())
            return s;
        const QTextBlock b = doc.findBlock(s);
        const Chunk ch = chunkFrom(b, kLongParagraph + 1);
        auto join = [&](int below) {
            // From the last soft break back, so that the earlier ones stay where they are.
            for (int i = int(ch.pieces.size()) - 1; i >= 0; --i)
                if (ch.pieces[i] < below) {
                    c.setPosition(s + ch.pieces[i] + i);
                    c.deleteChar();
                }
        };
        if (ch.paragraphEnds && ch.text.size() <= kLongParagraph) {
            join(INT_MAX);
            return -1;
        }
        int at = m.width > 0 ? lastLineStart(ch, kPiece, m, b.blockFormat()) : 0;
        if (at <= 0)
            at = characterCut(ch.text);
        join(at);
        const bool kept = ch.pieces.contains(at);
        if (!kept) {
            c.setPosition(s + at);
            QTextCharFormat soft = c.charFormat();
            soft.setProperty(kSoftBreakProperty, true);
            c.insertBlock(c.blockFormat(), soft);
            doc.setProperty(kHasSoftBreaks, true);
        } else if (s + at >= settled.position()) {
            return -1;
        }
        s += at + 1;
    }
}

// Cuts the paragraphs from `from` to `settled` again; with `stepBack` from
// the piece before the one holding `from` (its start is untouched by any
// edit after it). Gives where it stopped for the budget, -1 when done.
int cutParagraphs(QTextDocument &doc, int from, const QTextCursor &settled, const LineMeasure &m,
    CutBudget &budget, bool stepBack)
{
    QTextBlock b = doc.findBlock(from);
    if (stepBack && continues(b))
        b = b.previous();
    while (b.isValid() && b.position() <= settled.position()) {
        const int start = b.position();
        if (continues(b) || continues(b.next()) || b.length() - 1 > kLongParagraph) {
            const int stop = cutFrom(doc, start, settled, m, budget);
            if (stop >= 0)
                return stop;
        }
        // On to the next paragraph.
        b = doc.findBlock(start);
        for (b = b.next(); continues(b); b = b.next()) { }
    }
    return -1;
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
// Past the first kGatherAfter paragraphs, short paragraphs are gathered into
// blocks of up to kPiece characters, separated by line separators: a
// document of a million one-letter paragraphs took seconds to build block by
// block. A line separator counts as one character and is stored as a
// paragraph break, as a block break is, and the paragraphs of a stored text
// share one block format. An empty line between separators is not as tall as
// an empty block, so the texts of a book, far shorter, keep a block each.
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
            if (m_paragraphs > kGatherAfter && m_blockLength + m_run.size() + m_breaks < kPiece) {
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
        // A run of megabytes would be held twice over while it goes in.
        if (m_run.size() >= kLongRun)
            flushRun();
    }
    void paragraphEnd(int) override
    {
        ++m_breaks;
        ++m_paragraphs;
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
    int m_paragraphs = 0;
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

// The document's text without its soft breaks (a copy of a selection).
void joinPieces(QTextDocument &doc)
{
    QTextCursor c(&doc);
    c.beginEditBlock();
    for (QTextBlock b = doc.begin().next(); b.isValid();) {
        const QTextBlock next = b.next();
        if (continues(b)) {
            c.setPosition(b.position() - 1);
            c.deleteChar();
        }
        b = next;
    }
    c.endEditBlock();
}

// What is copied, cut or dragged: made from the selection when it is asked
// for, as the editor's own is, with the pieces joined.
class JoinedMimeData : public QMimeData {
public:
    explicit JoinedMimeData(const QTextDocumentFragment &fragment)
        : m_fragment(fragment)
    {
    }
    QStringList formats() const override
    {
        return m_fragment.isEmpty()
            ? QMimeData::formats()
            : QStringList { QStringLiteral("text/plain"), QStringLiteral("text/html") };
    }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (!m_fragment.isEmpty()) {
            QTextDocument doc;
            QTextCursor(&doc).insertFragment(m_fragment);
            joinPieces(doc);
            auto *self = const_cast<JoinedMimeData *>(this);
            self->m_fragment = QTextDocumentFragment();
            self->setText(doc.toPlainText());
            self->setHtml(doc.toHtml());
        }
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    QTextDocumentFragment m_fragment;
};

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

void RichTextEditor::setCutStep(int milliseconds)
{
    cutStepMs = std::max(milliseconds, 0);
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
    watch(document());
    m_cutTimer.setSingleShot(true);
    m_cutTimer.setInterval(0);
    connect(&m_cutTimer, &QTimer::timeout, this, &RichTextEditor::continueCutting);
}

void RichTextEditor::watch(QTextDocument *doc)
{
    connect(doc, &QTextDocument::contentsChange, this, [this](int at, int removed, int added) {
        if (m_cutting)
            return;
        if (m_dirtyFrom < 0) {
            m_dirtyFrom = at;
            m_dirtyTo = at + added;
            return;
        }
        m_dirtyTo = m_dirtyTo > at ? std::max(at + added, m_dirtyTo + added - removed) : at + added;
        m_dirtyFrom = std::min(m_dirtyFrom, at);
    });
}

int RichTextEditor::expectedViewportWidth() const
{
    // A text long enough to be held in pieces is taller than the box: it
    // shows with the scroll bar.
    int w = width() - 2 * frameWidth();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        w -= verticalScrollBar()->sizeHint().width();
    return w;
}

LineMeasure RichTextEditor::measure(const QTextDocument &doc, int viewportWidth) const
{
    LineMeasure m;
    if (!isVisible() || viewportWidth <= 0)
        return m;
    m.font = doc.defaultFont();
    m.option = doc.defaultTextOption();
    const QTextFrameFormat f = doc.rootFrame()->frameFormat();
    m.width = viewportWidth - f.leftMargin() - f.rightMargin() - 2 * (f.padding() + f.border());
    return m;
}

bool RichTextEditor::restructure(const std::function<void()> &cut)
{
    QTextDocument &doc = *document();
    // Cuts joined to an undone edit would take its redo away: they wait for the next edit.
    if (doc.isRedoAvailable())
        return false;
    QSignalBlocker quiet(this);
    QScopedValueRollback cutting(m_cutting, true);
    const bool fresh = !doc.isUndoAvailable();
    if (fresh)
        doc.setUndoRedoEnabled(false);
    {
        QTextCursor c(&doc);
        if (fresh)
            c.beginEditBlock();
        else
            c.joinPreviousEditBlock();
        cut();
        c.endEditBlock();
    }
    if (fresh)
        doc.setUndoRedoEnabled(true);
    return true;
}

void RichTextEditor::cutPieces(int from, int to, bool stepBack, int viewportWidth)
{
    QTextDocument &doc = *document();
    const LineMeasure m = measure(doc, viewportWidth);
    if (m.width <= 0 || !hasSoftBreaks(doc))
        return;
    m_cutWidth = viewportWidth;
    QTextCursor settled(&doc);
    settled.setPosition(std::clamp(to, 0, doc.characterCount() - 1));
    // Cuts still waiting go on from where they stopped. The pieces past that
    // place were cut for lines that may no longer be there, so a cut found
    // unmoved before it proves nothing about them.
    if (!m_pending.isNull() && m_pending.document() == &doc) {
        if (m_pending.position() < from) {
            from = m_pending.position();
            stepBack = false;
        }
        settled.setPosition(
            std::max({ settled.position(), m_pendingSettled.position(), m_pending.position() }));
    }
    // A place kept by a cursor moves back when a cut just before it goes:
    // going on from a stop, the cuts up to it say nothing of those beyond.
    settled.setPosition(std::max(settled.position(), std::min(from, doc.characterCount() - 1)));
    m_pending = QTextCursor();
    CutBudget budget;
    const int stop = cutParagraphs(doc, from, settled, m, budget, stepBack);
    if (stop < 0)
        return;
    m_pending = QTextCursor(&doc);
    m_pending.setPosition(stop);
    m_pendingSettled = settled;
    m_cutTimer.start();
}

void RichTextEditor::continueCutting()
{
    if (m_pending.isNull() || m_pending.document() != document())
        return;
    restructure([this] {
        const int from = m_pending.position(), to = m_pendingSettled.position();
        m_pending = QTextCursor();
        cutPieces(from, to, false, m_cutWidth);
    });
}

void RichTextEditor::cutAfterEdit(bool join)
{
    const int from = m_dirtyFrom, to = m_dirtyTo;
    m_dirtyFrom = m_dirtyTo = -1;
    QTextDocument &doc = *document();
    if (from < 0)
        return;
    // Edits of short paragraphs away from pieces cost nothing here.
    bool involved = hasSoftBreaks(doc);
    for (QTextBlock b = doc.findBlock(from); !involved && b.isValid() && b.position() <= to; b = b.next())
        involved = b.length() - 1 > kLongParagraph;
    if (!involved)
        return;
    auto cut = [&] {
        const int end = splitLongParagraphs(doc, from, std::min(to, doc.characterCount() - 1));
        cutPieces(from, end, true, viewport()->width());
    };
    if (join) {
        restructure(cut);
    } else {
        QScopedValueRollback cutting(m_cutting, true);
        cut();
    }
}

void RichTextEditor::cutAll()
{
    QTextDocument &doc = *document();
    const bool done = restructure([&] {
        m_pending = QTextCursor();
        cutPieces(0, doc.characterCount() - 1, false, viewport()->width());
    });
    if (!done) {
        // After an undo: the next edit cuts the whole text.
        m_pending = QTextCursor(&doc);
        m_pendingSettled = QTextCursor(&doc);
        m_pendingSettled.movePosition(QTextCursor::End);
        m_cutWidth = viewport()->width();
    }
}

void RichTextEditor::useLongTextLayout(QTextDocument *doc)
{
    auto *layout = new LongTextLayout(doc);
    // What is shown stays where it is while the blocks above it are measured.
    connect(layout, &LongTextLayout::blockGrew, this, [this](qreal top, qreal by) {
        QScrollBar *bar = verticalScrollBar();
        if (top >= bar->value())
            return;
        m_grewCarry += by;
        const int whole = int(m_grewCarry);
        m_grewCarry -= whole;
        const int value = bar->value() + whole;
        // The view reads the bar's value when it paints; told of the change,
        // it would scroll what it shows away and back.
        const QSignalBlocker quiet(bar);
        bar->setMaximum(std::max(bar->maximum(), value));
        bar->setValue(value);
    });
    doc->setDocumentLayout(layout);
}

void RichTextEditor::fitLayout(qsizetype length, bool emptied)
{
    QTextDocument *doc = document();
    const bool isLong = qobject_cast<LongTextLayout *>(doc->documentLayout()) != nullptr;
    if (length > kLongText && !isLong) {
        useLongTextLayout(doc);
    } else if (length <= kLongText && isLong && emptied) {
        // A fresh document is laid out as a book's texts are.
        QPointer<QTextDocument> old = doc;
        QTextDocument *fresh = doc->clone(this);
        setDocument(fresh);
        watch(fresh);
        if (old && old->parent() == this)
            delete old;
    }
}

void RichTextEditor::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    if (isVisible() && viewport()->width() != m_cutWidth && hasSoftBreaks(*document()))
        cutAll();
}

QMimeData *RichTextEditor::createMimeDataFromSelection() const
{
    if (!hasSoftBreaks(*document()))
        return QTextEdit::createMimeDataFromSelection();
    return new JoinedMimeData(textCursor().selection());
}

void RichTextEditor::insertFromMimeData(const QMimeData *source)
{
    // As the editor inserts plain text, but a long paragraph goes in as
    // pieces before anything lays it out.
    if (isReadOnly() || !source)
        return;
    const QString text = source->text();
    if (text.isNull())
        return;
    {
        QScopedValueRollback cutting(m_cutting, true);
        fitLayout(document()->characterCount() + text.size(), false);
    }
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const int from = c.position();
    c.insertFragment(QTextDocumentFragment::fromPlainText(text));
    {
        QScopedValueRollback cutting(m_cutting, true);
        const int end = splitLongParagraphs(*document(), from, c.position());
        cutPieces(from, end, true, viewport()->width());
    }
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextEditor::dropEvent(QDropEvent *event)
{
    QTextEdit::dropEvent(event);
    cutAfterEdit(true);
    settleCaret(-1, SettleBy::Pointer);
}

void RichTextEditor::inputMethodEvent(QInputMethodEvent *event)
{
    QTextEdit::inputMethodEvent(event);
    cutAfterEdit(true);
}

void RichTextEditor::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    settleCaret(-1, SettleBy::Pointer);
}

void RichTextEditor::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    settleCaret(-1, SettleBy::Pointer);
}

void RichTextEditor::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    settleCaret(-1, SettleBy::Pointer);
}

void RichTextEditor::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    settleCaret(-1, SettleBy::Pointer);
}

// The caret and the anchor never rest just before a soft break: that place
// is the start of the next piece in the plain text. A move that ended there
// from the next piece's start moved no character and is made again.
bool RichTextEditor::settleCaret(int before, SettleBy by)
{
    const QTextDocument &doc = *document();
    if (!hasSoftBreaks(doc))
        return false;
    QTextCursor c = textCursor();
    const int position = c.position();
    int anchor = c.anchor();
    auto settled = [&](int p, bool forward) {
        if (!isPieceEnd(doc, p))
            return p;
        // Past the end of a line, as on a wrapped line, the caret stays
        // before the blank the line ends with.
        if (!forward && p > 0 && doc.characterAt(p - 1).isSpace())
            return p - 1;
        return p + 1;
    };
    if (by != SettleBy::Pointer && before == position + 1 && isPieceEnd(doc, position))
        return true;
    const int newPosition = settled(position, by == SettleBy::Forward);
    anchor = anchor == position ? newPosition : settled(anchor, true);
    if (newPosition == position && anchor == c.anchor())
        return false;
    c.setPosition(anchor);
    c.setPosition(newPosition, QTextCursor::KeepAnchor);
    setTextCursor(c);
    return false;
}

QString RichTextEditor::textRtf() const
{
    const QTextDocument &doc = *document();
    return storedTextOf(doc, 0, doc.characterCount() - 1);
}

void RichTextEditor::setTextRtf(const QString &rtf)
{
    QSignalBlocker quiet(this);
    QScopedValueRollback unwatched(m_cutting, true);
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
    QScopedValueRollback unwatched(m_cutting, true);
    clear();
    fitLayout(text.size(), true);
    document()->setProperty(kHasSoftBreaks, false);
    m_pending = QTextCursor();
    QTextCursor c(document());
    insertPlain(c, text);
    restructure([&] { cutPieces(0, c.position(), false, expectedViewportWidth()); });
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
    QScopedValueRollback unwatched(m_cutting, true);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const int from = c.position();
    insertPlain(c, text);
    c.endEditBlock();
    restructure([&] { cutPieces(from, c.position(), true, viewport()->width()); });
    setTextCursor(c);
}

QString RichTextEditor::selRtf() const
{
    const QTextCursor c = textCursor();
    return storedTextOf(*document(), c.selectionStart(), c.selectionEnd());
}

void RichTextEditor::setSelRtf(const QString &rtf)
{
    QScopedValueRollback unwatched(m_cutting, true);
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const int from = c.position();
    insertStoredText(c, rtf);
    c.endEditBlock();
    restructure([&] { cutPieces(from, c.position(), true, viewport()->width()); });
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
    const int from = c.position();
    if (looksLikeRtf(rtf))
        readInto(c, rtf);
    else
        insertPlain(c, rtf);
    added->setUndoRedoEnabled(true);
    if (added->characterCount() > kLongText)
        useLongTextLayout(added);

    QScopedValueRollback unwatched(m_cutting, true);
    m_pending = QTextCursor();
    setDocument(added);
    watch(added);
    if (old && old->parent() == this)
        delete old;
    // The top of the text is cut where its lines end before it shows, the rest while events run.
    restructure([&] { cutPieces(from, added->characterCount() - 1, true, expectedViewportWidth()); });
    QTextCursor k(added);
    k.setPosition(anchor);
    k.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(k);
}

void RichTextEditor::keyPressEvent(QKeyEvent *event)
{
    // A soft break is no character: the key takes it and the letter beyond it.
    QTextCursor c = textCursor();
    const bool atBreak = !isReadOnly() && !c.hasSelection()
        && ((event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && c.atBlockStart()
                && continues(c.block()))
            || (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && c.atBlockEnd()
                && continues(c.block().next())));
    if (atBreak) {
        c.beginEditBlock();
        if (event->key() == Qt::Key_Backspace) {
            c.deletePreviousChar();
            c.deletePreviousChar();
        } else {
            c.deleteChar();
            c.deleteChar();
        }
        c.endEditBlock();
        setTextCursor(c);
        cutAfterEdit(true);
        ensureCursorVisible();
        event->accept();
        return;
    }
    const bool undoing = event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
    const int before = c.position();
    QTextEdit::keyPressEvent(event);
    if (undoing) {
        // Undone and redone edits come back with their own pieces.
        m_dirtyFrom = m_dirtyTo = -1;
        return;
    }
    cutAfterEdit(true);
    const int key = event->key();
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Delete;
    const bool moves = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
        || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    if (settleCaret(before, forward ? SettleBy::Forward : SettleBy::Key) && moves) {
        QTextEdit::keyPressEvent(event);
        settleCaret(-1, forward ? SettleBy::Forward : SettleBy::Key);
    }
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
