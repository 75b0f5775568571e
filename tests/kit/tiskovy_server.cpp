/*
 * Runs a private CUPS scheduler through a shell script in a temporary folder and points this
 * process's print clients at it. The constructor sets CUPS_SERVER and the library's server to the
 * socket in that folder. spust starts the script and polls lpstat until the scheduler answers, and
 * zastav stops it; the destructor stops it and clears the setting. prikaz and bezi run
 * command-line tools with the same socket in their environment, and ulohy reads the jobs through
 * the CUPS API, mapping each one to its spool file.
 */
#include "tests/kit/tiskovy_server.h"

#include "tests/testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>

#include <algorithm>
#include <cstdlib>

namespace kit {

namespace {

// Starting is polled for up to 20 s; stopping waits up to 10 s after terminate and up to 10 s
// again after kill.
constexpr int kStartMs = 20000;
constexpr int kStopMs = 10000;

QString posledniRadky(const QString &soubor, int kolik)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList radky = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Takes the last kolik non-empty lines, or all of them when there are fewer. Example: 25 lines
    // with kolik 10 give mid(15).
    return radky.mid(std::max<qsizetype>(0, radky.size() - kolik)).join(u'\n');
}

}

TiskovyServer::TiskovyServer()
    : m_socket(m_slozka.filePath(QStringLiteral("cups/cups.sock")))
{
    // Every client of this process, the program's printer included, asks this
    // server only, and no default printer of the user's own settings.
    const QByteArray socket = QFile::encodeName(m_socket);
    // The variable reaches child processes and the library's environment lookup; cupsSetServer
    // also sets the server on this process's CUPS library directly.
    setenv("CUPS_SERVER", socket.constData(), 1);
    // PRINTER and LPDEST would otherwise name a default destination for CUPS clients.
    unsetenv("PRINTER");
    unsetenv("LPDEST");
    cupsSetServer(socket.constData());
}

TiskovyServer::~TiskovyServer()
{
    zastav();
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

bool TiskovyServer::spust()
{
    // Already running: nothing to do, and the folder's queues and jobs are left as they are.
    if (m_server)
        return true;
    if (!m_slozka.isValid()) {
        m_chyba = QStringLiteral("no temporary folder for the print server");
        return false;
    }
    m_server = std::make_unique<QProcess>();
    m_server->setProcessChannelMode(QProcess::MergedChannels);
    // The server goes with the test, even when the test dies.
    m_server->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server->start(QStringLiteral("bash"),
        { testpaths::sourceDir() + QStringLiteral("/scripts/print-server.sh"),
            m_slozka.filePath(QStringLiteral("cups")) });
    if (!m_server->waitForStarted()) {
        m_chyba = QStringLiteral("scripts/print-server.sh did not start: ") + m_server->errorString();
        m_server.reset();
        return false;
    }
    QDeadlineTimer limit(kStartMs);
    // Every 100 ms: a process that has ended stops the wait with its merged output and the tail of
    // the server's error log; a running one is asked through lpstat.
    while (!limit.hasExpired()) {
        if (m_server->state() != QProcess::Running) {
            m_chyba = QStringLiteral("the print server ended at its start:\n")
                + QString::fromUtf8(m_server->readAll())
                + posledniRadky(m_slozka.filePath(QStringLiteral("cups/log/error_log")), 10);
            m_server.reset();
            return false;
        }
        if (bezi())
            return true;
        QThread::msleep(100);
    }
    m_chyba = QStringLiteral("the print server did not answer within %1 s:\n").arg(kStartMs / 1000)
        + posledniRadky(m_slozka.filePath(QStringLiteral("cups/log/error_log")), 10);
    // A server that runs but never answered is stopped before returning false.
    zastav();
    return false;
}

void TiskovyServer::zastav()
{
    if (!m_server)
        return;
    // SIGTERM first; kill is sent only when the process has not ended within kStopMs.
    m_server->terminate();
    if (!m_server->waitForFinished(kStopMs)) {
        m_server->kill();
        m_server->waitForFinished(kStopMs);
    }
    m_server.reset();
}

bool TiskovyServer::bezi()
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("lpstat"), { QStringLiteral("-r") });
    // waitForFinished uses its default wait of 30 s.
    return p.waitForFinished() && p.readAllStandardOutput().contains("scheduler is running");
}

bool TiskovyServer::prikaz(const QString &program, const QStringList &argumenty)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), m_socket);
    p.setProcessEnvironment(env);
    p.start(program, argumenty);
    // A timeout, a crash or a non-zero exit code all count as failure, with the command line, its
    // stderr and Qt's error text put in m_chyba.
    if (!p.waitForFinished() || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_chyba = program + u' ' + argumenty.join(u' ') + QStringLiteral(": ")
            + QString::fromUtf8(p.readAllStandardError()) + p.errorString();
        return false;
    }
    return true;
}

bool TiskovyServer::uspi()
{
    // Works only while a server process is held; SIGSTOP cannot be caught, so the scheduler halts
    // until probud sends SIGCONT.
    return m_server && ::kill(pid_t(m_server->processId()), SIGSTOP) == 0;
}

bool TiskovyServer::probud()
{
    return m_server && ::kill(pid_t(m_server->processId()), SIGCONT) == 0;
}

bool TiskovyServer::pridejFrontu(const QString &jmeno, const QByteArray &ppd, const QStringList &volby)
{
    // The file device throws the documents away; the spool keeps each one.
    QStringList argumenty { QStringLiteral("-p"), jmeno, QStringLiteral("-E"), QStringLiteral("-v"),
        QStringLiteral("file:///dev/null") };
    // Without a PPD the queue is raw; with one, the text is written to <name>.ppd in the temporary
    // folder and passed with -P.
    if (ppd.isEmpty()) {
        argumenty << QStringLiteral("-m") << QStringLiteral("raw");
    } else {
        const QString soubor = m_slozka.filePath(jmeno + QStringLiteral(".ppd"));
        QFile f(soubor);
        if (!f.open(QIODevice::WriteOnly) || f.write(ppd) != ppd.size()) {
            m_chyba = QStringLiteral("cannot write ") + soubor;
            return false;
        }
        argumenty << QStringLiteral("-P") << soubor;
    }
    for (const QString &v : volby)
        argumenty << QStringLiteral("-o") << v;
    // The second lpadmin call makes the queue the default, and it runs only if the first call
    // succeeded.
    return prikaz(QStringLiteral("lpadmin"), argumenty)
        && prikaz(QStringLiteral("lpadmin"), { QStringLiteral("-d"), jmeno });
}

QList<TiskovyServer::Uloha> TiskovyServer::ulohy()
{
    cups_job_t *seznam = nullptr;
    // CUPS_HTTP_DEFAULT uses the server set in the constructor; a count of 0 or less leaves the
    // result empty.
    const int pocet = cupsGetJobs2(CUPS_HTTP_DEFAULT, &seznam, nullptr, 0, CUPS_WHICHJOBS_ALL);
    QList<Uloha> u;
    for (int i = 0; i < pocet; ++i) {
        const cups_job_t &j = seznam[i];
        u.append({ j.id, j.state == IPP_JSTATE_COMPLETED,
            j.state == IPP_JSTATE_CANCELED || j.state == IPP_JSTATE_ABORTED,
            m_slozka.filePath(QStringLiteral("cups/spool/d%1-001").arg(j.id, 5, 10, QLatin1Char('0'))) });
    }
    cupsFreeJobs(pocet, seznam);
    // Ascending job numbers.
    std::sort(u.begin(), u.end(), [](const Uloha &a, const Uloha &b) { return a.cislo < b.cislo; });
    return u;
}

}
