// The run: one door writes what the start sets up, one run at a time.
#include "startup/basVesk.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace {

template <class T> constexpr bool jenKCteni = std::is_const_v<std::remove_reference_t<T>>;

// What the start sets up is read under the old names, but nothing can write through them;
// only the start and the test kit can make the one writer.
static_assert(
    jenKCteni<decltype(basVesk::
            CestaAplikace)> && jenKCteni<decltype(basVesk::CestaMedia)> && jenKCteni<decltype(basVesk::RezimS)> && jenKCteni<decltype(basVesk::PuvodniRozliseni)> && jenKCteni<decltype(basVesk::Nastaveni)> && jenKCteni<decltype(basVesk::Databaze)>);
static_assert(!std::is_default_constructible_v<basVesk::ZapisBehu>);

TEST(BehDeathTest, ASecondRunWhileOneRunsStopsEveryBuildAndNamesItself)
{
    EXPECT_DEATH(
        {
            basVesk::Beh prvni;
            basVesk::Beh druhy;
        },
        "basVesk::Beh: one run at a time");
}

TEST(Beh, RunsOneAfterAnotherEachStartAfresh)
{
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        basVesk::Beh beh;
        EXPECT_FALSE(basVesk::Databaze);
        EXPECT_TRUE(basVesk::CestaMedia.isEmpty());
        basVesk::ZmenNastaveni(3, true); // what the user changes lasts the run
        EXPECT_TRUE(basVesk::Nastaveni[3]);
    }
    EXPECT_FALSE(basVesk::Nastaveni[3]);
}

}
