#include "app/SkutecnaOkna.h"

#include "extras/FrmTabulky.h"
#include "extras/frmNastavHudbu.h"
#include "extras/frmSponzor.h"
#include "extras/frmVideo.h"
#include "navigation/PripravSeznam.h"
#include "navigation/Priprava.h"
#include "navigation/ZobrazNapovedu.h"
#include "navigation/frmHlavni.h"
#include "navigation/frmSeznam.h"
#include "navigation/frmSit.h"
#include "platform/forms/font.h"
#include "platform/forms/form.h"
#include "platform/richtext/rtfreader.h"
#include "printing/frmPrint.h"
#include "printing/frmSave.h"
#include "recipe/PripravRecept.h"
#include "recipe/frmRecept.h"
#include "resources/resources.h"
#include "startup/basVesk.h"
#include "startup/frmSplash.h"

#include <QPointer>

using platform::forms::defaultInstance;
using platform::forms::hasDefaultInstance;

namespace app {

void SkutecnaOkna::NactiSit()
{
    defaultInstance<frmSit>();
}
void SkutecnaOkna::NactiRecept()
{
    // The recipe screen's controls take longer to build than any other step of
    // the loading screen and none of them shows before a recipe is opened: they
    // are built after the main screen's first frame, or when a recipe opens sooner.
    basVesk::OdlozPripravu([] { defaultInstance<frmRecept>(); });
}
void SkutecnaOkna::NactiHlavni()
{
    defaultInstance<frmHlavni>();
}
void SkutecnaOkna::PripravHlavni()
{
    ::PripravHlavni();
}

namespace {

platform::forms::Picture pozadiZeSplashe()
{
    return hasDefaultInstance<frmSplash>() ? defaultInstance<frmSplash>()->imgPomPic->picture()
                                           : platform::forms::Picture();
}

// The grid, recipe and list screens are not on the main screen's first frame:
// their layouts (and the list screen's load) wait until it is drawn, each on the
// background the loading screen holds now.
template <class Okno> void odlozNaOkne(void (*priprav)(const platform::forms::Picture &))
{
    QPointer<Okno> okno = hasDefaultInstance<Okno>() ? defaultInstance<Okno>() : nullptr;
    const bool nacteno = !okno.isNull();
    basVesk::OdlozPripravu([okno, nacteno, priprav, pozadi = pozadiZeSplashe()] {
        // The window it was meant for is gone: a new one lays itself out when opened.
        if (nacteno && (!okno || okno->isUnloaded()))
            return;
        priprav(pozadi);
    });
}

}

void SkutecnaOkna::PripravSit()
{
    odlozNaOkne<frmSit>(::PripravSit);
}
void SkutecnaOkna::PripravRecept()
{
    odlozNaOkne<frmRecept>(::PripravRecept);
    // The first recipe's text measures every face of its font table in each
    // style at the largest size, and draws in its own size: about two dozen
    // fonts read once the main screen has nothing to do, not when it opens.
    basVesk::OdlozPripravu([] {
        QList<platform::forms::FontSpec> pisma;
        for (const char *tvar : { "Times New Roman", "Arial", "MS Sans Serif" })
            for (const double velikost : { platform::richtext::kFontSizeLimit, 12.0 })
                for (const bool tucne : { false, true })
                    for (const bool kurziva : { false, true })
                        pisma.append({ .name = QString::fromLatin1(tvar),
                            .size = velikost,
                            .bold = tucne,
                            .italic = kurziva });
        // The recipe's title starts at 18 points and its headings are in Arial.
        pisma.append({ .name = QStringLiteral("Arial"), .size = 18, .italic = true });
        for (const double velikost : { 14.0, 16.0 })
            pisma.append({ .name = QStringLiteral("Arial"), .size = velikost, .bold = true, .italic = true });
        platform::forms::prepareFontsWhenIdle(pisma);
        // The recipe screen's header picture, decoded once and kept.
        (void)resources::bitmap(QStringLiteral("ZAHLAVI"));
    });
}
void SkutecnaOkna::PripravSeznam()
{
    odlozNaOkne<frmSeznam>(::PripravSeznam);
    // The list's rows and its photo panel's words, read before the first list.
    basVesk::OdlozPripravu([] {
        platform::forms::prepareFontsWhenIdle(
            { platform::forms::FontSpec::of(QStringLiteral("Times New Roman"), 14.25),
                platform::forms::FontSpec::of(QStringLiteral("Arial"), 14.25) });
    });
}
void SkutecnaOkna::HlavniZobraz()
{
    defaultInstance<frmHlavni>()->Zobraz();
}

void SkutecnaOkna::HlavniNavrch()
{
    for (platform::forms::Form *f : platform::forms::loadedForms()) {
        if (auto *hlavni = dynamic_cast<frmHlavni *>(f)) {
            hlavni->zOrder(0);
            hlavni->setFocus();
            return;
        }
    }
}

platform::mci::MultimediaControl *SkutecnaOkna::HlavniHudba()
{
    return hasDefaultInstance<frmHlavni>() ? defaultInstance<frmHlavni>()->MMControl1 : nullptr;
}

void SkutecnaOkna::SeznamyUvolni()
{
    for (platform::forms::Form *f : platform::forms::loadedForms())
        if (dynamic_cast<frmSeznam *>(f))
            f->unload();
}

void SkutecnaOkna::ZobrazNapovedu(const QString &Tema)
{
    basVesk::ZobrazNapovedu(Tema);
}

void SkutecnaOkna::FrmTabulkyZobraz(int Co, const QString &PRtfText, const QString &PNadpis)
{
    defaultInstance<FrmTabulky>()->Zobraz(Co, PRtfText, PNadpis);
}

void SkutecnaOkna::frmVideoZobraz(int odkaz)
{
    defaultInstance<frmVideo>()->Zobraz(odkaz);
}
void SkutecnaOkna::frmNastavHudbuZobraz()
{
    defaultInstance<frmNastavHudbu>()->Zobraz();
}
void SkutecnaOkna::frmSponzorZobraz(int typ, const QString &obr)
{
    defaultInstance<frmSponzor>()->Zobraz(typ, obr);
}

void SkutecnaOkna::frmPrintZobraz(const QList<int> &pSeznam, int PPrepocet, bool PZobrKg, const QString &PKde)
{
    defaultInstance<frmPrint>()->Zobraz(pSeznam, PPrepocet, PZobrKg, PKde);
}

void SkutecnaOkna::frmSaveZobraz(const QList<QPair<QString, long>> &lstSeznam, const QString &Kde)
{
    frmSave::Zobraz(lstSeznam, Kde);
}

void Nainstaluj()
{
    static SkutecnaOkna okna;
    Okna::Nainstaluj(&okna);
}

}
