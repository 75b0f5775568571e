// The user of the tests: steps in order inside the modal window the last step
// opened, and a failure instead of a hang when a step never comes or a window
// is left open.
#include "tests/kit/uzivatel.h"

#include "platform/forms/form.h"
#include "tests/kit/cista_platforma.h"

#include <QPointer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using platform::forms::Form;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class Uzivatel : public kit::CistaPlatforma {
protected:
    static Form *okno(const QString &jmeno)
    {
        auto *f = new Form(jmeno);
        f->load();
        return f;
    }
};

TEST_F(Uzivatel, EachStepRunsInsideTheModalWindowThePreviousOneOpened)
{
    Form *a = okno(u"frmA"_s);
    QStringList poradi;
    kit::Uzivatel u;
    u.naOkno(u"frmA"_s, [&](Form *f) {
        poradi << u"A"_s;
        okno(u"frmA"_s)->show(true); // a second window of the name, over the first
        poradi << u"back in A"_s;
        f->unload();
    });
    // The window the previous step acted on is passed over for its successor.
    u.naOkno(u"frmA"_s, [&](Form *f) {
        poradi << (f == a ? u"A again"_s : u"the second"_s);
        f->unload();
    });
    a->show(true);
    EXPECT_TRUE(u.dobehl());
    EXPECT_EQ(poradi, (QStringList { u"A"_s, u"the second"_s, u"back in A"_s }));
}

TEST_F(Uzivatel, AStepThatNeverComesFailsNamingItAndClosesTheWindowsOpenedMeanwhile)
{
    QPointer<Form> a = okno(u"frmA"_s);
    QPointer<Form> b;
    kit::Uzivatel u(500ms);
    u.kdyz([] { return true; },
        [&] {
            b = okno(u"frmB"_s);
            b->show(true);
        });
    u.kdyz([] { return false; }, [] {});
    EXPECT_NONFATAL_FAILURE(a->show(true), "step 2 of 2 never came");
    EXPECT_FALSE(u.dobehl());
    EXPECT_EQ(u.zbyva(), 1);
    EXPECT_TRUE(!a || a->isUnloaded());
    EXPECT_TRUE(!b || b->isUnloaded());
}

TEST_F(Uzivatel, AWindowLeftOpenAfterTheLastStepFailsTheTestAndIsClosed)
{
    QPointer<Form> a = okno(u"frmA"_s);
    kit::Uzivatel u(500ms);
    u.naOkno(u"frmA"_s, [](Form *) {});
    EXPECT_NONFATAL_FAILURE(a->show(true), "frmA stayed open");
    EXPECT_FALSE(u.dobehl());
    EXPECT_EQ(u.zbyva(), 0);
    EXPECT_TRUE(!a || a->isUnloaded());
}

}
