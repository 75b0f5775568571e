// For the window tests of this folder: a small database as the open
// Databaze, a plain main screen at the bottom of the window stack, the
// announcements recorded, and the user's steps on a modal reading window.
// Made inside a test of the shared fixture (kit::CistyBeh), once a row of
// a table: its end gives the next row a fresh run.
#pragma once

#include "platform/forms/form.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/uzivatel.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class FrmTabulky;
namespace platform::richtext {
class RichTextBox;
}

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

// Drive D: as the media root, a disc holding the numbered videos
// ("VIDEO\<n>.AVI"), which test players play while it lives.
class DiskSVidei {
public:
    explicit DiskSVidei(const QList<int> &videa);
    bool ok() const { return m_ok; }

private:
    QTemporaryDir m_dir;
    kit::MediaDoubles m_prehravace;
    bool m_ok = false;
};

// A step of the user on the reading window at the top of the window stack,
// once its text is in; a step that opens a further one gets the next step
// run inside it.
void NaCteni(kit::Uzivatel &u, std::function<void(FrmTabulky *)> krok);

// The reading window's text box, found as the user finds it.
platform::richtext::RichTextBox *TextCteni(const FrmTabulky *f);

// Every pending event, deferred deletions included.
void Vyprazdni();
