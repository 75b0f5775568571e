// The recipe screen's controls as the user finds them on it, by their names
// (kit::Ovladac): the screen hands none of them out. Null when there is none.
#pragma once

#include "recipe/OdkazoveStitky.h"
#include "recipe/frmRecept.h"
#include "tests/kit/uzivatel.h"

#include <QMap>
#include <QTest>
#include <gtest/gtest.h>

namespace recept {

// The user's click on a control of the screen: pressed and released on its middle.
inline void Klikni(platform::forms::Control *c)
{
    ASSERT_NE(c, nullptr);
    QTest::mouseClick(c->widget(), Qt::LeftButton);
}

// The content box the sections are drawn in.
inline platform::forms::PictureBox *Obsah(const frmRecept *f)
{
    return kit::Ovladac<platform::forms::PictureBox>(f, QStringLiteral("picRecept"));
}
// The tab picture and caption of section i (0-7).
inline platform::forms::Image *Zalozka(const frmRecept *f, int i)
{
    return kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgBtn"), i);
}
inline platform::forms::Label *PopisekZalozky(const frmRecept *f, int i)
{
    return kit::Ovladac<platform::forms::Label>(f, QStringLiteral("lblIkona"), i);
}
// Main button i (1-5) at the bottom.
inline platform::forms::Image *HlavniTlacitko(const frmRecept *f, int i)
{
    return kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgBtnHlavni"), i);
}
// Portion button i (2, 4, 6, 8; 10 any number) and the units button of Nákup.
inline platform::forms::Image *Porce(const frmRecept *f, int i)
{
    return kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgPrepocet"), i);
}
inline platform::forms::Image *Jednotky(const frmRecept *f)
{
    return kit::Ovladac<platform::forms::Image>(f, QStringLiteral("imgKgLzice"));
}
// The note editor and its buttons (0 "&Ulož", 1 "&Storno").
inline platform::richtext::RichTextBox *Poznamka(const frmRecept *f)
{
    return kit::Ovladac<platform::richtext::RichTextBox>(f, QStringLiteral("RtfPozn"));
}
inline platform::forms::CommandButton *TlacitkoPoznamky(const frmRecept *f, int i)
{
    return kit::Ovladac<platform::forms::CommandButton>(f, QStringLiteral("cmdUloz"), i);
}
// The auxiliary-recipe options of Odkazy, from 1 (0 is the design's template).
inline platform::forms::OptionButton *Odkaz(const frmRecept *f, int i)
{
    return kit::Ovladac<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz"), i);
}
inline QMap<int, platform::forms::OptionButton *> Odkazy(const frmRecept *f)
{
    return kit::Ovladace<platform::forms::OptionButton>(f, QStringLiteral("optOdkaz"));
}
// The link labels of the texts drawn in the content box.
inline OdkazoveStitky *Stitky(const frmRecept *f)
{
    return OdkazoveStitky::NaPlose(Obsah(f));
}

}
