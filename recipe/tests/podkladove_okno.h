// For window tests on kit::CistyBeh: a plain screen at the bottom of the
// window stack, with a picture box and a few controls on it, and a small
// database as the run's book while the fixture lives.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "tests/kit/cisty_beh.h"

#include <QList>
#include <QPointer>
#include <QTemporaryDir>

class frmPodklad : public platform::forms::Form {
    Q_OBJECT
public:
    frmPodklad();
    platform::forms::PictureBox *picObsah; // 20, 64 pixels; twips inside
    platform::forms::Label *lblOdkaz; // a link label inside the box
    platform::forms::OptionButton *optHeslo; // a button straight on the screen (pixels)
    platform::forms::CommandButton *cmdJiny;
};

class PodkladTest {
public:
    // sql: the rows of the database (on the program's schema) that becomes basVesk::Databaze.
    explicit PodkladTest(const char *sql);
    ~PodkladTest();
    bool ok() const { return m_ok; }
    frmPodklad *okno() const { return m_okno; }
    int hloubka() const; // items on the window stack

private:
    QTemporaryDir m_dir;
    QPointer<frmPodklad> m_okno;
    QList<QPointer<platform::forms::Form>> m_predtim; // loaded before: left alone
    bool m_ok = false;
};

// Runs every pending event, deferred deletions included.
void Vyprazdni();
