#include "tests/kit/cisty_beh.h"

namespace kit {

void CistyBeh::TearDown()
{
    basVesk::ObnovBeh();
    CistaPlatforma::TearDown();
}

}
