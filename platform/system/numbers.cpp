/*
 * Carries out the numeric rules. Rounding scales to the wanted decimals and lets nearbyint settle
 * halves. val scans the leading number of a text leniently. readBoolean reads stored values as
 * Booleans. The general format is printf's %G with trailing zeros removed and a decimal comma.
 */
#include "platform/system/numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform::system {

double roundHalfEven(double value, int decimals)
{
    // 2.5 with 0 decimals gives 2; 0.125 with 2 decimals scales to exactly 12.5, rounds to 12 and
    // gives 0.12.
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(scaled) / scale;
}

float roundHalfEven(float value, int decimals)
{
    // The scaling happens in double so that a single that is exactly a half
    // (12.5f, 0.25f) stays an exact half; 0.125f*100 = 12.5 goes to 12.
    return static_cast<float>(roundHalfEven(static_cast<double>(value), decimals));
}

std::optional<int> toInt16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Rounded before the range check, so 32767.4 fits as 32767, 32767.5 rounds to 32768 and fails,
    // and -32768.5 rounds to the even -32768 and fits.
    const double r = std::nearbyint(value);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<int>(r);
}

double val(const QString &text)
{
    QString number;
    // These flags record what the number already has, so a second '.' or 'E' ends it; a point
    // after the exponent ends it too.
    bool digits = false, point = false, exponent = false;
    for (QChar c : text) {
        // Blanks are dropped rather than ending the number, so "1 2" reads 12 and "- 5" reads -5.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r')
            continue;
        // Only ASCII digits count; any other digit character ends the number.
        if (c.isDigit() && c.unicode() < 128) {
            number.append(c);
            digits = true;
        } else if ((c == u'+' || c == u'-') && (number.isEmpty() || number.endsWith(u'E'))) {
            number.append(c);
        } else if (c == u'.' && !point && !exponent) {
            number.append(c);
            point = true;
        } else if ((c == u'e' || c == u'E') && digits && !exponent) {
            number.append(u'E');
            exponent = true;
        } else {
            break;
        }
    }
    // A dangling exponent or sign reads as if it were not there.
    while (!number.isEmpty() && !number.back().isDigit() && number.back() != u'.')
        number.chop(1);
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

std::optional<bool> readBoolean(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    double d = 0;
    // Only a text is matched by name; " 0 " is trimmed and read as the number 0, hence false, and
    // "yes" fails to parse and gives nullopt.
    if (value.typeId() == QMetaType::QString) {
        const QString s = value.toString().trimmed();
        if (s.compare(u"true", Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(u"false", Qt::CaseInsensitive) == 0)
            return false;
        d = s.toDouble(&ok);
    } else {
        d = value.toDouble(&ok);
    }
    return ok ? std::optional<bool>(d != 0.0) : std::nullopt;
}

namespace {

QString formatSignificant(double value, int significant)
{
    // Zero, infinities and NaN all print as "0".
    if (value == 0.0 || !std::isfinite(value))
        return QStringLiteral("0");
    char buf[64];
    // %G picks fixed or exponent form from the exponent: 1230 with 7 digits prints "1230", and
    // 1e20 prints "1E+20".
    std::snprintf(buf, sizeof buf, "%.*G", significant, value);
    QString s = QString::fromLatin1(buf);
    // %G keeps trailing zeros only in the exponent form's mantissa; drop them there too.
    const qsizetype e = s.indexOf(u'E');
    QString mantissa = e < 0 ? s : s.left(e);
    const QString exp = e < 0 ? QString() : s.mid(e);
    // Only a mantissa with a point is trimmed, so the zeros of "1230" stay.
    if (mantissa.contains(u'.')) {
        while (mantissa.endsWith(u'0'))
            mantissa.chop(1);
        if (mantissa.endsWith(u'.'))
            mantissa.chop(1);
    }
    s = mantissa + exp;
    // %G writes at most one '.', which becomes the decimal comma: 0.5 gives "0,5".
    s.replace(u'.', u',');
    return s;
}

}

QString formatGeneral(float value)
{
    // Seven digits for a single hide its widening: 0.1f becomes 0.100000001... as a double but
    // prints "0,1".
    return formatSignificant(static_cast<double>(value), 7);
}

QString formatGeneral(double value)
{
    return formatSignificant(value, 15);
}

}
