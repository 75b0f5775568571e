#include "recipe/TextZRadku.h"

#include "recipe/basZobrazRtfVesk.h"

#include <QScopeGuard>
#include <algorithm>
#include <limits>

namespace {

// The first piece is always read alone: where the body starts is found in it,
// and from there on the beginnings are shortened the same way however they
// were asked for.
constexpr qint64 kPrvniKus = 64 * 1024;
// The pieces read after it.
constexpr qint64 kKus = 256 * 1024;

class JenHlavicka : public platform::richtext::ReadSink {
public:
    void word(const platform::richtext::Word &) override { }
    void paragraphEnd(int) override { }
    bool keepReading() override { return false; }
};

// Where the body of `text` starts as the renderer reads it; -2 when its
// header does not end within it.
qsizetype telo(const QString &text)
{
    JenHlavicka jen;
    const platform::richtext::ReadResult r
        = platform::richtext::readStoredText(text, rtflayout::ctiJakoObrazovka(qRgb(0, 0, 0)), jen);
    using platform::richtext::Problem;
    for (const platform::richtext::Issue &i : r.issues)
        if (i.problem == Problem::NoFontTable || i.problem == Problem::FontTableUnclosed
            || i.problem == Problem::BodyStartMissing)
            return -2;
    return r.bodyStart;
}

// The characters that end a run of letters or a control word's name, or start
// one: between two of them the reading is inside one or the other.
bool meziBehy(char c)
{
    switch (c) {
    case ' ':
    case '\r':
    case '\n':
    case '\\':
    case '*':
    case '#':
    case '@':
    case '\'':
    case '~':
        return true;
    default:
        return false;
    }
}

}

TextZRadku::TextZRadku(std::shared_ptr<platform::dao::LongValue> hodnota)
    : m_hodnota(std::move(hodnota))
{
}

QString TextZRadku::zacatek(qsizetype delka, bool *cely)
{
    *cely = true;
    if (!m_hodnota)
        return QString();
    const qint64 nejvic = m_meze.isEmpty() ? -1 : m_meze.last().zadano;
    if (delka >= nejvic) {
        if (!dectiDo(delka))
            return QString();
        m_meze.append(Mez { delka, m_bajtu, m_text.size() });
        *cely = m_bajtu >= m_velikost;
        return m_text;
    }
    // A shorter beginning than one given before: the longest given for no more.
    const Mez *mez = &m_meze.first();
    for (const Mez &m : m_meze)
        if (m.zadano <= delka && m.zadano >= mez->zadano)
            mez = &m;
    *cely = mez->bajtu >= m_velikost;
    return mez->znaku == m_text.size() ? m_text : m_text.left(mez->znaku);
}

bool TextZRadku::dectiDo(qint64 bajtu)
{
    if (m_velikost == -2)
        m_velikost = m_hodnota->size();
    if (m_velikost < 0)
        return false;
    bajtu = std::min(bajtu, m_velikost);
    while (m_bajtu < bajtu || (m_bajtu == 0 && m_velikost > 0)) {
        // Read in pieces, so that a long run left out is never held whole.
        const qint64 cil = m_bajtu == 0 ? std::min(kPrvniKus, m_velikost) : std::min(bajtu, m_bajtu + kKus);
        QByteArray b;
        // A character is at most four bytes: its end lies within the next three.
        if (!m_hodnota->read(m_bajtu, cil - m_bajtu + 3, &b))
            return false;
        qsizetype konec = std::min<qsizetype>(cil - m_bajtu, b.size());
        for (int k = 0; k < 3 && konec < b.size() && (uchar(b.at(konec)) & 0xC0) == 0x80; ++k)
            ++konec;
        if (konec <= 0)
            return false;
        if (m_bajtu == 0) {
            m_text = QString::fromUtf8(b.constData(), konec);
            m_telo = telo(m_text);
            // The body is shortened from its start, so the first piece must be
            // exactly the bytes it decodes to.
            if (m_telo >= 0 && QStringView(m_text).toUtf8() != QByteArrayView(b.constData(), konec))
                m_telo = -2;
            if (m_telo >= 0) {
                const QByteArray zbytek = QStringView(m_text).mid(m_telo).toUtf8();
                m_text.truncate(m_telo);
                pripoj(zbytek);
            }
        } else {
            pripoj(QByteArrayView(b.constData(), konec));
        }
        m_bajtu += konec;
    }
    return true;
}

void TextZRadku::pripoj(QByteArrayView kus)
{
    if (m_telo < 0) {
        m_text += QString::fromUtf8(kus);
        return;
    }
    // The marks are ASCII bytes, never part of a longer character: a run is
    // cut after a character's last byte and ends before a mark.
    QByteArray drzene;
    qsizetype od = 0;
    for (qsizetype i = 0; i < kus.size(); ++i) {
        const char c = kus[i];
        if (meziBehy(c)) {
            m_beh = 0;
            // After a backslash the letters are a control word's name, kept whole.
            m_behKratit = c != '\\';
        } else if (++m_beh > kDelkaBehu && m_behKratit && (uchar(c) & 0xC0) != 0x80) {
            drzene += kus.sliced(od, i - od);
            while (i < kus.size() && !meziBehy(kus[i]))
                ++i;
            od = i;
            --i;
        }
    }
    if (od == 0) {
        m_text += QString::fromUtf8(kus);
        return;
    }
    drzene += kus.sliced(od);
    m_text += QString::fromUtf8(drzene);
}

std::optional<QString> TextZRadku::cely()
{
    if (!m_hodnota)
        return QString();
    std::optional<QString> text = m_hodnota->text();
    m_hodnota->release();
    return text;
}

std::optional<QString> TextZRadku::celyJakoZacatky()
{
    if (!m_hodnota)
        return QString();
    const bool ok = dectiDo(std::numeric_limits<qint64>::max());
    m_hodnota->release();
    if (!ok)
        return std::nullopt;
    QString text = m_text;
    dost();
    return text;
}

void TextZRadku::dost()
{
    if (m_hodnota)
        m_hodnota->release();
    m_velikost = -2;
    m_bajtu = 0;
    m_text = QString();
    m_meze.clear();
    m_telo = -1;
    m_beh = 0;
    m_behKratit = false;
}

void ZobrazZRadku(platform::forms::PictureBox *pic, std::shared_ptr<platform::dao::LongValue> hodnota,
    OdkazoveStitky *stitky)
{
    const auto text = std::make_shared<TextZRadku>(std::move(hodnota));
    const auto dost = qScopeGuard([&text] { text->dost(); });
    basZobrazRtfVesk::ZobrazRtfDal(pic, text, stitky);
}
