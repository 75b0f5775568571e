// A top-level menu's heading against the width its items give the window.
#include "sampledata/menufit.h"

#include <gtest/gtest.h>

namespace {

// One input menu table and the IDs of the menus whose heading should be reported as cut.
struct Case {
    const char *name;
    std::vector<sample::MenuRadek> rows;
    QStringList cutMenus; // the menu IDs reported, in order
};

// Keeps each report line's part before its first colon, so the cases compare menu IDs only.
QStringList ids(const QStringList &report)
{
    QStringList out;
    for (const QString &line : report)
        out << line.section(u':', 0, 0);
    return out;
}

} // namespace

TEST(MenuHeadings, FitWhenTheItemsMakeTheMenuWideEnough)
{
    using R = sample::MenuRadek;
    // In these cases a menu's heading is its ID plus "0" and its items are its ID plus one more
    // digit, so "50" is the heading of menu 5. A row with a longer ID, such as "811", belongs to a
    // submenu.
    const Case cases[] = {
        { "short heading over a long item",
            { R { "20", "Ryby" }, R { "21", "Recepty ze sladkovodních ryb" } }, {} },
        { "long heading over short items", { R { "50", "Mořské ryby a plody moře" }, R { "51", "Recepty" } },
            { "5" } },
        { "a heading alone is always cut", { R { "70", "Zvuky" } }, { "7" } },
        { "a section title measures in the heading's larger face",
            { R { "60", "Energetická náročnost" }, R { "61", "@Energetická náročnost" } }, {} },
        { "the same words as a plain item are narrower",
            { R { "60", "Energetická náročnost" }, R { "61", "Energetická náročnost" } }, { "6" } },
        { "rows of submenus are not items of the menu",
            { R { "80", "Abecední seznam" }, R { "81", "Recepty" },
                R { "811", "Všechny recepty od A až do Ž seřazené" } },
            { "8" } },
        { "menus with two-digit numbers read their own rows",
            { R { "100", "Fotografie" }, R { "101", "Promítání všech fotografií" },
                R { "10", "Sponzor Dorn" }, R { "11", "Nabídka firmy Dorn" } },
            {} },
        { "each cut menu is reported, in menu order",
            { R { "140", "Seznam dle obtížnosti" }, R { "141", "Recepty" }, R { "30", "Recepty pro děti" },
                R { "31", "Malí" } },
            { "3", "14" } },
    };
    for (const Case &c : cases) {
        // The trace names the case that fails.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ids(sample::headingsThatDoNotFit(c.rows)), c.cutMenus);
    }
}
