// A user inside modal windows: steps taken in order, each as soon as its
// condition holds. Each acts from a fresh event, so that a step may open a
// further modal window and the next step runs inside that window's loop.
#pragma once

#include <QTimer>
#include <deque>
#include <functional>

namespace kroky {

class Uzivatel {
public:
    using Podminka = std::function<bool()>;
    using Akce = std::function<void()>;
    Uzivatel();
    Uzivatel &kdyz(Podminka kdy, Akce co);
    bool dobehl() const { return m_kroky.empty(); }

private:
    void tik();
    std::deque<std::pair<Podminka, Akce>> m_kroky;
    QTimer m_casovac;
    bool m_ceka = false; // an action is on its way
};

}
