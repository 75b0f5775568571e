// The editor inside the rich-text box (richtextbox.h) and the rich-text
// document (richtextdocument.h): an editable view of a text document that
// loads and saves the program's stored rich texts. Program code reaches it
// only through those two.
//
// Positions (selStart, selLength, the length of text()) count characters of
// the plain text, where a paragraph break is one character, "\n".
#pragma once

#include "platform/richtext/rtfreader.h"

#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>
#include <functional>

class QFont;
class QTextCharFormat;
class QTextDocument;

namespace platform::richtext {

// How a shown box breaks its lines: what its document layout gives a block.
struct LineMeasure {
    QFont font;
    QTextOption option;
    qreal width = 0; // 0: not shown, lines unknown
};

class RichTextEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextEditor(QWidget *parent);

    // The whole text as stored rich text. Setting a text that is not rich
    // text shows it as plain text.
    QString textRtf() const;
    void setTextRtf(const QString &rtf);

    // The plain text; CR LF, CR and LF in a set text each make one break.
    QString text() const;
    void setText(const QString &text);
    // Where the first `what` (not a break) at or after `from` stands in the
    // plain text, -1 where there is none: text() without building it.
    int find(QChar what, int from) const;

    // Setting the start drops the selection, as the length is set after it.
    int selStart() const;
    void setSelStart(int position);
    int selLength() const;
    void setSelLength(int length);

    // Setting replaces the selection (inserts at the caret when there is
    // none) and leaves the caret after the new text.
    QString selText() const;
    void setSelText(const QString &text);
    QString selRtf() const;
    void setSelRtf(const QString &rtf);
    // What setSelRtf gives with the caret at the end of the text, but the
    // caret and the selection stay where they are, and a long text is laid
    // out only as far as it is shown before the call returns (the rest a
    // step at a time while events run).
    void appendRtf(const QString &rtf);

    // 0 left, 1 right, 2 centre: the paragraphs the selection touches.
    void setSelAlignment(int alignment);

    // The caret moves to just before the nearest character in `set` (with
    // `negate`, not in `set`) forwards, or just after it backwards; to the
    // end or the start when there is none.
    void upTo(const QString &set, bool forward, bool negate);
    // Selects from the caret over the characters not in `set` (with
    // `negate`), or in it, up to the first one that stops the run.
    void span(const QString &set, bool forward, bool negate);

    // How long cutting long paragraphs may go on at once before events
    // run (6 ms). A loaded machine gets less done in that time; 0 does the
    // least a step does.
    static void setCutStep(int milliseconds);

signals:
    // Every change of the text: typing, and text set by code.
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    enum class SettleBy { Key, Forward, Pointer };

    // appendRtf without telling of the change.
    void addAtEnd(const QString &rtf);
    void watch(QTextDocument *doc);
    // The layout for a text of `length` characters: LongTextLayout for a
    // long one; Qt's own again for a short one only in an `emptied` box.
    void fitLayout(qsizetype length, bool emptied);
    void useLongTextLayout(QTextDocument *doc);
    int expectedViewportWidth() const;
    LineMeasure measure(const QTextDocument &doc, int viewportWidth) const;
    // The pieces around what the user changed are cut again where lines end,
    // as part of the same undo step when `join`.
    void cutAfterEdit(bool join);
    void cutAll();
    // Cuts from `from` to `to` where lines of `viewportWidth` end: a few
    // pieces now, the rest in steps (continueCutting) while events run.
    void cutPieces(int from, int to, bool stepBack, int viewportWidth);
    void continueCutting();
    // Runs cuts that change no character: nobody is told of a change, and
    // they join the undo step of the edit before them (none for a new text).
    bool restructure(const std::function<void()> &cut);
    // True when a move from `before` moved no character of the plain text.
    bool settleCaret(int before, SettleBy by);

    int m_dirtyFrom = -1;
    int m_dirtyTo = -1;
    bool m_cutting = false;
    int m_cutWidth = -1;
    QTextCursor m_pending;
    QTextCursor m_pendingSettled;
    QTimer m_cutTimer;
    qreal m_grewCarry = 0;
};

// The one conversion between the font value and the editor's character
// formats: the properties a font sets (an empty name or a size of 0 sets
// none, as in a stored text; neither colour nor character set), and the
// font a resolved QFont shows (pixel sizes count at 96 dpi).
QTextCharFormat charFormatOf(const FontSpec &font);
FontSpec fontOf(const QFont &font);

// Shared with tests and other converters: load stored rich text (or plain
// text) at a cursor, and write a range of a document as stored rich text.
void insertStoredText(QTextCursor &cursor, const QString &text);
QString storedTextOf(const QTextDocument &document, int from, int to);
QString plainTextOf(const QTextDocument &document);

}
