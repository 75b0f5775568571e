#include "tests/kit/odpovidac.h"

#include "platform/forms/form.h"
#include "startup/frmMessage.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace platform::forms;

namespace kit {

Odpovidac::Odpovidac(QStringList odpovedi)
    : m_odpovedi(std::move(odpovedi))
{
    m_casovac.setInterval(0);
    QObject::connect(&m_casovac, &QTimer::timeout, &m_casovac, [this] { hlidej(); });
    m_casovac.start();
}

void Odpovidac::hlidej()
{
    for (Form *okno : loadedForms()) {
        auto *m = qobject_cast<frmMessage *>(okno);
        if (!m || !m->isVisible() || m == m_posledni)
            continue;
        m_posledni = m;
        zpravy << m->Label1->caption();
        CommandButton *stisk = nullptr;
        const QString odpoved = m_odpovedi.isEmpty() ? QString() : m_odpovedi.takeFirst();
        for (int i : m->cmdBtn->indexes()) {
            CommandButton *b = m->cmdBtn->item(i);
            if (!b || !b->isVisible())
                continue;
            if (!stisk && odpoved.isEmpty())
                stisk = b;
            if (!odpoved.isEmpty() && b->caption() == odpoved)
                stisk = b;
        }
        if (!stisk) {
            ADD_FAILURE() << "the box \"" << m->Label1->caption().toStdString() << "\" has no button "
                          << odpoved.toStdString();
            return;
        }
        // Queued: the box may open another one while this handler is still running.
        QPointer<CommandButton> b = stisk;
        QTimer::singleShot(0, &m_casovac, [b] {
            if (b)
                QTest::mouseClick(b->widget(), Qt::LeftButton);
        });
        return;
    }
}

}
