// The user at the program's own message boxes (frmMessage): each box that
// shows is clicked with the next answer, a button's caption, and once the
// answers are used up with its first button. The texts of the boxes are
// noted in order.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>

class frmMessage;

namespace kit {

class Odpovidac {
public:
    explicit Odpovidac(QStringList odpovedi = {});
    Odpovidac(const Odpovidac &) = delete;
    Odpovidac &operator=(const Odpovidac &) = delete;

    QStringList zpravy;

private:
    void hlidej();

    QStringList m_odpovedi;
    QTimer m_casovac;
    QPointer<frmMessage> m_posledni;
};

}
