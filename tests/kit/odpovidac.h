// The user at the program's own message boxes (frmMessage): each box that
// shows is noted as the box itself has it (text, buttons, icon, default
// button) and clicked with the next answer, a button's caption, and once the
// answers are used up with its first button. While several live, the newest
// answers alone; the one before it again once it is gone.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>

class frmMessage;

namespace kit {

// A box as it showed.
struct Zprava {
    QString text;
    QStringList tlacitka; // the visible buttons' captions, left to right
    QList<int> kody; // the code each of them answers
    int ikona = 0; // 0 none, 1 critical, 2 question, 3 exclamation, 4 information; -1 another picture
    int vychozi = 0; // the button that holds the focus, an index into tlacitka

    // The style code of such a box (set + 16 x icon + 256 x default); -1 when
    // no set has these buttons or the icon is none of the four.
    int32_t styl() const;
    // "<text>|<style>", as the platform's message boxes are noted in tests.
    QString zapis() const;
};

class Odpovidac {
public:
    explicit Odpovidac(QStringList odpovedi = {});
    ~Odpovidac();
    Odpovidac(const Odpovidac &) = delete;
    Odpovidac &operator=(const Odpovidac &) = delete;

    // An answer that closes the box without a button (the box then answers 0).
    static const QString Zavrit;

    QStringList zpravy; // the texts, in order
    QList<Zprava> zobrazene; // the boxes, in order

    // When set, it answers each box in place of the list: a caption, Zavrit,
    // or an empty string for the first button. It runs while the box shows and
    // may answer the box itself (with keys, say): a box it closed gets no answer.
    std::function<QString(const Zprava &)> odpoved;

    // The box it noted last still shows.
    bool zobrazuje() const;

private:
    void hlidej();

    QStringList m_odpovedi;
    QTimer m_casovac;
    QPointer<frmMessage> m_posledni;
    Odpovidac *m_predchozi = nullptr;
};

}
