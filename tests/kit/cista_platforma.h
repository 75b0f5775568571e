// The base of the test fixtures of platform/: each test starts and ends on the
// platform's start state (platform::resetForTests).
#pragma once

#include <gtest/gtest.h>

namespace kit {

class CistaPlatforma : public ::testing::Test {
protected:
    // The reset is in the constructor, so that what members set up after it
    // (a test machine, players) stays as they set it.
    CistaPlatforma();
    // A fixture's own TearDown calls this last.
    void TearDown() override;
};

}
