// The whole program in this process, from the loading screen to the end, on
// a private copy of the sample application folder.
#include "app/SkutecnaOkna.h"
#include "navigation/Priprava.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmMenu.h"
#include "navigation/frmSeznam.h"
#include "platform/dao/database.h"
#include "platform/forms/screen.h"
#include "platform/richtext/richtextdocument.h"
#include "recipe/OdkazoveStitky.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmDialog.h"
#include "recipe/frmIndex.h"
#include "recipe/frmRecept.h"
#include "startup/Okna.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "startup/frmMessage.h"
#include "tests/e2e/soukroma_aplikace.h"
#include "tests/kit/uzivatel.h"

#include <QImage>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;
using kit::KlikPozdeji;
using kit::Napis;
using kit::TlacitkoZpravy;
using kit::Uzivatel;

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

QString HorniOkno()
{
    Form *f = basVesk::ZasobnikOken().Horni();
    return f ? f->name() : QString();
}

QString JakoText(const QString &rtf)
{
    platform::richtext::RichTextDocument box;
    box.setTextRtf(rtf);
    return box.text();
}

class Program : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok());
        app.priOtevreni = [this](const QString &soubor) {
            // The loading and the closing screens, as they stand when their video opens.
            if (soubor.compare(u"UVOD.AVI"_s, Qt::CaseInsensitive) == 0) {
                nacitani = Screen::host()->grab().toImage();
            } else if (soubor.compare(u"zaver.AVI"_s, Qt::CaseInsensitive) == 0) {
                Snimek(u"90-zaver"_s);
            }
        };

        // The program's own windows, installed before it runs.
        app::Nainstaluj();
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
    QImage nacitani; // the loading screen as the intro opened
};

int Barvy(const QImage &obraz, const QRect &kde, const std::function<bool(QRgb)> &jaka)
{
    int n = 0;
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x)
            n += jaka(obraz.pixel(x, y)) ? 1 : 0;
    return n;
}

TEST_F(Program, StartsToTheMainScreenAndEndsOnlyWhenTheUserSaysAno)
{
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_EQ(HorniOkno(), u"frmHlavni"_s);
    EXPECT_TRUE(basVesk::ZasobnikOken().Item(1)->isVisible());
    EXPECT_FALSE(Nacteny(u"frmSplash"_s));
    EXPECT_TRUE(app.plocha.zpravy.isEmpty()) << app.plocha.zpravy.join(u" / ").toStdString();
    EXPECT_EQ(app.plocha.pipnuti, 0);
    Snimek(u"02-hlavni"_s);

    // The loading screen had its title in dark red over black; the main screen has its picture.
    ASSERT_FALSE(nacitani.isNull());
    UlozSnimek(u"01-nacitani"_s, nacitani);
    EXPECT_GT(Barvy(nacitani, QRect(0, 0, 800, 100), [](QRgb c) { return c == qRgb(192, 0, 0); }), 200);
    const QImage hlavni = Screen::host()->grab().toImage();
    EXPECT_LT(Barvy(hlavni, hlavni.rect(), [](QRgb c) { return qGray(c) < 10; }), 800 * 600 / 10);

    // The sound settings are the rows of Nastav, in key order.
    const QVariantList nastav = app.sloupec(u"SELECT hodnota FROM Nastav ORDER BY ID"_s);
    ASSERT_EQ(nastav.size(), 5);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(basVesk::Nastaveni[i], nastav[i - 1].toInt() != 0) << i;

    // The intro played to its end and was closed before the music started on the main screen: the two
    // players never run at once.
    const bool hudba = basVesk::Nastaveni[2];
    QStringList start { u"video: open uvod.avi"_s, u"video: play"_s, u"video: close"_s };
    if (hudba)
        start << (basVesk::Nastaveni[5] ? u"sound: open vina.wav"_s : u"sound: open hudba.wav"_s)
              << u"sound: play"_s;
    // The music follows the main screen's first frame, from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.prehravani.size() >= start.size(); }));
    EXPECT_EQ(Mala(app.prehravani), start);

    // "Ne": nothing changes.
    const QStringList predtim = app.prehravani;
    EXPECT_EQ(EscNaHlavni(u"Ne"_s, u"03-otazka-konce"_s), kOtazkaKonce);
    EXPECT_EQ(app.plocha.konce, 0);
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_TRUE(Nacteny(u"frmHlavni"_s) && Nacteny(u"frmHlavni"_s)->isVisible());
    ASSERT_TRUE(basVesk::Databaze);
    EXPECT_TRUE(basVesk::Databaze->isOpen());
    EXPECT_EQ(app.prehravani, predtim);
    EXPECT_TRUE(Nacteny(u"frmHlavni"_s) && Nacteny(u"frmHlavni"_s)->isEnabled());
    EXPECT_FALSE(Nacteny(u"frmMessage"_s));
    EXPECT_EQ(app.oznameni.texts(), QStringList { kOtazkaKonce });

    // "Ano": the music stops, the closing video plays, every window goes and the database closes before the
    // exit.
    bool vseZavreno = false;
    app.plocha.zapis = [&](const QString &udalost) {
        if (udalost == u"end")
            vseZavreno = loadedForms().isEmpty() && !basVesk::Databaze;
    };
    EXPECT_EQ(EscNaHlavni(u"Ano"_s, u"04-otazka-konce-ano"_s), kOtazkaKonce);
    EXPECT_EQ(app.plocha.konce, 1);
    EXPECT_TRUE(vseZavreno);
    QStringList konec = app.prehravani.mid(predtim.size());
    if (hudba) {
        ASSERT_GE(konec.size(), 2);
        EXPECT_EQ(konec.mid(0, 2), (QStringList { u"sound: pause"_s, u"sound: close"_s }));
        konec = konec.mid(2);
    }
    EXPECT_EQ(Mala(konec), (QStringList { u"video: open zaver.avi"_s, u"video: play"_s, u"video: close"_s }));
    EXPECT_TRUE(app.plocha.zpravy.isEmpty()) << app.plocha.zpravy.join(u" / ").toStdString();
}

// What the user sees of the recipe screen's own controls in a section.
struct Viditelne {
    int moznosti = 0; // auxiliary-recipe options
    bool porce = false; // the five portion buttons and the units button
    bool poznamka = false; // the note editor with its two buttons
    int pojmy = 0, fotky = 0, videa = 0; // link labels
};

Viditelne CoJeVidet(const frmRecept *f)
{
    Viditelne v;
    for (int i : kit::Ovladace<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz")).keys())
        v.moznosti
            += kit::Ovladac<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz"), i)->isVisible() ? 1
                                                                                                          : 0;
    bool vsechny = kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgKgLzice"))->isVisible(),
         zadna = !vsechny;
    for (int i : { 2, 4, 6, 8, 10 }) {
        const bool vidim
            = (kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPrepocet"), i) != nullptr)
            && kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPrepocet"), i)->isVisible();
        vsechny = vsechny && vidim;
        zadna = zadna && !vidim;
    }
    EXPECT_TRUE(vsechny || zadna) << "some portion buttons only";
    v.porce = vsechny;
    v.poznamka = kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->isVisible()
        && kit::Ovladac<platform::forms::CommandButton>(f, QStringLiteral("cmdUloz"), 0)->isVisible()
        && kit::Ovladac<platform::forms::CommandButton>(f, QStringLiteral("cmdUloz"), 1)->isVisible();
    EXPECT_EQ(
        kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->isVisible(), v.poznamka)
        << "the editor without its buttons";
    const auto pocet = [](ControlArray<Label> *pole) {
        int n = 0;
        for (int i : pole->indexes())
            n += i != pole->lBound() && pole->item(i)->isVisible() ? 1 : 0;
        return n;
    };
    v.pojmy = pocet(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
            ->OdkazIndex);
    v.fotky = pocet(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
            ->OdkazFoto);
    v.videa = pocet(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
            ->OdkazVideo);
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
    return Barvy(obraz, kde, [](QRgb c) { return qGray(c) < 80; });
}

// The start and the end reach the navigation windows through Okna, which finds
// them by their types: the main screen is on top with the focus after the start,
// and the end's first step unloads every list screen, the help list too, and
// nothing else.
TEST_F(Program, TheStartAndTheEndFindTheNavigationWindowsByType)
{
    Form *hlavni = Nacteny(u"frmHlavni"_s);
    ASSERT_NE(hlavni, nullptr);
    EXPECT_EQ(Screen::activeForm(), hlavni);
    // With another window in front holding the focus, the main screen comes back on top with it.
    QPointer<Form> jine = new Form(u"frmJine"_s);
    jine->load();
    jine->show();
    jine->setFocus();
    ASSERT_EQ(Screen::activeForm(), jine.data());
    okna().HlavniNavrch();
    EXPECT_EQ(Screen::activeForm(), hlavni);
    jine->unload();

    QPointer<frmSeznam> seznam = defaultInstance<frmSeznam>();
    seznam->load();
    QPointer<frmSeznam> napoveda = newInstance<frmSeznam>();
    napoveda->setCaption(u"Help"_s);
    napoveda->load();
    okna().SeznamyUvolni();
    EXPECT_TRUE(!seznam || seznam->isUnloaded());
    EXPECT_TRUE(!napoveda || napoveda->isUnloaded());
    EXPECT_FALSE(hlavni->isUnloaded());
    EXPECT_EQ(Nacteny(u"frmHlavni"_s), hlavni);
}

TEST_F(Program, ARecipeWalkedThroughAsAUserWould)
{
    const int id = 1;
    const auto pole = [&](const char *sloupec) {
        return app.hodnota(u"SELECT %1 FROM Recepty WHERE ID = %2"_s.arg(QLatin1String(sloupec)).arg(id))
            .toString();
    };
    const QImage predtim = Screen::host()->grab().toImage();

    // The lists open a recipe like this.
    frmRecept *f = defaultInstance<frmRecept>();
    f->Zobraz(id);
    QCoreApplication::processEvents();
    ASSERT_EQ(Hloubka(), 2);
    EXPECT_EQ(HorniOkno(), u"frmRecept"_s);
    EXPECT_TRUE(f->isVisible());
    Snimek(u"10-recept"_s);

    // The title in its light colour above the content box, where the main screen had none.
    const QImage obraz = Screen::host()->grab().toImage();
    const QRect pasTitulku(0, 0, 680, 60);
    EXPECT_GT(Barvy(obraz, pasTitulku, [](QRgb c) { return c == qRgb(225, 225, 125); }), 200);
    EXPECT_NE(obraz.copy(pasTitulku), predtim.copy(pasTitulku));

    const QString postup = pole("Recept");
    const QString servis = pole("Uvod") + pole("Prezentace") + pole("Poznamka");
    const QString vino = pole("vino");
    const int moznosti
        = app.hodnota(u"SELECT COUNT(*) FROM SpojOdkazy WHERE ID_Receptu = %1"_s.arg(id)).toInt();
    ASSERT_GT(moznosti, 0);
    ASSERT_GT(Odkazu(postup, u'*'), 0);
    ASSERT_GT(Odkazu(postup, u'#'), 0);

    // The auxiliary recipe shown is the chosen option's; its text comes from the database copy by that title.
    const auto pomocny = [&] {
        const OptionButton *o
            = kit::Ovladac<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz"), f->ZvolenyOdkaz());
        QString titul = o ? o->caption() : QString();
        return app
            .hodnota(
                u"SELECT Text FROM Odkazy WHERE trim(Polozka) = '%1'"_s.arg(titul.replace(u'\'', u"''"_s)))
            .toString();
    };
    const auto zadny = [] { return QString(); };
    struct Sekce {
        Qt::Key pismeno;
        int tab;
        const char *tip; // what the announcement library is told
        std::function<QString()> texty; // the stored texts drawn, for their links
        Viditelne vidim; // besides the link labels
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
        EXPECT_EQ(f->ZobrazenaSekce(), s.tab);
        EXPECT_EQ(kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblIkona"), s.tab)->foreColor(),
            0); // the shown section's caption in black
        EXPECT_EQ(app.oznameni.texts().mid(oznameno),
            (QStringList { QString::fromUtf8(s.tip), QString::fromUtf8(s.tip) })); // the letter, then Enter
        const Viditelne v = CoJeVidet(f);
        EXPECT_EQ(v.moznosti, s.vidim.moznosti);
        EXPECT_EQ(v.porce, s.vidim.porce);
        EXPECT_EQ(v.poznamka, s.vidim.poznamka);
        const QString texty = s.texty();
        const struct {
            int videno;
            QChar znak;
            const char *druh;
        } odkazy[] = { { v.pojmy, u'*', "terms" }, { v.fotky, u'#', "photos" }, { v.videa, u'@', "videos" } };
        for (const auto &o : odkazy) {
            // A link may wrap onto a second line and get a label there too.
            const int psano = Odkazu(texty, o.znak);
            EXPECT_GE(o.videno, psano) << o.druh;
            EXPECT_EQ(o.videno == 0, psano == 0) << o.druh;
        }
        Snimek(QString::fromLatin1(s.snimek));
    }

    // The note: the stored one is in the editor; the user adds a sentence at its end and saves it.
    const QVariant puvodni = app.hodnota(u"SELECT Vlastni FROM Recepty WHERE ID = %1"_s.arg(id));
    const QString puvodniText = puvodni.isNull() ? QString() : JakoText(puvodni.toString()).trimmed();
    ASSERT_TRUE(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->isVisible());
    EXPECT_EQ(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))
                  ->editor()
                  .text()
                  .trimmed(),
        puvodniText);
    const QString veta = u" Přidat plátek citronu."_s;
    QTest::keyClick(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->widget(),
        Qt::Key_End, Qt::ControlModifier);
    Napis(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->widget(), veta);
    Snimek(u"19-poznamka-psani"_s);
    QTest::mouseClick(kit::Ovladac<platform::forms::CommandButton>(f, QStringLiteral("cmdUloz"), 0)->widget(),
        Qt::LeftButton);
    EXPECT_FALSE(kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"))->isVisible());
    EXPECT_FALSE(f->PoznamkaOtevrena());
    const QString ulozeno
        = JakoText(app.hodnota(u"SELECT Vlastni FROM Recepty WHERE ID = %1"_s.arg(id)).toString());
    EXPECT_EQ(ulozeno.trimmed(), puvodniText + veta);

    // The shopping list: six portions, grams, then any number through the portion dialog.
    QTest::keyClick(f->widget(), Qt::Key_S);
    QTest::keyClick(f->widget(), Qt::Key_Return);
    ASSERT_EQ(f->ZobrazenaSekce(), 5);
    EXPECT_EQ(f->VolbaPorci(), app.hodnota(u"SELECT Porce FROM Recepty WHERE ID = %1"_s.arg(id)).toInt());
    EXPECT_FALSE(f->VGramech());
    // The list lies below the buttons, in the left half of the content box.
    const QRect seznam(0, 45, 330, 200);
    const auto vidimSeznam = [&] {
        return kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept"))
            ->widget()
            ->grab()
            .toImage()
            .copy(seznam);
    };
    const QImage ctyri = vidimSeznam();
    EXPECT_GT(Tmavych(ctyri, ctyri.rect()), 300) << "no ingredient lines";

    QTest::mouseClick(
        kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPrepocet"), 6)->widget(), Qt::LeftButton);
    EXPECT_EQ(f->VolbaPorci(), 6);
    const QImage sest = vidimSeznam();
    EXPECT_NE(sest, ctyri) << "the amounts stay as they were";
    Snimek(u"20-nakup-6-porci"_s);

    qsizetype oznameno = app.oznameni.texts().size();
    QTest::mouseClick(
        kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgKgLzice"))->widget(), Qt::LeftButton);
    EXPECT_TRUE(f->VGramech());
    EXPECT_EQ(app.oznameni.texts().mid(oznameno), QStringList { u"Přepočteno na gramy"_s });
    const QImage gramy = vidimSeznam();
    EXPECT_NE(gramy, sest) << "the units stay as they were";
    Snimek(u"21-nakup-gramy"_s);

    {
        Uzivatel u({ { u"frmDialog"_s,
            [](Form *okno) {
                auto *d = static_cast<frmDialog *>(okno);
                Snimek(u"22-dialog-porci"_s);
                QTest::keyClicks(
                    kit::Ovladac<platform::forms::TextBox>(d, QStringLiteral("Text1"))->widget(), u"3"_s);
                KlikPozdeji(kit::Ovladac<platform::forms::CommandButton>(d, QStringLiteral("Command1"), 0));
            } } });
        QTest::mouseClick(
            kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPrepocet"), 10)->widget(),
            Qt::LeftButton);
        EXPECT_EQ(u.zbyva(), 0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(f->VolbaPorci(), 10);
    EXPECT_EQ(f->LibovolnyPocetPorci(), 3);
    EXPECT_FALSE(hasDefaultInstance<frmDialog>());
    EXPECT_EQ(Hloubka(), 2);
    EXPECT_NE(vidimSeznam(), gramy);
    Snimek(u"23-nakup-3-porce"_s);

    // A photo link in the procedure opens the picture over the recipe; Esc closes it.
    QTest::keyClick(f->widget(), Qt::Key_R);
    QTest::keyClick(f->widget(), Qt::Key_Return);
    ASSERT_EQ(f->ZobrazenaSekce(), 1);
    ASSERT_GE(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
            ->OdkazFoto->uBound(),
        1);
    QTest::mouseClick(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
            ->OdkazFoto->item(1)
            ->widget(),
        Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Hloubka(), 3);
    EXPECT_EQ(HorniOkno(), u"frmFotoBig"_s);
    Snimek(u"24-foto-z-odkazu"_s);
    if (Form *foto = Nacteny(u"frmFotoBig"_s)) {
        // The photograph, not the white stand-in of a picture that could not be read.
        const QImage v = foto->widget()->grab().toImage();
        EXPECT_LT(Barvy(v, v.rect(), [](QRgb c) { return qGray(c) > 245; }), v.width() * v.height() / 2);
        QTest::keyClick(foto->widget(), Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Hloubka(), 2);
    EXPECT_EQ(HorniOkno(), u"frmRecept"_s);

    // A term link opens its explanation from the database; Esc closes it.
    ASSERT_GE(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")))
            ->OdkazIndex->uBound(),
        1);
    const OdkazoveStitky *stitky
        = OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept")));
    Label *pojem = stitky->OdkazIndex->item(1);
    const int cislo = stitky->Cislo(stitky->OdkazIndex, 1).value_or(0);
    ASSERT_LT(cislo, 500) << "a term of the recipe texts, headed by its name alone";
    QTest::mouseClick(pojem->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Hloubka(), 3);
    EXPECT_EQ(HorniOkno(), u"frmIndex"_s);
    if (auto *okno = qobject_cast<frmIndex *>(Nacteny(u"frmIndex"_s))) {
        EXPECT_TRUE(okno->isVisible());
        const QString heslo
            = app.hodnota(u"SELECT nazvy FROM IndexHesla WHERE ID = %1"_s.arg(cislo)).toString();
        EXPECT_FALSE(heslo.isEmpty()) << "term " << cislo;
        EXPECT_EQ(kit::Ovladac<platform::forms::Label>(okno, QStringLiteral("lblNadpis"))->caption(), heslo);
        EXPECT_EQ(kit::Ovladac<platform::forms::Label>(okno, QStringLiteral("lblText"))->caption(),
            app.hodnota(u"SELECT Text FROM IndexHesla WHERE ID = %1"_s.arg(cislo)).toString());
        Snimek(u"25-pojem"_s);
        QTest::keyClick(okno->widget(), Qt::Key_Escape);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Hloubka(), 2);
    EXPECT_EQ(HorniOkno(), u"frmRecept"_s);

    // Esc leaves the recipe for the main screen.
    QTest::keyClick(f->widget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_EQ(HorniOkno(), u"frmHlavni"_s);
    EXPECT_FALSE(f->isVisible());
    Snimek(u"26-zpet-na-hlavni"_s);
}

// From the main screen to a recipe the way a user goes: a hot spot, its menu,
// a submenu, the list of recipes, a line; and back again, one Esc a screen.
TEST_F(Program, ARecipeReachedFromTheMainScreenThroughMenuAndList)
{
    auto *hlavni = qobject_cast<frmHlavni *>(Nacteny(u"frmHlavni"_s));
    ASSERT_NE(hlavni, nullptr);
    const auto menu = [](const QString &id) -> frmMenu * {
        for (Form *f : loadedForms())
            if (auto *m = qobject_cast<frmMenu *>(f); m && m->Id() == id && m->isVisible())
                return m;
        return nullptr;
    };
    // Items are painted into the menu's picture, in the order of their rows.
    const auto polozka = [](frmMenu *m, int i) -> Label * {
        return m->lblOdkaz->uBound() >= i ? m->lblOdkaz->item(i) : nullptr;
    };

    // Hot spot 8, "Abecední seznam", opens its menu.
    QTest::mouseClick(hlavni->imgClick->item(8)->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    frmMenu *abeceda = menu(u"8"_s) ? menu(u"8"_s) : menu(u"80"_s);
    ASSERT_NE(abeceda, nullptr) << "the hot spot's menu";
    Snimek(u"30-menu"_s);

    // Its first item, "Recepty", opens its submenu at once on a click.
    Label *recepty = polozka(abeceda, 1);
    ASSERT_NE(recepty, nullptr);
    QTest::mouseClick(recepty->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(abeceda->Podmenu());
    frmMenu *podmenu = abeceda->Podmenu();
    Snimek(u"31-podmenu"_s);

    // Its first item, "A až K", lists its recipes, in the menu's order.
    const QString seznam = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '811'"_s).toString();
    const int prvni = seznam.section(u',', 0, 0).toInt();
    ASSERT_GT(prvni, 0);
    Label *aazk = polozka(podmenu, 1);
    ASSERT_NE(aazk, nullptr);
    EXPECT_EQ(podmenu->KodPolozky(1), seznam);
    QTest::mouseClick(aazk->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    frmSeznam *s = defaultInstance<frmSeznam>();
    EXPECT_EQ(HorniOkno(), u"frmSeznam"_s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->Polozek(), seznam.count(u','));
    EXPECT_EQ(s->lblSeznam->item(1)->caption(),
        app.hodnota(u"SELECT Nazev FROM Recepty WHERE ID = %1"_s.arg(prvni)).toString());
    EXPECT_EQ(menu(u"8"_s), nullptr);
    EXPECT_EQ(menu(u"80"_s), nullptr);
    Snimek(u"32-seznam"_s);

    // A double click on the first line opens that recipe over the list.
    QTest::mouseDClick(s->lblSeznam->item(1)->widget(), Qt::LeftButton);
    QCoreApplication::processEvents();
    frmRecept *r = defaultInstance<frmRecept>();
    EXPECT_EQ(HorniOkno(), u"frmRecept"_s);
    EXPECT_EQ(r->ZobrazenyRecept(), prvni);
    EXPECT_EQ(Hloubka(), 3);
    Snimek(u"33-recept-ze-seznamu"_s);

    QTest::keyClick(r->widget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(HorniOkno(), u"frmSeznam"_s);
    QTest::keyClick(s->widget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Hloubka(), 1);
    EXPECT_EQ(HorniOkno(), u"frmHlavni"_s);
    EXPECT_LT(s->widget()->geometry().right(), 0) << "the list is parked off screen";
    Snimek(u"34-zpet-na-hlavni"_s);
}

}
