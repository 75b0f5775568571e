#include "recipe/TextZRadku.h"

TextZRadku::TextZRadku(std::shared_ptr<platform::dao::LongValue> hodnota)
    : m_hodnota(std::move(hodnota))
{
}

QString TextZRadku::zacatek(qsizetype delka, bool *cely)
{
    if (!m_hodnota) {
        *cely = true;
        return QString();
    }
    return m_hodnota->textStart(delka, cely);
}

std::optional<QString> TextZRadku::cely()
{
    if (!m_hodnota)
        return QString();
    std::optional<QString> text = m_hodnota->text();
    m_hodnota->release();
    return text;
}

void TextZRadku::dost()
{
    if (m_hodnota)
        m_hodnota->release();
}
