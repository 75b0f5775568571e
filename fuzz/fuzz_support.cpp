/*
 * Shared fuzz setup: one offscreen QApplication, created on first call, and input bytes decoded as
 * UTF-8.
 */
#include "fuzz/fuzz_support.h"

#include <QApplication>

namespace fuzz {

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps references to argc and argv.
    static int argc = 1;
    static char name[] = "vesk-fuzz";
    static char *argv[] = { name, nullptr };
    new QApplication(argc, argv); // lives for the whole run, like the program's
}

QString storedText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

}
