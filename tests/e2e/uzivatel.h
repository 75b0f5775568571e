// The user inside windows that run their own event loop (the program's
// message box, the portion dialog): each step waits until a window of its
// name shows, then acts on it once. Steps run in order.
#pragma once

#include "platform/forms/form.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

namespace platform::forms {
class CommandButton;
class Control;
}

namespace e2e {

class Uzivatel {
public:
    struct Krok {
        QString okno; // object name of the window, e.g. "frmMessage"
        std::function<void(platform::forms::Form *)> akce;
    };
    explicit Uzivatel(QList<Krok> kroky);
    ~Uzivatel();
    Uzivatel(const Uzivatel &) = delete;
    Uzivatel &operator=(const Uzivatel &) = delete;

    int zbyva() const { return int(m_kroky.size()); }

private:
    void tah();
    QList<Krok> m_kroky;
    QPointer<platform::forms::Form> m_posledni;
    QTimer m_casovac;
};

// A mouse click that lands after the current handler has returned, so that
// a window waiting in its own loop sees it from there.
void KlikPozdeji(platform::forms::Control *c);
// The button of a message box with that caption; null when it has none.
platform::forms::CommandButton *TlacitkoZpravy(platform::forms::Form *zprava, const QString &popisek);
// Types text into a widget one character at a time, Czech letters included.
void Napis(QWidget *w, const QString &text);

}
