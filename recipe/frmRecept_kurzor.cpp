// The recipe screen from the keyboard: the cursor over tabs and main buttons,
// the Up/Down choice inside a section, and the section's text for the
// reading window.
#include "recipe/Kurzor.h"
#include "recipe/Suroviny.h"
#include "recipe/TextZRadku.h"
#include "recipe/ZobrazTabulkuRtf.h"
#include "recipe/basRecepty.h"
#include "recipe/frmRecept.h"

#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/system/desktop.h"
#include "platform/system/numbers.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"

using platform::forms::Control;

void frmRecept::NastavKurzor()
{
    PodVyber = false;
    KurzorPoz = static_cast<int16_t>(kurzor::OmezKurzor(KurzorPoz));
    const int sekce = kurzor::SekcePodKurzorem(KurzorPoz);
    Control *c = sekce >= 0
        ? static_cast<Control *>(lblIkona->item(sekce))
        : static_cast<Control *>(imgBtnHlavni->item(kurzor::TlacitkoPodKurzorem(KurzorPoz)));
    if (!c)
        return;
    const QPoint stred = kurzor::StredOvladace(QRectF(c->left(), c->top(), c->width(), c->height()));
    // The screen fills the host from its corner, so its units map straight to host pixels.
    const auto meritko = innerScale();
    platform::forms::Screen::setCursorPos(platform::system::roundToWhole(meritko.toPixelX(stred.x())),
        platform::system::roundToWhole(meritko.toPixelY(stred.y())));
    basVesk::ZapisAkci(c->toolTipText());
}

void frmRecept::PosunVyber(int smer)
{
    PodVyber = true;
    switch (kurzor::SekcePodKurzorem(KurzorPoz)) {
    case 3: {
        const bool zadny = !optOdkaz->item(1) || IdOdkazuVolby(1) == 0;
        if (zadny) {
            platform::system::beep();
            basVesk::ZapisAkci(kurzor::ZadnyOdkaz);
        }
        const int i = kurzor::DalsiOdkaz(AktOdkaz, smer, optOdkaz->lBound(), optOdkaz->uBound());
        AktOdkaz = static_cast<int16_t>(i);
        auto *volba = optOdkaz->item(i);
        // Without auxiliary recipes the option carries no title: before the row
        // is first built it still holds its design caption, which is no recipe.
        basVesk::ZapisAkci(volba && !zadny ? volba->caption() : QString());
        break;
    }
    case 5:
        PodVyberPorce = static_cast<int16_t>(suroviny::DalsiVyberPorci(PodVyberPorce, smer));
        basVesk::ZapisAkci(suroviny::TextVyberuPorci(PodVyberPorce, JednotkyKg));
        break;
    default:
        break;
    }
    SberTextu = false;
    SbranyText.clear();
}

void frmRecept::CtiPolozku()
{
    SberTextu = true;
    const QString titulek = Pole("DlouhyNazev");

    switch (AktTab) {
    case 0:
        // In the keyboard mode Enter has made Foto the shown section before it
        // gets here, so the photo is drawn even though its tab is the current one.
        ZvolSekci(0);
        break;
    case 1:
        basVesk::ZobrazTabulkuRtf(titulek, Pole("Recept"), {}, {});
        break;
    case 2:
        basVesk::ZobrazTabulkuRtf(titulek, Pole("Uvod"), Pole("Prezentace"), Pole("Poznamka"));
        break;
    case 3:
        if (PodVyber) {
            auto *volba = optOdkaz->item(AktOdkaz);
            const auto odkaz = volba && basVesk::Databaze
                ? basRecepty::NactiOdkaz(*basVesk::Databaze, IdOdkazuVolby(AktOdkaz))
                : std::nullopt;
            if (!odkaz) {
                platform::system::beep();
                basVesk::ZapisAkci(kurzor::ZadnyOdkaz);
            } else {
                basVesk::ZobrazTabulkuRtf(kurzor::NadpisOdkazu(titulek, odkaz->Polozka),
                    TextZRadku(odkaz->Text).cely().value_or(QString()), {}, {});
            }
        } else {
            ZobrazOdkazy();
            PosunVyber(0);
        }
        break;
    case 4:
        basVesk::ZobrazTabulkuRtf(titulek, Pole("vino"), {}, {});
        break;
    case 5: {
        SbranyText.clear();
        SberTextu = PodVyber;
        bool zruseno = false;
        if (!PodVyber) {
            PosunVyber(0);
        } else if (PodVyberPorce == 10) {
            imgPrepocet_Click(10);
            // An accepted dialog has gathered the list; a cancelled one leaves nothing to read.
            zruseno = SbranyText.isEmpty();
        } else if (PodVyberPorce == 12) {
            JednotkyKg = !JednotkyKg;
        } else {
            ZvolPorce = static_cast<uint8_t>(PodVyberPorce);
        }
        // The list is drawn, or gathered when nothing has gathered it yet (also
        // after a units switch while any number of portions is chosen).
        if (!zruseno && (!SberTextu || SbranyText.isEmpty()))
            ZobrazSuroviny(suroviny::KoefPorci(ZvolenePorce(), PorceRecept));
        if (SberTextu && !zruseno)
            basVesk::ZobrazTabulkuRtf(titulek, SbranyText, {}, {});
        break;
    }
    case 6:
        if (basVesk::Databaze) {
            const QStringList naradi = basRecepty::NactiNaradi(*basVesk::Databaze, IDReceptu);
            if (!naradi.isEmpty())
                basVesk::ZobrazTabulkuRtf(kurzor::NadpisNaradi(titulek), kurzor::SpojNaradi(naradi), {}, {});
        }
        break;
    default:
        break;
    }
    SberTextu = false;
    SbranyText.clear();
    ZmenenaPoznamka = false;
}
