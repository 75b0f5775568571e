// The font and colours shared by the controls that show text.
#pragma once

#include "platform/forms/color.h"
#include "platform/forms/control.h"
#include "platform/forms/font.h"

namespace platform::forms {

class TextControl : public Control {
    Q_OBJECT
public:
    const FontSpec &fontSpec() const { return m_font; }
    void setFontSpec(const FontSpec &font);
    void setFontName(const QString &name);
    void setFontSize(double points);
    void setFontBold(bool on);
    void setFontItalic(bool on);
    void setFontUnderline(bool on);
    long foreColor() const { return m_foreColor; }
    void setForeColor(long bgr);
    long backColor() const { return m_backColor; }
    void setBackColor(long bgr);

protected:
    TextControl(Control *container, const QString &name, QWidget *widget, long backColor);
    void copyFrom(const Control &other) override;
    // Applies font and colours to the widget; controls that fit their text re-fit.
    virtual void styleChanged();

private:
    FontSpec m_font;
    long m_foreColor = kSystemButtonText;
    long m_backColor = kSystemButtonFace;
};

}
