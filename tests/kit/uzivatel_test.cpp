// The user of the tests: steps in order inside the modal window the last step
// opened, and a failure instead of a hang when a step never comes or a window
// is left open; the controls of a window found as the user finds them.
#include "tests/kit/uzivatel.h"

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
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

TEST_F(Uzivatel, ControlsAreFoundOnTheirWindowByNameAndIndex)
{
    using platform::forms::CheckBox;
    using platform::forms::CommandButton;
    using platform::forms::ControlArray;
    Form *f = okno(u"frmA"_s);
    auto *boxy = new ControlArray<CheckBox>(f, u"chk"_s);
    boxy->create(1);
    boxy->load(3);
    boxy->load(4);
    auto *lone = new CommandButton(f, u"cmd"_s);
    auto *cizi = new ControlArray<CheckBox>(okno(u"frmB"_s), u"chk"_s);
    cizi->create(2);

    ASSERT_TRUE(boxy->unload(4));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(kit::Ovladace<CheckBox>(f, u"chk"_s).keys(), (QList<int> { 1, 3 }));
    EXPECT_EQ(kit::Ovladac<CheckBox>(f, u"chk"_s, 3), boxy->item(3));
    EXPECT_EQ(kit::Ovladac<CheckBox>(f, u"chk"_s, 2), nullptr) << "another window's element";
    EXPECT_EQ(kit::Ovladac<CheckBox>(f, u"chk"_s, 4), nullptr) << "an unloaded element";
    EXPECT_EQ(kit::Ovladac<CommandButton>(f, u"cmd"_s), lone);
    EXPECT_EQ(kit::Ovladac<CheckBox>(f, u"cmd"_s), nullptr) << "a control of another kind";
}

}
