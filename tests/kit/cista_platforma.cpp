#include "tests/kit/cista_platforma.h"

#include "platform/resetfortests.h"

namespace kit {

CistaPlatforma::CistaPlatforma()
{
    platform::resetForTests();
}

void CistaPlatforma::TearDown()
{
    platform::resetForTests();
}

}
