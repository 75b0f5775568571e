// The menu tree of the sample book. A top-level menu X (the hot spot's number)
// has its heading in row X0 and its items in X1..X9; the submenu of item k is
// read from the rows X k 1, X k 2, ... The number of the menu that holds an
// item decides what the item's link field means: recipe lists where the
// number ends in 1 (and in menus 3, 6, 15), quick-recipe lists in the other
// list menus, help pages in 4, photo views in 10, videos in 18, sponsor
// pages in 1, 9 and 13.
#include "sampledata/data.h"

#include "platform/dao/czech.h"

namespace sample {

namespace {

// Yields exactly the same record as podmenu: an empty link and no filters. Whether a row acts as a
// heading or as a submenu entry is therefore decided by its id alone, never by the helper that
// built it.
MenuDef nadpis(const char *id, const char *label)
{
    return { id, label, "" };
}
MenuDef podmenu(const char *id, const char *label)
{
    return { id, label, "" };
}
// Differs from podmenu only by "D" in the link field. Only 161, 162, 171 and 172 use it, so any
// other submenu entry that must open leftwards needs this helper as well, since the flag travels
// in the link field and nowhere else.
MenuDef podmenuVlevo(const char *id, const char *label)
{
    return { id, label, "D" };
}
// Puts "F" in the link field and sets no filter. It builds 121, 122, 151 and 156; 151 and 156 sit
// among the list rows of menu 15 yet filter nothing.
MenuDef zakazano(const char *id, const char *label)
{
    return { id, label, "F" };
}
// Passes odkaz through unchanged. What the text means depends on the menu that holds the row: "1"
// appears under 11, 42 and 101, and "9" under 91 and 183.
MenuDef akce(const char *id, const char *label, const char *odkaz)
{
    return { id, label, odkaz };
}
// The link is null here, not the empty string the heading helpers use. The recipe predicate is
// moved into the fourth member, and the quick-recipe predicate is left out of the initializer, so
// it takes its default. Each lambda passed in answers, for one ReceptDef, whether that recipe
// belongs in the list.
MenuDef seznam(const char *id, const char *label, std::function<bool(const ReceptDef &)> f)
{
    return { id, label, nullptr, std::move(f) };
}
// The recipe predicate is set explicitly empty and the RychlyDef predicate goes into the fifth
// member, so a row built here carries no recipe filter.
MenuDef rychle(const char *id, const char *label, std::function<bool(const RychlyDef &)> f)
{
    return { id, label, nullptr, {}, std::move(f) };
}

// Scans the group names left to right and returns true on the first exact, case-sensitive match
// with r.ryba; an empty list gives false. A recipe with ryba "candat" passes { "stika", "candat" }
// on the second name, while "Candat" would pass nothing, so the group strings must match the
// recipe data letter for letter.
bool ryba(const ReceptDef &r, std::initializer_list<const char *> skupiny)
{
    for (const char *s : skupiny)
        if (QLatin1String(r.ryba) == QLatin1String(s))
            return true;
    return false;
}

// True when the recipe title sorts strictly before hranice under platform::dao::czechCompare; a
// title equal to the boundary gives false. Rows 811 to 813 test "L" and "S". A title before "L"
// lands in 811, one before "S" but not before "L" in 812, and any other in 813. Every recipe
// therefore appears in at least one of them, and in exactly one whenever the comparison also keeps
// everything that sorts before "L" before "S".
bool pismenaDo(const ReceptDef &r, const char *hranice)
{
    return platform::dao::czechCompare(QString::fromUtf8(r.nazev), QString::fromUtf8(hranice)) < 0;
}

}

// The table is a function-local static, built on the first call only. Every call returns the same
// rows, and none of the lambdas capture anything.
const std::vector<MenuDef> &menu()
{
    // Rows are grouped by menu: each heading X0 comes first, then its items, and a submenu entry
    // is followed at once by its own rows. Several sibling groups split on a single field: 61 to
    // 63 on energie, 1411 to 1413 on obtiznost, and 1711 to 1713 on minuty (30 goes to 1711, 31 to
    // 1712, 61 to 1713). An energie or obtiznost value other than 1, 2 or 3 shows in none of its
    // group, while the minuty rows cover every value. Row 31 is a subset of 32, since both require
    // proDeti.
    static const std::vector<MenuDef> table = {
        nadpis("10", "Sponzor Dorn"),
        akce("11", "Nabídka firmy Dorn", "1"),

        nadpis("20", "Sladkovodní ryby"),
        podmenu("21", "Recepty ze sladkovodních ryb"),
        seznam("211", "Kapr", [](const ReceptDef &r) { return ryba(r, { "kapr" }); }),
        seznam("212", "Pstruh a siven", [](const ReceptDef &r) { return ryba(r, { "pstruh" }); }),
        seznam("213", "Štika a candát",
            [](const ReceptDef &r) {
                // Recipes 6 and 38 carry "stika", and 7, 28 and 43 carry "candat", so all five
                // show here. Groups named by no fish row, such as "polevka", "karbanatky",
                // "spizy", "pastika" and "speciality", reach menus 2 and 5 only through 216 and
                // 516, which test voda. A Voda::Obe recipe such as 5 therefore shows in both, and
                // a Voda::Specialita one in neither.
                return ryba(r, { "stika", "candat" });
            }),
        seznam("214", "Sumec, úhoř a jeseter", [](const ReceptDef &r) { return ryba(r, { "sumec" }); }),
        seznam("215", "Další sladkovodní ryby", [](const ReceptDef &r) { return ryba(r, { "ostatni" }); }),
        seznam("216", "Všechny sladkovodní recepty",
            [](const ReceptDef &r) { return r.voda == Voda::Sladka || r.voda == Voda::Obe; }),
        podmenu("22", "Rychlé recepty"),
        rychle("221", "Ze sladkovodních ryb",
            [](const RychlyDef &q) { return q.voda == Voda::Sladka || q.voda == Voda::Obe; }),

        nadpis("30", "Recepty pro děti"),
        seznam("31", "Pro malé kuchaře", [](const ReceptDef &r) { return r.proDeti && r.obtiznost == 1; }),
        seznam("32", "Pro celou rodinu s dětmi", [](const ReceptDef &r) { return r.proDeti; }),

        nadpis("40", "Nápověda a nastavení"),
        akce("41", "Nápověda", "10"),
        akce("42", "Vítejte", "1"),
        akce("43", "Ovládání programu myší a klávesnicí", "100"),
        akce("44", "O programu", "10001"),

        nadpis("50", "Mořské recepty"),
        podmenu("51", "Recepty z mořských ryb a plodů moře"),
        seznam("511", "Losos a tuňák",
            [](const ReceptDef &r) {
                // Recipe 2 carries "losos", and 11 and 49 carry "tunak". Recipe 37 uses salmon as
                // an ingredient, but its group is "pastika", so it stays out of 511 and reaches
                // menu 5 only through 516.
                return ryba(r, { "losos", "tunak" });
            }),
        seznam("512", "Treska, platýs a halibut", [](const ReceptDef &r) { return ryba(r, { "treska" }); }),
        seznam("513", "Makrela a sardinky", [](const ReceptDef &r) { return ryba(r, { "makrela" }); }),
        seznam("514", "Plody moře", [](const ReceptDef &r) { return ryba(r, { "plody" }); }),
        seznam("515", "Další mořské ryby", [](const ReceptDef &r) { return ryba(r, { "morske" }); }),
        seznam("516", "Všechny mořské recepty",
            [](const ReceptDef &r) { return r.voda == Voda::Morska || r.voda == Voda::Obe; }),
        podmenu("52", "Rychlé recepty"),
        rychle("521", "Z mořských ryb",
            [](const RychlyDef &q) { return q.voda == Voda::Morska || q.voda == Voda::Obe; }),

        nadpis("60", "Energetická náročnost"),
        seznam("61", "Lehká jídla", [](const ReceptDef &r) { return r.energie == 1; }),
        seznam("62", "Středně sytá jídla pro každý den", [](const ReceptDef &r) { return r.energie == 2; }),
        seznam("63", "Vydatná jídla", [](const ReceptDef &r) { return r.energie == 3; }),

        nadpis("80", "Abecední seznam"),
        podmenu("81", "Recepty podle abecedy"),
        seznam("811", "A až K", [](const ReceptDef &r) { return pismenaDo(r, "L"); }),
        seznam("812", "L až R", [](const ReceptDef &r) { return !pismenaDo(r, "L") && pismenaDo(r, "S"); }),
        seznam("813", "S až Ž", [](const ReceptDef &r) { return !pismenaDo(r, "S"); }),
        seznam("814", "Všechny recepty", [](const ReceptDef &) { return true; }),
        podmenu("82", "Rychlé recepty"),
        rychle("821", "Všechny rychlé recepty", [](const RychlyDef &) { return true; }),

        nadpis("90", "Sponzor Pelvoun"),
        akce("91", "Nabídka firmy Pelvoun", "9"),

        nadpis("100", "Prohlížení fotografií"),
        akce("101", "Promítání všech fotografií", "1"),
        akce("102", "Mřížka fotografií", "2"),

        nadpis("110", "Seznam dle úprav"),
        seznam("111", "Smažené", [](const ReceptDef &r) { return r.uprava == Uprava::Smazena; }),
        seznam("112", "Pečené", [](const ReceptDef &r) { return r.uprava == Uprava::Pecena; }),
        seznam("113", "Vařené a dušené",
            [](const ReceptDef &r) { return r.uprava == Uprava::Varena || r.uprava == Uprava::Dusena; }),
        seznam("114", "Grilované", [](const ReceptDef &r) { return r.uprava == Uprava::Grilovana; }),
        seznam("115", "Studená kuchyně a saláty",
            [](const ReceptDef &r) { return r.uprava == Uprava::Studena; }),

        // Item 1 lies under the search box; its text is painted but covered.
        nadpis("120", "Hledání dle surovin"),
        zakazano("121", "Zadejte surovinu"),
        zakazano("122", "Napište začátek názvu a stiskněte Enter"),

        nadpis("130", "Sponzor Sambrika Tovel"),
        akce("131", "Nabídka firmy Sambrika Tovel", "13"),

        nadpis("140", "Seznam dle obtížnosti"),
        podmenu("141", "Recepty"),
        seznam("1411", "Snadné", [](const ReceptDef &r) { return r.obtiznost == 1; }),
        seznam("1412", "Středně náročné", [](const ReceptDef &r) { return r.obtiznost == 2; }),
        seznam("1413", "Náročné", [](const ReceptDef &r) { return r.obtiznost == 3; }),
        podmenu("142", "Rychlé recepty podle obtížnosti"),
        rychle("1421", "Všechny rychlé recepty", [](const RychlyDef &) { return true; }),

        nadpis("150", "Roční období"),
        zakazano("151", "@Podle sezóny"),
        seznam("152", "Jaro", [](const ReceptDef &r) { return r.obdobi & Jaro; }),
        seznam("153", "Léto", [](const ReceptDef &r) { return r.obdobi & Leto; }),
        seznam("154", "Podzim", [](const ReceptDef &r) { return r.obdobi & Podzim; }),
        seznam("155", "Zima", [](const ReceptDef &r) { return r.obdobi & Zima; }),
        zakazano("156", "@Svátky"),
        seznam("157", "Vánoce", [](const ReceptDef &r) { return r.obdobi & Vanoce; }),

        // Hot spots 16 and 17 stand at the right edge: their submenus open to the left.
        nadpis("160", "Chody"),
        podmenuVlevo("161", "Recepty"),
        seznam("1611", "Předkrmy", [](const ReceptDef &r) { return r.chod == Chod::Predkrm; }),
        seznam("1612", "Polévky", [](const ReceptDef &r) { return r.chod == Chod::Polevka; }),
        seznam("1613", "Hlavní jídla", [](const ReceptDef &r) { return r.chod == Chod::Hlavni; }),
        seznam("1614", "Studená kuchyně", [](const ReceptDef &r) { return r.chod == Chod::Studena; }),
        podmenuVlevo("162", "Rychlé recepty"),
        rychle("1621", "Předkrmy a studená jídla",
            [](const RychlyDef &q) { return q.chod == Chod::Predkrm || q.chod == Chod::Studena; }),
        rychle("1622", "Polévky a hlavní jídla",
            [](const RychlyDef &q) { return q.chod == Chod::Polevka || q.chod == Chod::Hlavni; }),

        nadpis("170", "Časová náročnost"),
        podmenuVlevo("171", "Recepty podle času přípravy"),
        seznam("1711", "Do 30 minut", [](const ReceptDef &r) { return r.minuty <= 30; }),
        seznam("1712", "Do jedné hodiny", [](const ReceptDef &r) { return r.minuty > 30 && r.minuty <= 60; }),
        seznam("1713", "Déle než hodinu", [](const ReceptDef &r) { return r.minuty > 60; }),
        podmenuVlevo("172", "Rychlé recepty"),
        rychle("1721", "Hotové do 15 minut", [](const RychlyDef &) { return true; }),

        nadpis("180", "Vína k rybám"),
        akce("181", "Bílá vína k rybám", "6"),
        akce("182", "Servírování vína", "7"),
        akce("183", "Víno v kuchyni", "9"),
    };
    // Hands out a reference to the one static table, so callers never receive a copy. The vector
    // is const, so no caller can change a row.
    return table;
}

}
