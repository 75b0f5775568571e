/*
 * Lays out long rich text without laying out every block up front. Each block gets a guessed
 * height from its character count and its font's line height, stored in the block's user state.
 * m_tops sums these heights into block tops. A block is laid out for real only when shown,
 * hit-tested or edited; the rest are measured a few at a time by a single-shot timer running
 * measureStep. Any height change marks m_tops dirty, and ensureTops rebuilds it before the tops
 * are read.
 */
#include "platform/richtext/longtextlayout.h"

#include <QDeadlineTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace platform::richtext {

namespace {

// Time budget in milliseconds for one measuring step and for the edited blocks laid out in
// documentChanged. It is file-wide, so it is shared by every layout.
int stepMs = 4;

// A block's height rides in its user state, in 64ths of a pixel: measured
// (>= 0), guessed (<= -2) or not known (-1).
constexpr int kUnknown = -1;

// Rounds to a 64th of a pixel: a height of 20.5 is stored as 1312.
int measured(qreal height)
{
    return int(std::lround(height * 64));
}
// Shifted by 2 so that a guessed height of 0 (-2) stays apart from unknown (-1) and from measured
// (0). For example, 20.5 is stored as -1314 and decodes back as (1314 - 2) / 64.
int guessed(qreal height)
{
    return -int(std::lround(height * 64)) - 2;
}

}

// Negative values become 0. With 0, each step still handles one block.
void LongTextLayout::setStepMs(int milliseconds)
{
    stepMs = std::max(milliseconds, 0);
}

// A zero interval runs each step once the event loop is idle. measureStep restarts the timer while
// blocks remain.
LongTextLayout::LongTextLayout(QTextDocument *doc)
    : QAbstractTextDocumentLayout(doc)
{
    m_step.setSingleShot(true);
    m_step.setInterval(0);
    connect(&m_step, &QTimer::timeout, this, &LongTextLayout::measureStep);
}

// Edges come from the root frame's margins plus its border and padding. With a page 800 wide,
// margins of 4 and no border or padding, left is 4 and width is 792; the width never drops below
// 0.
LongTextLayout::Geometry LongTextLayout::geometry() const
{
    const QTextDocument *doc = document();
    const QTextFrameFormat f = doc->rootFrame()->frameFormat();
    const qreal edge = f.border() + f.padding();
    Geometry g;
    g.left = f.leftMargin() + edge;
    g.top = f.topMargin() + edge;
    g.bottom = f.bottomMargin() + edge;
    g.width = std::max<qreal>(doc->pageSize().width() - g.left - f.rightMargin() - edge, 0);
    return g;
}

// Returns a stored height, measured or guessed, as it is. Otherwise it estimates one: usable width
// over the average character width gives characters per line. Each run between line separators
// takes ceil(length / perLine) lines, at least one. Example: 400 px at 8 px per character gives 50
// per line, so runs of 30 and 89 characters give 1 + 2 = 3 lines, or 48 px at a line height of 16.
// The estimate is stored so the next call returns it at once.
qreal LongTextLayout::guess(const QTextBlock &block) const
{
    const int state = block.userState();
    if (state >= 0)
        return state / 64.0;
    if (state <= -2)
        return (-state - 2) / 64.0;
    const QTextBlockFormat bf = block.blockFormat();
    const qreal width
        = std::max<qreal>(geometry().width - bf.leftMargin() - bf.rightMargin() - bf.indent() * 40, 1);
    // The font of the block's text (its own format is that of its end).
    const QTextBlock::iterator first = block.begin();
    const QTextCharFormat format = first.atEnd() ? block.charFormat() : first.fragment().charFormat();
    const QFont font = format.font().resolve(document()->defaultFont());
    const QFontMetricsF fm(font);
    // Line heights are cached per font key; documentChanged clears the cache when the width or the
    // whole text changes.
    auto known = m_lineHeights.constFind(font.key());
    if (known == m_lineHeights.cend()) {
        // The height a line of the font gets, as the blocks will get it.
        QTextLayout probe(QStringLiteral("x"), font);
        probe.beginLayout();
        const QTextLine line = probe.createLine();
        probe.endLayout();
        known = m_lineHeights.insert(font.key(), line.height());
    }
    const qreal lineHeight = *known;
    // Floors of 1 keep a zero character width or a narrow page from dividing by zero or giving
    // less than one character per line.
    const qreal perLine = std::max<qreal>(width / std::max<qreal>(fm.averageCharWidth(), 1), 1);
    // Lines break at line separators and wrap where the characters fill a line.
    qsizetype lines = 0;
    const QString text = block.text();
    for (qsizetype from = 0;;) {
        const qsizetype to = text.indexOf(QChar::LineSeparator, from);
        const qsizetype length = (to < 0 ? text.size() : to) - from;
        lines += std::max<qsizetype>(1, qsizetype(std::ceil(length / perLine)));
        if (to < 0)
            break;
        from = to + 1;
    }
    const qreal height = qreal(lines) * lineHeight + bf.topMargin() + bf.bottomMargin();
    const_cast<QTextBlock &>(block).setUserState(guessed(height));
    return height;
}

qreal LongTextLayout::heightOf(const QTextBlock &block) const
{
    return guess(block);
}

// Lays out tl's lines relative to the block's top-left. Only the first line is shifted by the text
// indent. Returns the total height, block margins included.
qreal LongTextLayout::lineUp(const QTextBlock &block, QTextLayout &tl) const
{
    const QTextBlockFormat bf = block.blockFormat();
    QTextOption option = document()->defaultTextOption();
    if (bf.hasProperty(QTextFormat::BlockAlignment))
        option.setAlignment(bf.alignment());
    option.setTabs(bf.tabPositions());
    tl.setTextOption(option);
    const qreal left = bf.leftMargin() + bf.indent() * 40;
    const qreal width = std::max<qreal>(geometry().width - left - bf.rightMargin(), 1);
    qreal y = bf.topMargin();
    tl.beginLayout();
    for (QTextLine line = tl.createLine(); line.isValid(); line = tl.createLine()) {
        const qreal indent = line.lineNumber() == 0 ? bf.textIndent() : 0;
        line.setLineWidth(width - indent);
        line.setPosition(QPointF(left + indent, y));
        y += line.height();
    }
    tl.endLayout();
    return y + bf.bottomMargin();
}

void LongTextLayout::setHeight(const QTextBlock &block, qreal height) const
{
    if (block.userState() == measured(height))
        return;
    const auto number = size_t(block.blockNumber());
    if (std::abs(m_tops[number + 1] - m_tops[number] - height) > 0.01)
        m_topsDirty = true;
    const_cast<QTextBlock &>(block).setUserState(measured(height));
}

// Lays out into the block's own layout, places it at its top in m_tops and records the real
// height.
void LongTextLayout::layOut(const QTextBlock &block) const
{
    ensureTops();
    const qreal height = lineUp(block, *block.layout());
    block.layout()->setPosition(QPointF(geometry().left, m_tops[size_t(block.blockNumber())]));
    setHeight(block, height);
}

void LongTextLayout::measure(const QTextBlock &block) const
{
    // Laid out apart, as the block's own layout lays it out: a block's layout
    // keeps the room its lines took for as long as the document lives.
    ensureTops();
    QTextLayout apart(block.text(), document()->defaultFont());
    QList<QTextLayout::FormatRange> formats;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // Fragment positions are made relative to the block, as setFormats expects.
        formats.append({ f.position() - block.position(), f.length(), f.charFormat() });
    }
    apart.setFormats(formats);
    setHeight(block, lineUp(block, apart));
}

// Rebuilds m_tops with blockCount + 1 entries: entry i is block i's top and the last entry is the
// bottom of the last block. Example: top edge 4 and heights 20 and 30 give {4, 24, 54}. Blocks
// that already have lines are moved to their new tops, so drawn layouts follow the heights above
// them.
void LongTextLayout::ensureTops() const
{
    if (!m_topsDirty)
        return;
    const QTextDocument *doc = document();
    const Geometry g = geometry();
    m_tops.resize(size_t(doc->blockCount()) + 1);
    qreal y = g.top;
    size_t i = 0;
    for (QTextBlock b = doc->begin(); b.isValid() && i + 1 < m_tops.size(); b = b.next(), ++i) {
        m_tops[i] = y;
        if (b.layout()->lineCount() > 0)
            b.layout()->setPosition(QPointF(g.left, y));
        y += heightOf(b);
    }
    for (; i < m_tops.size(); ++i)
        m_tops[i] = y;
    m_topsDirty = false;
}

// Excluding the last entry keeps points below the text in the last block. With tops {4, 24, 54}, y
// = 24 finds index 2 and gives block 1, y = 90 gives block 1, and y = 0 gives -1, which is clamped
// to block 0.
int LongTextLayout::blockAt(qreal y) const
{
    ensureTops();
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end() - 1, y);
    return std::max(int(it - m_tops.begin()) - 1, 0);
}

// Height is the last block's bottom plus the root frame's bottom margin, border and padding.
QSizeF LongTextLayout::documentSize() const
{
    ensureTops();
    const Geometry g = geometry();
    return QSizeF(document()->pageSize().width(), m_tops.back() + g.bottom);
}

QRectF LongTextLayout::frameBoundingRect(QTextFrame *) const
{
    return QRectF(QPointF(0, 0), documentSize());
}

// A block without lines is laid out here, which can change its height, so ensureTops runs
// afterwards. The rect then uses the fresh tops. Without a page size the result is empty.
QRectF LongTextLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (!block.isValid() || document()->pageSize().isNull())
        return QRectF();
    if (block.layout()->lineCount() == 0)
        layOut(block);
    ensureTops();
    const int number = block.blockNumber();
    const qreal top = m_tops[size_t(number)];
    const QRectF r(geometry().left, top, geometry().width, m_tops[size_t(number) + 1] - top);
    block.layout()->setPosition(r.topLeft());
    return r;
}

// ExactHit returns -1 above or below the text, or beside a line's text. Otherwise the point goes
// to the first line whose bottom lies below it, or to the last line.
int LongTextLayout::hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const
{
    const QTextDocument *doc = document();
    ensureTops();
    if (accuracy == Qt::ExactHit && (point.y() < m_tops.front() || point.y() >= m_tops.back()))
        return -1;
    const QTextBlock block = doc->findBlockByNumber(blockAt(point.y()));
    if (!block.isValid())
        return -1;
    const QRectF r = blockBoundingRect(block);
    QTextLayout *tl = block.layout();
    // Line positions are relative to the block's layout, so the point is made relative to the
    // block's rect.
    const QPointF at = point - r.topLeft();
    for (int i = 0; i < tl->lineCount(); ++i) {
        const QTextLine line = tl->lineAt(i);
        if (at.y() < line.y() + line.height() || i == tl->lineCount() - 1) {
            if (accuracy == Qt::ExactHit
                && (at.x() < line.x() || at.x() > line.x() + line.naturalTextWidth()))
                return -1;
            return block.position() + line.xToCursor(at.x());
        }
    }
    return block.position();
}

// Drawing starts at the block under the clip's top and stops at the first block starting below its
// bottom. blockBoundingRect lays out each drawn block. Layouts are drawn at offset (0, 0) because
// each layout's position already holds its place.
void LongTextLayout::draw(QPainter *painter, const PaintContext &context)
{
    const QTextDocument *doc = document();
    ensureTops();
    const QRectF clip = context.clip.isValid() ? context.clip : QRectF(QPointF(0, 0), documentSize());
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    const int cursorWidth = property("cursorWidth").isValid() ? property("cursorWidth").toInt() : 1;
    for (QTextBlock b = doc->findBlockByNumber(blockAt(clip.top())); b.isValid(); b = b.next()) {
        const QRectF r = blockBoundingRect(b);
        if (r.top() > clip.bottom())
            break;
        const int start = b.position(), length = b.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection &s : context.selections) {
            // Selections are cut to the block: with the block at 100, length 50 and a selection
            // from 120 to 200, the range drawn is 20 to 50.
            const int from = std::max(s.cursor.selectionStart() - start, 0);
            const int to = std::min(s.cursor.selectionEnd() - start, length);
            if (to <= from)
                continue;
            selections.append({ from, to - from, s.format });
        }
        b.layout()->draw(painter, QPointF(0, 0), selections, clip);
        if (context.cursorPosition >= start && context.cursorPosition < start + length)
            b.layout()->drawCursor(painter, QPointF(0, 0), context.cursorPosition - start, cursorWidth);
    }
    painter->restore();
}

// Ignored until the document has a page size. A change is new when nothing was removed and the
// whole text was added, or when the page width changed. Otherwise only the blocks from the one at
// from through the one at from + charsAdded lose their layouts and heights.
void LongTextLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    if (doc->pageSize().isNull())
        return;
    const qreal width = doc->pageSize().width();
    const bool anew = (charsRemoved == 0 && charsAdded == doc->characterCount()) || width != m_width;
    QTextBlock first = doc->findBlock(from);
    // An edit that ends past the last block, such as a removal at the end, starts from the last
    // block.
    if (!first.isValid())
        first = doc->lastBlock();
    if (anew) {
        // A new text, or a new width or font: every height is guessed again.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            b.clearLayout();
            b.setUserState(kUnknown);
        }
        m_width = width;
        m_lineHeights.clear();
        m_nextToMeasure = 0;
    } else {
        const QTextBlock last = doc->findBlock(from + charsAdded);
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            b.clearLayout();
            b.setUserState(kUnknown);
            if (b == last)
                break;
        }
        // Moves the stepper back so it measures the edited blocks again.
        m_nextToMeasure = std::min(m_nextToMeasure, first.blockNumber());
    }
    m_topsDirty = true;
    ensureTops();
    // What an edit changed is laid out now, the rest a step at a time.
    if (!anew) {
        const QTextBlock last = doc->findBlock(from + charsAdded);
        const QDeadlineTimer budget(stepMs);
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            layOut(b);
            if (b == last || budget.hasExpired())
                break;
        }
    }
    // Laying out the edited blocks may have changed their heights, so the tops are rebuilt before
    // changedSize reads them.
    ensureTops();
    m_step.start();
    changedSize(anew ? 0 : m_tops[size_t(first.blockNumber())]);
}

// Counts blocks from the stepper's position on whose heights are still guessed or unknown. It
// walks those blocks on each call.
int LongTextLayout::blocksToMeasure() const
{
    int left = 0;
    for (QTextBlock b = document()->findBlockByNumber(m_nextToMeasure); b.isValid(); b = b.next())
        left += b.userState() < 0 ? 1 : 0;
    return left;
}

// Each block not yet measured is laid out if it already has lines, or else measured apart. The
// change from its guess is reported by blockGrew at its top, shifted by what earlier blocks in
// this step grew.
void LongTextLayout::measureStep()
{
    const QTextDocument *doc = document();
    const QDeadlineTimer budget(stepMs);
    QTextBlock b = doc->findBlockByNumber(m_nextToMeasure);
    int done = 0;
    qreal grown = 0;
    ensureTops();
    // The first block ignores the budget so each step makes progress even at stepMs 0. Blocks
    // already measured are skipped without counting.
    for (; b.isValid() && (done == 0 || !budget.hasExpired()); b = b.next()) {
        if (b.userState() >= 0)
            continue;
        const qreal before = guess(b);
        const qreal top = m_tops[size_t(b.blockNumber())] + grown;
        if (b.layout()->lineCount() > 0)
            layOut(b);
        else
            measure(b);
        const qreal by = guess(b) - before;
        if (std::abs(by) > 0.01) {
            grown += by;
            emit blockGrew(top, by);
        }
        ++done;
    }
    // At the end the position is set to the block count, so blocksToMeasure returns 0.
    m_nextToMeasure = b.isValid() ? b.blockNumber() : doc->blockCount();
    ensureTops();
    // Nothing drawn changes: a block measured here was never drawn (a drawn
    // one is measured), and a view below it keeps its place (blockGrew). The
    // scroll bar is told of the height when it is known or has grown apart
    // from what it was told by a hundredth.
    const qreal height = documentSize().height();
    // Example: told 10000 and now 10150, the change exceeds 100, so the size is sent; at 10050 it
    // is not. The last step always sends it.
    if (!b.isValid() || std::abs(height - m_reportedHeight) > m_reportedHeight / 100) {
        m_reportedHeight = height;
        emit documentSizeChanged(documentSize());
    }
    if (b.isValid())
        m_step.start();
    emit stepped(done);
}

// Sends the size when the height moved by more than half a pixel. It then asks for a repaint from
// the given y down, with a wide margin past the bottom so text that moved out of range is cleared.
void LongTextLayout::changedSize(qreal from)
{
    // What lies above the first block changed stays as it was drawn.
    const QSizeF size = documentSize();
    if (std::abs(size.height() - m_reportedHeight) > 0.5) {
        m_reportedHeight = size.height();
        emit documentSizeChanged(size);
    }
    emit update(QRectF(0, from, size.width(), std::max<qreal>(size.height(), m_tops.back()) - from + 1e6));
}

}
