#include "platform/forms/displayguard.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace platform::forms {

namespace {

QtMessageHandler g_previous = nullptr;
QByteArray g_message;

void handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt's word that the plugin failed "even though it was found" misleads:
    // the display, named in the warning before it, is what is missing.
    if ((type == QtInfoMsg || type == QtWarningMsg) && qstrcmp(context.category, "qt.qpa.plugin") == 0)
        return;
    if (type != QtFatalMsg) {
        if (g_previous)
            g_previous(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
        return;
    }
    std::fputs(g_message.constData(), stderr);
    std::fflush(stderr);
    // Nothing of the half-made application may run its destructors.
    std::_Exit(1);
}

}

DisplayGuard::DisplayGuard(const QString &message)
{
    QString line = message;
    const bool period = line.endsWith(QLatin1Char('.'));
    if (period)
        line.chop(1);
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!display.isEmpty())
        line += QStringLiteral(" (DISPLAY=%1)").arg(QString::fromLocal8Bit(display));
    else if (!wayland.isEmpty())
        line += QStringLiteral(" (WAYLAND_DISPLAY=%1)").arg(QString::fromLocal8Bit(wayland));
    if (period)
        line += QLatin1Char('.');
    g_message = line.toLocal8Bit() + '\n';
    g_previous = qInstallMessageHandler(handler);
}

DisplayGuard::~DisplayGuard()
{
    qInstallMessageHandler(g_previous);
}

}
