#include "recipe/TextZRadku.h"

#include "recipe/basZobrazRtfVesk.h"

#include <QScopeGuard>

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

void ZobrazZRadku(platform::forms::PictureBox *pic, std::shared_ptr<platform::dao::LongValue> hodnota,
    OdkazoveStitky *stitky)
{
    const auto text = std::make_shared<TextZRadku>(std::move(hodnota));
    const auto dost = qScopeGuard([&text] { text->dost(); });
    basZobrazRtfVesk::ZobrazRtfDal(pic, text, stitky);
}
