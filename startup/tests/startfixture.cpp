/*
 * Builds a throwaway application folder for start-up tests and answers the program's questions
 * from a script. AppFolder owns a temporary directory and keeps the machine set up on it from
 * construction to destruction. nastav and obrazky fill SQLite files there through the sql and exec
 * helpers, and otevri hands the folder and its Vesk.drc to kit::beh. Dotazy notes each of the
 * program's boxes in zpravy and answers it from odpovediZprav. KlikNaVideo polls on a timer until
 * it can click the splash video.
 */
#include "startup/tests/startfixture.h"

#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/mci/videoview.h"
#include "platform/system/display.h"
#include "platform/system/inifile.h"
#include "platform/system/machine.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"
#include "tests/kit/schema.h"
#include "tests/testpaths.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace startfixture {

namespace {

// Opens or creates the SQLite file, hands the connection to fill, then closes it. An ASSERT that
// fails inside fill only returns from that lambda, so the close still runs; a failed open returns
// from sql before fill is called.
void sql(const QString &file, const std::function<void(sqlite3 *)> &fill)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &db), SQLITE_OK);
    fill(db);
    sqlite3_close(db);
}

// sqlite3_exec accepts several statements in one text, and SQLite's error message is added to the
// failure output.
void exec(sqlite3 *db, const char *text)
{
    char *error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, text, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

}

// An empty vesk.ini is written at once, so even a test that never calls settings runs with the
// machine set up on this folder.
AppFolder::AppFolder()
{
    settings(QString());
}

// Drops the book and points the machine back at the application directory. m_dir is destroyed only
// after this body, so the temporary folder is removed once nothing is set up on it.
AppFolder::~AppFolder()
{
    kit::beh::kniha(nullptr);
    platform::system::setUpMachine(QCoreApplication::applicationDirPath());
}

QString AppFolder::path(const QString &relative) const
{
    // An empty argument gives the folder itself: path() is the temporary directory, and
    // path("d/a.txt") is d/a.txt inside it.
    return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
}

void AppFolder::touch(const QString &relative)
{
    QDir().mkpath(QFileInfo(path(relative)).path());
    QFile f(path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

void AppFolder::settings(const QString &iniText)
{
    QFile f(path(QStringLiteral("vesk.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(iniText.toUtf8());
    f.close();
    platform::system::setUpMachine(path(), platform::system::IniFile::load(f.fileName()), {});
}

void AppFolder::nastav(const QVariantList &hodnoty)
{
    ASSERT_TRUE(kit::vytvorVesk(path(QStringLiteral("Vesk.drc"))));
    sql(path(QStringLiteral("Vesk.drc")), [&](sqlite3 *db) {
        // The settings tests store Null, which the program's hodnota forbids, to see the
        // start read a damaged row.
        ASSERT_TRUE(platform::dao::installCzech(db));
        for (const QString &prikaz : kit::bezPovinnychPrikazy(QStringLiteral("Nastav")))
            exec(db, prikaz.toUtf8().constData());
        for (int i = 0; i < hodnoty.size(); ++i) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(
                db, "INSERT INTO Nastav (ID, Nazev, hodnota) VALUES (?, ?, ?)", -1, &st, nullptr);
            // Rows get IDs 10, 20, 30 and so on, each named "x". For example, { 5, "a", QVariant()
            // } gives (10, x, 5), (20, x, 'a') and (30, x, NULL).
            sqlite3_bind_int(st, 1, (i + 1) * 10);
            sqlite3_bind_text(st, 2, "x", -1, SQLITE_TRANSIENT);
            const QVariant &v = hodnoty[i];
            if (v.isNull())
                sqlite3_bind_null(st, 3);
            else if (v.typeId() == QMetaType::QString)
                sqlite3_bind_text(st, 3, v.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_int(st, 3, v.toInt());
            // EXPECT rather than ASSERT, so a rejected row is reported and the rows after it are
            // still inserted.
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
    });
}

void AppFolder::obrazky(const QList<QColor> &barvy, int strana)
{
    ASSERT_TRUE(kit::vytvorZur(path(QStringLiteral("ZUr.bj"))));
    sql(path(QStringLiteral("ZUr.bj")), [&](sqlite3 *db) {
        for (const QColor &barva : barvy) {
            QImage image(strana, strana, QImage::Format_RGB32);
            image.fill(barva);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, strana > 4 ? "BMP" : "PNG");
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, "INSERT INTO TabObr (obr) VALUES (?)", -1, &st, nullptr);
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so png can be refilled for the next
            // colour.
            sqlite3_bind_blob(st, 1, png.constData(), int(png.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_finalize(st);
        }
    });
}

void AppFolder::otevri(const QString &cestaMedia)
{
    kit::beh::aplikace(path());
    kit::beh::media(cestaMedia);
    kit::beh::otevriKnihu(path(QStringLiteral("Vesk.drc")));
}

Dotazy::Dotazy()
{
    // Of the events passed to zapis, only "end" is kept, and only when log is set.
    zapis = [this](const QString &udalost) {
        if (log && udalost == u"end")
            *log << udalost;
    };
    uzivatel.emplace();
    uzivatel->odpoved = [this](const kit::Zprava &z) {
        // Each box is noted and priZprave run before the answer code is picked. The code is 2 once
        // more than 50 boxes have been noted, else the next scripted code, else 6.
        zpravy << z.zapis();
        if (priZprave)
            priZprave();
        // A loop that never ends would hang the test: give up after many asks.
        const int kod = zpravy.size() > 50 ? 2 : odpovediZprav.isEmpty() ? 6 : odpovediZprav.takeFirst();
        if (kod == 0)
            return kit::Odpovidac::Zavrit;
        const qsizetype i = z.kody.indexOf(kod);
        // The code is looked up among the box's own codes, and the caption at the same index is
        // returned. With kody { 6, 7 } and Ano and Ne, 7 gives "Ne"; 2 there gives "answering 2",
        // which matches no button.
        return i >= 0 ? z.tlacitka[i] : QStringLiteral("answering %1").arg(kod);
    };
}

QString Dotazy::inputBox(const QString &prompt, QWidget *parent)
{
    EXPECT_TRUE(odpovedInputBox.has_value()) << "unexpected input box";
    // Only while vstupu is 0 is the scripted answer put at the front of odpovediVstupu, so it
    // answers the first input box. A missing answer is recorded as a failure and an empty string
    // is used.
    if (vstupu == 0)
        odpovediVstupu.prepend(odpovedInputBox.value_or(QString()));
    return kit::OdpovidacPlochy::inputBox(prompt, parent);
}

void zapisuj(kit::MediaDouble *prehravac, const QString &jmeno, QStringList *log)
{
    prehravac->onCommand = [jmeno, log](kit::MediaDouble *, const QString &prikaz) {
        *log << jmeno + QStringLiteral(": ") + prikaz;
    };
}

bool vzorovyVideo(const AppFolder &app, const QString &kam)
{
    const QString vzor
        = QDir(testpaths::appDir()).filePath(QStringLiteral("disc/video/") + QFileInfo(kam).fileName());
    QDir().mkpath(QFileInfo(app.path(kam)).path());
    QFile::remove(app.path(kam));
    // QFile::copy does not overwrite, hence the removal above. When the sample disc lacks the
    // file, the target stays gone and false is returned.
    return QFile::exists(vzor) && QFile::copy(vzor, app.path(kam));
}

KlikNaVideo::KlikNaVideo()
{
    m_hlidka.setInterval(20);
    connect(&m_hlidka, &QTimer::timeout, this, [this] {
        for (platform::forms::Form *f : platform::forms::loadedForms()) {
            // Checked every 20 ms until a splash form shows a visible video with a picture.
            if (f->name() != u"frmSplash" || !f->widget())
                continue;
            const auto *video = f->widget()->findChild<platform::mci::VideoView *>();
            if (!video || !video->isVisible() || video->frame().isNull())
                continue;
            QWidget *host = platform::forms::Screen::host();
            const QPoint stred = video->mapTo(host, video->rect().center());
            // childAt gives the topmost widget at the video's centre, so a widget lying over the
            // video gets the click instead.
            QWidget *cil = host->childAt(stred);
            if (!cil)
                continue;
            // Stopped before the click so the timer cannot click a second time.
            m_hlidka.stop();
            kliknuto = true;
            QTest::mouseClick(cil, Qt::LeftButton, Qt::NoModifier, cil->mapFrom(host, stred));
            return;
        }
    });
    m_hlidka.start();
}

}
