/*
 * Builds the window-test fixtures and helpers declared in okna.h. OknaTest writes a small database
 * into its own temporary directory, opens it, starts the application over the hookwt_twin folder,
 * starts recording announcements, and leaves a shown main Form as the only item on the window
 * stack. Each failing step returns early, so ok() stays false. DiskSVidei creates empty numbered
 * video files and makes its directory the machine's drive D. NaCteni and Vyprazdni help tests wait
 * for the reading window and drain pending events.
 */
#include "extras/tests/okna.h"

#include "extras/FrmTabulky.h"
#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextbox.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace platform::forms;

OknaTest::OknaTest(const char *sql)
{
    Screen::host();
    const QString cesta = m_dir.filePath(QStringLiteral("Vesk.drc"));
    // Each early return leaves m_ok false, so a test must check ok() before it touches hlavni() or
    // oznameni(); oznameni() also needs m_zaznam, which is only created past these steps.
    if (!kit::vytvorVesk(cesta, QString::fromUtf8(sql)))
        return;
    if (!kit::beh::otevriKnihu(cesta))
        return;
    kit::beh::aplikace(hookwt_twin::folder());
    m_zaznam = std::make_unique<hookwt_twin::Recording>();

    // The stack is emptied before the main form is added, so hloubka() counts 1 for the main
    // screen alone and grows by one for each window opened over it.
    basVesk::ZasobnikOken().Clear();
    m_hlavni = new Form(QStringLiteral("frmHlavni"));
    m_hlavni->load();
    m_hlavni->move(0, 0, 12000, 9000);
    m_hlavni->show();
    basVesk::ZasobnikOken().Add(m_hlavni);
    m_hlavni->setFocus();
    m_ok = true;
}

OknaTest::~OknaTest()
{
    // The unloaded windows' queued work runs while the database is still open;
    // then the same reset as the shared fixture's (a table's rows each have one).
    for (Form *f : loadedForms())
        f->unload();
    // The forms are drained only after all of them are unloaded, so their deferred deletions run
    // before kit::beh::znovu resets the run.
    Vyprazdni();
    kit::beh::znovu();
}

DiskSVidei::DiskSVidei(const QList<int> &videa)
{
    // If the directory or any video file cannot be made, the constructor returns with m_ok false
    // and the drive is never mapped.
    if (!QDir().mkpath(m_dir.filePath(QStringLiteral("d/VIDEO"))))
        return;
    for (int cislo : videa) {
        // Opening write-only creates the file, and the QFile closes it when it goes out of scope,
        // so each video exists on disk but is empty.
        QFile video(m_dir.filePath(QStringLiteral("d/VIDEO/%1.AVI").arg(cislo)));
        if (!video.open(QIODevice::WriteOnly))
            return;
    }
    // The ini text maps drive D to the relative folder "d", resolved under the temporary directory
    // given as the machine root.
    platform::system::setUpMachine(
        m_dir.path(), platform::system::IniFile::parse(QStringLiteral("[Drives]\nD=d\n")), {});
    kit::beh::media();
    m_ok = true;
}

int OknaTest::hloubka() const
{
    return basVesk::ZasobnikOken().Count();
}

platform::richtext::RichTextBox *TextCteni(const FrmTabulky *f)
{
    return kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RichTextBox1"));
}

void NaCteni(kit::Uzivatel &u, std::function<void(FrmTabulky *)> krok)
{
    // This yields the top window only when it is a FrmTabulky whose text has loaded; any other top
    // window, or one still loading, gives null.
    const auto cteni = [] {
        auto *f = qobject_cast<FrmTabulky *>(basVesk::ZasobnikOken().Horni());
        return f && f->Nacteno() ? f : nullptr;
    };
    u.kdyz([cteni] { return cteni() != nullptr; },
        [cteni, krok = std::move(krok)] {
            if (FrmTabulky *f = cteni())
                krok(f);
        });
}

void Vyprazdni()
{
    // A plain processEvents does not run DeferredDelete events, so they are sent explicitly. The
    // second pass then handles whatever the destructors posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
