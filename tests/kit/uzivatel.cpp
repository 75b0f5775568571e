/*
 * Runs scripted test steps from a zero-interval timer. Each tick checks the front step's condition
 * and, when it holds, posts that step's action as a separate single-shot event, so the action may
 * open a modal window whose own loop keeps the timer ticking. m_ceka holds back further steps
 * until the posted action starts. m_od times the wait since the last action began; past m_limit,
 * vzdej() reports the stuck step or the modal windows left open, then unloads them. Free helpers
 * post delayed clicks, find message-box buttons and type text one character at a time.
 */
#include "tests/kit/uzivatel.h"

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "startup/frmMessage.h"

#include <QTest>
#include <gtest/gtest.h>

using platform::forms::Form;

namespace kit {

Uzivatel::Uzivatel(std::chrono::milliseconds limit)
    : m_limit(limit)
{
    // Windows already modal before the driver exists are remembered so they never count as opened
    // meanwhile; otherwise they would keep the timer running and end in a failure.
    for (Form *f : platform::forms::loadedForms())
        if (f->isModal())
            m_drivejsi << f;
    m_od.start();
    // Zero interval: it runs whenever some event loop turns, modal ones included.
    m_casovac.setInterval(0);
    QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] { tik(); });
    m_casovac.start();
}

Uzivatel::Uzivatel(QList<Krok> kroky)
    : Uzivatel()
{
    for (Krok &k : kroky)
        naOkno(k.okno, std::move(k.akce));
}

Uzivatel &Uzivatel::kdyz(Podminka kdy, Akce co)
{
    pridej({ std::move(kdy), std::move(co), QString() });
    return *this;
}

Uzivatel &Uzivatel::naOkno(const QString &okno, AkceOkna co)
{
    // The condition finds the window, the action later takes it.
    auto nalezene = std::make_shared<QPointer<Form>>();
    // The match goes into the shared pointer for the action to use. m_posledniOkno is skipped, so
    // two steps on the same name reach successive windows.
    auto kdy = [this, okno, nalezene] {
        for (Form *f : platform::forms::loadedForms()) {
            if (f != m_posledniOkno && f->name() == okno && f->isVisible()) {
                *nalezene = f;
                return true;
            }
        }
        return false;
    };
    // The QPointer is null if the window died between condition and action; co is then not called,
    // but m_posledniOkno is still updated.
    auto akce = [this, nalezene, co = std::move(co)] {
        m_posledniOkno = *nalezene;
        if (*nalezene)
            co(*nalezene);
    };
    pridej({ kdy, akce, okno });
    return *this;
}

void Uzivatel::pridej(Polozka p)
{
    m_kroky.push_back(std::move(p));
    ++m_pocet;
    // Once vzdej() has run, m_zaseklo keeps new steps from restarting the timer.
    if (!m_casovac.isActive() && !m_zaseklo) {
        // A step added after the others have run.
        m_od.restart();
        m_casovac.start();
    }
}

QList<Form *> Uzivatel::otevrenaOkna() const
{
    QList<Form *> okna;
    for (Form *f : platform::forms::loadedForms())
        if (f->isModal() && !m_drivejsi.contains(f))
            okna << f;
    return okna;
}

void Uzivatel::tik()
{
    const QList<Form *> okna = otevrenaOkna();
    if (m_kroky.empty() && !m_ceka && okna.isEmpty()) {
        m_casovac.stop();
        return;
    }
    if (m_od.elapsed() > m_limit.count()) {
        if (!m_kroky.empty()) {
            const Polozka &p = m_kroky.front();
            // With 2 steps added and 1 still queued, the number is 2 - 1 + 1 = 2, giving "step 2
            // of 2 never came".
            vzdej(QStringLiteral("step %1 of %2%3 never came")
                      .arg(m_pocet - int(m_kroky.size()) + 1)
                      .arg(m_pocet)
                      .arg(p.popis.isEmpty() ? QString() : QStringLiteral(" (window %1)").arg(p.popis)));
        } else {
            QStringList jmena;
            for (Form *f : okna)
                jmena << f->name();
            vzdej(QStringLiteral("after the last step %1 stayed open").arg(jmena.join(u", ")));
        }
        return;
    }
    // Nothing is taken while an action is pending or the front condition is false.
    if (m_ceka || m_kroky.empty() || !m_kroky.front().kdy())
        return;
    Akce co = std::move(m_kroky.front().co);
    m_kroky.pop_front();
    m_ceka = true;
    // The action runs after tik() returns. The clock restarts as it begins, and a modal action
    // blocks inside co() while the timer keeps ticking in that window's loop.
    QTimer::singleShot(0, &m_casovac, [this, co = std::move(co)] {
        m_ceka = false;
        m_od.restart();
        co();
    });
}

void Uzivatel::vzdej(const QString &proc)
{
    ADD_FAILURE() << "the user gave up after " << m_limit.count() << " ms: " << proc.toStdString();
    m_zaseklo = true;
    m_casovac.stop();
    // The last opened first: each ends the modal call waiting on it.
    QList<Form *> okna = otevrenaOkna();
    // Unloading happens in reverse order of opening. The second f check covers a window destroyed
    // during unload(); a window that refuses to unload is hidden instead.
    for (auto it = okna.crbegin(); it != okna.crend(); ++it) {
        QPointer<Form> f = *it;
        if (f && !f->unload() && f)
            f->setVisible(false);
    }
}

void KlikPozdeji(platform::forms::Control *c)
{
    QPointer<QWidget> w = c->widget();
    // The click is dropped if the control or its widget is gone before it runs.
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
        // Hidden buttons are skipped, and the '&' mnemonic marker is removed before comparing, so
        // "&Ano" matches "Ano".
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
