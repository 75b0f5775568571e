/*
 * Tests Announcer, which loads a hook library from a path and hands it texts; hookwt_twin's
 * Recording captures what reaches the library. The tests check that a missing file, a relative or
 * empty path, or a library without the function delivers nothing, and that texts arrive in code
 * page 1250 in call order. They also check that a library placed after construction is found on a
 * later call, and that basVesk::ZapisAkci announces through the library in the application folder
 * set by kit::beh::aplikace.
 */
#include "platform/system/announcer.h"
#include "startup/basSluzby.h"
#include "startup/basVesk.h"
#include "tests/hookwt_twin/hookwt_twin.h"
#include "tests/kit/cisty_beh.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::system::Announcer;

namespace {

TEST(Announcer, AMissingLibraryOrFunctionChangesNothing)
{
    QTemporaryDir empty;
    struct Row {
        const char *name;
        QString path;
        bool loaded;
    };
    // Only the last row's path has a library file, so only that row reports isLoaded. No row may
    // record a text.
    const Row rows[] = {
        { "NoFile", empty.filePath("libHookWt.so"), false },
        { "RelativePathIsNeverSearched", "libHookWt.so", false },
        { "EmptyPath", "", false },
        { "LibraryWithoutFunction", hookwt_twin::folderWithoutFunction() + "/libHookWt.so", true },
    };
    hookwt_twin::Recording rec;
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Announcer a(r.path);
        // Each path is announced twice, and neither call may record anything.
        a.announce("Hlavní nabídka");
        a.announce("Hlavní nabídka");
        EXPECT_EQ(a.isLoaded(), r.loaded);
    }
    EXPECT_TRUE(rec.texts().isEmpty());
}

TEST(Announcer, TextsArriveInCodePage1250InOrder)
{
    hookwt_twin::Recording rec;
    Announcer a(hookwt_twin::libraryPath());
    a.announce(QString::fromUtf8("Chcete ukončit program?  "));
    a.announce(QString::fromUtf8("Příliš žluťoučký kůň"));
    // An empty string is still delivered, as an empty byte array, and it keeps its place in the
    // order.
    a.announce(QString());
    a.announce(QString::fromUtf8("řádek 1\nřádek 2"));
    a.announce(QString::fromUtf8("šipka →"));
    const QList<QByteArray> bytes = rec.bytes();
    ASSERT_EQ(bytes.size(), 5);
    EXPECT_EQ(bytes[0], QByteArray("Chcete ukon\xe8it program?  "));
    EXPECT_EQ(bytes[1], QByteArray("P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2"));
    EXPECT_EQ(bytes[2], QByteArray());
    EXPECT_EQ(bytes[3],
        QByteArray("\xf8\xe1"
                   "dek 1\n\xf8\xe1"
                   "dek 2"));
    // What the code page lacks becomes a question mark.
    EXPECT_EQ(bytes[4], QByteArray("\x9aipka ?"));
}

TEST(Announcer, ALibraryInstalledLaterIsFoundOnTheNextCall)
{
    QTemporaryDir folder;
    hookwt_twin::Recording rec;
    Announcer a(folder.filePath("libHookWt.so"));
    // This text is announced before the library exists, so it is dropped and only the later text
    // is recorded.
    a.announce("první");
    ASSERT_TRUE(hookwt_twin::installInto(folder.path()));
    a.announce(QString::fromUtf8("druhý"));
    EXPECT_EQ(rec.texts(), QStringList { QString::fromUtf8("druhý") });
}

class ZapisAkci : public kit::CistyBeh { };

TEST_F(ZapisAkci, AnnouncesThroughTheLibraryInTheApplicationFolder)
{
    QTemporaryDir app;
    // The application folder becomes the temporary directory, where ZapisAkci looks for the
    // library.
    kit::beh::aplikace(app.path());
    hookwt_twin::Recording rec;
    // Not there yet: the text is dropped and nothing fails.
    basVesk::ZapisAkci("ztraceno");
    ASSERT_TRUE(hookwt_twin::installInto(app.path()));
    basVesk::ZapisAkci(QString::fromUtf8("Recept Kuře na paprice"));
    basVesk::ZapisAkci(QString::fromUtf8("Záložka Nákup"));
    EXPECT_EQ(rec.texts(),
        (QStringList { QString::fromUtf8("Recept Kuře na paprice"), QString::fromUtf8("Záložka Nákup") }));
}

}
