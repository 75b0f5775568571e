// The content of the sample disc as readable tables: recipes, their rows in the
// joining tables, the catalogues they name, terms, menus, help pages, quick
// recipes and the videos. Names are resolved to keys by the generator, which
// refuses a name that no catalogue holds.
#pragma once

#include <QRgb>
#include <QString>

#include <functional>
#include <vector>

namespace sample {

// What a recipe's photographs show.
enum class Podoba {
    CelaRyba,
    Filet,
    Steak,
    Polevka,
    Krevety,
    Musle,
    Kalamary,
    Humr,
    Raci,
    Pomazanka,
    Spizy,
    Salat,
    Karbanatky,
    Jikry,
    Aspik,
    Hranolky,
    Knedlicky,
    Zavinace
};

// How the dish is prepared; also the groups of the menu "Seznam dle úprav".
enum class Uprava { Smazena, Pecena, Varena, Dusena, Grilovana, Studena };

enum class Voda { Sladka, Morska, Obe, Specialita };

enum class Chod { Predkrm, Polevka, Hlavni, Studena };

enum Obdobi { Jaro = 1, Leto = 2, Podzim = 4, Zima = 8, Vanoce = 16, CelyRok = 15 };

// One ingredient line: the ingredient, an optional detail, the amount in
// the gram system and in the spoon system (a null unit is none), an alternative.
struct RadekSuroviny {
    const char *surovina;
    const char *upresneni;
    const char *jednotkaKg;
    double kg;
    const char *jednotkaLzice;
    double lzice;
    const char *nahrada = nullptr;
};

struct ReceptDef {
    int id;
    const char *nazev;
    const char *dlouhyNazev;
    int porce;
    Podoba podoba;
    Uprava uprava;
    QRgb barva; // the fish's colour in the pictures
    Voda voda;
    const char *ryba; // the fish group of the menus ("kapr", "losos", ...)
    int obtiznost; // 1 easy, 2 medium, 3 demanding
    int minuty;
    int energie; // 1 light, 2 medium, 3 rich
    int obdobi; // Obdobi flags
    Chod chod;
    bool proDeti;
    const char *uvod; // stored texts, in the markup of storedtext.h
    const char *postup;
    const char *prezentace;
    const char *poznamka;
    const char *vino;
    std::vector<RadekSuroviny> suroviny;
    std::vector<const char *> pomucky;
    std::vector<const char *> vina;
    std::vector<const char *> odkazy; // auxiliary recipes by title
    const char *vlastni; // the personal note, nullptr when never saved
};

struct OdkazDef { // an auxiliary recipe
    const char *nazev;
    const char *text;
};

struct HesloDef { // a term of the "*" links
    int id;
    const char *klic;
    const char *nazev;
    const char *text;
};

struct SponzorHeslo { // a term button of the sponsor page
    int red, green, blue;
    const char *popisek;
    const char *text;
};

struct RychlyDef { // a quick recipe
    int id;
    const char *nazev;
    Voda voda;
    Chod chod;
    const char *text;
};

struct HelpDef {
    int id;
    const char *nazev;
    const char *text;
};

struct VideoDef {
    int cislo;
    const char *nazev;
    const char *popis;
};

struct NastavDef {
    const char *nazev;
    bool hodnota;
};

// A row of the menu tree. Its link field is either fixed text or a recipe list
// (recipes or quick recipes chosen by a filter, in Czech name order).
struct MenuDef {
    const char *id;
    const char *label;
    const char *odkaz;
    std::function<bool(const ReceptDef &)> recepty = {};
    std::function<bool(const RychlyDef &)> rychle = {};
};

const std::vector<ReceptDef> &recepty();
const std::vector<const char *> &suroviny();
const std::vector<const char *> &upresneni();
const std::vector<const char *> &jednotky();
const std::vector<const char *> &pomucky();
const std::vector<const char *> &vina();
const std::vector<OdkazDef> &odkazy();
const std::vector<HesloDef> &hesla();
const std::vector<SponzorHeslo> &sponzorHesla(); // rows 500 to 509
const std::vector<RychlyDef> &rychleRecepty();
const std::vector<HelpDef> &napoveda();
const std::vector<VideoDef> &videa();
const std::vector<NastavDef> &nastaveni();
const std::vector<MenuDef> &menu();

// The four groups of the photo grid, fixed in the program: recipe IDs 1 to 50.
const std::vector<std::vector<int>> &skupinyMrizky();
extern const char *const kNazvySkupin[4];

}
