/*
 * Plays short sounds through one QSoundEffect, made at the first open and reused for every later
 * file. m_playing records that a play was asked. The effect's playingChanged and statusChanged
 * signals turn that into finished or failed, each at most once per play because both clear the
 * flag first. open and close clear m_playing before stopping the effect, so a stop they cause is
 * never reported as an end.
 */
#include "platform/mci/soundbackend.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform::mci {

SoundBackend::SoundBackend(QObject *parent)
    : MediaBackend(parent)
{
}

SoundBackend::~SoundBackend() = default;

bool SoundBackend::open(const QString &path, QWidget *, QString *)
{
    if (!m_effect) {
        m_effect = std::make_unique<QSoundEffect>();
        // A mute chosen before the first open lives only in m_muted and is applied here.
        m_effect->setMuted(m_muted);
        connect(m_effect.get(), &QSoundEffect::playingChanged, this, [this] {
            if (m_playing && !m_effect->isPlaying()) {
                m_playing = false;
                emit finished();
            }
        });
        connect(m_effect.get(), &QSoundEffect::statusChanged, this, [this] {
            if (m_effect->status() == QSoundEffect::Error && m_playing) {
                m_playing = false;
                emit failed(QStringLiteral("Zvuk nelze přehrát."));
            }
        });
    }
    m_playing = false;
    m_effect->stop();
    // Read in the background; a play asked for meanwhile starts when it is read.
    m_effect->setSource(QUrl::fromLocalFile(path));
    return true;
}

void SoundBackend::close()
{
    if (!m_effect)
        return;
    m_playing = false;
    m_effect->stop();
}

bool SoundBackend::play(QString *error)
{
    // A source that failed to load refuses the play at once, with the same text that failed uses.
    if (!m_effect || m_effect->status() == QSoundEffect::Error) {
        if (error)
            *error = QStringLiteral("Zvuk nelze přehrát.");
        return false;
    }
    m_playing = true;
    m_effect->play();
    return true;
}

void SoundBackend::pause()
{
    // A sound cannot be held and resumed; pause stops it exactly as close does.
    close();
}

void SoundBackend::setMuted(bool muted)
{
    m_muted = muted;
    if (m_effect)
        m_effect->setMuted(muted);
}

}
