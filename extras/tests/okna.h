// For the window tests of this folder: a small database as the open
// Databaze, a plain main screen at the bottom of the window stack, the
// announcements recorded, and a driver that works a modal reading window.
#pragma once

#include "platform/forms/form.h"
#include "tests/hookwt_twin/hookwt_twin.h"

#include <QPointer>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

class FrmTabulky;

class OknaTest {
public:
    // sql: the rows, statements ending in ";", of the database on the program's schema.
    explicit OknaTest(const char *sql);
    ~OknaTest();
    bool ok() const { return m_ok; }
    platform::forms::Form *hlavni() const { return m_hlavni; }
    int hloubka() const; // items on the window stack
    QStringList oznameni() const { return m_zaznam->texts(); }

private:
    QTemporaryDir m_dir;
    QPointer<platform::forms::Form> m_hlavni;
    std::unique_ptr<hookwt_twin::Recording> m_zaznam;
    bool m_ok = false;
};

// Runs each step once the top of the window stack is a reading window whose
// text is in; a step that opens a further one gets the next step run inside it.
class Scenar {
public:
    using Krok = std::function<void(FrmTabulky *)>;
    Scenar &operator<<(Krok k)
    {
        m_kroky.push_back(std::move(k));
        return *this;
    }
    void spust(); // before the modal opening
    bool dobehl() const { return m_kroky.empty() && !m_zaseklo; }

private:
    void tik();
    std::deque<Krok> m_kroky;
    int m_tiky = 0;
    bool m_zaseklo = false;
};

// Every pending event, deferred deletions included.
void Vyprazdni();
