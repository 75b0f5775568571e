/*
 * Measures whether each top-level menu's heading, "1" to "18", fits inside the window its items
 * make. twips turns a Qt pixel width in a given FontSpec into twips at 15 per pixel.
 * headingsThatDoNotFit takes each menu's widest item, adds the margin and subtracts the bevel,
 * then compares that with the heading's width measured from kHeadingLeft.
 */
#include "sampledata/menufit.h"

#include "platform/forms/font.h"

#include <QFontMetricsF>
#include <algorithm>

namespace sample {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr int kHeadingLeft = 200; // where the heading is painted
constexpr int kItemsMargin = 360; // a one-column menu: widest item plus this
constexpr int kBevel = 4 * 15; // the window's bevelled frame covers its edge

// Rounds to whole twips, so a text 100.4 pixels wide gives 1506.
int twips(const QString &text, const platform::forms::FontSpec &font)
{
    return qRound(QFontMetricsF(font.toQFont()).horizontalAdvance(text) * kTwipsPerPixel);
}

}

QStringList headingsThatDoNotFit(const std::vector<MenuRadek> &rows)
{
    const platform::forms::FontSpec heading { QStringLiteral("Arial"), 12, true, true, true };
    const platform::forms::FontSpec item { QStringLiteral("Arial"), 9.75 };
    QStringList cut;
    for (int menu = 1; menu <= 18; ++menu) {
        const QString x = QString::number(menu);
        // A top-level menu's rows are its own ID and one more character, in ID order.
        std::vector<const MenuRadek *> own;
        // Rows match only by length and prefix, so for menu "1" the rows "10" to "19" qualify.
        // After sorting, own[0], the lowest ID, is the heading and the rest are items.
        for (const MenuRadek &r : rows)
            if (r.id.size() == x.size() + 1 && r.id.startsWith(x))
                own.push_back(&r);
        std::sort(
            own.begin(), own.end(), [](const MenuRadek *a, const MenuRadek *b) { return a->id < b->id; });
        // Skipping empty menus guarantees that own[0] exists below.
        if (own.empty())
            continue;
        int widest = 0;
        for (size_t i = 1; i < own.size(); ++i) {
            const QString &label = own[i]->label;
            // A label starting with '@' is measured without the '@' in the heading face; any other
            // label is measured in the item face with three spaces added.
            widest = std::max(widest,
                label.startsWith(u'@') ? twips(label.mid(1), heading)
                                       : twips(label + QStringLiteral("   "), item));
        }
        const int window = widest + kItemsMargin;
        const int needs = kHeadingLeft + twips(own[0]->label.trimmed(), heading);
        // Example: a widest item of 1500 gives a window of 1860 with 1800 usable. A 1700-twip
        // heading needs 200 + 1700 = 1900, so it is reported as "(1900 of 1800 twips)".
        if (needs > window - kBevel)
            cut << QStringLiteral("%1: %2 (%3 of %4 twips)")
                       .arg(x, own[0]->label)
                       .arg(needs)
                       .arg(window - kBevel);
    }
    return cut;
}

}
