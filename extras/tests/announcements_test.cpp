// What a screen-reader user hears in the reading window and the video
// player: for each text and sequence of keys or clicks, every announced text
// in order, repeats included, and nothing else.
#include "extras/FrmTabulky.h"
#include "extras/frmVideo.h"
#include "extras/tests/okna.h"
#include "extras/tests/zvuky.h"
#include "platform/dao/database.h"
#include "platform/mci/control.h"
#include "platform/richtext/richtextbox.h"
#include "startup/basVesk.h"

#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/timer.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/uzivatel.h"
#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace platform::forms;
using namespace Qt::StringLiterals;

namespace {

// Both fixtures only derive from kit::CistyBeh, so the reading-window cases and the player cases
// share its setup under separate names.
class OznameniCteni : public kit::CistyBeh { };
class OznameniVidea : public kit::CistyBeh { };

// Each OknaTest in the first test is built with this SQL. Its one IndexHesla row has ID 12, the
// number of the first term link in kOdkazy and of the term link on the help page.
const char *const kData = R"(
INSERT INTO IndexHesla VALUES (12, 'Jíška', 'Mouka osmahnutá na tuku.');
)";

// A help page with a term link, which a help page never follows.
const QString kNapoveda = QStringLiteral(R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\fswiss Arial;}}
{\colortbl ;\red0\green0\blue0;}
\pard\plain\f0\fs24 Hlavn\'ed obrazovka: viz *12j\'ed\'9aka* a dal\'9a\'ed.\par
})");

// Four links of three kinds, each a mark, a number, a caption and the mark again: term 12, video
// 3, photograph 2, and term 7, for which kData has no row. Tab announces a link's whole marked
// text, for example "*12jíškou*".
const QString kOdkazy = u"Zahustěte *12jíškou* a podávejte, viz @3ukázka@ a #2foto#, nakonec *7bez řádku*."_s;

// A key with its modifiers, in the form QTest::keyClick takes them. The modifier defaults to none.
struct Klavesa {
    Qt::Key key;
    Qt::KeyboardModifiers mod = Qt::NoModifier;
};

const Klavesa kTab { Qt::Key_Tab };
// Backtab is sent with Shift held, as Shift+Tab arrives from a keyboard.
const Klavesa kZpet { Qt::Key_Backtab, Qt::ShiftModifier };
const Klavesa kMezera { Qt::Key_Space };
const Klavesa kEnter { Qt::Key_Return };

}

TEST_F(OznameniCteni, EachKeySaysWhatTheLinkNavigationGivesAndNothingElse)
{
    const QString kPrvni = u"*12jíškou*"_s;
    const QString kVideo = u"@3ukázka@"_s;
    const QString kFoto = u"#2foto#"_s;
    const QString kPosledni = u"*7bez řádku*"_s;
    const QString kNejsou = u"Nejsou odkazy"_s;
    const QString kOteviram = u"Chvilku prosím počkejte, otevírám soubor s videem...."_s;
    const QString kOtevreno = u"Soubor otevřen, začínám přehrávat ...."_s;
    // One case: the page shown, the keys pressed in the reading window, and the full ordered list
    // of texts expected to be announced.
    struct Row {
        const char *name;
        int help; // a Help page by number, or 0 for the text
        QString text;
        std::vector<Klavesa> keys;
        QStringList said;
        bool video = false; // the keys open the video player, closed with Esc once it plays
    };
    // Most keys give one text each. Space on a link announces the link again, and a video then
    // adds the player's two status texts, so three keys give five texts in
    // space_follows_the_selected_video. The fifth Tab wraps to kPrvni after four links. Space with
    // the caret on no link yields kPrvni before the warning.
    const Row rows[] = {
        { "help_page_answers_every_link_key_alike", 100, {}, { kTab, kZpet, kMezera, kEnter },
            { kNejsou, kNejsou, kNejsou, kNejsou } },
        { "text_with_a_single_star_has_no_links", 0, u"Jen *jedna hvězdička a @3video@."_s, { kTab, kMezera },
            { kNejsou, kNejsou } },
        { "tab_walks_every_link_and_starts_again", 0, kOdkazy, { kTab, kTab, kTab, kTab, kTab },
            { kPrvni, kVideo, kFoto, kPosledni, kPrvni } },
        { "shift_tab_goes_back", 0, kOdkazy, { kTab, kTab, kTab, kZpet }, { kPrvni, kVideo, kFoto, kVideo } },
        // Space selects the link again before it follows it; then the player speaks.
        { "space_follows_the_selected_video", 0, kOdkazy, { kTab, kTab, kMezera },
            { kPrvni, kVideo, kVideo, kOteviram, kOtevreno }, true },
        { "space_on_a_photograph_only_beeps", 0, kOdkazy, { kTab, kTab, kTab, kMezera },
            { kPrvni, kVideo, kFoto, kFoto } },
        { "space_with_the_caret_on_no_link", 0, kOdkazy, { kMezera }, { kPrvni, u" Není vybrán odkaz! "_s } },
    };
    // Every row builds its own OknaTest, help row and video disk, so announcements from one row
    // cannot reach the next row's list.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        OknaTest t(kData);
        ASSERT_TRUE(t.ok());
        // Help page 100 is inserted in every row, though only the first row shows it. kNapoveda
        // goes in as a bound parameter.
        ASSERT_TRUE(basVesk::Databaze->execute(
            u"INSERT INTO Help VALUES (100, 'Hlavní obrazovka', ?)"_s, { kNapoveda }));
        // The disk is given the number 3, which is the number of the video link in kOdkazy.
        DiskSVidei disk({ 3 });
        ASSERT_TRUE(disk.ok());
        kit::Uzivatel s;
        NaCteni(s, [&](FrmTabulky *f) {
            // Escape after the row's keys ends the reading window.
            for (const Klavesa &k : r.keys)
                QTest::keyClick(TextCteni(f)->widget(), k.key, k.mod);
            QTest::keyClick(TextCteni(f)->widget(), Qt::Key_Escape);
        });
        // For video rows, a second step waits until the player is visible and its tmrStart timer
        // has stopped, which is taken as playing, then closes it with Escape.
        if (r.video)
            s.kdyz(
                [] {
                    return hasDefaultInstance<frmVideo>() && defaultInstance<frmVideo>()->isVisible()
                        && !kit::Ovladac<platform::forms::Timer>(
                            defaultInstance<frmVideo>(), QStringLiteral("tmrStart"))
                                ->isEnabled();
                },
                [] { QTest::keyClick(defaultInstance<frmVideo>()->widget(), Qt::Key_Escape); });
        // A nonzero help number shows that Help page. Zero shows the row's own text, with "Omáčka"
        // as the third argument.
        if (r.help)
            defaultInstance<FrmTabulky>()->Zobraz(r.help);
        else
            defaultInstance<FrmTabulky>()->Zobraz(0, r.text, u"Omáčka"_s);
        EXPECT_TRUE(s.dobehl());
        // The whole list is compared, so an extra, missing or unrepeated announcement fails the
        // row.
        EXPECT_EQ(t.oznameni(), r.said);
    }
}

TEST_F(OznameniVidea, ThePlayerSaysItsStatusAndNothingForItsButtons)
{
    const QString kOteviram = u"Chvilku prosím počkejte, otevírám soubor s videem...."_s;
    const QString kOtevreno = u"Soubor otevřen, začínám přehrávat ...."_s;
    const QString kSkonceno = u"Přehrávání skončeno"_s;
    // Each helper looks the player up only when it runs, which is inside steps that follow Zobraz.
    const auto prehravac = [] { return defaultInstance<frmVideo>(); };
    // Clicks image i of ImgTlacitko at (5,5). The rows use 0, 3, 3, 4 and 5, which the row comment
    // names sound, pause, resume, to the start and to the end.
    const auto klik = [&](int i) {
        QTest::mouseClick(
            kit::Ovladac<platform::forms::Image>(prehravac(), QStringLiteral("ImgTlacitko"), i)->widget(),
            Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    // The static_cast requires the MMControlVideo backend to be a kit::MediaDouble. finish()
    // stands for reaching the end of the video, after which played_to_its_end expects "Přehrávání
    // skončeno".
    const auto konec = [&] {
        static_cast<kit::MediaDouble *>(
            prehravac()
                ->findChild<platform::mci::MultimediaControl *>(QStringLiteral("MMControlVideo"))
                ->backend())
            ->finish();
    };
    const auto esc = [&] { QTest::keyClick(prehravac()->widget(), Qt::Key_Escape); };
    struct Row {
        const char *name;
        int video;
        std::vector<std::function<void()>> acts; // while it plays
        QStringList said;
    };
    // Video 99 yields only kOteviram. With no acts, that row registers no step.
    const Row rows[] = {
        { "closed_while_playing", 3, { esc }, { kOteviram, kOtevreno } },
        { "played_to_its_end", 3, { konec, esc }, { kOteviram, kOtevreno, kSkonceno } },
        // Sound, pause, resume, to the start and to the end: the buttons show, they do not speak.
        { "buttons_say_nothing", 3,
            { [&] { klik(0); }, [&] { klik(3); }, [&] { klik(3); }, [&] { klik(4); }, [&] { klik(5); }, esc },
            { kOteviram, kOtevreno } },
        { "a_missing_video_says_only_that_it_opens", 99, {}, { kOteviram } },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh zvuk::Prostredi, whose oznameni() is the list compared at the end.
        zvuk::Prostredi p;
        ASSERT_TRUE(p.ok());
        zvuk::Uzivatel u;
        if (!r.acts.empty())
            u.kdyz(
                [] {
                    return hasDefaultInstance<frmVideo>() && defaultInstance<frmVideo>()->isVisible()
                        && !kit::Ovladac<platform::forms::Timer>(
                            defaultInstance<frmVideo>(), QStringLiteral("tmrStart"))
                                ->isEnabled();
                },
                [&] {
                    for (const auto &a : r.acts) {
                        // Each act runs only while the player still exists. processEvents lets
                        // each click or finish take effect before the next act.
                        if (hasDefaultInstance<frmVideo>())
                            a();
                        QCoreApplication::processEvents();
                    }
                });
        defaultInstance<frmVideo>()->Zobraz(r.video);
        EXPECT_TRUE(u.dobehl());
        EXPECT_EQ(p.oznameni(), r.said);
    }
}
