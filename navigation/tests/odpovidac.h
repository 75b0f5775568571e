// Answers every box of the program's own with its first button and keeps
// the texts, for the tests of screens that speak through message boxes.
#pragma once

#include "platform/forms/form.h"
#include "startup/frmMessage.h"

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace navigace_test {

class Odpovidac {
public:
    Odpovidac()
    {
        m_casovac.setInterval(0);
        QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] {
            for (platform::forms::Form *okno : platform::forms::loadedForms()) {
                auto *m = qobject_cast<frmMessage *>(okno);
                if (!m || !m->isVisible() || m == m_posledni)
                    continue;
                m_posledni = m;
                zpravy << m->Label1->caption();
                platform::forms::CommandButton *b = m->cmdBtn->item(m->cmdBtn->lBound());
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b->widget(), Qt::LeftButton); });
            }
        });
        m_casovac.start();
    }
    QStringList zpravy;

private:
    QTimer m_casovac;
    QPointer<frmMessage> m_posledni;
};

}
