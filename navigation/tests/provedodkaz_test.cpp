// The dispatcher: which screen each menu number, item and link code reaches,
// with which arguments, and that the menus close and the pointer comes back
// around every action.
#include "navigation/ProvedOdkaz.h"

#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "platform/mci/control.h"
#include "tests/kit/mediadouble.h"

#include "navigation/tests/surovinyfixture.h"
#include "navigation/tests/zachyt_napovedy.h"
#include "navigation/tests/zachyt_obrazovek.h"
#include "platform/dao/czech.h"
#include "platform/dao/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/guard.h"
#include "platform/forms/screen.h"
#include "startup/ZasobnikOken.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/kit/ZaznamOken.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/odpovidac_plochy.h"
#include "tests/kit/schema.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using platform::forms::Form;
using platform::forms::Screen;

namespace {

QString Seznam(const QList<int> &l)
{
    QStringList s;
    for (int v : l)
        s << QString::number(v);
    return s.join(u' ');
}

class ProvedOdkaz : public kit::CistyBeh { };

// Every target writes one line "Target(arguments)"; the state around the
// action is noted with it. The screens of this folder open for real and are
// read as they show (ZachytObrazovek); they go with the recorder, so that the
// next one sees them show again.
class Zapisovac {
public:
    Zapisovac()
    {
        const auto zapis
            = [this](auto text) { return [this, text](const QVariantList &a) { Zapis(text(a)); }; };
        okna.priVolani<&Okna::FrmTabulkyZobraz>(zapis([](const QVariantList &a) {
            return QStringLiteral("Tabulky(%1|%2|%3)")
                .arg(a[0].toInt())
                .arg(a[1].toString(), a[2].toString());
        }));
        okna.priVolani<&Okna::frmVideoZobraz>(
            zapis([](const QVariantList &a) { return QStringLiteral("Video(%1)").arg(a[0].toInt()); }));
        okna.priVolani<&Okna::frmNastavHudbuZobraz>(
            zapis([](const QVariantList &) { return QStringLiteral("Hudba()"); }));
        okna.priVolani<&Okna::frmSponzorZobraz>(zapis([](const QVariantList &a) {
            return QStringLiteral("Sponzor(%1|%2)").arg(a[0].toInt()).arg(a[1].toString());
        }));
        napoveda.zapis = [this](const QString &tema) { Zapis(QStringLiteral("Napoveda(") + tema + u')'); };
        obrazovky.priZobrazeni = [this](const QString &) { Zapis({}); };
        m_plocha.zapis = [this](const QString &udalost) {
            if (udalost == u"Beep()")
                Zapis(udalost);
        };
    }

    ~Zapisovac()
    {
        basVesk::ZasobnikOken().Clear();
        for (Form *f : platform::forms::loadedForms())
            f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The targets in order; an empty entry is the next screen that showed.
    QStringList Cile() const
    {
        QStringList vse;
        QStringList zobrazene = obrazovky.obrazovky();
        for (const QString &c : m_cile)
            vse << (c.isEmpty() && !zobrazene.isEmpty() ? zobrazene.takeFirst() : c);
        return vse;
    }

    void Zapis(const QString &cil)
    {
        m_cile << cil;
        ukazatel << Screen::mousePointer();
        for (Form *f : platform::forms::loadedForms())
            if (f->name() == QLatin1String("frmMenu"))
                menuViditelne |= f->isVisible();
    }

    QList<int> ukazatel;
    bool menuViditelne = false;
    ZaznamOken okna;
    ZachytNapovedy napoveda;
    ZachytObrazovek obrazovky;

private:
    QStringList m_cile;
    kit::OdpovidacPlochy m_plocha;
};

struct Pripad {
    const char *nazev;
    int16_t Index;
    int16_t Kod;
    const char *Parametr;
    const char *cil; // "" = nothing opens
};

const QString Vse50 = [] {
    QList<int> l;
    for (int i = 1; i <= 50; ++i)
        l << i;
    return Seznam(l);
}();

const Pripad kPripady[] = {
    { "sponzor 1", 3, 1, "12,", "Sponzor(1|)" },
    { "sponzor 9", 1, 9, "x", "Sponzor(9|)" },
    { "sponzor 13", 2, 13, "", "Sponzor(13|)" },
    { "napoveda, prvni polozka, text jakykoli", 1, 4, "neco", "Napoveda(10)" },
    { "napoveda, prvni polozka, cislo", 1, 4, "7", "Napoveda(10)" },
    { "stranka napovedy", 2, 4, "7", "Tabulky(7||)" },
    { "stranka napovedy s blanky", 5, 4, " 12 ", "Tabulky(12||)" },
    { "stranka napovedy, zlomek na sude", 2, 4, "2.5", "Tabulky(2||)" },
    { "stranka napovedy, ne cislo", 2, 4, "abc", "" },
    { "stranka napovedy, cislo s textem", 2, 4, "3x", "" },
    { "stranka napovedy, prazdna", 2, 4, "", "" },
    { "stranka napovedy, mimo 16 bitu", 2, 4, "40000", "" },
    { "nastaveni 7", 1, 7, "x", "Hudba()" },
    { "nastaveni 71", 2, 71, "", "Hudba()" },
    { "nastaveni 72", 3, 72, "1,", "Hudba()" },
    { "prezentace fotografii", 1, 10, "x", "" },
    { "mrizka fotografii", 2, 10, "x", "Sit()" },
    { "mrizka fotografii, dalsi polozka", 7, 10, "", "Sit()" },
    { "video", 1, 18, "5", "Video(5)" },
    { "video, cislo na zacatku", 2, 18, "12abc", "Video(12)" },
    { "video, bez cisla", 3, 18, "abc", "Video(0)" },
    { "video, prazdne", 3, 18, "", "Video(0)" },
    { "video, mimo 16 bitu", 3, 18, "99999", "" },
    { "recepty 3", 1, 3, "12,5,40,", "Seznam(12,5,40,|recepty)" },
    { "recepty 6", 1, 6, "1,", "Seznam(1,|recepty)" },
    { "recepty 15", 1, 15, "2,", "Seznam(2,|recepty)" },
    { "recepty 11", 1, 11, "3,", "Seznam(3,|recepty)" },
    { "recepty 21", 1, 21, "4,", "Seznam(4,|recepty)" },
    { "recepty 61", 1, 61, "5,", "Seznam(5,|recepty)" },
    { "recepty 101", 1, 101, "6,", "Seznam(6,|recepty)" },
    { "recepty -1", 1, -1, "7,", "Seznam(7,|recepty)" },
    { "rychle recepty 2", 1, 2, "1,2,", "Seznam(1,2,|RychleRecepty)" },
    { "rychle recepty 5", 1, 5, "", "Seznam(|RychleRecepty)" },
    { "rychle recepty 12", 1, 12, "3,", "Seznam(3,|RychleRecepty)" },
    { "rychle recepty 14", 1, 14, "3,", "Seznam(3,|RychleRecepty)" },
    { "rychle recepty 22", 1, 22, "3,", "Seznam(3,|RychleRecepty)" },
    { "rychle recepty 70", 1, 70, "3,", "Seznam(3,|RychleRecepty)" },
    { "rychle recepty 73", 1, 73, "3,", "Seznam(3,|RychleRecepty)" },
    // The list reads only the IDs a comma ends.
    { "rychle recepty 100", 1, 100, "12,5", "Seznam(12,|RychleRecepty)" },
};

TEST_F(ProvedOdkaz, EachMenuNumberReachesItsScreenWithItsArguments)
{
    // The help list opens at its contents, topic 10; the lists show the
    // recipes and quick recipes they name.
    QString radky
        = QStringLiteral("INSERT INTO Help VALUES (10, 'Obsah', '');"
                         "INSERT INTO RychleRecepty VALUES (1, 'a', ''), (2, 'b', ''), (3, 'c', ''),"
                         " (5, 'd', ''), (12, 'e', '');");
    for (int id : { 1, 2, 3, 4, 5, 6, 7, 12, 40 })
        radky
            += QStringLiteral("INSERT INTO Recepty (ID, Nazev, DlouhyNazev, Porce) VALUES (%1, 'R', 'R', 4);")
                   .arg(id);
    QTemporaryDir dir;
    kit::beh::kniha(kit::otevriVesk(dir.filePath(QStringLiteral("Vesk.drc")), radky));
    ASSERT_TRUE(basVesk::Databaze);
    for (const Pripad &p : kPripady) {
        SCOPED_TRACE(p.nazev);
        Zapisovac z;
        basVesk::ProvedOdkaz(p.Index, p.Kod, QString::fromUtf8(p.Parametr));
        QStringList cekano;
        if (*p.cil)
            cekano << QString::fromUtf8(p.cil);
        if (p.Kod == 10 && p.Index == 1)
            cekano << QStringLiteral("Foto(1|1|0|%1|0)").arg(Vse50);
        EXPECT_EQ(z.Cile().join(u'\n').toStdString(), cekano.join(u'\n').toStdString());
    }
}

// Kod 0: the search result's row gives the ingredient, the recipes that use
// it come once each in Czech name order (ch after h, č after c).
TEST_F(ProvedOdkaz, SearchResultListsTheRecipesOfItsIngredient)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    kit::beh::kniha(data.takeDb());
    const struct {
        const char *nazev;
        int16_t Index;
        const char *Parametr;
        const char *cil;
    } pripady[] = {
        { "surovina receptu, i na dvou radcich", 1, "7", "Seznam(12,4,1,5,2,|recepty)" },
        { "parametr se nebere", 1, "8", "Seznam(12,4,1,5,2,|recepty)" },
        { "surovina bez receptu", 2, "7", "Beep()" },
        { "prazdny odkaz", 3, "7", "Beep()" },
        { "odkaz s SQL", 4, "7", "Beep()" },
        { "odkaz bez hodnoty", 5, "7", "Beep()" },
        { "odkaz s blanky", 6, "", "Seznam(12,4,1,5,2,|recepty)" },
        { "radek chybi", 9, "7", "Beep()" },
        { "zaporna polozka", -1, "7", "Beep()" },
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        Zapisovac z;
        basVesk::ProvedOdkaz(p.Index, 0, QString::fromUtf8(p.Parametr));
        EXPECT_EQ(z.Cile(), QStringList { QString::fromUtf8(p.cil) });
        EXPECT_EQ(Screen::mousePointer(), 0);
    }
}

// Recipe IDs of a list text "12,4,1,".
QList<int> IdSeznamu(const QString &seznam)
{
    QList<int> id;
    for (const QString &s : seznam.split(u',', Qt::SkipEmptyParts))
        id << s.toInt();
    return id;
}

// An ingredient of more recipes than the list holds: the list shows the same
// first 251 recipes, in the same order, as the whole result ordered by name
// did, whether few or many of the book's recipes use the ingredient, and
// with or without the indexes of the book's schema.
TEST_F(ProvedOdkaz, SearchResultOfManyRecipesListsTheFirst251OfTheWholeResult)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    auto &db = data.db();
    // Many equal names (ties go by ID), case, "ch" after "h", č after c.
    const QStringList jmena = { QStringLiteral("Guláš"), QStringLiteral("guláš"), QStringLiteral("Chléb"),
        QStringLiteral("Hrachovka"), QStringLiteral("Čočka"), QStringLiteral("Cibulačka"),
        QStringLiteral("Řízek"), QStringLiteral("Rizoto"), QStringLiteral("chřest"),
        QStringLiteral("Žemlovka"), QStringLiteral("Zelí"), QStringLiteral("Cuketa") };
    platform::dao::Transaction zapis(db);
    ASSERT_TRUE(zapis.isActive()) << zapis.errorString().toStdString();
    for (int i = 0; i < 1000; ++i) {
        const int id = 100 + i;
        ASSERT_TRUE(db.execute(QStringLiteral("INSERT INTO Recepty (ID, Nazev, Porce) VALUES (?, ?, 4)"),
            { id,
                jmena[(i * 7) % jmena.size()]
                    + (i % 5 == 0 ? QString() : QStringLiteral(" %1").arg(i % 3)) }));
        // 50: 271 of 1000 recipes, ten on two lines: all of them are read and
        // sorted; 51: every other one, walked in name order.
        if (i % 4 == 0 || i % 37 == 1) {
            ASSERT_TRUE(db.execute(
                QStringLiteral("INSERT INTO SpojSur (ID_Receptu, ID_Polozky) VALUES (?, 50)"), { id }));
        }
        if (i % 100 == 0) {
            ASSERT_TRUE(db.execute(
                QStringLiteral("INSERT INTO SpojSur (ID_Receptu, ID_Polozky) VALUES (?, 50)"), { id }));
        }
        if (i % 2 == 0) {
            ASSERT_TRUE(db.execute(
                QStringLiteral("INSERT INTO SpojSur (ID_Receptu, ID_Polozky) VALUES (?, 51)"), { id }));
        }
    }
    ASSERT_TRUE(db.execute(
        QStringLiteral("INSERT INTO Menu VALUES ('010', 'Mnoho', '50'), ('011', 'Většina', '51')")));
    ASSERT_TRUE(zapis.commit()) << zapis.errorString().toStdString();

    const auto celyVysledek = [&db](int surovina) {
        QList<int> id;
        auto rs = db.openRecordset(
            QStringLiteral("SELECT DISTINCT Recepty.Nazev, Recepty.ID, SpojSur.ID_Polozky "
                           "FROM Recepty INNER JOIN SpojSur ON Recepty.ID = SpojSur.ID_Receptu "
                           "WHERE (((SpojSur.ID_Polozky) = ?)) ORDER BY Recepty.Nazev; "),
            { surovina });
        for (; rs->isOpen() && !rs->eof(); rs->moveNext())
            id << rs->fields(QStringLiteral("ID")).toInt();
        return id;
    };
    const auto jmeno = [&db](int id) {
        auto rs = db.openRecordset(QStringLiteral("SELECT Nazev FROM Recepty WHERE ID = ?"), { id });
        return rs->fields(QStringLiteral("Nazev")).toString();
    };
    // What the whole result gave, checked against the Czech order itself.
    std::map<int, QList<int>> cekano;
    for (int surovina : { 50, 51 }) {
        const QList<int> vse = celyVysledek(surovina);
        ASSERT_GT(vse.size(), 251) << surovina;
        for (qsizetype i = 1; i < vse.size(); ++i) {
            const int c = platform::dao::czechCompare(jmeno(vse[i - 1]), jmeno(vse[i]));
            ASSERT_TRUE(c < 0 || (c == 0 && vse[i - 1] < vse[i])) << vse[i - 1] << " before " << vse[i];
        }
        cekano[surovina] = vse.mid(0, 251);
    }
    kit::beh::kniha(data.takeDb());

    const struct {
        const char *nazev;
        int16_t Index;
        int surovina;
        bool indexy;
    } pripady[] = {
        { "ctvrtina receptu", 10, 50, false },
        { "polovina receptu", 11, 51, false },
        { "ctvrtina receptu, s indexy", 10, 50, true },
        { "polovina receptu, s indexy", 11, 51, true },
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        if (p.indexy) {
            ASSERT_TRUE(basVesk::Databaze->execute(
                QStringLiteral("CREATE INDEX IF NOT EXISTS Recepty_Nazev ON Recepty (Nazev)")));
            ASSERT_TRUE(basVesk::Databaze->execute(QStringLiteral(
                "CREATE INDEX IF NOT EXISTS SpojSur_Polozka ON SpojSur (ID_Polozky, ID_Receptu)")));
        }
        Zapisovac z;
        basVesk::ProvedOdkaz(p.Index, 0, QString());
        ASSERT_EQ(z.Cile().size(), 1);
        const QString cil = z.Cile().first();
        ASSERT_TRUE(cil.startsWith(QStringLiteral("Seznam(")) && cil.endsWith(QStringLiteral("|recepty)")))
            << cil.toStdString();
        EXPECT_EQ(IdSeznamu(cil.mid(7, cil.size() - 7 - 9)), cekano[p.surovina]);
    }
}

TEST_F(ProvedOdkaz, SearchResultWithoutDatabaseBeeps)
{
    kit::beh::kniha(nullptr);
    Zapisovac z;
    basVesk::ProvedOdkaz(1, 0, QStringLiteral("7"));
    EXPECT_EQ(z.Cile(), QStringList { QStringLiteral("Beep()") });
}

// The menus are hidden (still loaded) and the hourglass is up while the
// action runs; afterwards the pointer is the default one, also when the
// action failed or opened nothing.
TEST_F(ProvedOdkaz, MenusHideAndPointerReturnsAroundEveryAction)
{
    // The list screen puts the default pointer back itself before it shows.
    struct {
        const char *nazev;
        int16_t Kod;
        bool selze;
        int ukazatel; // while the action runs
    } pripady[] = { { "seznam", 3, false, 0 }, { "mrizka", 10, false, 11 }, { "modalni okno", 7, false, 11 },
        { "akce selze", 7, true, 11 }, { "nic se neotevre", 4, false, 0 } };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.nazev);
        QPointer<Form> menu = new Form(QStringLiteral("frmMenu"));
        QPointer<Form> podmenu = new Form(QStringLiteral("frmMenu"));
        menu->load();
        podmenu->load();
        menu->show();
        podmenu->show();
        Zapisovac z;
        if (p.selze)
            z.okna.priVolani<&Okna::frmNastavHudbuZobraz>([&z](const QVariantList &) {
                z.Zapis(QStringLiteral("Hudba()"));
                throw std::runtime_error("okno nejde otevrit");
            });
        const int chyby = platform::forms::guardedFailures();
        basVesk::ProvedOdkaz(2, p.Kod, QStringLiteral("abc"));
        if (p.Kod != 4) {
            ASSERT_EQ(z.ukazatel.size(), 1);
            EXPECT_EQ(z.ukazatel[0], p.ukazatel);
            EXPECT_FALSE(z.menuViditelne);
        }
        EXPECT_EQ(platform::forms::guardedFailures() - chyby, p.selze ? 1 : 0);
        EXPECT_EQ(Screen::mousePointer(), 0);
        ASSERT_TRUE(menu && podmenu);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_FALSE(podmenu->isVisible());
        menu->unload();
        podmenu->unload();
    }
}

// A modal window opened by an action: the menus stay loaded but hidden while
// it is up and are gone once it has closed.
TEST_F(ProvedOdkaz, MenusGoOnlyAfterAModalWindowCloses)
{
    SurovinyFixture data;
    ASSERT_TRUE(data.ok());
    kit::beh::kniha(data.takeDb());
    platform::mci::setBackendFactory([] { return std::make_unique<kit::MediaDouble>(); });
    frmHlavni *hlavni = platform::forms::defaultInstance<frmHlavni>();
    // Hot spot 12 opens the search menu "12".
    hlavni->imgClick_Click(12);
    QPointer<frmMenu> menu = platform::forms::defaultInstance<frmMenu>();
    ASSERT_TRUE(menu->isVisible());

    bool menuBehemNahrano = false;
    bool menuBehemViditelne = true;
    ZaznamOken okna;
    okna.priVolani<&Okna::frmNastavHudbuZobraz>([&](const QVariantList &) {
        auto *dialog = platform::forms::newInstance<Form>();
        QTimer::singleShot(0, dialog, [&, dialog] {
            menuBehemNahrano = menu && menu->isLoaded() && !menu->isUnloaded();
            menuBehemViditelne = menu && menu->isVisible();
            dialog->unload();
        });
        dialog->show(true);
    });
    basVesk::ProvedOdkaz(1, 7, QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(menuBehemNahrano);
    EXPECT_FALSE(menuBehemViditelne);
    EXPECT_FALSE(menu);
    EXPECT_EQ(Screen::mousePointer(), 0);
}

}
