/*
 * Drives steps the same way as kit::Uzivatel, without a time limit, window tracking or failure
 * report.
 */
#include "tests/kroky.h"

namespace kroky {

Uzivatel::Uzivatel()
{
    m_casovac.setInterval(0);
    QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] { tik(); });
    m_casovac.start();
}

Uzivatel &Uzivatel::kdyz(Podminka kdy, Akce co)
{
    m_kroky.emplace_back(std::move(kdy), std::move(co));
    if (!m_casovac.isActive())
        m_casovac.start(); // a step added after the others have run
    return *this;
}

void Uzivatel::tik()
{
    if (m_kroky.empty()) {
        m_casovac.stop();
        return;
    }
    // The front condition is rechecked on each tick until it holds.
    if (m_ceka || !m_kroky.front().first())
        return;
    Akce co = std::move(m_kroky.front().second);
    m_kroky.pop_front();
    m_ceka = true;
    QTimer::singleShot(0, &m_casovac, [this, co = std::move(co)] {
        m_ceka = false;
        co();
    });
}

}
