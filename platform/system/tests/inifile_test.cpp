/*
 * Tests the settings-file reader. IniFile::parse reads text and IniFile::load reads a path, and
 * value looks up a key in a group, with both names matched in any letter case. A missing key or a
 * missing group answers nullopt. The sample covers a comment after whitespace, spaces around '=',
 * a CRLF ending, quotes with doubled backslashes, an empty value and a semicolon inside a value.
 */
#include "platform/system/inifile.h"

#include <gtest/gtest.h>

using platform::system::IniFile;

TEST(IniFile, ValuesAreTakenAsWritten)
{
    const IniFile ini = IniFile::parse(QStringLiteral("; the sample disc\n"
                                                      "[Drives]\n"
                                                      "D=disc            ; a drive letter -> folder\n"
                                                      "e = /media/cd\r\n"
                                                      "[Registry]\n"
                                                      "CDPath=D:\\\n"
                                                      "Resolution=800,600\n"
                                                      "Quoted=\"C:\\\\palit\\\\\"\n"
                                                      "Empty=\n"
                                                      "Semicolon=a;b\n"));

    struct Row {
        const char *group, *key;
        std::optional<QString> expected;
    };
    // A quoted value loses its quotes and its doubled backslashes become single. A semicolon
    // counts as a comment only after whitespace, so a;b stays whole. Empty= gives a present but
    // null QString, unlike a missing key.
    const Row rows[] = {
        { "Drives", "D", QStringLiteral("disc") },
        { "drives", "E", QStringLiteral("/media/cd") },
        { "Registry", "CDPath", QStringLiteral("D:\\") },
        { "REGISTRY", "resolution", QStringLiteral("800,600") },
        { "Registry", "Quoted", QStringLiteral("C:\\palit\\") },
        { "Registry", "Empty", QString() },
        { "Registry", "Semicolon", QStringLiteral("a;b") },
        { "Registry", "Missing", std::nullopt },
        { "Nowhere", "D", std::nullopt },
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.group) + "/" + r.key);
        EXPECT_EQ(ini.value(QString::fromUtf8(r.group), QString::fromUtf8(r.key)), r.expected);
    }
    // keys lists a group's keys in file order, spelled as written in the file ("e"), not as they
    // were looked up.
    EXPECT_EQ(ini.keys(QStringLiteral("Drives")), (QStringList { "D", "e" }));
}

TEST(IniFile, MissingFileHasNoValues)
{
    // A file that cannot be read gives an IniFile with no groups at all rather than a failure.
    const IniFile ini = IniFile::load(QStringLiteral("/nonexistent/vesk.ini"));
    EXPECT_FALSE(ini.value(QStringLiteral("Registry"), QStringLiteral("CDPath")).has_value());
    EXPECT_TRUE(ini.keys(QStringLiteral("Drives")).isEmpty());
}
