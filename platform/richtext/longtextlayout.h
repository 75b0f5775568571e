// The layout of a document far longer than a box shows (hundreds of
// thousands of characters): Qt's own lays a text out from its top in steps
// that grow to 200,000 characters, and a step of a million short lines took
// seconds, the program answering nothing meanwhile. This one lays out only
// the blocks that are drawn, hit or asked for, each block alone; the others
// count with a height guessed from their text until a step of a few ms,
// while events run, has measured them. A measured block keeps its height,
// not its lines.
//
// It holds documents of blocks of a few thousand characters at most (the
// editor cuts longer paragraphs into pieces); block margins, indents and
// alignment count, frames and tables do not.
#pragma once

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QTimer>
#include <vector>

class QTextDocument;
class QTextBlock;
class QTextLayout;

namespace platform::richtext {

class LongTextLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT
public:
    explicit LongTextLayout(QTextDocument *doc);

    void draw(QPainter *painter, const PaintContext &context) override;
    int hitTest(const QPointF &point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame *frame) const override;
    QRectF blockBoundingRect(const QTextBlock &block) const override;

    // Blocks not measured yet.
    int blocksToMeasure() const;
    // How long one step of measuring may go on before events run (4 ms);
    // a step measures one block at least.
    static void setStepMs(int milliseconds);

signals:
    // After each step of measuring, with the number of blocks it measured.
    void stepped(int blocks);
    // A block that stood at `top` measured `by` pixels taller than guessed
    // (shorter when negative): a view showing what is below keeps it in
    // place by scrolling as much.
    void blockGrew(qreal top, qreal by);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    struct Geometry {
        qreal left = 0, top = 0, width = 0, bottom = 0;
    };
    Geometry geometry() const;
    qreal heightOf(const QTextBlock &block) const;
    qreal guess(const QTextBlock &block) const;
    // Lays a block out where it stands now; its height is known from then on.
    void layOut(const QTextBlock &block) const;
    // Only its height, leaving its own layout empty.
    void measure(const QTextBlock &block) const;
    qreal lineUp(const QTextBlock &block, QTextLayout &layout) const;
    void setHeight(const QTextBlock &block, qreal height) const;
    void ensureTops() const;
    int blockAt(qreal y) const;
    void measureStep();
    void changedSize(qreal from);

    mutable std::vector<qreal> m_tops; // of each block, and the end
    mutable bool m_topsDirty = true;
    mutable QHash<QString, qreal> m_lineHeights; // by font
    qreal m_width = -1;
    int m_nextToMeasure = 0;
    qreal m_reportedHeight = 0;
    QTimer m_step;
};

}
