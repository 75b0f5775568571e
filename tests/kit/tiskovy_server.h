// A private CUPS print server for a test (scripts/print-server.sh in a
// temporary folder of the test), with this process's print clients pointed at
// it: queues are set up with the real administration commands, and the jobs
// and the documents they were given are read back from the server.
//
//   kit::TiskovyServer server;
//   KIT_SPUST_TISKOVY_SERVER(server);
//   ASSERT_TRUE(server.pridejFrontu(QStringLiteral("pdf"))) << server.chyba();
//   ... print ...
//   EXPECT_EQ(server.ulohy().size(), 1);
#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace kit {

class TiskovyServer {
public:
    TiskovyServer();
    ~TiskovyServer(); // stops the server
    TiskovyServer(const TiskovyServer &) = delete;
    TiskovyServer &operator=(const TiskovyServer &) = delete;

    // Starts the server (again, on the same folder: queues and jobs stay) and
    // waits until it answers; false with the reason in chyba().
    bool spust();
    void zastav();
    QString chyba() const { return m_chyba; }

    // A queue whose documents are kept in the spool folder, made the default;
    // `ppd` (the text of a PPD file) gives it a driver and a default medium,
    // `volby` are lpadmin's -o options (PageSize=A5 chooses another default).
    bool pridejFrontu(const QString &jmeno, const QByteArray &ppd = {}, const QStringList &volby = {});
    // The server stops answering (SIGSTOP) and answers again (SIGCONT): its
    // connections stay open, requests wait unread.
    bool uspi();
    bool probud();
    // A command of the print system (lpadmin, cupsdisable, ...) on this server.
    bool prikaz(const QString &program, const QStringList &argumenty);

    struct Uloha {
        int cislo = 0;
        bool dokoncena = false;
        bool zrusena = false; // cancelled or aborted: nothing of it prints
        QString dokument; // the file the program handed over, as the server keeps it
    };
    // Every job the server has, finished or waiting, in the order they came.
    QList<Uloha> ulohy();

private:
    bool bezi();

    QTemporaryDir m_slozka;
    QString m_socket;
    std::unique_ptr<QProcess> m_server;
    QString m_chyba;
};

}

// Starts the server in a test, or ends the test saying why it cannot: a
// machine without a print server skips it, CI fails it.
#define KIT_SPUST_TISKOVY_SERVER(server)                                                                     \
    do {                                                                                                     \
        if (!(server).spust()) {                                                                             \
            if (std::getenv("CI"))                                                                           \
                FAIL() << "the private print server does not start: " << qPrintable((server).chyba());       \
            GTEST_SKIP() << "the private print server does not start: " << qPrintable((server).chyba());     \
        }                                                                                                    \
    } while (false)
