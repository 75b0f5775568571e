#include "platform/forms/font.h"

#include <fontconfig/fontconfig.h>

#include <QAbstractEventDispatcher>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTimer>
#include <QtMath>

#include <memory>

namespace platform::forms {

namespace {
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
}

StandIn standInFor(const QString &face)
{
    // Liberation Sans and Serif share Arial's and Times New Roman's advance
    // widths, but the layouts were measured with the designed faces as the
    // screen hints them at their small sizes, which comes out narrower: a
    // caption sized to its text there ("porce" at the edge of the print
    // dialog's frame, "Kontakt" beside its option mark) is cut here at full
    // width. MS Sans Serif was a narrow bitmap face. The caption-fit walk over
    // every window (e2e Popisky) pins these widths.
    const QString f = face.trimmed();
    if (f.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return { { kSans, QStringLiteral("DejaVu Sans") }, 96 };
    if (f.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0)
        return { { kSerif, QStringLiteral("DejaVu Serif") }, 96 };
    if (f.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return { { kSans, QStringLiteral("DejaVu Sans") }, 100 };
    if (f.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0)
        return { { QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono") }, 100 };
    return { { f }, 100 };
}

void FontSpec::apply(const FontSpec &given)
{
    if (!given.name.isEmpty())
        name = given.name;
    charset = given.charset;
    if (given.size > 0)
        size = given.size;
    bold = given.bold;
    italic = given.italic;
    underline = given.underline;
}

QFont FontSpec::toQFont(FontDevice device) const
{
    QFont f;
    if (device == FontDevice::Paper) {
        // The printed pages were laid out with the face as the print system
        // finds it by name, at its exact size.
        f = QFont(name);
        if (size > 0)
            f.setPointSizeF(size);
    } else {
        const StandIn s = standInFor(name);
        f = QFont(s.faces.value(0));
        f.setFamilies(s.faces);
        f.setPixelSize(qMax(1, qRound(size * 96.0 / 72.0)));
        f.setStretch(s.stretch);
        // Hinting only vertically keeps the faces' own advance widths: full
        // hinting rounds every letter up or down by the display's settings, so
        // the same caption would measure differently under X11 and offscreen.
        f.setHintingPreference(QFont::PreferVerticalHinting);
    }
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikethrough);
    return f;
}

void prepareFontsWhenIdle(const QList<FontSpec> &fonts)
{
    constexpr int kPerStep = 3;
    constexpr int kPauseMs = 25;
    struct Steps {
        QList<FontSpec> waiting;
        static void next(std::shared_ptr<Steps> steps)
        {
            QTimer::singleShot(kPauseMs, qApp, [steps] {
                for (int i = 0; i < kPerStep && !steps->waiting.isEmpty(); ++i)
                    (void)QFontMetricsF(steps->waiting.takeFirst().toQFont()).lineSpacing();
                if (!steps->waiting.isEmpty())
                    next(steps);
            });
        }
    };
    if (fonts.isEmpty() || !qApp)
        return;
    Steps::next(std::make_shared<Steps>(Steps { fonts }));
}

void installFontSubstitutes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char *face : { "MS Sans Serif", "Arial", "Times New Roman", "Courier New" }) {
        const QString name = QString::fromLatin1(face);
        QFont::insertSubstitutions(name, standInFor(name).faces);
    }
}

FontsAside::FontsAside()
    : m_thread([this](std::stop_token stop) {
        std::unique_lock lock(m_mutex);
        if (!m_wanted.wait(lock, stop, [this] { return m_idle; }))
            return;
        lock.unlock();
        FcInit();
        (void)QFontDatabase::families();
    })
{
}

void FontsAside::applicationMade()
{
    // Some platforms make their font database object when first asked, unguarded:
    // here, on the program's thread, before the other one asks.
    (void)QGuiApplication::font();
    // Begun once the program first has nothing to do. The loop says it would
    // wait before it handles what was posted, a paint among them: the second
    // time, what the program had to do when it first waited is done.
    m_firstWait = QObject::connect(QAbstractEventDispatcher::instance(),
        &QAbstractEventDispatcher::aboutToBlock, [this, waits = 0]() mutable {
            if (++waits < 2)
                return;
            QObject::disconnect(m_firstWait);
            {
                const std::lock_guard lock(m_mutex);
                m_idle = true;
            }
            m_wanted.notify_one();
        });
}

void FontsAside::finish()
{
    QObject::disconnect(m_firstWait);
    m_thread.request_stop();
    if (m_thread.joinable())
        m_thread.join();
}

}
