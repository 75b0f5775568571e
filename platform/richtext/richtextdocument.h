// A stored rich text held apart from any window: loaded, joined or edited
// through its selection, and read back as stored rich text or plain text.
// The text joining, the printer and tests convert with it, so that no box on
// a screen and no changed mark is ever touched. It reads and writes exactly
// as the rich-text box does (it holds the same editor, never shown), and so
// needs the application object.
#pragma once

#include <QString>
#include <memory>

namespace platform::richtext {

class RichTextEditor;

class RichTextDocument {
public:
    RichTextDocument();
    ~RichTextDocument();
    RichTextDocument(const RichTextDocument &) = delete;
    RichTextDocument &operator=(const RichTextDocument &) = delete;

    // As the rich-text box's properties of the same names.
    QString textRtf() const;
    void setTextRtf(const QString &rtf);
    QString text() const;
    void setText(const QString &text);
    void setSelStart(int position);
    void setSelLength(int length);
    void setSelText(const QString &text);
    void setSelRtf(const QString &rtf);

private:
    std::unique_ptr<RichTextEditor> m_editor;
};

}
