// Code page 1250 (Central European) <-> Unicode. The program is UTF-8 inside;
// 1250 appears only at the edges: \'hh escapes in stored rich text and the
// texts handed to the announcement library.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform::system {

// The Unicode character of one 1250 byte. Bytes the code page leaves
// undefined map to the C1 control of the same value, so every byte round-trips.
QChar fromCp1250(unsigned char byte);

// The 1250 byte of a character, or '?' where the code page has none.
unsigned char toCp1250(QChar ch);

QString decodeCp1250(const QByteArray &bytes);
QByteArray encodeCp1250(const QString &text);

// Whether the character has a byte of its own in 1250 (the '?' fallback aside).
bool hasCp1250(QChar ch);

}
