// The user and the system at the platform's dialogs, installed as the desktop
// for its lifetime: each input box and message box gets the next scripted
// answer, every ask is noted in order, beeps and ends of the process are
// counted (the process goes on), the clock reads what the test sets. One at a
// time: its end puts back the desktop it replaced. kit::Odpovidac answers the
// program's own box.
#pragma once

#include "platform/system/desktop.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

namespace kit {

class OdpovidacPlochy : public platform::system::Desktop {
public:
    OdpovidacPlochy();
    ~OdpovidacPlochy() override;
    OdpovidacPlochy(const OdpovidacPlochy &) = delete;
    OdpovidacPlochy &operator=(const OdpovidacPlochy &) = delete;

    QStringList odpovediVstupu; // the input box's answers in turn, then "" (cancelled)
    QList<int> odpovedi; // the message box's answers in turn, then vychoziOdpoved
    int vychoziOdpoved = 6;

    QStringList zpravy; // "input|prompt" and "text|style" in order
    std::optional<double> cas; // the clock's reading; unset, the real clock

    int vstupu = 0;
    int pipnuti = 0;
    int konce = 0;
    // Each event as it happens: the entry of zpravy, "Beep()" or "end".
    std::function<void(const QString &udalost)> zapis;

    QString inputBox(const QString &prompt, QWidget *parent) override;
    int messageBox(const QString &text, int style, QWidget *parent) override;
    void beep() override;
    double clockSeconds() override;
    void exitProcess(int code) override;

private:
    void udalost(const QString &text);

    platform::system::Desktop *m_predchozi;
};

}
