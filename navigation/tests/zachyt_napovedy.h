// Watches for the help list while it lives: each help list that opens
// modally is noted by its selected topic's ID ("" when none is selected) and
// closed with Esc, so the code that opened it goes on.
#pragma once

#include "navigation/frmSeznam.h"
#include "platform/forms/form.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

class ZachytNapovedy : public QObject {
public:
    ZachytNapovedy()
    {
        m_hlidka.callOnTimeout(this, [this] { Zkontroluj(); });
        m_hlidka.start(5);
    }

    QStringList temata;
    // Called with each topic as it is noted, when set.
    std::function<void(const QString &tema)> zapis;

private:
    void Zkontroluj()
    {
        for (platform::forms::Form *okno : platform::forms::loadedForms()) {
            auto *s = qobject_cast<frmSeznam *>(okno);
            if (!s || !s->JeNapoveda() || !s->isModal() || s == m_zavirana)
                continue;
            m_zavirana = s;
            temata << (s->VybranyRadek() > 0 && s->Vybrany() != 0 ? QString::number(s->Vybrany())
                                                                  : QString());
            if (zapis)
                zapis(temata.last());
            QTest::keyClick(s->widget(), Qt::Key_Escape);
        }
    }

    QTimer m_hlidka;
    QPointer<frmSeznam> m_zavirana;
};
