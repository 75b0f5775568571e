// A label: a caption drawn on its container, opaque or transparent, left,
// right or centred, optionally wrapped and sized to its text.
#pragma once

#include "platform/forms/textcontrol.h"

namespace platform::forms {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label : public TextControl {
    Q_OBJECT
public:
    explicit Label(Control *container, const QString &name = QString());

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // AutoSize: the label takes its text's size (with wordWrap: grows downwards, keeps its width).
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    Alignment alignment() const { return m_alignment; }
    void setAlignment(Alignment a);
    bool isTransparent() const { return m_transparent; } // BackStyle 0
    void setTransparent(bool on);
    int borderStyle() const { return m_borderStyle; } // 0 none, 1 single line

    // The height in pixels of one line of text that sizes itself in this font:
    // the designed height for the faces and sizes the windows were drawn with.
    static int lineHeight(const FontSpec &spec);
    void setBorderStyle(int style);

protected:
    void copyFrom(const Control &other) override;
    void styleChanged() override;

private:
    void fit();
    QString m_caption;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    Alignment m_alignment = Alignment::Left;
    bool m_transparent = false;
    int m_borderStyle = 0;
};

}
