/*
 * Keeps pictures and their keys in two parallel lists, so index i of one always belongs to index i
 * of the other. It has no widget. Pictures are numbered from 1 outside and from 0 inside, and any
 * lookup that finds nothing answers a null picture.
 */
#include "platform/forms/imagelist.h"

namespace platform::forms {

ImageList::ImageList(Control *container, const QString &name)
    : Control(container, name, nullptr)
{
}

int ImageList::add(const Picture &picture, const QString &key)
{
    m_pictures.append(picture);
    m_keys.append(key);
    // After the append the count is the new picture's 1-based number: the first add answers 1.
    return count();
}

Picture ImageList::picture(int number) const
{
    return number >= 1 && number <= count() ? m_pictures.at(number - 1) : Picture();
}

Picture ImageList::picture(const QString &key) const
{
    // An empty key never matches, even one stored empty; with duplicate keys the first one wins.
    const qsizetype i = key.isEmpty() ? -1 : m_keys.indexOf(key);
    return i >= 0 ? m_pictures.at(i) : Picture();
}

void ImageList::clear()
{
    m_pictures.clear();
    m_keys.clear();
}

void ImageList::copyFrom(const Control &other)
{
    Control::copyFrom(other);
    if (const auto *l = qobject_cast<const ImageList *>(&other)) {
        m_pictures = l->m_pictures;
        m_keys = l->m_keys;
    }
}

}
