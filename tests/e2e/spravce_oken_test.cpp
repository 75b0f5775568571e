// The program's window under a real window manager (spusteny_program.h).
#include "tests/e2e/spusteny_program.h"

using namespace e2e;

namespace {

// How far apart two pictures of the same size are: the mean difference of a
// colour channel, 0 to 255.
double Rozdil(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255;
    qint64 soucet = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            soucet += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return double(soucet) / (3.0 * a.width() * a.height());
}

// The bounds of the pixels that differ clearly between two pictures of the same size.
QRect Zmena(const QImage &a, const QImage &b)
{
    QRect kde;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q)) > 90)
                kde |= QRect(x, y, 1, 1);
        }
    return kde;
}

}

TEST(WindowManager, TheProgramCoversItsScreenWithoutDecoration)
{
    struct Row {
        const char *name;
        QSize displej;
        QStringList prvniOdpoved; // to the display question
        QStringList druhaOdpoved; // to "go on at this resolution?"
        QRect poloha;
        bool celaObrazovka;
        QRect obrazovka; // where the display shows the program's 800 x 600 screen
    };
    // The first row's screen is the picture the others are compared with.
    const Row rows[] = {
        { "800 x 600: no question", QSize(800, 600), {}, {}, QRect(0, 0, 800, 600), false,
            QRect(0, 0, 800, 600) },
        { "1024 x 768, switched: full screen", QSize(1024, 768), { "Return" }, {}, QRect(0, 0, 1024, 768),
            true, QRect(0, 0, 1024, 768) },
        { "1920 x 1080, switched: full screen, 4:3 between black bars", QSize(1920, 1080), { "Return" }, {},
            QRect(0, 0, 1920, 1080), true, QRect(240, 0, 1440, 1080) },
        { "640 x 480, switched: full screen, smaller", QSize(640, 480), { "Return" }, {},
            QRect(0, 0, 640, 480), true, QRect(0, 0, 640, 480) },
        { "800 x 480, switched: full screen, 4:3 between black bars", QSize(800, 480), { "Return" }, {},
            QRect(0, 0, 800, 480), true, QRect(80, 0, 640, 480) },
        { "1024 x 768, declined: top-left corner", QSize(1024, 768), { "Tab", "Return" }, { "Return" },
            QRect(0, 0, 800, 600), false, QRect(0, 0, 800, 600) },
    };
    // The main screen at rest, and with the menu of hot spot "Chody" opened by a click.
    const QPoint chody(694, 233);
    QImage vzorKlidu, vzorMenu;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Displej d(r.displej);
        BEZ_DISPLEJE_KONEC(d);
        SpustenyProgram program(d);
        ASSERT_TRUE(program.ok);

        // The user answers each platform question once it shows over the program.
        QList<QStringList> odpovedi;
        if (!r.prvniOdpoved.isEmpty())
            odpovedi << r.prvniOdpoved;
        if (!r.druhaOdpoved.isEmpty())
            odpovedi << r.druhaOdpoved;
        QStringList videnaId;
        std::optional<Okno> okno;
        QDeadlineTimer limit(30000);
        while (!limit.hasExpired() && program.bezi()) {
            // The program's window is mapped first; any later one is a question.
            const QList<Okno> okna = d.okna();
            for (const Okno &o : okna.mid(1)) {
                if (videnaId.contains(o.id) || odpovedi.isEmpty())
                    continue;
                videnaId << o.id;
                // A question the program's window would hide is no question.
                EXPECT_EQ(o.vlastnik, okna.first().id) << "question " << o << " not kept above the program";
                d.klavesy(o.id, odpovedi.takeFirst());
            }
            okno = oknoProgramu(d);
            if (odpovedi.isEmpty() && okno && okno->poloha == r.poloha && okna.size() == 1)
                break;
            QTest::qWait(200);
        }
        ASSERT_TRUE(program.bezi()) << program.vystup().toStdString();
        ASSERT_TRUE(okno.has_value()) << "no window titled " << kTitulek.toStdString();
        SCOPED_TRACE(::testing::PrintToString(*okno));
        EXPECT_TRUE(odpovedi.isEmpty()) << "a question did not show";
        EXPECT_EQ(okno->poloha, r.poloha);
        EXPECT_EQ(d.okna().size(), 1); // nothing else is left open
        // No title bar or border of the window manager's own.
        EXPECT_EQ(okno->ramecek.remove(u' '), QStringLiteral("0,0,0,0"));
        EXPECT_TRUE(okno->stav.contains(QStringLiteral("_NET_WM_STATE_ABOVE")));
        EXPECT_EQ(okno->stav.contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")), r.celaObrazovka);

        // What the display shows is the 800 x 600 screen, scaled where switched:
        // compared at 800 x 600, at rest (the pointer off every hot spot) and
        // after a click where the user sees a hot spot.
        const auto obrazovka = [&] {
            const QImage s = d.snimek();
            return s.copy(r.obrazovka)
                .scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        };
        d.ukaz(QPoint(r.displej.width() - 1, r.displej.height() - 1));
        // The main screen drawn after the loading screen, and nothing moving.
        QImage klid = obrazovka();
        for (QDeadlineTimer klidna(15000); !klidna.hasExpired();) {
            QTest::qWait(500);
            const QImage dalsi = obrazovka();
            if (Rozdil(dalsi, klid) == 0)
                break;
            klid = dalsi;
        }
        const QImage cely = d.snimek();
        ASSERT_EQ(cely.size(), r.displej);
        for (const QRect &pruh : { QRect(0, 0, r.obrazovka.left(), r.displej.height()),
                 QRect(r.obrazovka.right() + 1, 0, r.displej.width() - r.obrazovka.right() - 1,
                     r.displej.height()) })
            if (r.celaObrazovka && !pruh.isEmpty()) {
                int svetle = 0;
                for (int y = pruh.top(); y <= pruh.bottom(); ++y)
                    for (int x = pruh.left(); x <= pruh.right(); ++x)
                        svetle += cely.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
                EXPECT_EQ(svetle, 0) << "the bar beside the screen is black";
            }
        const QPoint kde(r.obrazovka.left() + chody.x() * r.obrazovka.width() / 800,
            r.obrazovka.top() + chody.y() * r.obrazovka.height() / 600);
        d.klikni(kde);
        QTest::qWait(1500);
        const QImage menu = obrazovka();
        EXPECT_GT(Zmena(klid, menu).width(), 50) << "the click opened no menu";
        if (vzorKlidu.isNull()) {
            vzorKlidu = klid;
            vzorMenu = menu;
            continue;
        }
        EXPECT_LT(Rozdil(klid, vzorKlidu), 4.0) << "the screen at rest";
        EXPECT_LT(Rozdil(menu, vzorMenu), 4.0) << "the screen with the hot spot's menu";
        // Where the click changed the first screen: the same change here.
        const QRect zmena = Zmena(vzorKlidu, vzorMenu);
        ASSERT_FALSE(zmena.isEmpty());
        // Text drawn at another size differs a little; a missing menu differs throughout.
        EXPECT_LT(Rozdil(menu.copy(zmena), vzorMenu.copy(zmena)) * 2,
            Rozdil(klid.copy(zmena), vzorMenu.copy(zmena)))
            << "the menu as at 800 x 600";
    }
}

// The program's window is titled by the screen it shows: the loading screen
// while the intro plays, the main screen, and the closing screen while the
// closing video plays, as the window system reads them.
TEST(WindowManager, TheWindowIsTitledByTheScreenItShows)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, true);
    ASSERT_TRUE(program.ok);

    QStringList tituly; // each title the window shows, in turn
    QString id;
    const auto sleduj = [&] {
        const QList<Okno> okna = d.okna();
        if (okna.isEmpty())
            return;
        id = okna.first().id;
        const QString t = okna.first().titulek;
        if (!t.isEmpty() && (tituly.isEmpty() || tituly.last() != t))
            tituly << t;
    };
    const auto cekej = [&](const QString &titulek, int ms) {
        QDeadlineTimer limit(ms);
        while (!limit.hasExpired() && program.bezi()) {
            sleduj();
            if (!tituly.isEmpty() && tituly.last() == titulek)
                return true;
            QTest::qWait(50);
        }
        return false;
    };
    const QString nacitani = QStringLiteral("Morivale Vesky - načítání");
    const QString ukonceni = QStringLiteral("Ukončení progamu");

    // The intro plays on the loading screen; a key skips it.
    ASSERT_TRUE(cekej(nacitani, 30000))
        << tituly.join(u" / ").toStdString() << program.vystup().toStdString();
    d.klavesy(id, { QStringLiteral("space") });
    ASSERT_TRUE(cekej(kTitulek, 30000)) << tituly.join(u" / ").toStdString();
    // The intro's player came from the module beside the program.
    const QStringList knihovny = program.knihovny();
    EXPECT_TRUE(knihovny.contains(QStringLiteral("libvesk_media.so"))) << knihovny.join(u' ').toStdString();
    EXPECT_FALSE(knihovny.filter(QRegularExpression(QStringLiteral("^libQt6Multimedia\\.so"))).isEmpty());
    // Esc asks whether to end, Enter answers "Ano": the closing video plays to its end.
    QTest::qWait(1000);
    d.klavesy(id, { QStringLiteral("Escape") });
    QTest::qWait(1000);
    d.klavesy(id, { QStringLiteral("Return") });
    EXPECT_TRUE(cekej(ukonceni, 20000)) << tituly.join(u" / ").toStdString();
    QDeadlineTimer konec(20000);
    while (!konec.hasExpired() && program.bezi())
        QTest::qWait(100);
    EXPECT_FALSE(program.bezi());
    EXPECT_EQ(tituly, (QStringList { nacitani, kTitulek, ukonceni }));
    EXPECT_FALSE(program.vystup().contains(QStringLiteral("No media player")));
}

// The media framework comes with the first file a player opens: a start
// without the intro video and with the music off shows the main screen
// without it.
TEST(WindowManager, AStartWithNothingToPlayLoadsNoPlayerNorImagePlugin)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, false, false);
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    // Past the first frame, when the screens it did not show are built.
    QTest::qWait(2000);
    ASSERT_TRUE(program.bezi()) << program.vystup().toStdString();
    const QStringList knihovny = program.knihovny();
    const auto ma = [&](const char *jmeno) {
        return !knihovny
                    .filter(QRegularExpression(u'^' + QRegularExpression::escape(QString::fromLatin1(jmeno))))
                    .isEmpty();
    };
    ASSERT_TRUE(ma("libQt6Widgets.so")) << knihovny.join(u' ').toStdString();
    EXPECT_FALSE(ma("libvesk_media.so")) << knihovny.join(u' ').toStdString();
    EXPECT_FALSE(ma("libQt6Multimedia.so")) << knihovny.join(u' ').toStdString();
    // Every picture of the start is read by its known format: no image plugin
    // of the system was loaded to be asked whether it reads one.
    EXPECT_TRUE(program.knihovny(true).filter(QStringLiteral("/imageformats/")).isEmpty())
        << program.knihovny(true).join(u' ').toStdString();
}

TEST(WindowManager, AnotherStartWhileTheProgramRunsEndsQuietly)
{
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    SpustenyProgram program(d, false, false);
    ASSERT_TRUE(program.ok);
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    // Each ends at once, as its first steps find the program running; on one core its
    // own threads are still at work then, which once ended it on an abort now and again.
    for (int i = 0; i < 40; ++i) {
        QString rekl;
        ASSERT_EQ(program.dalsiStart(&rekl), 0) << "start " << i + 1 << ": " << rekl.toStdString();
    }
    EXPECT_TRUE(program.bezi());
    // Nothing of the other starts stayed on the screen.
    int okenProgramu = 0;
    for (const Okno &o : d.okna())
        okenProgramu += o.titulek.startsWith(QStringLiteral("Morivale Vesky"));
    EXPECT_EQ(okenProgramu, 1);
}

namespace {

// A question of the start about the disc, and what leads to it.
struct OtazkaStartu {
    const char *name;
    const char *ini; // %1: the private disc
    QStringList odpoved; // typed into the first question; the second, if any, is looked at
    int otazek; // questions seen in turn
};

void PrintTo(const OtazkaStartu &o, std::ostream *os)
{
    *os << o.name;
}

class OtazkyStartu : public ::testing::TestWithParam<OtazkaStartu> { };

}

// The questions about the disc show under the program's name, as a taskbar lists them:
// every window of the program carries it from the first question on.
TEST_P(OtazkyStartu, AreTitledWithTheProgramsName)
{
    const OtazkaStartu &r = GetParam();
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    JinyStart jinak;
    jinak.ini = [&r](const QString &disk) { return QString::fromUtf8(r.ini).arg(disk); };
    SpustenyProgram program(d, false, false, {}, jinak);
    ASSERT_TRUE(program.ok);

    QStringList tituly; // of every window seen, once each
    QStringList odpoved = r.odpoved;
    int otazek = 0;
    QString posledni;
    for (QDeadlineTimer limit(30000); !limit.hasExpired() && program.bezi() && otazek < r.otazek;) {
        const QList<Okno> okna = d.okna();
        for (const Okno &o : okna)
            if (!tituly.contains(o.id + u' ' + o.titulek))
                tituly << o.id + u' ' + o.titulek;
        // A question shows as a window of its own, or in the program's window before any screen.
        const QString klic
            = okna.isEmpty() ? QString() : okna.last().id + u' ' + QString::number(okna.size());
        if (!klic.isEmpty() && klic != posledni) {
            posledni = klic;
            ++otazek;
            QTest::qWait(1000);
            if (!odpoved.isEmpty()) {
                d.klavesy(okna.last().id, odpoved);
                odpoved.clear();
            }
        }
        QTest::qWait(200);
    }
    ASSERT_TRUE(program.bezi()) << program.vystup().toStdString();
    EXPECT_EQ(otazek, r.otazek) << tituly.join(u" / ").toStdString();
    ASSERT_FALSE(tituly.isEmpty());
    for (const QString &t : tituly)
        EXPECT_EQ(t.section(u' ', 1), QStringLiteral("Morivale Vesky")) << tituly.join(u" / ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowManager, OtazkyStartu,
    ::testing::Values(
        // "Nepodařilo se jednoznačně identifikovat Vaší CD-ROM mechaniku", "D", then
        // "Toto není CD ROM mechanika!".
        OtazkaStartu { "NoCdRomDrive_ThenNotACdRom", "[Drives]\nD=%1\n",
            { QStringLiteral("D"), QStringLiteral("Return") }, 2 },
        // "Vložte prosím CD MORIVALE Vesky".
        OtazkaStartu { "NoDiscInTheDrive", "[Drives]\nD=%1/prazdna\n\n[CDROM]\nDrives=D\n", {}, 1 }),
    [](const ::testing::TestParamInfo<OtazkaStartu> &i) { return std::string(i.param.name); });

namespace {

struct PoskozeneVideo {
    const char *name;
    std::function<QByteArray(const QByteArray &vzor)> obsah; // from the sample's intro
};

void PrintTo(const PoskozeneVideo &r, std::ostream *os)
{
    *os << r.name;
}

class PoskozenyUvod : public ::testing::TestWithParam<PoskozeneVideo> { };

}

// A broken intro says so in a box of its own under the program's name (its Czech text is
// the in-process test's), the start goes on to the main screen, and the terminal hears
// nothing of the media libraries.
TEST_P(PoskozenyUvod, SaysSoInABoxAndNothingOnTheTerminal)
{
    const PoskozeneVideo &r = GetParam();
    Displej d(QSize(800, 600));
    BEZ_DISPLEJE_KONEC(d);
    JinyStart jinak;
    jinak.disk = [&r](const QString &disk) {
        const QString uvod = QDir(disk).filePath(QStringLiteral("video/UVOD.AVI"));
        QFile vzor(uvod);
        if (!vzor.open(QIODevice::ReadOnly))
            return false;
        const QByteArray obsah = r.obsah(vzor.readAll());
        vzor.close();
        QFile rozbite(uvod);
        return QFile::remove(uvod) && rozbite.open(QIODevice::WriteOnly)
            && rozbite.write(obsah) == obsah.size();
    };
    SpustenyProgram program(d, true, false, {}, jinak);
    ASSERT_TRUE(program.ok);

    std::optional<Okno> box;
    for (QDeadlineTimer limit(60000); !limit.hasExpired() && program.bezi() && !box; QTest::qWait(200)) {
        const QList<Okno> okna = d.okna();
        if (okna.size() > 1)
            box = okna.last();
    }
    ASSERT_TRUE(box.has_value()) << "no box; the terminal said: " << program.vystup().toStdString();
    EXPECT_EQ(box->titulek, QStringLiteral("Morivale Vesky"));
    QTest::qWait(500);
    d.klavesy(box->id, { QStringLiteral("Return") });
    ASSERT_TRUE(cekejNaOkno(d, program)) << program.vystup().toStdString();
    // The main screen drawn, its music and the first screens' work done; then the session ends.
    QTest::qWait(3000);
    ASSERT_TRUE(program.bezi());
    ::kill(pid_t(program.pid()), SIGTERM);
    ASSERT_TRUE(program.skoncil(5000)) << "SIGTERM did not end it";
    // Whether sound is off depends on the tests' sound server; nothing else may be said.
    QStringList radky = program.vystup().split(u'\n', Qt::SkipEmptyParts);
    radky.removeAll(QStringLiteral(
        "Zvuk je vypnutý: není k dispozici zvukový server (PulseAudio) ani zvukové zařízení."));
    EXPECT_EQ(radky, QStringList());
}

INSTANTIATE_TEST_SUITE_P(WindowManager, PoskozenyUvod,
    ::testing::Values(PoskozeneVideo { "NotAVideo",
                          [](const QByteArray &) { return QByteArray("Toto není video.\n").repeated(400); } },
        PoskozeneVideo { "CutTo5000Bytes", [](const QByteArray &vzor) { return vzor.left(5000); } }),
    [](const ::testing::TestParamInfo<PoskozeneVideo> &i) { return std::string(i.param.name); });
