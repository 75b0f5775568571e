// The number rules the program's arithmetic and texts follow: whole numbers
// rounded halves-to-even, the lenient reading of a typed number, and the
// general number format with the Czech decimal comma.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace platform::system {

// Nearest multiple of 10^-decimals, an exact half going to the even neighbour.
double roundHalfEven(double value, int decimals = 0);
float roundHalfEven(float value, int decimals);

// A decimal number made whole by the rule above (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// as the caller's integer type; the value must fit it.
template <class Whole = int> Whole roundToWhole(double value)
{
    return static_cast<Whole>(roundHalfEven(value));
}

// A decimal number made a 16-bit whole number, halves to even; nullopt when
// it does not fit (an overflow the caller treats as a failed statement).
std::optional<int> toInt16(double value);

// The leading number of a text: blanks anywhere are skipped, reading stops at
// the first character that cannot continue the number ("5x" -> 5, "x5" -> 0,
// ".5" -> 0.5, "" -> 0). A decimal point, never a comma.
double val(const QString &text);

// A stored value as a Boolean: numbers are true when not zero, texts
// "True"/"False" in any case or numeric text; nullopt for Null and anything
// else, which cannot be read as one.
std::optional<bool> readBoolean(const QVariant &value);

// A number as text in the general format: no leading blank, up to 7
// significant digits for a single (15 for a double), trailing zeros dropped,
// a decimal comma. 0.5f -> "0,5", 450 -> "450", 1230 -> "1230".
QString formatGeneral(float value);
QString formatGeneral(double value);

}
