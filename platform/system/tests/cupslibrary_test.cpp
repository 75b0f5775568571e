#include "platform/system/cupslibrary.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>

// This test program, as the program, does not link libcups: the library comes
// with the first call, and the call is the library's own.
TEST(CupsLibrary, LoadedByTheFirstCallAndAnsweredByTheLibrary)
{
    EXPECT_FALSE(platform::system::cupsLibraryLoaded());
    // The library reads the port from the environment; the stand-ins would say 631.
    setenv("IPP_PORT", "8631", 1);
    EXPECT_EQ(platform::system::cups::ippPort(), 8631);
    unsetenv("IPP_PORT");
    EXPECT_TRUE(platform::system::cupsLibraryLoaded());

    // Options go through the library's own list.
    cups_option_t *options = nullptr;
    int count = platform::system::cups::cupsAddOption("copies", "2", 0, &options);
    count = platform::system::cups::cupsAddOption("document-format", "application/pdf", count, &options);
    ASSERT_EQ(count, 2);
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options[0].name, "copies");
    EXPECT_STREQ(options[0].value, "2");
    platform::system::cups::cupsFreeOptions(count, options);
}
