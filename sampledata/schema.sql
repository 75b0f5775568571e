-- Tables of the two databases the program reads. Text columns compare in Czech
-- order without regard to case (collation CZECH, registered by platform/dao).
-- Tables whose rows are read in stored order are plain rowid tables without a
-- primary key; their only indexes keep rowid order within one recipe.
-- The line "-- database: <file>" starts the statements of one database file.

-- database: Vesk.drc

CREATE TABLE Recepty (
  ID          INTEGER PRIMARY KEY,       -- recipe ID: names of its photographs and sound too
  Nazev       TEXT COLLATE CZECH,        -- short name: lists, grid, viewer, printing
  DlouhyNazev TEXT COLLATE CZECH,        -- long title of the recipe screen
  Porce       INTEGER NOT NULL,          -- portions the amounts are written for, 1 to 255
  Recept      TEXT COLLATE CZECH,        -- stored rich texts from here on
  Uvod        TEXT COLLATE CZECH,
  Prezentace  TEXT COLLATE CZECH,
  Poznamka    TEXT COLLATE CZECH,
  vino        TEXT COLLATE CZECH,
  Vlastni     TEXT COLLATE CZECH         -- the user's note; Null until first saved
);
-- Recipes in Czech name order (the column's collation), ties by ID: the
-- list of an ingredient's recipes reads its first rows without sorting.
CREATE INDEX Recepty_Nazev ON Recepty (Nazev);

CREATE TABLE Suroviny (
  ID      INTEGER PRIMARY KEY,
  Polozka TEXT COLLATE CZECH
);

CREATE TABLE Upresneni (
  ID      INTEGER PRIMARY KEY,
  Polozka TEXT COLLATE CZECH
);

CREATE TABLE Jednotky (
  ID      INTEGER PRIMARY KEY,
  Polozka TEXT COLLATE CZECH             -- may carry blanks around the unit
);

-- Ingredient lines, listed in the order they are stored; 0 in a link means none.
CREATE TABLE SpojSur (
  ID_Receptu    INTEGER NOT NULL,
  ID_Polozky    INTEGER NOT NULL,
  ID_Upresneni  INTEGER NOT NULL DEFAULT 0,
  ID_JdnKg      INTEGER NOT NULL DEFAULT 0,
  MnozstviKg    REAL    NOT NULL DEFAULT 0,
  ID_Jdnlzice   INTEGER NOT NULL DEFAULT 0,
  MnozstviLzice REAL    NOT NULL DEFAULT 0,
  ID_nahrSur    INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX SpojSur_Recept ON SpojSur (ID_Receptu);
-- The recipes of one ingredient without reading its lines, and whether a
-- recipe has it, in one look.
CREATE INDEX SpojSur_Polozka ON SpojSur (ID_Polozky, ID_Receptu);

CREATE TABLE Pomucky (
  ID      INTEGER PRIMARY KEY,
  Polozka TEXT COLLATE CZECH
);

CREATE TABLE SpojPomucky (
  ID_Receptu INTEGER NOT NULL,
  ID_Polozky INTEGER NOT NULL
);
CREATE INDEX SpojPomucky_Recept ON SpojPomucky (ID_Receptu);

-- Auxiliary recipes (a sauce, a stock, a side dish).
CREATE TABLE Odkazy (
  ID      INTEGER PRIMARY KEY,
  Polozka TEXT COLLATE CZECH,
  Text    TEXT COLLATE CZECH             -- stored rich text
);

CREATE TABLE SpojOdkazy (
  ID_Receptu INTEGER NOT NULL,
  ID_Polozky INTEGER NOT NULL
);
CREATE INDEX SpojOdkazy_Recept ON SpojOdkazy (ID_Receptu);

-- Terms of the "*" links; rows 500 to 509 carry a colour and a button caption
-- in nazvy: three digits each of red, green and blue, then the caption.
CREATE TABLE IndexHesla (
  ID    INTEGER PRIMARY KEY,
  nazvy TEXT COLLATE CZECH,
  Text  TEXT COLLATE CZECH               -- plain text
);

-- The menu tree: a row's ID is its parent's ID plus one character.
-- Rows whose ID begins with "0" are scratch rows of the ingredient search.
CREATE TABLE Menu (
  ID      TEXT COLLATE CZECH PRIMARY KEY NOT NULL,
  Label   TEXT COLLATE CZECH,
  Odkazy  TEXT COLLATE CZECH             -- link code: "", "D", "F" or the action's parameter
);

CREATE TABLE Help (
  ID     INTEGER PRIMARY KEY,
  Nazev  TEXT COLLATE CZECH,
  Recept TEXT COLLATE CZECH              -- stored rich text
);

CREATE TABLE RychleRecepty (
  ID     INTEGER PRIMARY KEY,
  Nazev  TEXT COLLATE CZECH,
  Recept TEXT COLLATE CZECH              -- stored rich text
);

CREATE TABLE Vino (
  ID      INTEGER PRIMARY KEY,
  Polozka TEXT COLLATE CZECH
);

-- Recommended wines, shown in the order they are stored.
CREATE TABLE SpojVino (
  ID_Receptu INTEGER NOT NULL,
  ID_Polozky INTEGER NOT NULL
);
CREATE INDEX SpojVino_Recept ON SpojVino (ID_Receptu);

-- Sound settings, row k in key order is setting k.
CREATE TABLE Nastav (
  ID      INTEGER PRIMARY KEY,
  Nazev   TEXT COLLATE CZECH,
  hodnota BOOLEAN NOT NULL DEFAULT 0     -- 1 on, 0 off
);

-- database: ZUr.bj

-- Background pictures taken by position: the main screen first, the photo
-- grid last, the recipe and list screens the row before the last.
CREATE TABLE TabObr (
  obr BLOB                               -- the bytes of a picture file
);
