/*
 * Watches for the program's message boxes on a zero-interval timer and answers each new one once.
 * hlidej scans the loaded forms and reads a new box into a Zprava through viditelnaTlacitka and
 * precti. It takes an answer from the odpoved function or the scripted list, then queues either a
 * click on the matching button or an unload. A function-static pointer holds the newest Odpovidac,
 * and each instance keeps the one it replaced in m_predchozi, so the live instances form a chain
 * in which only the head answers. The destructor unlinks its own entry wherever it sits, so
 * instances may be destroyed in any order.
 */
#include "tests/kit/odpovidac.h"

#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/imagelist.h"
#include "startup/RozvrzeniZpravy.h"
#include "startup/frmMessage.h"
#include "tests/kit/uzivatel.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace platform::forms;

namespace kit {

namespace {

// Head of the chain of live instances, or nullptr when none lives; it is a function-local static,
// so it is initialised on first use.
Odpovidac *&nejnovejsi()
{
    static Odpovidac *o = nullptr;
    return o;
}

// Only visible buttons are kept, sorted by their left edge so that index 0 is the leftmost;
// stable_sort keeps the control array's order for buttons with the same left.
QList<CommandButton *> viditelnaTlacitka(const frmMessage &m)
{
    QList<CommandButton *> tlacitka;
    for (int i : m.cmdBtn->indexes())
        if (CommandButton *b = m.cmdBtn->item(i); b && b->isVisible())
            tlacitka << b;
    std::stable_sort(tlacitka.begin(), tlacitka.end(),
        [](const CommandButton *a, const CommandButton *b) { return a->left() < b->left(); });
    return tlacitka;
}

// kody gets one code per button, found by pointer in the control array. vychozi ends as the index
// of the last default button in left-to-right order, or stays 0 when none is default.
Zprava precti(const frmMessage &m, const QList<CommandButton *> &tlacitka)
{
    Zprava z;
    z.text = m.Label1->caption();
    for (int i = 0; i < tlacitka.size(); ++i) {
        z.tlacitka << tlacitka[i]->caption();
        for (int index : m.cmdBtn->indexes())
            if (m.cmdBtn->item(index) == tlacitka[i])
                z.kody << m.KodTlacitka(index);
        if (tlacitka[i]->isDefault())
            z.vychozi = i;
    }
    // The icon and the box's own pictures of the four, found as the user finds them.
    const Image *ikona = Ovladac<Image>(&m, QStringLiteral("Image1"));
    const ImageList *ikony = Ovladac<ImageList>(&m, QStringLiteral("ImageList1"));
    // A visible icon starts as -1 (another picture) and becomes 1 to 4 only when its image equals
    // the image list's picture at that index; a null image or a missing list leaves -1, and a
    // hidden or missing icon leaves 0.
    if (ikona && ikona->isVisible()) {
        z.ikona = -1;
        const QImage obraz = ikona->picture().image();
        for (int i = 1; i <= 4 && ikony && !obraz.isNull(); ++i)
            if (obraz == ikony->picture(i).image())
                z.ikona = i;
    }
    return z;
}

}

const QString Odpovidac::Zavrit = QStringLiteral("<zavřít bez tlačítka>");

int32_t Zprava::styl() const
{
    // An icon outside the four pictures has no style code.
    if (ikona < 0)
        return -1;
    // Sets 0 to 5 are tried in order, and the first whose captions and codes both match, in the
    // same order, wins. Example: set 4 with the question icon (2) and default button 0 gives 4 +
    // 32 + 0 = 36.
    for (int sada = 0; sada <= 5; ++sada) {
        QStringList popisy;
        QList<int> kodySady;
        for (const basVesk::TlacitkoZpravy &t : basVesk::TlacitkaSady(sada)) {
            popisy << t.popis;
            kodySady << t.kod;
        }
        if (popisy == tlacitka && kodySady == kody)
            return sada + 16 * ikona + 256 * vychozi;
    }
    return -1;
}

QString Zprava::zapis() const
{
    // A box no set matches is written with -1 as its style.
    return QStringLiteral("%1|%2").arg(text).arg(styl());
}

// Becomes the head of the chain at once; std::exchange hands back the previous head, which is kept
// in m_predchozi.
Odpovidac::Odpovidac(QStringList odpovedi)
    : m_odpovedi(std::move(odpovedi))
    , m_predchozi(std::exchange(nejnovejsi(), this))
{
    // With interval 0, hlidej runs on each pass of the event loop, including the loop that runs
    // while a box shows.
    m_casovac.setInterval(0);
    // The timer is the connection's context object, so the connection goes with the timer, a
    // member destroyed with this object.
    QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] { hlidej(); });
    m_casovac.start();
}

Odpovidac::~Odpovidac()
{
    // Out of the chain, also when one made after it still lives.
    for (Odpovidac **o = &nejnovejsi(); *o; o = &(*o)->m_predchozi) {
        // Walking through the links by address lets the pointer that holds this one, either the
        // static head or a newer instance's m_predchozi, be rewritten to skip it.
        if (*o == this) {
            *o = m_predchozi;
            break;
        }
    }
}

bool Odpovidac::zobrazuje() const
{
    // The QPointer turns null once the box is deleted; a box that is closed but not yet deleted is
    // only hidden, hence the visibility check.
    return m_posledni && m_posledni->isVisible();
}

void Odpovidac::hlidej()
{
    // Older instances keep ticking but do nothing until they are the head again.
    if (nejnovejsi() != this)
        return;
    for (Form *okno : loadedForms()) {
        auto *m = qobject_cast<frmMessage *>(okno);
        // m_posledni stops the same box being answered again while it still shows after its click
        // has been queued.
        if (!m || !m->isVisible() || m == m_posledni)
            continue;
        m_posledni = m;
        const QList<CommandButton *> tlacitka = viditelnaTlacitka(*m);
        zobrazene << precti(*m, tlacitka);
        zpravy << zobrazene.last().text;
        // odpoved takes precedence, and the list is consumed only without it; when neither gives
        // anything, vyber stays empty, which means the first button.
        QString vyber;
        if (odpoved)
            vyber = odpoved(zobrazene.last());
        else if (!m_odpovedi.isEmpty())
            vyber = m_odpovedi.takeFirst();
        // The function may have answered or closed it: a closed box is hidden until it is deleted.
        if (!m_posledni || !m_posledni->isVisible())
            return;

        // Queued: the box may open another one while this handler is still running.
        QPointer<frmMessage> box = m;
        // The unload runs later from the event loop, and only if the box still exists by then.
        const auto zavri = [this, box] {
            QTimer::singleShot(0, &m_casovac, [box] {
                if (box)
                    box->unload();
            });
        };
        if (vyber == Zavrit) {
            zavri();
            return;
        }
        // An empty answer picks the leftmost visible button; otherwise the first button whose
        // caption is equal to the answer is picked.
        CommandButton *stisk = nullptr;
        for (CommandButton *b : tlacitka) {
            if (vyber.isEmpty() || b->caption() == vyber) {
                stisk = b;
                break;
            }
        }
        if (!stisk) {
            ADD_FAILURE() << "the box \"" << m->Label1->caption().toStdString() << "\" has no button "
                          << vyber.toStdString();
            zavri(); // the test goes on to fail rather than wait for ever
            return;
        }
        // The click is also queued and guarded, because the button may be gone by the time it
        // runs; it is sent as a left click to the button's widget.
        QPointer<CommandButton> b = stisk;
        QTimer::singleShot(0, &m_casovac, [b] {
            if (b)
                QTest::mouseClick(b->widget(), Qt::LeftButton);
        });
        // One box is handled per tick; another showing box is found on a later tick.
        return;
    }
}

}
