// The whole program in this process, from the loading screen to the end, on
// a private copy of the sample application folder.
#include "navigation/Priprava.h"
#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "platform/mci/control.h"
#include "platform/richtext/richtextbox.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmDialog.h"
#include "recipe/frmFotoBig.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/e2e/uzivatel.h"

#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;

namespace {

const QString kOtazkaKonce = u"Chcete ukončit program?  "_s;

Form *Nacteny(const QString &jmeno)
{
    for (Form *f : loadedForms())
        if (f->name() == jmeno)
            return f;
    return nullptr;
}

// File names as the disc happens to spell them: the program's paths ignore case.
QStringList Mala(QStringList l)
{
    for (QString &s : l)
        s = s.toLower();
    return l;
}

int Hloubka()
{
    return basVesk::ZasobnikOken().Count();
}

QString Vrchni()
{
    Form *f = basVesk::ZasobnikOken().Horni();
    return f ? f->name() : QString();
}

QString JakoText(const QString &rtf)
{
    platform::richtext::RichTextBox box(nullptr);
    box.setTextRtf(rtf);
    return box.text();
}

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok());
        app.priOtevreni = [](const QString &soubor) {
            // The loading and the closing screens, as they stand when their video opens.
            if (soubor.compare(u"UVOD.AVI"_s, Qt::CaseInsensitive) == 0)
                Snimek(u"01-nacitani"_s);
            else if (soubor.compare(u"zaver.AVI"_s, Qt::CaseInsensitive) == 0)
                Snimek(u"90-zaver"_s);
        };

        // The program's own registration before it runs.
        navigation::Registruj();
        RegistrujRecept();
        RegistrujCileOdkazu();
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
    }

    // Esc on the main screen, answered with `odpoved`; the question's text back.
    QString EscNaHlavni(const QString &odpoved, const QString &snimek)
    {
        QString otazka;
        Uzivatel u({ { u"frmMessage"_s, [&](Form *m) {
                          otazka = static_cast<frmMessage *>(m)->Label1->caption();
                          Snimek(snimek);
                          CommandButton *b = TlacitkoZpravy(m, odpoved);
                          EXPECT_NE(b, nullptr) << odpoved.toStdString();
                          if (b)
                              KlikPozdeji(b);
                      } } });
        Form *hlavni = Nacteny(u"frmHlavni"_s);
        if (!hlavni) {
            ADD_FAILURE() << "no main screen";
            return otazka;
        }
        QTest::keyClick(hlavni->widget(), Qt::Key_Escape);
        EXPECT_EQ(u.zbyva(), 0);
        return otazka;
    }

    SoukromaAplikace app;
};

TEST_F(Program, StartsToTheMainScreenAndEndsOnlyWhenTheUserSaysAno)
{
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_EQ(Vrchni(), u"frmHlavni"_s);
    EXPECT_TRUE(basVesk::ZasobnikOken().Item(1)->isVisible());
    EXPECT_FALSE(Nacteny(u"frmSplash"_s));
    EXPECT_TRUE(app.systemoveDotazy.isEmpty()) << app.systemoveDotazy.join(u" / ").toStdString();
    EXPECT_EQ(app.pipnuti, 0);
    Snimek(u"02-hlavni"_s);

    // The sound settings are the rows of Nastav, in key order.
    const QVariantList nastav = app.sloupec(u"SELECT hodnota FROM Nastav ORDER BY ID"_s);
    ASSERT_EQ(nastav.size(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(basVesk::Nastaveni[i], nastav[i - 1].toInt() != 0) << i;

    // The intro played to its end; the music started on the main screen; the intro closed with the loading screen.
    const bool hudba = basVesk::Nastaveni[2];
    QStringList start { u"video: open uvod.avi"_s, u"video: play"_s };
    if (hudba)
        start << (basVesk::Nastaveni[5] ? u"sound: open vina.wav"_s : u"sound: open hudba.wav"_s) << u"sound: play"_s;
    start << u"video: close"_s;
    EXPECT_EQ(Mala(app.prehravani), start);

    // "Ne": nothing changes.
    const QStringList predtim = app.prehravani;
    EXPECT_EQ(EscNaHlavni(u"Ne"_s, u"03-otazka-konce"_s), kOtazkaKonce);
    EXPECT_EQ(app.konec, 0);
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_TRUE(Nacteny(u"frmHlavni"_s) && Nacteny(u"frmHlavni"_s)->isVisible());
    ASSERT_TRUE(basVesk::Databaze);
    EXPECT_TRUE(basVesk::Databaze->isOpen());
    EXPECT_EQ(app.prehravani, predtim);

    // "Ano": the music stops, the closing video plays, every window goes and the database closes before the exit.
    bool vseZavreno = false;
    app.priKonci = [&] { vseZavreno = loadedForms().isEmpty() && !basVesk::Databaze; };
    EXPECT_EQ(EscNaHlavni(u"Ano"_s, u"04-otazka-konce-ano"_s), kOtazkaKonce);
    EXPECT_EQ(app.konec, 1);
    EXPECT_TRUE(vseZavreno);
    QStringList konec = app.prehravani.mid(predtim.size());
    if (hudba) {
        ASSERT_GE(konec.size(), 2);
        EXPECT_EQ(konec.mid(0, 2), (QStringList { u"sound: pause"_s, u"sound: close"_s }));
        konec = konec.mid(2);
    }
    EXPECT_EQ(Mala(konec), (QStringList { u"video: open zaver.avi"_s, u"video: play"_s, u"video: close"_s }));
    EXPECT_TRUE(app.systemoveDotazy.isEmpty()) << app.systemoveDotazy.join(u" / ").toStdString();
}

// What the user sees of the recipe screen's own controls in a section.
struct Viditelne {
    int moznosti = 0;       // auxiliary-recipe options
    bool porce = false;     // the five portion buttons and the units button
    bool poznamka = false;  // the note editor with its two buttons
    int pojmy = 0, fotky = 0, videa = 0;  // link labels
};

Viditelne CoJeVidet(const frmRecept *f)
{
    Viditelne v;
    for (int i : f->optOdkaz->indexes())
        v.moznosti += f->optOdkaz->item(i)->isVisible() ? 1 : 0;
    bool vsechny = f->imgKgLzice->isVisible(), zadna = !vsechny;
    for (int i : { 2, 4, 6, 8, 10 }) {
        const bool vidim = f->imgPrepocet->exists(i) && f->imgPrepocet->item(i)->isVisible();
        vsechny = vsechny && vidim;
        zadna = zadna && !vidim;
    }
    EXPECT_TRUE(vsechny || zadna) << "some portion buttons only";
    v.porce = vsechny;
    v.poznamka = f->RtfPozn->isVisible() && f->cmdUloz->item(0)->isVisible() && f->cmdUloz->item(1)->isVisible();
    EXPECT_EQ(f->RtfPozn->isVisible(), v.poznamka) << "the editor without its buttons";
    const auto pocet = [](ControlArray<Label> *pole) {
        int n = 0;
        for (int i : pole->indexes())
            n += i != pole->lBound() && pole->item(i)->isVisible() ? 1 : 0;
        return n;
    };
    v.pojmy = pocet(f->Stitky->OdkazIndex);
    v.fotky = pocet(f->Stitky->OdkazFoto);
    v.videa = pocet(f->Stitky->OdkazVideo);
    return v;
}

// Links written in a stored text: "*12word*" a term, "#3word#" a photo, "@5word@" a video.
int Odkazu(const QString &rtf, QChar znak)
{
    const QString z = QRegularExpression::escape(QString(znak));
    const QRegularExpression re(u"(?<!\\\\)"_s + z + u"\\d+[^"_s + z + u"]*"_s + z);
    return int(rtf.count(re));
}

int Tmavych(const QImage &obraz, const QRect &kde)
{
    int n = 0;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            n += qGray(obraz.pixel(x, y)) < 80 ? 1 : 0;
    return n;
}

TEST_F(Program, ARecipeWalkedThroughAsAUserWould)
{
    const int id = 1;
    const auto pole = [&](const char *sloupec) {
        return app.hodnota(u"SELECT %1 FROM Recepty WHERE ID = %2"_s.arg(QLatin1String(sloupec)).arg(id)).toString();
    };
    const QImage predtim = Screen::host()->grab().toImage();

    // The lists open a recipe like this.
    frmRecept *f = defaultInstance<frmRecept>();
    f->Zobraz(id);
    QCoreApplication::processEvents();
    ASSERT_EQ(Hloubka(), 2);
    EXPECT_EQ(Vrchni(), u"frmRecept"_s);
    EXPECT_TRUE(f->isVisible());
    Snimek(u"10-recept"_s);

    // The title in its light colour above the content box, where the main screen had none.
    const QImage obraz = Screen::host()->grab().toImage();
    const QRect pasTitulku(0, 0, 680, 60);
    int svetlych = 0;
    for (int y = pasTitulku.top(); y <= pasTitulku.bottom(); ++y)
        for (int x = pasTitulku.left(); x <= pasTitulku.right(); ++x)
            svetlych += obraz.pixel(x, y) == qRgb(225, 225, 125) ? 1 : 0;
    EXPECT_GT(svetlych, 200);
    EXPECT_NE(obraz.copy(pasTitulku), predtim.copy(pasTitulku));

    const QString postup = pole("Recept");
    const QString servis = pole("Uvod") + pole("Prezentace") + pole("Poznamka");
    const QString vino = pole("vino");
    const int moznosti = app.hodnota(u"SELECT COUNT(*) FROM SpojOdkazy WHERE ID_Receptu = %1"_s.arg(id)).toInt();
    ASSERT_GT(moznosti, 0);
    ASSERT_GT(Odkazu(postup, u'*'), 0);
    ASSERT_GT(Odkazu(postup, u'#'), 0);

    // The auxiliary recipe shown is the chosen option's; its text comes from the database copy by that title.
    const auto pomocny = [&] {
        const OptionButton *o = f->optOdkaz->item(f->AktOdkaz);
        QString titul = o ? o->caption() : QString();
        return app.hodnota(u"SELECT Text FROM Odkazy WHERE trim(Polozka) = '%1'"_s.arg(titul.replace(u'\'', u"''"_s)))
            .toString();
    };
    const auto zadny = [] { return QString(); };
    struct Sekce {
        Qt::Key pismeno;
        int tab;
        const char *tip;  // what the announcement library is told
        std::function<QString()> texty;  // the stored texts drawn, for their links
        Viditelne vidim;  // besides the link labels
        const char *snimek;
    };
    const Sekce sekce[] = {
        { Qt::Key_F, 0, " Fotografie ", zadny, {}, "11-foto" },
        { Qt::Key_R, 1, " Příprava receptu ", [&] { return postup; }, {}, "12-postup" },
        { Qt::Key_T, 2, " Prezentace na talíři ", [&] { return servis; }, {}, "13-servis" },
        { Qt::Key_O, 3, " Pomocné recepty ", pomocny, { .moznosti = moznosti }, "14-odkazy" },
        { Qt::Key_V, 4, "Doporučené víno ", [&] { return vino; }, {}, "15-vino" },
        { Qt::Key_S, 5, " Potřebné suroviny ", zadny, { .porce = true }, "16-nakup" },
        { Qt::Key_N, 6, " Potřebné nářadí ", zadny, {}, "17-naradi" },
        { Qt::Key_P, 7, " Vlastní poznámka ", zadny, { .poznamka = true }, "18-poznamka" },
    };
    for (const Sekce &s : sekce) {
        SCOPED_TRACE(s.snimek);
        const qsizetype oznameno = app.oznameni.texts().size();
        QTest::keyClick(f->widget(), s.pismeno);
        QTest::keyClick(f->widget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->AktTab, s.tab);
        EXPECT_EQ(f->lblIkona->item(s.tab)->foreColor(), 0);  // the shown section's caption in black
        EXPECT_EQ(app.oznameni.texts().mid(oznameno),
                  (QStringList { QString::fromUtf8(s.tip), QString::fromUtf8(s.tip) }));  // the letter, then Enter
        const Viditelne v = CoJeVidet(f);
        EXPECT_EQ(v.moznosti, s.vidim.moznosti);
        EXPECT_EQ(v.porce, s.vidim.porce);
        EXPECT_EQ(v.poznamka, s.vidim.poznamka);
        const QString texty = s.texty();
        const struct { int videno; QChar znak; const char *druh; } odkazy[] = {
            { v.pojmy, u'*', "terms" }, { v.fotky, u'#', "photos" }, { v.videa, u'@', "videos" } };
        for (const auto &o : odkazy) {
            // A link may wrap onto a second line and get a label there too.
            const int psano = Odkazu(texty, o.znak);
            EXPECT_GE(o.videno, psano) << o.druh;
            EXPECT_EQ(o.videno == 0, psano == 0) << o.druh;
        }
        Snimek(QString::fromLatin1(s.snimek));
    }
    EXPECT_EQ(Hloubka(), 2);
}

}
