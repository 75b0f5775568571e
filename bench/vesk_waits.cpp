// What the user waits for, from the action to the end of its handler and the
// next paint, driven on the real windows offscreen over generated books of 50,
// 10,000 and 32,767 recipes. Every action is timed on its own; the rows report
// the median, the 90th percentile and the worst of their actions in ms, and
// the CPU rows the share of one core. Intro videos are stand-ins that end when
// told; music and recipe sounds play through the real player.
//
//   build/bench/vesk_waits [--books=50,10000,32767] [--benchmark_out=waits.json]
//
// Without --benchmark_out the figures are also written to vesk_waits.json in
// the current folder.
#include "app/SkutecnaOkna.h"
#include "extras/FrmTabulky.h"
#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/frmSeznam.h"
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "platform/forms/textbox.h"
#include "platform/mci/backend.h"
#include "platform/mci/control.h"
#include "platform/mci/qtbackend.h"
#include "platform/mci/soundbackend.h"
#include "platform/richtext/richtextbox.h"
#include "platform/system/display.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "recipe/PripravRecept.h"
#include "recipe/basRecepty.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "recipe/tests/receptove_ovladace.h"
#include "sampledata/generator.h"
#include "startup/Okna.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/mediadouble.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/uzivatel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace platform::forms;

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Lets everything the action queued run: its repaints are the next paint.
void dokresli()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double procesCpuSekund()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Runs the event loop for a while; the process's CPU time in that while as a
// share of one core, in percent.
double cpuBehem(int milisekund)
{
    const double c0 = procesCpuSekund();
    const auto t0 = Clock::now();
    QEventLoop smycka;
    QTimer::singleShot(milisekund, &smycka, &QEventLoop::quit);
    smycka.exec();
    const double zed = std::chrono::duration<double>(Clock::now() - t0).count();
    return 100.0 * (procesCpuSekund() - c0) / zed;
}

// An intro video that plays nothing and ends only when the bench says so.
struct Video {
    static inline QPointer<kit::MediaDouble> hrajici;
    static inline bool koncitHned = true;
    static std::unique_ptr<kit::MediaDouble> vyrob()
    {
        auto v = std::make_unique<kit::MediaDouble>();
        v->afterPlay = [](kit::MediaDouble *p) {
            hrajici = p;
            if (koncitHned)
                QTimer::singleShot(0, p, [p] {
                    if (p->isPlaying())
                        p->finish();
                });
        };
        return v;
    }
};

// A book written by the sample generator, with the program's start settings.
class Kniha {
public:
    explicit Kniha(int recepty)
        : m_recepty(recepty)
    {
        sample::generate({ m_dir.path(), recepty });
        QFile ini(cesta(QStringLiteral("vesk.ini")));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Drives]\nD=%1\n\n[CDROM]\nDrives=D\n")
                          .arg(cesta(QStringLiteral("disc")))
                          .toUtf8());
    }
    QString cesta(const QString &relativni = QString()) const
    {
        return relativni.isEmpty() ? m_dir.path() : m_dir.filePath(relativni);
    }
    int recepty() const { return m_recepty; }

private:
    QTemporaryDir m_dir;
    int m_recepty;
};

// Paint work on one window: the area of every paint it received.
class Malovani : public QObject {
public:
    explicit Malovani(QWidget *w)
    {
        if (w)
            w->installEventFilter(this);
    }
    qint64 plocha = 0;
    int kresleni = 0;
    QRect obrys; // the bounding rectangle of everything painted

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            ++kresleni;
            for (const QRect &r : static_cast<QPaintEvent *>(e)->region()) {
                plocha += qint64(r.width()) * r.height();
                obrys |= r;
            }
        }
        return false;
    }
};

// The program started on a book, as the start procedure starts it.
class Program {
public:
    // bezUvodu: the disc has no intro video.
    explicit Program(const Kniha &kniha, bool bezUvodu = false)
    {
        if (bezUvodu)
            QFile::remove(kniha.cesta(QStringLiteral("disc/video/UVOD.AVI")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(kniha.cesta()));
        platform::system::setUpMachine(
            kniha.cesta(), platform::system::IniFile::load(kniha.cesta(QStringLiteral("vesk.ini"))), {});
        platform::system::setDisplayForTesting(QSize(800, 600), 15);
        platform::mci::setBackendFactory([]() -> std::unique_ptr<platform::mci::MediaBackend> {
            // The sounds and the music play for real; the videos are stand-ins.
            struct Rozcestnik : platform::mci::MediaBackend {
                std::unique_ptr<platform::mci::MediaBackend> video = Video::vyrob();
                std::unique_ptr<platform::mci::MediaBackend> zvuk;
                platform::mci::MediaBackend *aktivni = nullptr;
                Rozcestnik() { pripoj(video.get()); }
                void pripoj(platform::mci::MediaBackend *b)
                {
                    connect(b, &MediaBackend::finished, this, &MediaBackend::finished);
                    connect(b, &MediaBackend::failed, this, &MediaBackend::failed);
                }
                platform::mci::MediaBackend &zvukovy()
                {
                    if (!zvuk) {
                        zvuk = std::make_unique<platform::mci::QtBackend>();
                        pripoj(zvuk.get());
                    }
                    return *zvuk;
                }
                bool open(const QString &path, QWidget *display, QString *error) override
                {
                    if (aktivni)
                        aktivni->close();
                    aktivni = path.endsWith(QStringLiteral(".avi"), Qt::CaseInsensitive) ? video.get()
                                                                                         : &zvukovy();
                    return aktivni->open(path, display, error);
                }
                void close() override
                {
                    if (aktivni)
                        aktivni->close();
                }
                bool play(QString *e) override { return aktivni && aktivni->play(e); }
                void pause() override
                {
                    if (aktivni)
                        aktivni->pause();
                }
                void setPosition(qint64 ms) override
                {
                    if (aktivni)
                        aktivni->setPosition(ms);
                }
                qint64 position() const override { return aktivni ? aktivni->position() : 0; }
                qint64 length() const override { return aktivni ? aktivni->length() : 0; }
                void setMuted(bool m) override
                {
                    video->setMuted(m);
                    if (zvuk)
                        zvuk->setMuted(m);
                }
            };
            return std::make_unique<Rozcestnik>();
        });
        // The recipe sounds through the program's own player for them.
        platform::mci::setSoundBackendFactory([] { return std::make_unique<platform::mci::SoundBackend>(); });
        app::Nainstaluj();
    }

    bool spust()
    {
        const bool ok = basVesk::Main();
        dokresli();
        return ok;
    }

    ~Program()
    {
        // The run state's one reset: the stack emptied, the windows unloaded, the book closed.
        basVesk::ObnovBeh();
        Okna::Nainstaluj(nullptr);
        platform::mci::setBackendFactory({});
        platform::mci::setSoundBackendFactory({});
        platform::system::restoreDisplay();
        platform::system::setDisplayForTesting(std::nullopt);
        platform::system::setUpMachine(QCoreApplication::applicationDirPath());
        Screen::setMousePointer(0);
        dokresli();
    }

private:
    kit::OdpovidacPlochy m_plocha; // the platform's boxes answered, no beeps, no end of the process
};

std::vector<int> &velikostiKnih()
{
    static std::vector<int> v { 50, 10000, 32767 };
    return v;
}

const Kniha &kniha(int recepty)
{
    static std::map<int, std::unique_ptr<Kniha>> knihy;
    auto &k = knihy[recepty];
    if (!k)
        k = std::make_unique<Kniha>(recepty);
    return *k;
}

// The program running on one book for the rows that need no fresh start.
std::unique_ptr<Program> program;

// The display a row runs on: the designed 800 x 600, or a 1920 x 1080 monitor
// switched, the screen scaled to fill it.
constexpr QSize kPrepnutyMonitor(1920, 1080);

bool prepnuto(const benchmark::State &state)
{
    return state.range(1) != 0;
}

void nastavDisplej(bool prepnout)
{
    if (prepnout == platform::system::isDisplaySwitched())
        return;
    if (prepnout) {
        platform::system::setFullScreenHandler([](bool on) { Screen::setFullScreen(on); });
        platform::system::changeDisplayMode(800, 600);
        // The offscreen screen is smaller than the monitor the row stands for,
        // and it holds a full-screen window to its own size.
        Screen::window()->showNormal();
        Screen::window()->setGeometry(QRect(QPoint(0, 0), kPrepnutyMonitor));
        if (Screen::displayScale() != 1.8)
            qFatal("the switched screen is not scaled to 1920 x 1080");
    } else {
        platform::system::restoreDisplay();
    }
    dokresli();
}

Program &bezici(int recepty, bool prepnout)
{
    static int naKnize = 0;
    nastavDisplej(false);
    if (!program || naKnize != recepty) {
        program.reset();
        program = std::make_unique<Program>(kniha(recepty));
        program->spust();
        naKnize = recepty;
        // What only the run's first opening pays (fonts, the sound output) is not a row's.
        defaultInstance<frmRecept>()->Zobraz(1);
        dokresli();
        defaultInstance<frmRecept>()->Skryj();
        dokresli();
    }
    nastavDisplej(prepnout);
    return *program;
}

// Times are collected per action; the row reports them as counters.
struct Vzorky {
    std::vector<double> ms;
    void pridej(double m) { ms.push_back(m); }
    void vykaz(benchmark::State &state)
    {
        if (ms.empty())
            return;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        state.counters["median_ms"] = s[s.size() / 2];
        state.counters["p90_ms"] = s[std::min(s.size() - 1, s.size() * 9 / 10)];
        state.counters["max_ms"] = s.back();
        state.counters["actions"] = double(s.size());
    }
};

template <typename Akce> double zmer(Akce akce)
{
    const auto t0 = Clock::now();
    akce();
    dokresli();
    return ms(Clock::now() - t0);
}

frmSeznam *seznam()
{
    return defaultInstance<frmSeznam>();
}
frmRecept *recept()
{
    return defaultInstance<frmRecept>();
}

// Recipe IDs spread over the whole book.
std::vector<int> rozlozeneId(int recepty, int kolik)
{
    std::vector<int> id;
    for (int k = 0; k < kolik; ++k)
        id.push_back(1 + int((qint64(k) * 7919) % recepty));
    return id;
}

void zpetZeSeznamu()
{
    int esc = 27;
    seznam()->Form_KeyPress(esc);
    dokresli();
}

void BM_OpenRecipeFromList(benchmark::State &state)
{
    const int n = int(state.range(0));
    bezici(n, prepnuto(state));
    const std::vector<int> ids = rozlozeneId(n, 400);
    size_t k = 0;
    Vzorky v;
    for (auto _ : state) {
        const int id = ids[k++ % ids.size()];
        seznam()->Zobraz(QString::number(id) + u',' + QString::number(ids[k % ids.size()]) + u',',
            QStringLiteral("recepty"));
        dokresli();
        const double t = zmer([] { seznam()->lblSeznam_DblClick(1); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        recept()->Skryj();
        zpetZeSeznamu();
    }
    v.vykaz(state);
}

// sekce: the tab clicked right after the recipe opened, or -1 for a round
// of every other section on an open recipe.
void prepniSekce(benchmark::State &state, int sekce)
{
    const int n = int(state.range(0));
    bezici(n, prepnuto(state));
    const std::vector<int> ids = rozlozeneId(n, 400);
    size_t k = 0;
    Vzorky v;
    for (auto _ : state) {
        recept()->Zobraz(int16_t(ids[k++ % ids.size()]));
        dokresli();
        double celkem = 0;
        if (sekce >= 0) {
            celkem = zmer([sekce] { recept::Klikni(recept::Zalozka(recept(), sekce)); });
            v.pridej(celkem);
        } else {
            for (int s : { 2, 3, 4, 5, 6, 1, 0, 7, 1 }) {
                const double t = zmer([s] { recept::Klikni(recept::Zalozka(recept(), s)); });
                v.pridej(t);
                celkem += t;
            }
        }
        state.SetIterationTime(celkem / 1000);
        recept()->Skryj();
        dokresli();
    }
    v.vykaz(state);
}

void BM_FirstPhoto(benchmark::State &state)
{
    prepniSekce(state, 0);
}
void BM_FirstNote(benchmark::State &state)
{
    prepniSekce(state, 7);
}
void BM_SwitchSection(benchmark::State &state)
{
    prepniSekce(state, -1);
}

// The most used ingredient (the list of its recipes is the longest) or the
// one used by the number of recipes nearest to `kolik`.
struct Surovina {
    qlonglong id = 0;
    QString nazev;
    int receptu = 0;
};

Surovina surovina(int kolik)
{
    Surovina s;
    auto rs = basVesk::Databaze->openRecordset(
        QStringLiteral(
            "SELECT S.ID_Polozky AS id, Suroviny.Polozka AS nazev, COUNT(DISTINCT S.ID_Receptu) AS c "
            "FROM SpojSur S INNER JOIN Suroviny ON Suroviny.ID = S.ID_Polozky "
            "GROUP BY S.ID_Polozky ORDER BY ABS(COUNT(DISTINCT S.ID_Receptu) - ?) LIMIT 1"),
        { kolik });
    if (rs->isOpen() && !rs->eof()) {
        s.id = rs->fields(QStringLiteral("id")).toLongLong();
        s.nazev = rs->fields(QStringLiteral("nazev")).toString();
        s.receptu = rs->fields(QStringLiteral("c")).toInt();
    }
    return s;
}

// Menu 12 open with the ingredient's name in its search box.
frmMenu *hledani(const Surovina &s)
{
    defaultInstance<frmHlavni>()->imgClick_Click(12);
    dokresli();
    frmMenu *menu = defaultInstance<frmMenu>();
    menu->Text1->setText(s.nazev);
    return menu;
}

void hledej(frmMenu *menu)
{
    QKeyEvent dolu(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(menu->Text1->widget(), &dolu);
}

void BM_IngredientSearch(benchmark::State &state)
{
    bezici(int(state.range(0)), prepnuto(state));
    const Surovina s = surovina(1 << 30);
    Vzorky v;
    for (auto _ : state) {
        frmMenu *menu = hledani(s);
        const double t = zmer([menu] { hledej(menu); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        defaultInstance<frmHlavni>()->SkryjMenu();
        dokresli();
    }
    v.vykaz(state);
}

// The same search while another program keeps the disk busy with flushed writes (as
// `dd oflag=dsync` in a loop does) into a file beside the book: the search must not wait
// for the disk.
void BM_IngredientSearchBusyDisk(benchmark::State &state)
{
    bezici(int(state.range(0)), prepnuto(state));
    const Surovina s = surovina(1 << 30);
    std::atomic<bool> konec { false };
    const QByteArray soubor
        = QFile::encodeName(kniha(int(state.range(0))).cesta(QStringLiteral("zatez.bin")));
    std::thread zapisovatel([&konec, soubor] {
        const int fd = ::open(soubor.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_DSYNC, 0600);
        if (fd < 0)
            return;
        const std::vector<char> blok(64 * 1024, 'x');
        off_t kde = 0;
        while (!konec.load()) {
            if (::pwrite(fd, blok.data(), blok.size(), kde) < 0)
                break;
            kde = (kde + off_t(blok.size())) % (64 << 20);
        }
        ::close(fd);
    });
    Vzorky v;
    for (auto _ : state) {
        frmMenu *menu = hledani(s);
        const double t = zmer([menu] { hledej(menu); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        defaultInstance<frmHlavni>()->SkryjMenu();
        dokresli();
    }
    konec = true;
    zapisovatel.join();
    ::unlink(soubor.constData());
    v.vykaz(state);
}

// The list of the recipes with an ingredient: the most used one, or one used
// by about `kolik` recipes.
void receptySeSurovinou(benchmark::State &state, int kolik)
{
    bezici(int(state.range(0)), prepnuto(state));
    const Surovina s = surovina(kolik);
    state.counters["hits"] = s.receptu;
    Vzorky v;
    for (auto _ : state) {
        frmMenu *menu = hledani(s);
        hledej(menu);
        dokresli();
        frmMenu *vysledky = menu->Podmenu();
        int polozka = 1;
        if (vysledky)
            for (int i : vysledky->lblOdkaz->indexes())
                if (i > 0 && vysledky->lblOdkaz->item(i)->caption().trimmed() == s.nazev.trimmed()) {
                    polozka = i;
                    break;
                }
        const double t = zmer([vysledky, polozka] {
            if (vysledky)
                vysledky->lblOdkaz_Click(polozka);
        });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        zpetZeSeznamu();
    }
    v.vykaz(state);
}

void BM_RecipesWithIngredient(benchmark::State &state)
{
    receptySeSurovinou(state, 1 << 30);
}
void BM_RecipesWithRareIngredient(benchmark::State &state)
{
    receptySeSurovinou(state, 300);
}

// The process's CPU with the main screen at rest and the music playing, less
// what the music alone costs in the same process.
void BM_RestCpuWithMusic(benchmark::State &state)
{
    const int n = int(state.range(0));
    double hudba = 0;
    {
        platform::mci::MultimediaControl samotna(std::make_unique<platform::mci::QtBackend>());
        QObject::connect(&samotna, &platform::mci::MultimediaControl::done, &samotna, [&samotna](int c) {
            if (c == 1) {
                samotna.setFrom(0);
                samotna.setCommand(QStringLiteral("play"));
            }
        });
        samotna.setFileName(QStringLiteral("D:\\HUDBA.WAV"));
        platform::system::setUpMachine(kniha(n).cesta(),
            platform::system::IniFile::load(kniha(n).cesta(QStringLiteral("vesk.ini"))), {});
        samotna.setCommand(QStringLiteral("open"));
        samotna.setNotify(true);
        samotna.setCommand(QStringLiteral("play"));
        hudba = cpuBehem(3000);
        samotna.setNotify(false);
        samotna.setCommand(QStringLiteral("close"));
    }
    bezici(n, prepnuto(state));
    kit::beh::nastaveni(2, true);
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    if (hlavni->MMControl1->mode() != platform::mci::Mode::Playing) {
        hlavni->MMControl1->setFileName(basVesk::CestaMedia + QStringLiteral("HUDBA.WAV"));
        hlavni->MMControl1->setNotify(false);
        hlavni->MMControl1->setCommand(QStringLiteral("open"));
        hlavni->MMControl1->setNotify(true);
        hlavni->MMControl1->setCommand(QStringLiteral("play"));
    }
    // What earlier rows left to finish (windows deleted later, timers) is not the rest.
    cpuBehem(1000);
    Malovani m(hlavni->widget());
    double celkem = 0;
    for (auto _ : state) {
        celkem = cpuBehem(3000);
        state.SetIterationTime(3);
    }
    state.counters["music_alone_cpu_pct"] = hudba;
    state.counters["total_cpu_pct"] = celkem;
    state.counters["screen_cpu_pct"] = std::max(0.0, celkem - hudba);
    state.counters["painted_px_per_s"] = double(m.plocha) / 3;
    hlavni->MMControl1->setNotify(false);
    hlavni->MMControl1->setCommand(QStringLiteral("stop"));
}

// A hot-spot menu open: the clicked object goes on moving every 100 ms.
void BM_HotSpotMenuOpen(benchmark::State &state)
{
    bezici(int(state.range(0)), prepnuto(state));
    frmHlavni *hlavni = defaultInstance<frmHlavni>();
    hlavni->MMControl1->setNotify(false);
    hlavni->MMControl1->setCommand(QStringLiteral("stop"));
    hlavni->imgClick_Click(13);
    dokresli();
    // The menu's own first paints are not the animation's.
    cpuBehem(300);
    Malovani m(hlavni->widget());
    double cpu = 0;
    for (auto _ : state) {
        cpu = cpuBehem(3000);
        state.SetIterationTime(3);
    }
    state.counters["cpu_pct"] = cpu;
    // What one frame of the animation costs the process, drawing included.
    state.counters["cpu_ms_per_paint"] = m.kresleni ? cpu / 100 * 3000 / m.kresleni : 0;
    state.counters["paints"] = m.kresleni;
    state.counters["painted_px_per_paint"] = m.kresleni ? double(m.plocha) / m.kresleni : 0;
    state.counters["painted_bounds_w"] = m.obrys.width();
    state.counters["painted_bounds_h"] = m.obrys.height();
    hlavni->SkryjMenu();
    dokresli();
}

// The start: the user's key or the video's own end, to the main screen drawn.
// Both arrive while the intro waits, from outside the program's thread.
void uvod(benchmark::State &state, bool klavesa)
{
    const Kniha &k = kniha(int(state.range(0)));
    Vzorky v;
    for (auto _ : state) {
        program.reset();
        Program p(k);
        Video::koncitHned = false;
        std::atomic<bool> hotovo { false };
        std::atomic<qint64> odeslano { 0 };
        // The intro plays long enough for the layouts to finish, then ends.
        std::thread uzivatel([&] {
            while (!Video::hrajici && !hotovo)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(1500 + 37 * int(v.ms.size() % 13)));
            if (hotovo)
                return;
            odeslano = Clock::now().time_since_epoch().count();
            if (klavesa) {
                for (Form *f : loadedForms())
                    if (f->name() == QStringLiteral("frmSplash"))
                        QCoreApplication::postEvent(f->widget(),
                            new QKeyEvent(
                                QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
            } else if (kit::MediaDouble *video = Video::hrajici) {
                QMetaObject::invokeMethod(
                    video,
                    [video] {
                        if (video->isPlaying())
                            video->finish();
                    },
                    Qt::QueuedConnection);
            }
        });
        p.spust();
        const auto t1 = Clock::now();
        hotovo = true;
        uzivatel.join();
        Video::koncitHned = true;
        Video::hrajici = nullptr;
        const double t = odeslano ? ms(t1 - Clock::time_point(Clock::duration(odeslano.load()))) : 0;
        state.SetIterationTime(t / 1000);
        v.pridej(t);
    }
    v.vykaz(state);
}

void BM_SkipIntroByKey(benchmark::State &state)
{
    uvod(state, true);
}
void BM_IntroEndToMainScreen(benchmark::State &state)
{
    uvod(state, false);
}

void BM_StartWithoutIntro(benchmark::State &state)
{
    Vzorky v;
    for (auto _ : state) {
        program.reset();
        Kniha k(int(state.range(0)));
        Program p(k, true);
        const double t = zmer([&p] { p.spust(); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
    }
    v.vykaz(state);
}

// A stored text of about `slov` words as the book writes them: paragraphs of
// 100 words of one to three syllables (so that few words repeat), with term
// links, bold words, colours and escaped letters; about 8 bytes a word.
QString dlouhyText(int slov)
{
    static const QString slabiky[] = { QStringLiteral("ku"), QStringLiteral("\\'f8e"),
        QStringLiteral("c\\'ed"), QStringLiteral("ste"), QStringLiteral("hna"), QStringLiteral("na"),
        QStringLiteral("\\'e8es"), QStringLiteral("ne"), QStringLiteral("pe"), QStringLiteral("\\'e8e"),
        QStringLiteral("me"), QStringLiteral("tro"), QStringLiteral("u"), QStringLiteral("b\\'ec"),
        QStringLiteral("p\\'f8i"), QStringLiteral("ma"), QStringLiteral("so"), QStringLiteral("\\'9a\\'9dav"),
        QStringLiteral("t\\'e9"), QStringLiteral("k\\'f9"), QStringLiteral("\\'9ee"), QStringLiteral("zla"),
        QStringLiteral("ta"), QStringLiteral("v\\'e1"), QStringLiteral("k\\'f8e"), QStringLiteral("pa"),
        QStringLiteral("s\\'f9l"), QStringLiteral("dlo"), QStringLiteral("vo"), QStringLiteral("mi") };
    QString t = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname "
        "Arial;}Arial CE;}{\\f1\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;}\r\n\\pard\\plain\\f1\\fs24 ");
    t.reserve(qsizetype(slov) * 12);
    quint32 nahoda = 12345;
    const auto dalsi = [&nahoda](quint32 z) {
        nahoda = nahoda * 1103515245u + 12345u;
        return (nahoda >> 16) % z;
    };
    for (int i = 0; i < slov; ++i) {
        QString slovo;
        for (quint32 s = dalsi(3) + 1; s > 0; --s)
            slovo += slabiky[dalsi(std::size(slabiky))];
        if (i % 37 == 5)
            t += QStringLiteral("*12") + slovo + QStringLiteral("* ");
        else if (i % 23 == 7)
            t += QStringLiteral("\\b ") + slovo + QStringLiteral("\\b0  ");
        else if (i % 29 == 11)
            t += QStringLiteral("\\cf1 ") + slovo + QStringLiteral(",\\cf0  ");
        else
            t += slovo + u' ';
        if (i % 100 == 99)
            t += QStringLiteral("\\par\r\n");
    }
    return t + QStringLiteral("\\par\r\n}");
}

// Stored texts of shapes a box lays out worst: 0, one word of 3,000,000
// letters without a space; 1, a million paragraphs of one letter.
QString tvarovanyText(int tvar)
{
    const QString hlavicka = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname "
        "Arial;}Arial CE;}{\\f1\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;}\r\n\\pard\\plain\\f1\\fs24 ");
    if (tvar == 0)
        return hlavicka + QString(3000000, u'x') + QStringLiteral("\\par\r\n}");
    QString t = hlavicka;
    const QString odstavec = QStringLiteral("x\\par\r\n");
    t.reserve(t.size() + odstavec.size() * 1000000 + 1);
    for (int i = 0; i < 1000000; ++i)
        t += odstavec;
    return t + u'}';
}

// The last recipe of the running book.
constexpr int16_t kDlouhyRecept = 50;

// Recipe `id` of the running book with a procedure of `slov` words, for one
// row; or the stored text `pole` of row `id` of another table.
class DlouhyRecept {
public:
    explicit DlouhyRecept(int slov, int16_t id = kDlouhyRecept,
        const QString &tabulka = QStringLiteral("Recepty"), const QString &pole = QStringLiteral("Recept"),
        const QString &text = QString())
        : m_id(id)
        , m_tabulka(tabulka)
        , m_pole(pole)
    {
        auto rs = basVesk::Databaze->openRecordset(
            QStringLiteral("SELECT %1 FROM %2 WHERE ID = ?").arg(m_pole, m_tabulka), { m_id });
        if (rs->isOpen() && !rs->eof())
            m_puvodni = rs->fields(m_pole).toString();
        rs->close();
        nastav(text.isNull() ? dlouhyText(slov) : text);
    }
    // The stored text `text` instead of words.
    DlouhyRecept(const QString &text, int16_t id, const QString &tabulka, const QString &pole)
        : DlouhyRecept(0, id, tabulka, pole, text)
    {
    }
    ~DlouhyRecept() { nastav(m_puvodni); }

private:
    void nastav(const QString &text)
    {
        basVesk::Databaze->execute(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE ID = ?").arg(m_tabulka, m_pole), { text, m_id });
    }
    int16_t m_id;
    QString m_tabulka, m_pole;
    QString m_puvodni;
};

// Opening a recipe whose procedure is longer than the screen can ever show;
// `prvni`: as the first opening of the run, the widths the run has kept let go
// before each, so every word the layout measures is measured anew.
void otevirejDlouhy(benchmark::State &state, bool prvni)
{
    Vzorky v;
    for (auto _ : state) {
        if (prvni)
            kit::beh::zapomenMiryTextu();
        const double t = zmer([] { recept()->Zobraz(kDlouhyRecept); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        recept()->Skryj();
        dokresli();
    }
    v.vykaz(state);
}

void otevriDlouhy(benchmark::State &state, bool prvni)
{
    bezici(50, false);
    DlouhyRecept dlouhy(int(state.range(0)));
    otevirejDlouhy(state, prvni);
}

// Opening a recipe whose procedure has tvarovanyText's shape of the argument.
void BM_OpenRecipeShapedText(benchmark::State &state)
{
    bezici(50, false);
    DlouhyRecept dlouhy(tvarovanyText(int(state.range(0))), kDlouhyRecept, QStringLiteral("Recepty"),
        QStringLiteral("Recept"));
    otevirejDlouhy(state, false);
}

// From a recipe with a huge procedure to its "Servis": from the click on the
// tab to the section drawn. The argument: tvarovanyText's shape for 0 and 1,
// else the procedure's words.
// Opens the recipe and times the click on one of its sections, from the
// click to the section painted; the recipe is closed between rounds.
void zmerSekci(benchmark::State &state, int16_t idReceptu, int sekce)
{
    Vzorky v;
    for (auto _ : state) {
        recept()->Zobraz(idReceptu);
        dokresli();
        const double t = zmer([sekce] { recept::Klikni(recept::Zalozka(recept(), sekce)); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        recept()->Skryj();
        dokresli();
    }
    v.vykaz(state);
}

void BM_LongRecipeToService(benchmark::State &state)
{
    bezici(50, false);
    const int argument = int(state.range(0));
    DlouhyRecept dlouhy(argument > 1 ? dlouhyText(argument) : tvarovanyText(argument), kDlouhyRecept,
        QStringLiteral("Recepty"), QStringLiteral("Recept"));
    zmerSekci(state, kDlouhyRecept, 2);
}

void BM_OpenRecipeLongText(benchmark::State &state)
{
    otevriDlouhy(state, false);
}

void BM_OpenRecipeLongTextFirst(benchmark::State &state)
{
    otevriDlouhy(state, true);
}

// Opening ordinary recipes while the first recipe of the book, which every
// opening of the recipe table stands on first, has a procedure of the
// argument's words.
void BM_OpenRecipeLongFirstRow(benchmark::State &state)
{
    bezici(50, false);
    DlouhyRecept dlouhy(int(state.range(0)), 1);
    int id = 2;
    Vzorky v;
    for (auto _ : state) {
        const auto cislo = int16_t(id);
        id = id % 49 + 2;
        const double t = zmer([cislo] { recept()->Zobraz(cislo); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        recept()->Skryj();
        dokresli();
    }
    v.vykaz(state);
}

// Selecting, in the list of quick recipes, one whose text is the argument's
// words long: from the click to its text shown in the panel beside the list.
void BM_QuickRecipeLongText(benchmark::State &state)
{
    bezici(50, false);
    DlouhyRecept dlouhy(int(state.range(0)), 2, QStringLiteral("RychleRecepty"));
    seznam()->Zobraz(QStringLiteral("1,2,"), QStringLiteral("RychleRecepty"));
    dokresli();
    Vzorky v;
    for (auto _ : state) {
        const double t = zmer([] { seznam()->lblSeznam_Click(2); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        seznam()->lblSeznam_Click(1);
        dokresli();
    }
    v.vykaz(state);
    zpetZeSeznamu();
}

// Opening the auxiliary recipes of a recipe whose first one has a text of the
// argument's words: from the click on the tab to the text shown.
void BM_AuxiliaryRecipeLongText(benchmark::State &state)
{
    bezici(50, false);
    int16_t idReceptu = 0, idOdkazu = 0;
    auto rs = basVesk::Databaze->openRecordset(QStringLiteral("SELECT ID_Receptu FROM SpojOdkazy LIMIT 1"));
    if (rs->isOpen() && !rs->eof())
        idReceptu = int16_t(rs->fields(QStringLiteral("ID_Receptu")).toInt());
    rs->close();
    const auto odkazy = basRecepty::NactiOdkazy(*basVesk::Databaze, idReceptu);
    if (odkazy.empty()) {
        state.SkipWithError("the book has no auxiliary recipe");
        return;
    }
    idOdkazu = int16_t(odkazy.front().ID);
    DlouhyRecept dlouhy(int(state.range(0)), idOdkazu, QStringLiteral("Odkazy"), QStringLiteral("Text"));
    zmerSekci(state, idReceptu, 3);
}

// The note editor opened on a note of a shape (tvarovanyText's argument): from
// the click on "Pozn." to the note shown and painted; the rest is laid out
// while events run.
void BM_NoteOfShape(benchmark::State &state)
{
    bezici(50, false);
    DlouhyRecept poznamka(tvarovanyText(int(state.range(0))), kDlouhyRecept, QStringLiteral("Recepty"),
        QStringLiteral("Vlastni"));
    Vzorky v;
    for (auto _ : state) {
        recept()->Zobraz(kDlouhyRecept);
        dokresli();
        const double t = zmer([] { recept::Klikni(recept::Zalozka(recept(), 7)); });
        state.SetIterationTime(t / 1000);
        v.pridej(t);
        recept::Klikni(recept::TlacitkoPoznamky(recept(), 1));
        recept()->Skryj();
        dokresli();
    }
    v.vykaz(state);
}

// The reading window opened on a long text, from the call to the text shown
// and painted; the window's own 10 ms start timer included. `zReceptu`: the
// recipe screen's procedure sent there by the keyboard, else the text as a
// quick recipe hands it over. `tvar`: a text of tvarovanyText's shape rather
// than the argument's words.
void ctiDlouhyText(benchmark::State &state, bool zReceptu, int tvar = -1)
{
    bezici(50, false);
    const int slov = int(state.range(0));
    std::unique_ptr<DlouhyRecept> dlouhy;
    QString text;
    if (zReceptu) {
        dlouhy = std::make_unique<DlouhyRecept>(slov);
        recept()->Zobraz(kDlouhyRecept);
        dokresli();
    } else {
        text = tvar >= 0 ? tvarovanyText(tvar) : dlouhyText(slov);
    }
    Vzorky v;
    for (auto _ : state) {
        double t = 0;
        QTimer hlidac;
        hlidac.setInterval(1);
        Clock::time_point t0;
        QObject::connect(&hlidac, &QTimer::timeout, &hlidac, [&] {
            auto *f = qobject_cast<FrmTabulky *>(basVesk::ZasobnikOken().Horni());
            if (!f || !f->Nacteno())
                return;
            hlidac.stop();
            dokresli();
            t = ms(Clock::now() - t0);
            int esc = 27;
            f->Form_KeyDown(esc, 0);
        });
        hlidac.start();
        t0 = Clock::now();
        if (zReceptu) {
            // The opened recipe shows its procedure: that is what goes.
            int c = 'C';
            recept()->Form_KeyDown(c, 0);
        } else {
            okna().FrmTabulkyZobraz(0, text, QStringLiteral("Dlouhý text"));
        }
        dokresli();
        state.SetIterationTime(t / 1000);
        v.pridej(t);
    }
    v.vykaz(state);
    if (zReceptu) {
        recept()->Skryj();
        dokresli();
    }
}

void BM_ReadingWindowLongText(benchmark::State &state)
{
    ctiDlouhyText(state, false);
}
void BM_RecipeTextToReadingWindow(benchmark::State &state)
{
    ctiDlouhyText(state, true);
}
// The process's peak resident memory since resetPeakMemory(), in MiB.
void resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
// A memory figure of /proc/self/status ("VmHWM:" the peak, "VmRSS:" now), in MiB.
double memoryMiB(const char *figure = "VmHWM:")
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(figure))
            return line.mid(qsizetype(strlen(figure))).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// Page Down in the reading window opened on a text of the argument's words,
// from the first press after the text shows, while the rest is still laid
// out: each press until it is painted. The peak memory from the opening to
// the window's end is a counter, beside the memory before the opening.
void BM_ReadingWindowPageDown(benchmark::State &state)
{
    bezici(50, false);
    const QString text = dlouhyText(int(state.range(0)));
    Vzorky v;
    double peak = 0, before = 0;
    for (auto _ : state) {
        resetPeakMemory();
        before = std::max(before, memoryMiB("VmRSS:"));
        double celkem = 0;
        QTimer hlidac;
        hlidac.setInterval(1);
        QObject::connect(&hlidac, &QTimer::timeout, &hlidac, [&] {
            auto *f = qobject_cast<FrmTabulky *>(basVesk::ZasobnikOken().Horni());
            if (!f || !f->Nacteno())
                return;
            hlidac.stop();
            dokresli();
            QWidget *box
                = kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RichTextBox1"))->widget();
            for (int i = 0; i < 10; ++i) {
                const double t = zmer([box] {
                    QKeyEvent stisk(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
                    QApplication::sendEvent(box, &stisk);
                    QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
                    QApplication::sendEvent(box, &pusteni);
                });
                v.pridej(t);
                celkem += t;
            }
            int esc = 27;
            f->Form_KeyDown(esc, 0);
        });
        hlidac.start();
        okna().FrmTabulkyZobraz(0, text, QStringLiteral("Dlouhý text"));
        dokresli();
        peak = std::max(peak, memoryMiB());
        state.SetIterationTime(celkem / 10 / 1000);
    }
    v.vykaz(state);
    state.counters["peak_mib"] = peak;
    state.counters["before_mib"] = before;
}

void BM_ReadingWindowShapedText(benchmark::State &state)
{
    ctiDlouhyText(state, false, int(state.range(0)));
}

// Each book on the designed display and on the switched 1920 x 1080 one.
void naKnihach(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "books", "switched1920" });
    for (int prepnout : { 0, 1 })
        for (int n : velikostiKnih())
            b->Args({ n, prepnout });
}

void zaregistruj()
{
    const auto radek = [](const char *jmeno, void (*f)(benchmark::State &), int akci) {
        benchmark::RegisterBenchmark(jmeno, f)->Apply(naKnihach)->UseManualTime()->Iterations(akci)->Unit(
            benchmark::kMillisecond);
    };
    radek("open_recipe_from_list", BM_OpenRecipeFromList, 60);
    radek("section_first_photo", BM_FirstPhoto, 40);
    radek("section_first_note", BM_FirstNote, 40);
    radek("section_switch", BM_SwitchSection, 15);
    radek("ingredient_search_enter", BM_IngredientSearch, 40);
    radek("ingredient_search_enter_disk_busy", BM_IngredientSearchBusyDisk, 60);
    radek("recipes_with_ingredient", BM_RecipesWithIngredient, 30);
    radek("recipes_with_rare_ingredient", BM_RecipesWithRareIngredient, 30);
    radek("rest_cpu_with_music", BM_RestCpuWithMusic, 1);
    radek("hot_spot_menu_open", BM_HotSpotMenuOpen, 1);
    // Rows on the book of 50 recipes alone: the start's rows take the book's
    // size as their argument, the long-text rows the text's words.
    const auto naPadesati = [](const char *jmeno, void (*f)(benchmark::State &), int akci,
                                std::initializer_list<int64_t> argumenty) {
        auto *b = benchmark::RegisterBenchmark(jmeno, f);
        for (const int64_t a : argumenty)
            b->Arg(a);
        b->UseManualTime()->Iterations(akci)->Unit(benchmark::kMillisecond);
    };
    naPadesati("intro_skip_key_to_main", BM_SkipIntroByKey, 5, { 50 });
    naPadesati("intro_end_to_main", BM_IntroEndToMainScreen, 5, { 50 });
    naPadesati("start_without_intro", BM_StartWithoutIntro, 3, { 50 });
    naPadesati("open_recipe_long_text", BM_OpenRecipeLongText, 15, { 100000, 1000000 });
    naPadesati("open_recipe_long_text_first", BM_OpenRecipeLongTextFirst, 15, { 100000, 1000000 });
    naPadesati("open_recipe_long_first_row", BM_OpenRecipeLongFirstRow, 15, { 1000000 });
    naPadesati("quick_recipe_long_text", BM_QuickRecipeLongText, 15, { 100000, 1000000 });
    naPadesati("auxiliary_recipe_long_text", BM_AuxiliaryRecipeLongText, 15, { 100000, 1000000 });
    naPadesati("reading_window_long_text", BM_ReadingWindowLongText, 5, { 100000, 1000000 });
    naPadesati("recipe_text_to_reading_window", BM_RecipeTextToReadingWindow, 5, { 1000000 });
    // 0: one word of 3,000,000 letters; 1: a million paragraphs of one letter.
    naPadesati("section_note_shaped_text", BM_NoteOfShape, 5, { 0, 1 });
    naPadesati("reading_window_shaped_text", BM_ReadingWindowShapedText, 5, { 0, 1 });
    naPadesati("reading_window_page_down", BM_ReadingWindowPageDown, 3, { 1000000 });
    naPadesati("open_recipe_shaped_text", BM_OpenRecipeShapedText, 5, { 0, 1 });
    naPadesati("long_recipe_to_service", BM_LongRecipeToService, 15, { 0, 1000000 });
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args(argv, argv + argc);
    bool maVystup = false;
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a.startsWith(QStringLiteral("--books="))) {
            velikostiKnih().clear();
            for (const QString &n : a.mid(8).split(u','))
                velikostiKnih().push_back(n.toInt());
            args.erase(std::find(args.begin(), args.end(), argv[i]));
        }
        maVystup = maVystup || a.startsWith(QStringLiteral("--benchmark_out="));
    }
    static char vystup[] = "--benchmark_out=vesk_waits.json";
    static char format[] = "--benchmark_out_format=json";
    if (!maVystup) {
        args.push_back(vystup);
        args.push_back(format);
    }
    int n = int(args.size());
    args.push_back(nullptr);
    QApplication app(argc, argv);
    zaregistruj();
    benchmark::Initialize(&n, args.data());
    benchmark::RunSpecifiedBenchmarks();
    program.reset();
    benchmark::Shutdown();
    return 0;
}
