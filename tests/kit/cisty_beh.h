// The shared fixture of every test that touches the program: each test has a
// run of its own (basVesk::Beh, the run state afresh) on the platform's start
// state, and both are reset when it ends.
#pragma once

#include "startup/basVesk.h"
#include "tests/kit/cista_platforma.h"

namespace kit {

class CistyBeh : public CistaPlatforma {
protected:
    // The run starts with the fixture, before its members: what they set up stays.
    CistyBeh() = default;
    // The run state first (windows unload while the database is still open),
    // then the platform. A fixture's own TearDown calls this last.
    void TearDown() override;

private:
    basVesk::Beh m_beh;
};

}
