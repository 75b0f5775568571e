#include "tests/e2e/uzivatel.h"

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "startup/frmMessage.h"

#include <QTest>

using platform::forms::Form;

namespace e2e {

Uzivatel::Uzivatel(QList<Krok> kroky)
    : m_kroky(std::move(kroky))
{
    // Zero interval: it runs whenever some event loop turns, modal ones included.
    m_casovac.setInterval(0);
    QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] { tah(); });
    m_casovac.start();
}

Uzivatel::~Uzivatel()
{
    m_casovac.stop();
}

void Uzivatel::tah()
{
    if (m_kroky.isEmpty()) {
        m_casovac.stop();
        return;
    }
    for (Form *f : platform::forms::loadedForms()) {
        // A window acted on is passed over until it goes: the next step may want its successor.
        if (f == m_posledni || f->name() != m_kroky.first().okno || !f->isVisible())
            continue;
        m_posledni = f;
        const Krok krok = m_kroky.takeFirst();
        krok.akce(f);
        return;
    }
}

void KlikPozdeji(platform::forms::Control *c)
{
    QPointer<QWidget> w = c->widget();
    QTimer::singleShot(0, c, [w] {
        if (w)
            QTest::mouseClick(w, Qt::LeftButton);
    });
}

platform::forms::CommandButton *TlacitkoZpravy(Form *zprava, const QString &popisek)
{
    auto *m = qobject_cast<frmMessage *>(zprava);
    if (!m)
        return nullptr;
    for (int i : m->cmdBtn->indexes()) {
        platform::forms::CommandButton *b = m->cmdBtn->item(i);
        if (b->isVisible() && b->caption().remove(u'&') == popisek)
            return b;
    }
    return nullptr;
}

void Napis(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // QTest::keyClicks cannot send letters outside Latin-1.
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}
