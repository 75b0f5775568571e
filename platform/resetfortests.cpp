/*
 * Puts each platform singleton back to its start state by clearing its factory, handler or test
 * override. Forms go first, then media players, printer, display, machine and desktop, so nothing
 * left behind reaches the next test.
 */
#include "platform/resetfortests.h"

#include "platform/forms/form.h"
#include "platform/mci/backend.h"
#include "platform/mci/soundbackend.h"
#include "platform/printer/printer.h"
#include "platform/system/desktop.h"
#include "platform/system/display.h"
#include "platform/system/machine.h"

#include <optional>

namespace platform {

void resetForTests()
{
    // Forms first: a form's unload may still play, print or switch the display.
    forms::resetFormsForTests();
    mci::setSoundBackendFactory({});
    mci::setBackendFactory({});
    printer::setPrinter(nullptr);
    system::restoreDisplay();
    system::setFullScreenHandler({});
    system::setDisplayForTesting(std::nullopt);
    system::resetMachineForTests();
    system::setDesktopForTesting(nullptr);
}

}
