#include "startup/basVesk.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/displayguard.h"
#include "platform/forms/font.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/system/announcer.h"
#include "platform/system/display.h"
#include "platform/system/endsignals.h"
#include "platform/system/heap.h"
#include "platform/system/machine.h"
#include "platform/system/numbers.h"
#include "startup/basStart.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <limits>
#include <optional>

namespace basVesk {

using platform::system::roundHalfEven;

namespace {

StavBehu stav;
bool behBezi = false;
int pripravyBezi = 0;
// Counts the runs, so that the layouts left for later stay in the run that queued them.
quint64 cisloBehu = 0;

}

StavBehu &Stav()
{
    return stav;
}

const QString &CestaAplikace = stav.zaklad().CestaAplikace;
const QString &CestaMedia = stav.zaklad().CestaMedia;
const bool &RezimS = stav.zaklad().RezimS;
const QString &PuvodniRozliseni = stav.zaklad().PuvodniRozliseni;
const std::array<bool, 6> &Nastaveni = stav.zaklad().Nastaveni;
const std::unique_ptr<platform::dao::Database> &Databaze = stav.zaklad().Databaze;

void ZmenNastaveni(std::size_t polozka, bool zapnuto)
{
    stav.Zaklad.Nastaveni.at(polozka) = zapnuto;
}

void ZapisBehu::aplikace(const QString &slozka)
{
    stav.Zaklad.CestaAplikace = slozka;
}

void ZapisBehu::media(const QString &koren)
{
    stav.Zaklad.CestaMedia = koren;
}

void ZapisBehu::rezimS(bool zapnuty)
{
    stav.Zaklad.RezimS = zapnuty;
}

void ZapisBehu::puvodniRozliseni(const QString &sirkaVyska)
{
    stav.Zaklad.PuvodniRozliseni = sirkaVyska;
}

void ZapisBehu::nastaveni(std::size_t polozka, bool zapnuto)
{
    stav.Zaklad.Nastaveni.at(polozka) = zapnuto;
}

void ZapisBehu::kniha(std::unique_ptr<platform::dao::Database> kniha)
{
    // The one held is closed before the next is put in its place.
    stav.Zaklad.Databaze.reset();
    stav.Zaklad.Databaze = std::move(kniha);
}

void ObnovBeh()
{
    ++cisloBehu;
    // The stack first: a window that unloads now must not bring up the one below.
    stav.Okna.Clear();
    for (platform::forms::Form *f : platform::forms::loadedForms())
        f->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete stav.ZvukReceptu;
    stav.Zaklad.Databaze.reset();
    stav = StavBehu();
}

Beh::Beh()
{
    // Every build, not only a debug one: the second run's reset would unload the
    // first one's windows and close its book under it.
    if (behBezi)
        qFatal("basVesk::Beh: one run at a time, and one is running");
    behBezi = true;
    ObnovBeh();
}

Beh::~Beh()
{
    ObnovBeh();
    behBezi = false;
}

void OdlozPripravu(std::function<void()> priprava)
{
    stav.OdlozenePripravy.push_back(std::move(priprava));
}

namespace {

// Called once the main screen is up (or the intro plays): the first list,
// recipe and pictures of the run find the heap's pages already there.
void zahrejHaldu()
{
    // About what they and the caches take in the first minutes.
    constexpr std::size_t TeplaHalda = std::size_t(16) << 20;
    platform::system::warmHeapAside(TeplaHalda);
}

// Runs up to `nejvic` queued layouts.
void spustPripravy(std::size_t nejvic)
{
    if (stav.OdlozenePripravy.empty())
        return;
    // A layout shows its screen off view with the focus, as it did under the
    // loading screen; the screen the user has gets it back.
    const QPointer<platform::forms::Form> aktivni = platform::forms::Screen::activeForm();
    // One at a time off the front: a layout that opens a screen needing the
    // queue again finds only the ones still waiting.
    for (std::size_t n = 0; n < nejvic && !stav.OdlozenePripravy.empty(); ++n) {
        const std::function<void()> priprava = std::move(stav.OdlozenePripravy.front());
        stav.OdlozenePripravy.pop_front();
        ++pripravyBezi;
        priprava();
        --pripravyBezi;
    }
    if (aktivni && pripravyBezi == 0 && platform::forms::Screen::activeForm() != aktivni)
        aktivni->setFocus();
}

class PostupnePripravy : public QObject {
public:
    PostupnePripravy(QObject *rodic, std::function<void()> potom)
        : QObject(rodic)
        , m_potom(std::move(potom))
        , m_beh(cisloBehu)
    {
        // A zero timer: the event loop takes what came (input, paints) between two layouts.
        m_krok.setInterval(0);
        connect(&m_krok, &QTimer::timeout, this, [this] { Krok(); });
        m_krok.start();
    }

private:
    void Krok()
    {
        // Layouts of another run are not this one's.
        if (m_beh == cisloBehu && !stav.OdlozenePripravy.empty()) {
            spustPripravy(1);
            if (!stav.OdlozenePripravy.empty())
                return;
        }
        m_krok.stop();
        deleteLater();
        if (m_beh == cisloBehu && m_potom)
            m_potom();
    }

    QTimer m_krok;
    std::function<void()> m_potom;
    const quint64 m_beh;
};

}

void DokonciPripravy()
{
    zahrejHaldu();
    spustPripravy(std::numeric_limits<std::size_t>::max());
}

void DokonciPripravyPostupne(QObject *rodic, const QString &jmeno, std::function<void()> potom)
{
    zahrejHaldu();
    (new PostupnePripravy(rodic, std::move(potom)))->setObjectName(jmeno);
}

bool BeziPripravy()
{
    return pripravyBezi > 0;
}

bool NajdiZaznam(platform::dao::Recordset &Tabulka, long Klic)
{
    Tabulka.setIndex(QStringLiteral("primarykey"));
    Tabulka.seek(QStringLiteral("="), QVariant::fromValue(static_cast<qlonglong>(Klic)));
    return !Tabulka.noMatch();
}

float ZaokrouhliMnozstvi(float Mnozstvi)
{
    const float q = Mnozstvi;
    if (q < 0.1f)
        return roundHalfEven(q, 2);
    if (q < 10.0f)
        return roundHalfEven(q, 1);
    if (q < 100.0f)
        return roundHalfEven(q, 0);
    // Tens: the tenth is kept in single precision before it is rounded.
    const float tenth = q / 10.0f;
    return roundHalfEven(tenth, 0) * 10.0f;
}

int Run(int argc, char **argv)
{
    // From the first moment: a signal closes every open database into its file and ends
    // the program, also while its main thread is busy.
    platform::system::endOnSignals([] { platform::dao::closeAllDatabases(); });
    platform::system::keepLargeBlocksOnHeap();
    auto bezDispleje = std::make_optional<platform::forms::DisplayGuard>(
        QStringLiteral("Vesk nelze spustit bez grafického prostředí: obrazovka není k dispozici."));
    platform::forms::FontsAside fonty;
    QApplication app(argc, argv);
    // A start that ends early (a second copy) must not leave the fonts' thread
    // asking for the font database of an application already gone.
    const auto bezFontu = qScopeGuard([&fonty] { fonty.finish(); });
    bezDispleje.reset();
    fonty.applicationMade();
    platform::system::setUpMachine(QCoreApplication::applicationDirPath(), QStringLiteral("vesk.ini"));
    // Released before the application: windows and the player go while Qt still runs.
    Beh beh;
    // The display switch is the screen's full-screen mode, undone on every way out.
    platform::system::setFullScreenHandler([](bool on) { platform::forms::Screen::setFullScreen(on); });
    if (!Main())
        return 0;
    return app.exec();
}

}
