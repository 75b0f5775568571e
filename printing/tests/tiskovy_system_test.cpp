// Printing from the print dialog through a real print server (a private one
// for each case): what reaches its queue, what the user is told, and what the
// pages handed over say.
#include "printing/frmPrint.h"
#include "printing/tests/tiskprostredi.h"

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/printer/printer.h"
#include "platform/printer/printsystem.h"
#include "startup/ZasobnikOken.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/tiskovy_server.h"
#include "tests/maly_disk.h"
#include "tests/testpaths.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

using tisk::CommandButton;
using tisk::Label;
using tisk::ovladac;
using tisk::ProgressBar;

namespace {

const QString NelzeTisknout = QStringLiteral("Tiskárnu nelze použít, nic nebylo vytištěno.");
const QString Predavani = QStringLiteral("Předávám stránky tiskárně ...");
const QString OtazkaPreruseni = QStringLiteral(" Opravdu chcete ukončit tisk? ");
constexpr int kRecept = 1;
constexpr int kReceptuKnihy = 50;

enum class Akce { Tiskni, TiskniVseAZrus, ZastavServer, SpustServer, OdeberFrontu, ZakazFrontu, MalyDisk };

struct Krok {
    Akce akce;
    bool zprava = false; // a print that tells the user nothing was printed
    int novychUloh = 0; // jobs the print adds to the queue
};

struct PripadServeru {
    const char *jmeno;
    QList<Krok> kroky;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PripadServeru &c, std::ostream *os)
{
    *os << c.jmeno;
}

const PripadServeru PripadyServeru[] = {
    { "OneRecipeIsOneJob", { { Akce::Tiskni, false, 1 } } },
    { "ACancelledJobOfFiftyRecipesLeavesNothing", { { Akce::TiskniVseAZrus, false, 0 } } },
    { "AStoppedServerIsReportedAndUsedOnceItRunsAgain",
        { { Akce::ZastavServer }, { Akce::Tiskni, true, 0 }, { Akce::SpustServer },
            { Akce::Tiskni, false, 1 } } },
    { "ARemovedDefaultQueueIsReported",
        { { Akce::Tiskni, false, 1 }, { Akce::OdeberFrontu }, { Akce::Tiskni, true, 0 } } },
    { "ADisabledQueueHoldsTheJobWithoutAWord", { { Akce::ZakazFrontu }, { Akce::Tiskni, false, 1 } } },
    { "ATemporaryFolderTooSmallForTheDocumentIsReported",
        { { Akce::MalyDisk }, { Akce::Tiskni, true, 0 }, { Akce::TiskniVseAZrus, false, 0 } } },
};

QStringList g_hlaseniQt;

void zaznamenejHlaseni(QtMsgType, const QMessageLogContext &, const QString &text)
{
    g_hlaseniQt << text;
}

// The words of the page bodies in the order of the pages, blanks left out:
// everything below the header band of the printable area.
QString TelaStranek(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    p.waitForFinished(-1);
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    QString tela;
    // PDF points from the sheet's corner; the header band ends 1200 twips below the top margin's 360.
    constexpr double kPodHlavickou = (360 + 1200) / 20.0;
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).toDouble() > kPodHlavickou)
            tela += m.captured(2);
    }
    return tela;
}

class TiskNaServeruZaklad : public kit::CistyBeh {
protected:
    void SetUp() override
    {
        const QString kniha = m_slozka.filePath(QStringLiteral("Vesk.drc"));
        ASSERT_TRUE(QFile::copy(testpaths::appDir() + QStringLiteral("/Vesk.drc"), kniha));
        ASSERT_TRUE(kit::beh::otevriKnihu(kniha));
        basVesk::ZasobnikOken().Clear();
        KIT_SPUST_TISKOVY_SERVER(m_server);
        ASSERT_TRUE(m_server.pridejFrontu(QStringLiteral("pdf"))) << qPrintable(m_server.chyba());
    }

    void TearDown() override
    {
        for (platform::forms::Form *f : platform::forms::loadedForms())
            f->unload();
        tisk::dokonci();
        m_server.zastav();
        if (m_disk)
            qputenv("TMPDIR", m_puvodniTmp);
        m_disk.reset();
        CistyBeh::TearDown();
    }

    // The temporary folder of the prints that follow: a disk of 64 KiB.
    bool MalyDocasnyDisk()
    {
        m_disk = std::make_unique<MalyDisk>(m_slozka.filePath(QStringLiteral("tmp")), 64 * 1024);
        if (!m_disk->ok())
            return false;
        m_puvodniTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_disk->path()));
        return true;
    }

    // Prints from the dialog as the user does; returns the message the user got.
    QString Vytiskni(Akce akce)
    {
        int stranPriZruseni = -1;
        const bool zrus = akce == Akce::TiskniVseAZrus;
        // "Ano" to the cancel question, "OK" to the message of the job's end, if one comes.
        tisk::Odpovidac odpovidac(zrus ? QStringList { QStringLiteral("Ano"), QStringLiteral("OK") }
                                       : QStringList { QStringLiteral("OK") });
        kit::Uzivatel u;
        u.kdyz([] { return tisk::dialog() != nullptr; },
            [] { tisk::klik(ovladac<CommandButton>(tisk::dialog(), "Command1")->widget()); });
        QList<int> seznam { kRecept };
        if (akce == Akce::TiskniVseAZrus) {
            seznam.clear();
            for (int id = 1; id <= kReceptuKnihy; ++id)
                seznam << id;
            // "Storno" once two recipes are on the pages, "Ano" to the question.
            u.kdyz(
                [] {
                    return tisk::tiskovaOkno()
                        && ovladac<ProgressBar>(tisk::tiskovaOkno(), "prgSeznam")->value() >= 2;
                },
                [&] {
                    stranPriZruseni = platform::printer::printer().pageCount();
                    tisk::klik(ovladac<CommandButton>(tisk::tiskovaOkno(), "cmdPrerus")->widget());
                });
        }
        g_hlaseniQt.clear();
        const QtMessageHandler predtim = qInstallMessageHandler(zaznamenejHlaseni);
        platform::forms::defaultInstance<frmPrint>()->Zobraz(seznam, 4, false, QString());
        qInstallMessageHandler(predtim);
        tisk::dokonci();
        EXPECT_EQ(g_hlaseniQt.join(u'\n').toStdString(), "") << "nothing on the terminal";
        if (akce == Akce::TiskniVseAZrus) {
            EXPECT_GT(stranPriZruseni, 2) << "cancelled after the first pages";
        }
        EXPECT_EQ(u.zbyva(), 0);
        QStringList zpravy = odpovidac.zpravy;
        if (zrus) {
            EXPECT_EQ(zpravy.value(0), OtazkaPreruseni);
            if (!zpravy.isEmpty())
                zpravy.removeFirst();
        }
        EXPECT_LE(zpravy.size(), 1) << qPrintable(zpravy.join(u'|'));
        return zpravy.value(0);
    }

    // The recipe's stored texts, as its screen reads them, in the order its page prints them.
    void OverPapir(const QString &dokument)
    {
        const QString papir = TelaStranek(dokument);
        ASSERT_FALSE(papir.isEmpty()) << "no pages in " << qPrintable(dokument);
        auto rs = basVesk::Databaze->openRecordset(
            QStringLiteral("Recepty"), platform::dao::RecordsetType::Table);
        ASSERT_TRUE(rs->setIndex(QStringLiteral("PrimaryKey")));
        ASSERT_TRUE(rs->seek(QStringLiteral("="), kRecept));
        qsizetype kde = 0;
        for (const char *pole : { "Uvod", "Recept", "Poznamka", "Prezentace", "vino" }) {
            const QVariant v = rs->field(QString::fromLatin1(pole));
            const QString text = tisk::SlovaObrazovky(v.isNull() ? QString() : v.toString()).join(QString());
            const qsizetype nalezeno = papir.indexOf(text, kde);
            ASSERT_GE(nalezeno, 0) << pole << ": " << qPrintable(text);
            kde = nalezeno + text.size();
        }
    }

    // Whether the job has been printed within `ms`.
    bool Dokoncena(int cislo, int ms)
    {
        QDeadlineTimer limit(ms);
        do {
            for (const auto &u : m_server.ulohy())
                if (u.cislo == cislo && u.dokoncena)
                    return true;
            QThread::msleep(100);
        } while (!limit.hasExpired());
        return false;
    }

    QTemporaryDir m_slozka;
    kit::TiskovyServer m_server;
    std::unique_ptr<MalyDisk> m_disk;
    QByteArray m_puvodniTmp;
};

class TiskNaServeru : public TiskNaServeruZaklad, public ::testing::WithParamInterface<PripadServeru> { };

}

TEST_P(TiskNaServeru, WhatReachesTheQueueAndWhatTheUserIsTold)
{
    QList<int> zname;
    bool serverBezi = true, frontaZakazana = false;
    int krok = 0;
    for (const Krok &k : GetParam().kroky) {
        SCOPED_TRACE(testing::Message() << "step " << ++krok);
        switch (k.akce) {
        case Akce::ZastavServer:
            m_server.zastav();
            serverBezi = false;
            continue;
        case Akce::SpustServer:
            ASSERT_TRUE(m_server.spust()) << qPrintable(m_server.chyba());
            serverBezi = true;
            continue;
        case Akce::OdeberFrontu:
            ASSERT_TRUE(
                m_server.prikaz(QStringLiteral("lpadmin"), { QStringLiteral("-x"), QStringLiteral("pdf") }))
                << qPrintable(m_server.chyba());
            continue;
        case Akce::MalyDisk:
            if (!MalyDocasnyDisk())
                GTEST_SKIP() << "no small disk can be mounted here";
            continue;
        case Akce::ZakazFrontu:
            ASSERT_TRUE(m_server.prikaz(QStringLiteral("cupsdisable"), { QStringLiteral("pdf") }))
                << qPrintable(m_server.chyba());
            frontaZakazana = true;
            continue;
        case Akce::Tiskni:
        case Akce::TiskniVseAZrus:
            break;
        }
        EXPECT_EQ(Vytiskni(k.akce), k.zprava ? NelzeTisknout : QString());
        if (!serverBezi)
            continue; // the next print on the running server counts what it has
        QList<kit::TiskovyServer::Uloha> nove;
        for (const auto &u : m_server.ulohy())
            if (!zname.contains(u.cislo))
                nove << u;
        ASSERT_EQ(nove.size(), k.novychUloh);
        for (const auto &u : nove) {
            zname << u.cislo;
            OverPapir(u.dokument);
            // An enabled queue prints the job at once; a disabled one keeps it waiting.
            EXPECT_EQ(Dokoncena(u.cislo, frontaZakazana ? 2000 : 10000), !frontaZakazana)
                << "job " << u.cislo;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, TiskNaServeru, ::testing::ValuesIn(PripadyServeru),
    [](const ::testing::TestParamInfo<PripadServeru> &i) { return std::string(i.param.jmeno); });

namespace {

enum class Chvile { PredTiskem, PriPredani };
enum class Cekani { Storno, DoLimitu, ServerSeVrati };

struct PripadCekani {
    const char *jmeno;
    Chvile chvile; // when the server stops answering
    Cekani cekani; // how the wait ends
};

void PrintTo(const PripadCekani &c, std::ostream *os)
{
    *os << c.jmeno;
}

const PripadCekani PripadyCekani[] = {
    { "StoppedBeforeThePrintTheUserCancels", Chvile::PredTiskem, Cekani::Storno },
    { "StoppedBeforeThePrintTheMessageComes", Chvile::PredTiskem, Cekani::DoLimitu },
    { "StoppedAtTheHandOverTheUserCancels", Chvile::PriPredani, Cekani::Storno },
    { "StoppedAtTheHandOverTheMessageComes", Chvile::PriPredani, Cekani::DoLimitu },
    { "StoppedAtTheHandOverAndBackInTime", Chvile::PriPredani, Cekani::ServerSeVrati },
};

constexpr std::chrono::milliseconds kLimit { 5000 };

class CekaniNaServer : public TiskNaServeruZaklad, public ::testing::WithParamInterface<PripadCekani> {
protected:
    void SetUp() override
    {
        TiskNaServeruZaklad::SetUp();
        platform::printer::setAnswerTimeout(kLimit);
    }
    void TearDown() override
    {
        platform::printer::setSendObserver({});
        platform::printer::setAnswerTimeout(std::chrono::seconds(30));
        m_server.probud();
        TiskNaServeruZaklad::TearDown();
    }
};

}

TEST_P(CekaniNaServer, ThePrintWindowLivesWhileThePrintSystemDoesNotAnswer)
{
    const PripadCekani &c = GetParam();
    std::atomic<bool> stoji { false };
    platform::printer::setSendObserver([&](qint64 poslano, qint64) {
        if (c.chvile == Chvile::PriPredani && poslano == 0 && !stoji.exchange(true))
            m_server.uspi();
    });
    if (c.chvile == Chvile::PredTiskem) {
        ASSERT_TRUE(m_server.uspi());
        stoji = true;
    }
    // The program's own events while the print waits for the server: a timer
    // that runs only when the thread is free (a frozen wait lets it run only
    // once the message box is there).
    bool tiskne = false;
    int tikyBehemCekani = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, &tik, [&] {
        if (stoji && tiskne && tisk::tiskovaOkno() && !tisk::zprava())
            ++tikyBehemCekani;
    });
    tik.start(10);

    QString stavPriStornu;
    const bool storno = c.cekani == Cekani::Storno;
    // "Ano" to the cancel question, "OK" to the message of the job's end, if one comes.
    tisk::Odpovidac odpovidac(storno ? QStringList { QStringLiteral("Ano"), QStringLiteral("OK") }
                                     : QStringList { QStringLiteral("OK") });
    kit::Uzivatel u;
    u.kdyz([] { return tisk::dialog() != nullptr; },
        [&] {
            tiskne = true;
            tisk::klik(ovladac<CommandButton>(tisk::dialog(), "Command1")->widget());
        });
    switch (c.cekani) {
    case Cekani::Storno:
        u.kdyz(
            [&] {
                return stoji && tikyBehemCekani > 50 && tisk::tiskovaOkno()
                    && ovladac<CommandButton>(tisk::tiskovaOkno(), "cmdPrerus")->isVisible();
            },
            [&] {
                stavPriStornu = ovladac<Label>(tisk::tiskovaOkno(), "Label1")->caption();
                tisk::klik(ovladac<CommandButton>(tisk::tiskovaOkno(), "cmdPrerus")->widget());
            });
        break;
    case Cekani::ServerSeVrati:
        u.kdyz([&] { return stoji && tikyBehemCekani > 20; }, [&] { m_server.probud(); });
        break;
    case Cekani::DoLimitu:
        break;
    }
    QElapsedTimer hodiny;
    hodiny.start();
    g_hlaseniQt.clear();
    const QtMessageHandler predtim = qInstallMessageHandler(zaznamenejHlaseni);
    platform::forms::defaultInstance<frmPrint>()->Zobraz({ kRecept }, 4, false, QString());
    qInstallMessageHandler(predtim);
    const qint64 trvalo = hodiny.elapsed();
    tisk::dokonci();
    m_server.probud();
    EXPECT_EQ(u.zbyva(), 0);
    QStringList zpravy = odpovidac.zpravy;
    if (storno) {
        EXPECT_EQ(zpravy.value(0), OtazkaPreruseni);
        if (!zpravy.isEmpty())
            zpravy.removeFirst();
    }
    EXPECT_LE(zpravy.size(), 1) << qPrintable(zpravy.join(u'|'));
    const QString zprava = zpravy.value(0);

    EXPECT_EQ(g_hlaseniQt.join(u'\n').toStdString(), "") << "nothing on the terminal";
    EXPECT_GT(tikyBehemCekani, 20) << "the program's events waited for the server";
    EXPECT_EQ(zprava, c.cekani == Cekani::DoLimitu ? NelzeTisknout : QString());
    if (c.cekani == Cekani::Storno && c.chvile == Chvile::PriPredani) {
        EXPECT_EQ(stavPriStornu, Predavani) << "the window says what it waits for";
    }
    // Generous: the wait ends at all once the server has been silent for the bound.
    EXPECT_LT(trvalo, 3 * kLimit.count() + 10000);

    // Requests that waited for the server are worked through once it answers again.
    QThread::msleep(2000);
    QDeadlineTimer limit(15000);
    QList<kit::TiskovyServer::Uloha> ulohy;
    do {
        ulohy = m_server.ulohy();
        if (std::all_of(ulohy.begin(), ulohy.end(), [](const auto &j) { return j.dokoncena || j.zrusena; }))
            break;
        QThread::msleep(200);
    } while (!limit.hasExpired());
    if (c.cekani == Cekani::ServerSeVrati) {
        ASSERT_EQ(ulohy.size(), 1) << "exactly one job";
        EXPECT_TRUE(ulohy[0].dokoncena);
        OverPapir(ulohy[0].dokument);
    } else {
        for (const auto &j : ulohy)
            EXPECT_TRUE(j.zrusena) << "job " << j.cislo << " of a print that was given up";
    }
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, CekaniNaServer, ::testing::ValuesIn(PripadyCekani),
    [](const ::testing::TestParamInfo<PripadCekani> &i) { return std::string(i.param.jmeno); });

namespace {

// A procedure of about ten megabytes: paragraphs of fifty words, its first
// and last words marked.
QString DeseMegabajtu()
{
    QString t = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\froman\\fcharset238{\\*\\fname "
        "Times New Roman;}Times New Roman CE;}}\r\n{\\colortbl\\red0\\green0\\blue0;}\r\n"
        "\\pard\\plain\\f0\\fs24 ZACATEKTEXTU ");
    constexpr qsizetype kZnaku = 10 * 1024 * 1024;
    t.reserve(kZnaku + 100);
    for (int i = 1; t.size() < kZnaku; ++i) {
        t += QStringLiteral("slovo%1 ").arg(i);
        if (i % 50 == 0)
            t += QStringLiteral("\\par\r\n");
    }
    return t + QStringLiteral("KONECTEXTU\\par\r\n}");
}

struct PripadDlouhehoTextu {
    const char *jmeno;
    int storno; // "Storno" once the progress has come this many percent through the text; -1 never
};

void PrintTo(const PripadDlouhehoTextu &c, std::ostream *os)
{
    *os << c.jmeno;
}

const PripadDlouhehoTextu PripadyDlouhehoTextu[] = {
    { "PrintedWhole", -1 },
    { "StornoNearItsStart", 3 },
    { "StornoInItsMiddle", 50 },
    { "StornoNearItsEnd", 95 },
};

class DlouhyText : public TiskNaServeruZaklad, public ::testing::WithParamInterface<PripadDlouhehoTextu> { };

int PocetStran(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), { pdf });
    p.waitForFinished(-1);
    static const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

QString TextStran(const QString &pdf, int od, int po)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-f"), QString::number(od), QStringLiteral("-l"), QString::number(po), pdf,
            QStringLiteral("-") });
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The progress inside the item while the long text prints (the bar's range is the text's length).
std::optional<int> PostupTextu()
{
    const frmPrint *f = tisk::tiskovaOkno();
    const ProgressBar *pruh = f ? ovladac<ProgressBar>(f, "prgRecept") : nullptr;
    if (!pruh || pruh->max() < 1024 * 1024)
        return std::nullopt;
    return int(pruh->value() * 100.0 / pruh->max());
}

}

TEST_P(DlouhyText, TheWindowLivesThroughATenMegabyteTextAndStornoAnswersAtAnyMoment)
{
    const PripadDlouhehoTextu &c = GetParam();
    ASSERT_TRUE(basVesk::Databaze->execute(
        QStringLiteral("UPDATE Recepty SET Recept = ? WHERE ID = ?"), { DeseMegabajtu(), kRecept }));

    // Every pass of the event loop while the text prints notes where the
    // progress stands: the window is served between the steps of the text,
    // and the bar moves.
    QList<int> videno;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, &tik, [&] {
        const auto postup = PostupTextu();
        if (postup && !tisk::zprava() && (videno.isEmpty() || videno.back() != *postup))
            videno << *postup;
    });
    tik.start(0);

    int priKliku = -1, priOtazce = -1;
    tisk::Odpovidac odpovidac;
    odpovidac.odpoved = [&](const kit::Zprava &) {
        priOtazce = PostupTextu().value_or(-1);
        return QStringLiteral("Ano");
    };
    // The whole text takes half a minute on a quiet machine and much longer on
    // a loaded one; the user waits for it as long as it takes.
    kit::Uzivatel u(std::chrono::minutes(10));
    u.kdyz([] { return tisk::dialog() != nullptr; },
        [] { tisk::klik(ovladac<CommandButton>(tisk::dialog(), "Command1")->widget()); });
    if (c.storno >= 0)
        u.kdyz([&] { return PostupTextu().value_or(-1) >= c.storno; },
            [&] {
                priKliku = *PostupTextu();
                tisk::klik(ovladac<CommandButton>(tisk::tiskovaOkno(), "cmdPrerus")->widget());
            });
    platform::forms::defaultInstance<frmPrint>()->Zobraz({ kRecept }, 4, false, QString());
    tisk::dokonci();
    tik.stop();
    EXPECT_TRUE(u.dobehl());

    const auto ulohy = m_server.ulohy();
    if (c.storno < 0) {
        EXPECT_EQ(odpovidac.zpravy, QStringList());
        // At least one pass for every percent of the text.
        EXPECT_GE(videno.size(), 90) << "the window waited for the text";
        ASSERT_EQ(ulohy.size(), 1);
        const int stran = PocetStran(ulohy[0].dokument);
        EXPECT_GT(stran, 1000);
        EXPECT_TRUE(TextStran(ulohy[0].dokument, 1, 2).contains(QStringLiteral("ZACATEKTEXTU")));
        EXPECT_TRUE(TextStran(ulohy[0].dokument, stran - 1, stran).contains(QStringLiteral("KONECTEXTU")));
    } else {
        EXPECT_EQ(odpovidac.zpravy, QStringList { OtazkaPreruseni });
        EXPECT_GE(videno.size(), c.storno / 2) << "the window waited for the text";
        // The question came before the text had gone on by a hundredth.
        EXPECT_GE(priKliku, c.storno);
        EXPECT_LE(priOtazce - priKliku, 1) << "Storno waited for the text";
        EXPECT_EQ(ulohy.size(), 0) << "a cancelled print reached the queue";
    }
}

INSTANTIATE_TEST_SUITE_P(PrintSystem, DlouhyText, ::testing::ValuesIn(PripadyDlouhehoTextu),
    [](const ::testing::TestParamInfo<PripadDlouhehoTextu> &i) { return std::string(i.param.jmeno); });
