/*
 * Acts as the platform desktop for its own lifetime: the constructor installs this object and
 * keeps the desktop it replaced, and the destructor puts that one back. Each dialog call is noted
 * in zpravy and passed to zapis. Answers come from the scripted lists, then an empty string for
 * input boxes or vychoziOdpoved for message boxes.
 */
#include "tests/kit/odpovidac_plochy.h"

namespace kit {

OdpovidacPlochy::OdpovidacPlochy()
    : m_predchozi(platform::system::setDesktopForTesting(this))
{
}

OdpovidacPlochy::~OdpovidacPlochy()
{
    platform::system::setDesktopForTesting(m_predchozi);
}

void OdpovidacPlochy::udalost(const QString &text)
{
    if (zapis)
        zapis(text);
}

QString OdpovidacPlochy::inputBox(const QString &prompt, QWidget *)
{
    ++vstupu;
    zpravy << QStringLiteral("input|") + prompt;
    udalost(zpravy.last());
    return odpovediVstupu.isEmpty() ? QString() : odpovediVstupu.takeFirst();
}

int OdpovidacPlochy::messageBox(const QString &text, int style, QWidget *)
{
    zpravy << QStringLiteral("%1|%2").arg(text).arg(style);
    udalost(zpravy.last());
    return odpovedi.isEmpty() ? vychoziOdpoved : odpovedi.takeFirst();
}

void OdpovidacPlochy::beep()
{
    ++pipnuti;
    udalost(QStringLiteral("Beep()"));
}

double OdpovidacPlochy::clockSeconds()
{
    // Without a set reading, the base Desktop clock is used.
    return cas ? *cas : Desktop::clockSeconds();
}

void OdpovidacPlochy::exitProcess(int)
{
    ++konce;
    udalost(QStringLiteral("end"));
}

}
