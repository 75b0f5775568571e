// Joins up to three stored texts and shows them in the reading window.
#pragma once

#include <QString>

namespace basVesk {

// The reading window with Titulek as its heading and every non-empty text,
// two line breaks between them; returns when the window has been closed. Plain
// text is taken as plain text.
void ZobrazTabulkuRtf(const QString &Titulek, const QString &Rtf1, const QString &Rtf2, const QString &Rtf3);

// The joined stored text that the reading window gets.
QString SpojTextyRtf(const QString &Rtf1, const QString &Rtf2, const QString &Rtf3);

}
