// Watches the screens the menus' dispatcher opens, from the moment each
// shows: the list screen as "Seznam(<each listed ID and a comma>|recepty or
// RychleRecepty)", the photo grid as "Sit()", the photo viewer as
// "Foto(<photo ID>|<slide show>|<small>|<IDs>|<position>)". A screen is read
// when asked, so a screen that is gone by then reads "pryč"; the list screen
// is read at its show, since a later list replaces its lines.
#pragma once

#include "navigation/frmSeznam.h"
#include "navigation/frmSit.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "recipe/frmFotoBig.h"
#include "tests/kit/uzivatel.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class ZachytObrazovek : public QObject {
public:
    ZachytObrazovek() { qApp->installEventFilter(this); }
    ~ZachytObrazovek() override { qApp->removeEventFilter(this); }

    // Called as each watched screen shows, when set.
    std::function<void(const QString &obrazovka)> priZobrazeni;

    QStringList obrazovky() const
    {
        QStringList texty;
        for (const Zaznam &z : m_zaznamy)
            texty << (z.text.isEmpty() ? Popis(z.okno) : z.text);
        return texty;
    }
    void vymaz() { m_zaznamy.clear(); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        for (platform::forms::Form *f : platform::forms::loadedForms()) {
            if (f->widget() != o)
                continue;
            const auto *s = qobject_cast<frmSeznam *>(f);
            if ((s && !s->JeNapoveda()) || qobject_cast<frmSit *>(f) || qobject_cast<frmFotoBig *>(f)) {
                m_zaznamy.push_back({ f, s ? Popis(f) : QString() });
                if (priZobrazeni)
                    priZobrazeni(m_zaznamy.back().text.isEmpty() ? f->name() : m_zaznamy.back().text);
            }
        }
        return false;
    }

private:
    struct Zaznam {
        QPointer<platform::forms::Form> okno;
        QString text; // fixed at the show; empty: read when asked
    };

    static QString Popis(platform::forms::Form *f)
    {
        if (!f)
            return QStringLiteral("pryč");
        if (const auto *s = qobject_cast<frmSeznam *>(f)) {
            QString ids;
            for (const frmSeznam::PolozkaSeznamu &p : s->Polozky())
                ids += QString::number(p.ID) + u',';
            return QStringLiteral("Seznam(%1|%2)")
                .arg(ids,
                    s->RychleNeboNapoveda() ? QStringLiteral("RychleRecepty") : QStringLiteral("recepty"));
        }
        if (qobject_cast<frmSit *>(f))
            return QStringLiteral("Sit()");
        const auto *foto = qobject_cast<frmFotoBig *>(f);
        QStringList ids;
        for (int id : foto->SeznamFotek())
            ids << QString::number(id);
        return QStringLiteral("Foto(%1|%2|%3|%4|%5)")
            .arg(foto->ZobrazenaFotka())
            .arg(int(kit::Ovladac<platform::forms::Timer>(foto, QStringLiteral("tmrPosun"))->isEnabled()))
            .arg(int(!foto->Prochazi()))
            .arg(ids.join(u' '))
            .arg(foto->PoziceFotky());
    }

    std::vector<Zaznam> m_zaznamy;
};
