// The base of the test fixtures of platform/: each test starts and ends on the
// platform's start state (platform::resetForTests). A test that ends the
// process fails at once, naming the code, unless a kit::OdpovidacPlochy takes
// the end: otherwise the rest of the test program would go unrun and count
// as passed.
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
