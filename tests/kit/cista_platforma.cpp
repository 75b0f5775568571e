/*
 * Resets the platform around each test. It also replaces the desktop's process exit with one that
 * fails the test instead of ending it unseen.
 */
#include "tests/kit/cista_platforma.h"

#include "platform/resetfortests.h"
#include "platform/system/desktop.h"

#include <cstdio>
#include <cstdlib>

namespace kit {

namespace {

class KonecSelze : public platform::system::Desktop {
public:
    void exitProcess(int code) override
    {
        ADD_FAILURE() << "the program ended the process (code " << code
                      << "); a test that takes a way out installs kit::OdpovidacPlochy";
        std::fflush(nullptr);
        // _Exit skips destructors and atexit handlers. Code 0 becomes 1 so that the exit reads as
        // a failure, while a code of 3 stays 3.
        std::_Exit(code == 0 ? 1 : code);
    }
};

}

CistaPlatforma::CistaPlatforma()
{
    static KonecSelze konec;
    platform::resetForTests();
    platform::system::setDesktopForTesting(&konec);
}

void CistaPlatforma::TearDown()
{
    platform::resetForTests();
}

}
