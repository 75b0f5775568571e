/*
 * Checks the Windows-1250 conversion helpers. Known Czech letters decode from their single bytes,
 * and all 256 bytes survive a trip to a character and back. Characters the code page lacks encode
 * as a question mark, as the arrow does.
 */
#include "platform/system/codepage.h"

#include <gtest/gtest.h>

using namespace platform::system;

TEST(Codepage, CzechLettersDecodeFromTheirEscapes)
{
    // \'e8\'9a\'f8 as stored texts write "čšř".
    EXPECT_EQ(decodeCp1250(QByteArray("\xe8\x9a\xf8")), QString::fromUtf8("čšř"));
    EXPECT_EQ(decodeCp1250(QByteArray("\xc8\x8a\xd8\xd9\xf9")), QString::fromUtf8("ČŠŘŮů"));
}

TEST(Codepage, EveryByteRoundTrips)
{
    for (int b = 0; b < 256; ++b) {
        const QChar c = fromCp1250(static_cast<unsigned char>(b));
        EXPECT_EQ(toCp1250(c), b) << "byte " << b;
    }
}

TEST(Codepage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(encodeCp1250(QString::fromUtf8("ž€ß→")), QByteArray("\x9e\x80\xdf?"));
    EXPECT_FALSE(hasCp1250(QChar(0x2192)));
    EXPECT_TRUE(hasCp1250(QChar(0x017E)));
}
