// Every window of the program, opened as a user opens it, with the captions
// of its buttons, boxes, frames and fixed labels measured in the font each
// control draws with: a caption cut at its control's edge is a fault.
#include "app/SkutecnaOkna.h"
#include "extras/FrmTabulky.h"
#include "extras/frmNastavHudbu.h"
#include "extras/frmSponzor.h"
#include "navigation/Priprava.h"
#include "navigation/ZobrazNapovedu.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmSeznam.h"
#include "navigation/frmSit.h"
#include "platform/forms/buttons.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "printing/frmPrint.h"
#include "printing/frmSave.h"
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
#include "tests/kit/uzivatel.h"
#include "tests/testpaths.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace platform::forms;
using namespace Qt::StringLiterals;
using namespace e2e;
using kit::KlikPozdeji;
using kit::TlacitkoZpravy;

namespace {

QString BezAmpersandu(QString s)
{
    s.replace(u"&&"_s, u"\x01"_s);
    s.remove(u'&');
    s.replace(u'\x01', u'&');
    return s;
}

// What the caption needs and what the control gives it, in pixels; an empty
// text when the control shows no caption of its own.
struct Miry {
    QString text;
    int potreba = 0;
    int misto = 0;
};

Miry Zmer(Control *c)
{
    QWidget *w = c->widget();
    const QFontMetrics fm(w->font());
    const auto sirka = [&](const QString &t) {
        int n = 0;
        for (const QString &radek : t.split(u'\n'))
            n = std::max(n, fm.horizontalAdvance(radek));
        return n;
    };
    if (auto *b = qobject_cast<CommandButton *>(c)) {
        const QString t = BezAmpersandu(b->caption());
        // The raised border and the focus rectangle take three pixels a side.
        return { t, sirka(t) + 6, w->width() };
    }
    if (qobject_cast<OptionButton *>(c) || qobject_cast<CheckBox *>(c)) {
        const bool volba = qobject_cast<OptionButton *>(c);
        const QString t = BezAmpersandu(static_cast<QAbstractButton *>(w)->text());
        const QStyle *s = w->style();
        const int znacka = volba ? s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                + s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w)
                                 : s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                + s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        return { t, znacka + sirka(t), w->width() };
    }
    if (auto *f = qobject_cast<Frame *>(c)) {
        // The caption stands 10 pixels in and breaks the line 2 pixels past its end.
        return { f->caption(), 10 + sirka(f->caption()) + 2, w->width() };
    }
    if (auto *l = qobject_cast<Label *>(c)) {
        const QString t = QString(l->caption()).replace(u"\r\n"_s, u"\n"_s);
        const int okraj = l->borderStyle() ? 2 : 0;
        if (!l->wordWrap())
            return { t, sirka(t) + okraj, w->width() };
        // A wrapped label must hold all its lines, and no word may be wider than it.
        const QRect r = fm.boundingRect(
            QRect(0, 0, std::max(1, w->width() - okraj), 100000), Qt::AlignLeft | Qt::TextWordWrap, t);
        if (r.width() > w->width() - okraj)
            return { t, r.width() + okraj, w->width() };
        return { t, r.height() + okraj, w->height() };
    }
    return {};
}

class Popisky : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.ok());
        app.priOtevreni = [this](const QString &soubor) {
            if (soubor.compare(u"UVOD.AVI"_s, Qt::CaseInsensitive) == 0)
                for (Form *f : loadedForms())
                    if (f->name() == u"frmSplash"_s)
                        Projdi(f, u"nacitani"_s);
        };
        app::Nainstaluj();
        ASSERT_TRUE(basVesk::Main());
        QCoreApplication::processEvents();
    }

    // Measures every visible control of the window; `kde` names the state.
    void Projdi(Form *f, const QString &kde)
    {
        ++prosla;
        // Every state of every window: taken only when a folder to look at them is named.
        if (!qEnvironmentVariable("VESK_SNIMKY").isEmpty())
            Screen::host()->grab().save(QDir(testpaths::snimkyDir()).filePath(kde + u".png"_s));
        for (Control *c : f->controls()) {
            if (!c->widget() || !c->widget()->isVisible())
                continue;
            const Miry m = Zmer(c);
            if (m.text.trimmed().isEmpty())
                continue;
            ++zmereno;
            EXPECT_LE(m.potreba, m.misto)
                << kde.toStdString() << ": " << f->name().toStdString() << "." << c->name().toStdString()
                << "(" << c->index() << ") \"" << m.text.toStdString() << "\"";
        }
    }

    // Opens a window, measures it once it shows and takes input (inside its own loop when it
    // is modal) and closes it again.
    void Otevri(const QString &okno, const QString &kde, const std::function<void()> &otevri,
        const std::function<void(Form *)> &zavri = {})
    {
        SCOPED_TRACE(kde.toStdString());
        // A window parked off the screen (the list screen between uses) is not the one opened.
        const auto otevreno = [&](Form *f) {
            return f->name() == okno && f->isVisible() && f->isEnabled()
                && f->widget()->geometry().intersects(QRect(0, 0, 800, 600));
        };
        const auto najdi = [&]() -> Form * {
            for (Form *f : loadedForms())
                if (otevreno(f))
                    return f;
            return nullptr;
        };
        bool hotovo = false;
        QPointer<Form> zmerene;
        kit::Uzivatel u;
        u.kdyz([&] { return najdi() != nullptr; },
            [&] {
                hotovo = true;
                zmerene = najdi();
                Projdi(zmerene, kde);
                if (zavri)
                    zavri(zmerene);
                else
                    QTest::keyClick(zmerene->widget(), Qt::Key_Escape);
            });
        otevri();
        // A modeless one is measured once the loop turns; the next one wants this one gone.
        std::ignore = QTest::qWaitFor([&] { return hotovo; }, 10000);
        EXPECT_TRUE(hotovo) << okno.toStdString() << " never showed";
        std::ignore = QTest::qWaitFor([&] { return !zmerene || !otevreno(zmerene); }, 10000);
    }

    SoukromaAplikace app;
    int prosla = 0;
    int zmereno = 0;
};

TEST_F(Popisky, EveryWindowsCaptionsFitTheirControls)
{
    EXPECT_EQ(prosla, 1) << "the loading screen";
    auto *hlavni = qobject_cast<frmHlavni *>(basVesk::ZasobnikOken().Horni());
    ASSERT_NE(hlavni, nullptr);
    Projdi(hlavni, u"hlavni"_s);

    Otevri(u"frmMenu"_s, u"menu"_s,
        [&] { QTest::mouseClick(hlavni->imgClick->item(8)->widget(), Qt::LeftButton); });
    const QString seznam = app.hodnota(u"SELECT Odkazy FROM Menu WHERE ID || '' = '811'"_s).toString();
    ASSERT_FALSE(seznam.isEmpty());
    Otevri(u"frmSeznam"_s, u"seznam"_s, [&] { defaultInstance<frmSeznam>()->Zobraz(seznam, u"recepty"_s); });
    Otevri(u"frmSeznam"_s, u"napoveda"_s, [] { basVesk::ZobrazNapovedu(u"100"_s); });
    Otevri(u"frmSit"_s, u"sit"_s, [] { defaultInstance<frmSit>()->Zobraz(); });
    Otevri(u"frmNastavHudbu"_s, u"nastaveni-zvuku"_s, [] { defaultInstance<frmNastavHudbu>()->Zobraz(); });
    for (int strana : { 1, 9, 13 })
        Otevri(u"frmSponzor"_s, u"sponzor-%1"_s.arg(strana),
            [strana] { defaultInstance<frmSponzor>()->Zobraz(strana, QString()); });
    Otevri(
        u"frmMessage"_s, u"zprava"_s,
        [] { basVesk::ZobrazZpravu(u"Musí být zadáno celé číslo od 1 do 99!"_s, 48); },
        [](Form *f) { KlikPozdeji(TlacitkoZpravy(f, u"OK"_s)); });
    Otevri(u"FrmTabulky"_s, u"cteni"_s, [] { defaultInstance<FrmTabulky>()->Zobraz(1); });
    Otevri(u"frmSave"_s, u"volba-tisku"_s, [] { defaultInstance<frmSave>()->Zobraz(); });
    Otevri(u"frmFotoBig"_s, u"foto"_s, [] { frmFotoBig::Zobraz(QString(), false, false, { 1, 2 }, 0); });

    // The recipe screen in the sections that show controls of their own.
    frmRecept *r = defaultInstance<frmRecept>();
    r->Zobraz(1);
    QCoreApplication::processEvents();
    Projdi(r, u"recept"_s);
    for (Qt::Key sekce : { Qt::Key_O, Qt::Key_S, Qt::Key_P }) {
        QTest::keyClick(r->widget(), sekce);
        QTest::keyClick(r->widget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        Projdi(r, u"recept-%1"_s.arg(QChar(sekce).toLower()));
    }
    Otevri(u"frmDialog"_s, u"dialog-porci"_s, [&] {
        QTest::mouseClick(
            kit::Ovladac<platform::forms::Image>(r, QStringLiteral("imgPrepocet"), 10)->widget(),
            Qt::LeftButton);
    });
    Otevri(u"frmPrint"_s, u"tisk"_s, [] { defaultInstance<frmPrint>()->Zobraz({ 1 }, 4); });
    ASSERT_GE(
        OdkazoveStitky::NaPlose(kit::Ovladac<platform::forms::PictureBox>(r, QStringLiteral("picRecept")))
            ->OdkazIndex->uBound(),
        0);
    Label pojem(r, u"pojem"_s);
    Otevri(u"frmIndex"_s, u"pojem"_s, [&] { frmIndex::Zobraz(&pojem, 500); });

    EXPECT_GE(prosla, 20);
    EXPECT_GT(zmereno, 80) << "too few captions measured to trust the walk";
}

}
