/*
 * Builds the fixture's plain screen and brackets a test with it. The constructor remembers the
 * forms already loaded, makes a database from the given SQL in a temporary folder, installs it as
 * the run's book, and then puts the screen alone on the window stack. The destructor unloads only
 * the forms loaded since then, drains pending deletions, empties the stack, drops the book and
 * resets the mouse pointer.
 */
#include "recipe/tests/podkladove_okno.h"

#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/schema.h"

#include <QCoreApplication>

using namespace platform::forms;

frmPodklad::frmPodklad()
    : Form(QStringLiteral("frmPodklad"))
{
    move(0, 0, 12000, 9000);
    canvas().setScaleMode(ScaleMode::Pixels);
    picObsah = new PictureBox(this, QStringLiteral("picObsah"));
    picObsah->move(20, 64, 660, 460);
    lblOdkaz = new Label(picObsah, QStringLiteral("lblOdkaz"));
    lblOdkaz->move(1000, 1000, 600, 240);
    optHeslo = new OptionButton(this, QStringLiteral("optHeslo"));
    optHeslo->move(100, 100, 120, 30);
    cmdJiny = new CommandButton(this, QStringLiteral("cmdJiny"));
    cmdJiny->move(300, 540, 100, 30);
}

PodkladTest::PodkladTest(const char *sql)
{
    for (Form *f : loadedForms())
        m_predtim << f;
    const QString cesta = m_dir.filePath(QStringLiteral("Vesk.drc"));
    // If the database cannot be made, m_ok stays false and no screen is built, so okno() returns
    // null.
    if (!kit::vytvorVesk(cesta, QString::fromUtf8(sql)))
        return;
    kit::beh::kniha(platform::dao::Database::open(cesta));
    basVesk::ZasobnikOken().Clear();
    m_okno = new frmPodklad();
    m_okno->load();
    m_okno->show();
    basVesk::ZasobnikOken().Add(m_okno);
    m_okno->setFocus();
    m_ok = basVesk::Databaze != nullptr;
}

PodkladTest::~PodkladTest()
{
    for (Form *f : loadedForms())
        if (!m_predtim.contains(f))
            f->unload();
    Vyprazdni();
    basVesk::ZasobnikOken().Clear();
    kit::beh::kniha(nullptr);
    Screen::setMousePointer(PointerDefault);
}

int PodkladTest::hloubka() const
{
    return basVesk::ZasobnikOken().Count();
}

void Vyprazdni()
{
    QCoreApplication::processEvents();
    // processEvents alone does not deliver deferred deletions, so they are sent explicitly; the
    // second pass runs whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
