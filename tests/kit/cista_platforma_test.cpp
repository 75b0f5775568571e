// The clean platform's guard on the way out: a test that ends the process
// fails with a failing code, never with the 0 that would pass it unseen; a
// kit::OdpovidacPlochy takes the end while it lives and puts the guard back.
#include "tests/kit/cista_platforma.h"
#include "tests/kit/odpovidac_plochy.h"

#include "platform/system/desktop.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using CistaPlatformaDeathTest = kit::CistaPlatforma;

TEST_F(CistaPlatformaDeathTest, EndingTheProcessFailsWithAFailingCode)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int code;
        int exitCode;
    } rows[] = { { 0, 1 }, { 3, 3 } };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.code);
        EXPECT_EXIT(platform::system::exitProcess(r.code), ::testing::ExitedWithCode(r.exitCode), "");
    }
}

TEST_F(CistaPlatformaDeathTest, ADesktopAnswererTakesTheEndAndPutsTheGuardBack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<kit::OdpovidacPlochy> plocha(std::in_place);
    platform::system::exitProcess(0);
    EXPECT_EQ(plocha->konce, 1);
    plocha.reset();
    EXPECT_EXIT(platform::system::exitProcess(0), ::testing::ExitedWithCode(1), "");
}

}
