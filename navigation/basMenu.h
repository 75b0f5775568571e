// The menu tree: every menu is data, the rows of the table Menu. A menu's rows
// are the IDs that extend its own ID by one character; the submenu of item k
// of menu X is menu X & k. These rules turn rows into a title and items and
// say what choosing an item does; they run on any database, also in memory.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace platform::dao {
class Database;
}

namespace basMenu {

struct RadekMenu {
    QString ID;
    QString Label;
    QString Odkazy; // a Null field reads as the empty text
};

// The rows of menu X in ID order: the IDs X plus one character; for "0" else
// every ID beginning with "0"; for any other X every ID beginning with X but
// the first. Empty when the menu has no rows (it is then not shown).
std::vector<RadekMenu> NactiRadky(platform::dao::Database &Db, const QString &X);

// What choosing an item does, by its link code (compared exactly).
enum class Volba { Podmenu, PodmenuVlevo, Zakazano, Akce };
Volba VolbaKodu(const QString &Odkazy);
inline bool OteviraPodmenu(const QString &Odkazy)
{
    const Volba v = VolbaKodu(Odkazy);
    return v == Volba::Podmenu || v == Volba::PodmenuVlevo;
}

struct Polozka {
    QString Text; // also its tooltip and what is announced for it
    bool Nadpis = false; // a section title: drawn in the heading font
    QString Kod; // the row's Odkazy
};

struct ObsahMenu {
    bool MaTitulek = false;
    QString Titulek; // first row's Label and a blank (top-level menus)
    std::vector<Polozka> Polozky;
};

// A top-level menu takes its first row as the title; a submenu lists every row.
ObsahMenu SestavMenu(const std::vector<RadekMenu> &Radky, bool Horni);

// Item text: "@Name" is the section title "Name", any other label gets three blanks.
Polozka PolozkaZRadku(const RadekMenu &Radek);

// The submenu of item k of menu X.
QString IdPodmenu(const QString &X, int k);

// The menu's number for the dispatcher: its ID as a 16-bit signed integer;
// nothing when it is not a number or does not fit.
std::optional<int16_t> CisloMenu(const QString &X);

// A number text made a 16-bit whole number as the program reads one: blanks
// around it, a sign and a fraction allowed (halves to even); nothing when
// the text is not a number or does not fit.
std::optional<int16_t> CeleCislo(const QString &Text);

// A recipe list "12,5,40,": every ID followed by a comma, in order, at most
// maxPolozek of them. An ID without a comma after it is not read; reading
// stops at the first entry that is not a 16-bit number.
QList<int16_t> CtiSeznamId(const QString &Seznam, int maxPolozek = std::numeric_limits<int>::max());

// Names of a table's rows that the query choosing a list has already read (the
// recipes walked in name order read them from their index), held for the list
// screen that shows the list while the holder lives: it then reads only the
// rows it lacks, where each row of a cold table costs a page read.
class DrzeneNazvy {
public:
    DrzeneNazvy(const QString &Tabulka, std::map<int, QString> Nazvy);
    ~DrzeneNazvy();
    DrzeneNazvy(const DrzeneNazvy &) = delete;
    DrzeneNazvy &operator=(const DrzeneNazvy &) = delete;
};
// The names held now for the table, or nothing.
const std::map<int, QString> *NazvyDrzenePro(const QString &Tabulka);

}
