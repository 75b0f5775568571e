// The user of the tests: steps taken in order, each once its condition holds.
// Each step acts from a fresh event, so a step may open a modal window and
// the next step runs inside that window's loop. Nothing hangs: a step whose
// condition never comes, or a modal window that stays open after the last
// step, fails the test (naming the step) and the windows opened meanwhile
// are unloaded, so that the modal call waiting on them returns. The user
// finds a window's controls by their names (Ovladac), not through the window.
//
//   kit::Uzivatel u;
//   u.kdyz([] { return dialog() != nullptr; }, [] { klik(dialog()->Command1->widget()); });
//   defaultInstance<frmPrint>()->Zobraz(...); // modal: the step runs inside it
//   ASSERT_TRUE(u.dobehl());
#pragma once

#include "platform/forms/form.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>
#include <deque>
#include <functional>

namespace platform::forms {
class CommandButton;
class Control;
}

namespace kit {

class Uzivatel {
public:
    using Podminka = std::function<bool()>;
    using Akce = std::function<void()>;
    using AkceOkna = std::function<void(platform::forms::Form *)>;
    // A step on a window of the program, found by its object name (e.g. "frmMessage").
    struct Krok {
        QString okno;
        AkceOkna akce;
    };

    // limit: how long a step may wait for its condition, and a modal window
    // opened meanwhile stay after the last step, before the test fails.
    explicit Uzivatel(std::chrono::milliseconds limit = std::chrono::seconds(60));
    // Window steps, as naOkno() adds them.
    explicit Uzivatel(QList<Krok> kroky);
    Uzivatel(const Uzivatel &) = delete;
    Uzivatel &operator=(const Uzivatel &) = delete;

    Uzivatel &kdyz(Podminka kdy, Akce co);
    // Once a visible window of that name shows, other than the one the
    // previous window step acted on (the next step may want its successor).
    Uzivatel &naOkno(const QString &okno, AkceOkna co);

    bool dobehl() const { return m_kroky.empty() && !m_zaseklo; } // every step taken, none stuck
    int zbyva() const { return int(m_kroky.size()); } // steps not taken

private:
    struct Polozka {
        Podminka kdy;
        Akce co;
        QString popis;
    };
    void pridej(Polozka p);
    void tik();
    QList<platform::forms::Form *> otevrenaOkna() const; // modal ones opened since the start
    void vzdej(const QString &proc);

    std::deque<Polozka> m_kroky;
    int m_pocet = 0; // steps added, for the report
    std::chrono::milliseconds m_limit;
    QElapsedTimer m_od; // since the last step was taken (or added to an idle driver)
    QList<QPointer<platform::forms::Form>> m_drivejsi; // modal when the driver started
    QPointer<platform::forms::Form> m_posledniOkno;
    QTimer m_casovac;
    bool m_ceka = false; // an action is on its way
    bool m_zaseklo = false;
};

// A mouse click that lands after the current handler has returned, so that
// a window waiting in its own loop sees it from there.
void KlikPozdeji(platform::forms::Control *c);
// The button of a message box with that caption; null when it has none.
platform::forms::CommandButton *TlacitkoZpravy(platform::forms::Form *zprava, const QString &popisek);
// Types text into a widget one character at a time, Czech letters included.
void Napis(QWidget *w, const QString &text);

// The controls of that name on a window, as the user finds them there, by
// their index in the control array (-1 for a lone control): a test reaches a
// window's controls without the window handing them out.
template <class T = platform::forms::Control>
QMap<int, T *> Ovladace(const platform::forms::Form *okno, const QString &jmeno)
{
    QMap<int, T *> nalezene;
    for (T *c : okno->findChildren<T *>(jmeno))
        nalezene.insert(c->index(), c);
    return nalezene;
}
// One of them; null when there is none.
template <class T = platform::forms::Control>
T *Ovladac(const platform::forms::Form *okno, const QString &jmeno, int index = -1)
{
    return Ovladace<T>(okno, jmeno).value(index);
}

}
