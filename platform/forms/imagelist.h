// An image list: pictures numbered from 1, all of one size.
#pragma once

#include "platform/forms/control.h"

#include <QList>
#include <QStringList>

namespace platform::forms {

class ImageList : public Control {
    Q_OBJECT
public:
    explicit ImageList(Control *container, const QString &name = QString());
    int count() const { return int(m_pictures.size()); }
    // ListImages.Add: appends; answers the new number.
    int add(const Picture &picture, const QString &key = QString());
    // ListImages(n).Picture, by number (1-based) or key; a null picture when missing.
    Picture picture(int number) const;
    Picture picture(const QString &key) const;
    void clear();

protected:
    void copyFrom(const Control &other) override;

private:
    QList<Picture> m_pictures;
    QStringList m_keys;
};

}
