/*
 * Builds a complete sample data set in one folder: two SQLite files (Vesk.drc with catalogues,
 * recipes, texts and menu; ZUr.bj with screen pictures), an ini file, and a "disc" folder of
 * sounds, videos and pictures. The Generator constructor indexes the term keys, the video numbers
 * and the base recipes, which must be exactly IDs 1 to kZakladniRecepty. run() then writes each
 * part in a fixed order. writeVesk fills m_auxLinks and m_photoLinks, and writePhotos later reads
 * m_photoLinks, so it must run after writeVesk. Recipe IDs beyond the base set repeat base recipes
 * cyclically and share their files. Per-recipe work is spread over threads by parallel.
 */
#include "sampledata/generator.h"

#include "platform/dao/czech.h"
#include "sampledata/avi.h"
#include "sampledata/data.h"
#include "sampledata/menufit.h"
#include "sampledata/pictures.h"
#include "sampledata/schema.h"
#include "sampledata/sounds.h"
#include "sampledata/sqlitefile.h"
#include "sampledata/storedtext.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace sample {

namespace {

// Sizes in which the program shows each kind of picture.
const QSize kVelke(660, 460); // the Foto section, stretched over the content box
const QSize kPodklad(660, 460); // the content box background, painted in its own size
const QSize kRecepty(784, 584); // the photo viewer, painted at (8, 8) in its own size
const QSize kMale(417, 289); // the list screen's side panel
const QSize kPodfota(400, 300); // the single-picture window
const QSize kVideo(384, 288); // the video area of the player and of the loading screen

QString utf(const char *s)
{
    return QString::fromUtf8(s);
}

// WriteOnly creates or truncates the file; both a failed open and a short write throw, with
// QFile's error text in the message.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw Failure(("cannot write " + path + ": " + f.errorString()).toStdString());
}

// The format is forced to BMP whatever the suffix, so the .tmp backgrounds written by writePhotos
// are BMP files too.
void savePicture(const QImage &img, const QString &path)
{
    if (!img.save(path, "BMP"))
        throw Failure(("cannot write " + path).toStdString());
}

// Encodes into memory so the picture can be stored as a blob in ZUr.bj rather than as a file.
QByteArray bmpBytes(const QImage &img)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "BMP"))
        throw Failure("cannot encode a background picture");
    return bytes;
}

// A recipe beyond the base set shares the base recipe's files: a hard link
// costs no space, a copy is the fallback where links are not possible.
void share(const QString &from, const QString &to)
{
    // The error code form of create_hard_link does not throw, so a failed link falls through to
    // the copy; only a failure of both throws.
    std::error_code ec;
    std::filesystem::create_hard_link(from.toStdString(), to.toStdString(), ec);
    if (ec && !QFile::copy(from, to))
        throw Failure(("cannot share " + from + " as " + to).toStdString());
}

// A picture of its own for recipe `id` made from its base recipe's: the
// colour channels in another order and lighter or darker by the ID, and the ID
// in binary as a row of squares along the bottom edge.
QImage ownPicture(QImage picture, int id)
{
    // Converting to RGB32 makes every scan line an array of QRgb, which the reinterpret_cast below
    // relies on.
    picture = picture.convertToFormat(QImage::Format_RGB32);
    // Recipe 57: order 57 % 6 = 3 picks {1, 2, 0} (red takes old green, green takes old blue, blue
    // takes old red), and shift (57 / 6) % 9 = 0 gives 0 * 6 - 24 = -24. Recipe 100 gives order 4
    // and shift 7 * 6 - 24 = 18. The shift always lies between -24 and 24 in steps of 6.
    const int order = id % 6;
    const int shift = (id / 6) % 9 * 6 - 24;
    for (int y = 0; y < picture.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int c[3] = { qRed(row[x]), qGreen(row[x]), qBlue(row[x]) };
            static constexpr int kOrders[6][3]
                = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } };
            const auto channel = [&](int k) { return std::clamp(c[kOrders[order][k]] + shift, 0, 255); };
            row[x] = qRgb(channel(0), channel(1), channel(2));
        }
    }
    QPainter p(&picture);
    // Squares are a sixty-fourth of the width, at least 4 pixels: 10 for a 660-wide picture. Bit b
    // sits at x = side * (2b + 1), bit 0 leftmost, so the row ends at side * 32, which is half the
    // width whenever width / 64 is at least 4. Sixteen bits cover every ID up to the 32767 limit
    // checked in generate.
    const int side = std::max(4, picture.width() / 64);
    for (int bit = 0; bit < 16; ++bit)
        p.fillRect(side * (2 * bit + 1), picture.height() - 2 * side, side, side,
            (id >> bit) & 1 ? Qt::white : Qt::black);
    return picture;
}

// Runs job(1..count) on all processors; the first failure is passed on.
void parallel(int count, const std::function<void(int)> &job)
{
    // Each worker claims the next number with an atomic increment until it passes count. With a
    // count of zero or less no job runs.
    std::atomic<int> next { 1 };
    std::exception_ptr failure;
    std::mutex failureLock;
    std::vector<std::thread> workers;
    // At most 8 threads, and at least one even when hardware_concurrency reports 0.
    const unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 8u));
    for (unsigned w = 0; w < n; ++w)
        workers.emplace_back([&] {
            for (int i = next++; i <= count; i = next++) {
                // A failing job does not stop its worker; later numbers still run. Only the first
                // exception is kept, under the lock, and it is rethrown after every thread has
                // joined. Joining first is required because the workers capture these locals by
                // reference.
                try {
                    job(i);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(failureLock);
                    if (!failure)
                        failure = std::current_exception();
                }
            }
        });
    for (std::thread &t : workers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

// Looks names up in one catalogue: keys are positions from 1.
class Katalog {
public:
    // Keys follow the order of the name list. writeVesk fills each catalogue table from the same
    // list with ID = position + 1, so the keys match the stored IDs. A repeated name throws.
    Katalog(const char *what, const std::vector<const char *> &names)
        : m_what(what)
    {
        for (size_t i = 0; i < names.size(); ++i) {
            const QString name = utf(names[i]);
            if (m_keys.contains(name))
                throw Failure(QStringLiteral("%1 \"%2\" twice").arg(utf(what), name).toStdString());
            m_keys.insert(name, int(i) + 1);
        }
    }

    // 0 for no name: the "none" of the joining tables.
    int key(const char *name, int recept) const
    {
        if (!name)
            return 0;
        const auto it = m_keys.constFind(utf(name));
        if (it == m_keys.constEnd())
            throw Failure(QStringLiteral("recipe %1 names the unknown %2 \"%3\"")
                              .arg(recept)
                              .arg(utf(m_what), utf(name))
                              .toStdString());
        return it.value();
    }

private:
    const char *m_what;
    QHash<QString, int> m_keys;
};

class Generator {
public:
    // The checks reject IDs outside 1..kZakladniRecepty and duplicates. Together with the size
    // check, this leaves every ID in that range present exactly once, which base() relies on.
    explicit Generator(const Options &o)
        : m_options(o)
        , m_root(o.folder)
        , m_disc(QDir(o.folder).filePath("disc"))
    {
        for (const HesloDef &h : hesla())
            m_terms.insert(utf(h.klic), h.id);
        for (const VideoDef &v : videa())
            m_videos.insert(v.cislo);
        for (const ReceptDef &r : recepty()) {
            if (r.id < 1 || r.id > kZakladniRecepty || m_byId.count(r.id))
                throw Failure(QStringLiteral("recipe ID %1 out of place").arg(r.id).toStdString());
            m_byId[r.id] = &r;
        }
        if (int(m_byId.size()) != kZakladniRecepty)
            throw Failure("the base recipes must be exactly 1 to 50");
    }

    // prepareFolders must come first because it removes the old disc folder. writeVesk must come
    // before writePhotos because it records the photo links that photoNumbers returns.
    void run()
    {
        prepareFolders();
        writeVesk();
        writeZur();
        writeSettings();
        writeSounds();
        writeVideos();
        writePhotos();
    }

private:
    // Term keys in the markup resolve through m_terms, and an unknown key throws. A '@' link must
    // name a video in videa(), so no text points at a missing AVI.
    StoredText text(const char *markup)
    {
        StoredText t = toStoredText(utf(markup), [this](const QString &key) {
            const auto it = m_terms.constFind(key);
            if (it == m_terms.constEnd())
                throw Failure(("unknown term key " + key).toStdString());
            return it.value();
        });
        for (const TextLink &l : t.links)
            if (l.marker == '@' && !m_videos.contains(l.number))
                throw Failure(
                    QStringLiteral("link to video %1 that the disc lacks").arg(l.number).toStdString());
        return t;
    }

    QString disc(const QString &relative) const { return QDir(m_disc).filePath(relative); }

    // Only the disc folder is cleared and rebuilt; the root folder and the files already in it are
    // kept.
    void prepareFolders()
    {
        QDir root(m_root);
        if (!root.mkpath("."))
            throw Failure(("cannot create " + m_root).toStdString());
        QDir old(m_disc);
        if (old.exists() && !old.removeRecursively())
            throw Failure(("cannot clear " + m_disc).toStdString());
        for (const char *sub : { "zvuky", "video", "foto/Velke", "foto/Podklad", "foto/Recepty", "foto/Male",
                 "foto/podfota/male", "foto/sponzor" })
            if (!QDir(m_disc).mkpath(sub))
                throw Failure(("cannot create " + disc(sub)).toStdString());
    }

    // Maps any ID onto a base recipe cyclically: with K base recipes, ID K + 7 gives (K + 6) % K +
    // 1 = 7, and IDs 1..K map to themselves.
    const ReceptDef &base(int id) const { return *m_byId.at((id - 1) % kZakladniRecepty + 1); }

    // Catalogues are filled first, and Odkazy before the recipes. Each recipe's auxiliary links
    // are then read from m_auxLinks by key minus one, so this order must hold.
    void writeVesk()
    {
        SqliteFile db(QDir(m_root).filePath("Vesk.drc"));
        db.exec(schema(Soubor::Vesk));

        const Katalog suroviny("ingredient", sample::suroviny());
        const Katalog upresneni("detail", sample::upresneni());
        const Katalog jednotky("unit", sample::jednotky());
        const Katalog pomucky("tool", sample::pomucky());
        const Katalog vina("wine", sample::vina());
        std::vector<const char *> nazvyOdkazu;
        for (const OdkazDef &o : odkazy())
            nazvyOdkazu.push_back(o.nazev);
        const Katalog odkazyKat("auxiliary recipe", nazvyOdkazu);

        auto fill = [&db](const char *table, const std::vector<const char *> &names) {
            Statement ins
                = db.prepare(QStringLiteral("INSERT INTO %1 (ID, Polozka) VALUES (?, ?)").arg(utf(table)));
            for (size_t i = 0; i < names.size(); ++i)
                ins.run({ int(i) + 1, utf(names[i]) });
        };
        fill("Suroviny", sample::suroviny());
        fill("Upresneni", sample::upresneni());
        fill("Jednotky", sample::jednotky());
        fill("Pomucky", sample::pomucky());
        fill("Vino", sample::vina());

        {
            Statement ins = db.prepare("INSERT INTO Odkazy (ID, Polozka, Text) VALUES (?, ?, ?)");
            int id = 0;
            for (const OdkazDef &o : odkazy()) {
                const StoredText t = text(o.text);
                m_auxLinks.push_back(t.links);
                ins.run({ ++id, utf(o.nazev), t.rtf });
            }
        }
        {
            Statement ins = db.prepare("INSERT INTO IndexHesla (ID, nazvy, Text) VALUES (?, ?, ?)");
            for (const HesloDef &h : hesla())
                ins.run({ h.id, utf(h.nazev), utf(h.text) });
            // Sponsor rows take IDs 500 to 509. The name is the colour as three zero-padded
            // three-digit numbers, then the label: red 5, green 120, blue 255, label "X" gives
            // "005120255X".
            int id = 500;
            for (const SponzorHeslo &s : sponzorHesla())
                ins.run({ id++,
                    QStringLiteral("%1%2%3%4")
                        .arg(s.red, 3, 10, QChar('0'))
                        .arg(s.green, 3, 10, QChar('0'))
                        .arg(s.blue, 3, 10, QChar('0'))
                        .arg(utf(s.popisek)),
                    utf(s.text) });
            if (id != 510)
                throw Failure("the sponsor page needs exactly ten term rows");
        }

        Statement recept
            = db.prepare("INSERT INTO Recepty (ID, Nazev, DlouhyNazev, Porce, Recept, Uvod, Prezentace, "
                         "Poznamka, vino, Vlastni) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Statement sur
            = db.prepare("INSERT INTO SpojSur (ID_Receptu, ID_Polozky, ID_Upresneni, ID_JdnKg, MnozstviKg, "
                         "ID_Jdnlzice, MnozstviLzice, ID_nahrSur) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        Statement pom = db.prepare("INSERT INTO SpojPomucky (ID_Receptu, ID_Polozky) VALUES (?, ?)");
        Statement odk = db.prepare("INSERT INTO SpojOdkazy (ID_Receptu, ID_Polozky) VALUES (?, ?)");
        Statement vin = db.prepare("INSERT INTO SpojVino (ID_Receptu, ID_Polozky) VALUES (?, ?)");

        // The stored texts of a base recipe are shared by its repetitions.
        struct Texty {
            QString postup, uvod, prezentace, poznamka, vino;
        };
        std::map<int, Texty> texty;
        // IDs rise, so all base recipes are converted and stored in texty before the first
        // repetition (ID above kZakladniRecepty) reads them with texty.at(r.id).
        for (int id = 1; id <= m_options.recepty; ++id) {
            const ReceptDef &r = base(id);
            const bool kopie = id > kZakladniRecepty;
            if (!kopie) {
                QVector<TextLink> links;
                auto keep = [&links](StoredText t) {
                    links += t.links;
                    return t.rtf;
                };
                // Markup is converted once per base recipe, collecting its links on the way. The
                // links of the auxiliary recipes it names are then added, so '#' photo links in
                // those texts also count for this recipe.
                texty[id] = { keep(text(r.postup)), keep(text(r.uvod)), keep(text(r.prezentace)),
                    keep(text(r.poznamka)), keep(text(r.vino)) };
                for (const char *o : r.odkazy)
                    links += m_auxLinks[size_t(odkazyKat.key(o, id) - 1)];
                // QMap keeps one text per link number; a number linked twice keeps the last text
                // seen.
                for (const TextLink &l : links)
                    if (l.marker == '#')
                        m_photoLinks[id].insert(l.number, l.text);
            }
            const Texty &t = texty.at(r.id);
            // A repetition gets the base name plus its own ID, e.g. "Name 57". It has no Vlastni
            // note, which is stored as NULL.
            const QString nazev = kopie ? QStringLiteral("%1 %2").arg(utf(r.nazev)).arg(id) : utf(r.nazev);
            recept.run({ id, nazev, utf(r.dlouhyNazev), r.porce, t.postup, t.uvod, t.prezentace, t.poznamka,
                t.vino, !kopie && r.vlastni ? QVariant(noteText(utf(r.vlastni))) : QVariant() });
            // Joining rows carry this recipe's ID, while lookup errors report the base recipe's
            // ID, where the faulty name is defined.
            for (const RadekSuroviny &s : r.suroviny)
                sur.run({ id, suroviny.key(s.surovina, r.id), upresneni.key(s.upresneni, r.id),
                    jednotky.key(s.jednotkaKg, r.id), s.kg, jednotky.key(s.jednotkaLzice, r.id), s.lzice,
                    suroviny.key(s.nahrada, r.id) });
            for (const char *p : r.pomucky)
                pom.run({ id, pomucky.key(p, r.id) });
            for (const char *o : r.odkazy)
                odk.run({ id, odkazyKat.key(o, r.id) });
            for (const char *v : r.vina)
                vin.run({ id, vina.key(v, r.id) });
        }

        {
            Statement ins = db.prepare("INSERT INTO RychleRecepty (ID, Nazev, Recept) VALUES (?, ?, ?)");
            for (const RychlyDef &q : rychleRecepty())
                ins.run({ q.id, utf(q.nazev), textWithoutPhotos(q.text) });
        }
        {
            Statement ins = db.prepare("INSERT INTO Help (ID, Nazev, Recept) VALUES (?, ?, ?)");
            for (const HelpDef &h : napoveda())
                ins.run({ h.id, utf(h.nazev), textWithoutPhotos(h.text) });
        }
        {
            Statement ins = db.prepare("INSERT INTO Nastav (ID, Nazev, hodnota) VALUES (?, ?, ?)");
            int id = 0;
            for (const NastavDef &n : nastaveni())
                ins.run({ ++id, utf(n.nazev), n.hodnota ? 1 : 0 });
        }
        writeMenu(db);
        db.commit();
        // Kept with a write-ahead log, as the program keeps it: a fresh copy then opens without
        // the switch, which waits for the disk.
        db.exec("PRAGMA journal_mode = WAL");
    }

    // Photographs are named by the recipe on screen, so only recipe texts carry them.
    QString textWithoutPhotos(const char *markup)
    {
        const StoredText t = text(markup);
        for (const TextLink &l : t.links)
            if (l.marker == '#')
                throw Failure("a photograph link outside a recipe's own texts");
        return t.rtf;
    }

    // Every heading must fit its menu before any row is written. Otherwise the whole generation
    // fails, listing the headings that are cut off.
    void writeMenu(SqliteFile &db)
    {
        std::vector<MenuRadek> rows;
        for (const MenuDef &m : menu())
            rows.push_back({ utf(m.id), utf(m.label) });
        const QStringList cut = headingsThatDoNotFit(rows);
        if (!cut.isEmpty())
            throw Failure(("menu headings wider than their menus: " + cut.join(" | ")).toStdString());

        Statement ins = db.prepare("INSERT INTO Menu (ID, Label, Odkazy) VALUES (?, ?, ?)");
        auto byName
            = [](const QString &a, const QString &b) { return platform::dao::czechCompare(a, b) < 0; };
        for (const MenuDef &m : menu()) {
            QString odkaz = m.odkaz ? utf(m.odkaz) : QString();
            // A list item gets the IDs of the matching recipes or quick recipes appended after its
            // fixed link text. They are sorted by Czech collation, and the stable sort keeps equal
            // names in ID order. Names "B" (3) and "A" (12) with no fixed text give "12,3,".
            if (m.recepty || m.rychle) {
                std::vector<std::pair<QString, int>> items;
                if (m.recepty) {
                    // m_byId holds only base recipes, so repetitions never appear in menu lists,
                    // and base recipes beyond the requested count are left out.
                    for (const auto &[id, r] : m_byId)
                        if (id <= m_options.recepty && m.recepty(*r))
                            items.emplace_back(utf(r->nazev), id);
                } else {
                    for (const RychlyDef &q : rychleRecepty())
                        if (m.rychle(q))
                            items.emplace_back(utf(q.nazev), q.id);
                }
                std::stable_sort(items.begin(), items.end(),
                    [&byName](const auto &a, const auto &b) { return byName(a.first, b.first); });
                for (const auto &item : items)
                    odkaz += QString::number(item.second) + ',';
                // An empty list would read as a submenu, so a list item must list something.
                if (odkaz.isEmpty())
                    odkaz = "F";
            }
            ins.run({ utf(m.id), utf(m.label), odkaz });
        }
    }

    // The three pictures are inserted in this order: main screen, recipe screen, then the full
    // photo grid.
    void writeZur()
    {
        SqliteFile db(QDir(m_root).filePath("ZUr.bj"));
        db.exec(schema(Soubor::Zur));
        Statement ins = db.prepare("INSERT INTO TabObr (obr) VALUES (?)");
        ins.run({ bmpBytes(mainScreen()) });
        ins.run({ bmpBytes(recipeScreen()) });
        ins.run({ bmpBytes(photoGrid(gridPhotos(), -1)) });
        db.commit();
    }

    // The vector is indexed by recipe ID. Slot 0 and every base recipe beyond the requested count
    // stay null, so the grid leaves those places empty.
    std::vector<const ReceptDef *> gridPhotos() const
    {
        std::vector<const ReceptDef *> byId(kZakladniRecepty + 1, nullptr);
        for (const auto &[id, r] : m_byId)
            if (id <= m_options.recepty)
                byId[size_t(id)] = r;
        return byId;
    }

    void writeSettings()
    {
        // D: is the disc, a CD-ROM drive; no registry values, as on a plain installation.
        writeFile(QDir(m_root).filePath("vesk.ini"), "[Drives]\nD=disc\n\n[CDROM]\nDrives=D\n");
    }

    // Only base chimes are synthesised, in parallel; each repetition shares its base recipe's
    // file. ID 7 gives zvuky/č7.wav.
    void writeSounds()
    {
        writeFile(disc("Hudba.wav"), wavFile(music()));
        writeFile(disc("zvuky/Vina.WAV"), wavFile(wineSounds()));
        auto name = [this](int id) { return disc(QStringLiteral("zvuky/č%1.wav").arg(id)); };
        parallel(std::min(m_options.recepty, kZakladniRecepty),
            [&](int id) { writeFile(name(id), wavFile(recipeChime(id))); });
        for (int id = kZakladniRecepty + 1; id <= m_options.recepty; ++id)
            share(name(base(id).id), name(id));
    }

    void writeVideos()
    {
        // At 12 frames per second, 60 frames last 5 s and 36 frames 3 s, matching the lengths
        // passed to videoTune.
        auto write = [this](const QString &name, int frames, auto frame, const Samples &sound) {
            AviContent c;
            c.fps = 12;
            for (int i = 0; i < frames; ++i)
                c.frames.push_back(frame(i, frames));
            c.sound = sound;
            writeFile(disc("video/" + name), aviFile(c));
        };
        const std::vector<VideoDef> &list = videa();
        // Job numbers 1 and 2 are the intro and closing videos. Number k from 3 upward is entry k
        // - 3 of the list, so every job writes its own file.
        parallel(int(list.size()) + 2, [&](int k) {
            if (k == 1)
                write(
                    "UVOD.AVI", 60, [](int i, int n) { return introFrame(i, n, kVideo, false); },
                    videoTune(0, 5.0));
            else if (k == 2)
                write(
                    "zaver.AVI", 36, [](int i, int n) { return introFrame(i, n, kVideo, true); },
                    videoTune(3, 3.0));
            else {
                const VideoDef &v = list[size_t(k - 3)];
                write(
                    QStringLiteral("%1.AVI").arg(v.cislo), 36,
                    [&v](int i, int n) { return videoFrame(v, i, n, kVideo); }, videoTune(v.cislo, 3.0));
            }
        });
    }

    // Order matters: the base recipe files, written in parallel, must exist before the sequential
    // loop shares them to repetitions.
    void writePhotos()
    {
        const std::vector<const ReceptDef *> grid = gridPhotos();
        savePicture(photoGrid(grid, -1), disc("foto/sitCela.bmp"));
        for (int g = 0; g < 4; ++g)
            savePicture(photoGrid(grid, g), disc(QStringLiteral("foto/sit%1.bmp").arg(g)));
        savePicture(wineBackground(), disc("foto/vino256.bmp"));
        for (int page : { 1, 9, 91, 92, 13 })
            savePicture(sponsorPage(page), disc(QStringLiteral("foto/sponzor/%1.bmp").arg(page)));

        // One content background for each kind of water, shared by its recipes.
        std::map<Voda, QString> podklady;
        // Each water kind's background is written once as pozadi<n>.tmp and linked or copied to
        // every recipe's Podklad name. The .tmp files are removed at the end, which leaves hard
        // links intact.
        for (Voda v : { Voda::Sladka, Voda::Morska, Voda::Obe, Voda::Specialita }) {
            podklady[v] = disc(QStringLiteral("foto/Podklad/pozadi%1.tmp").arg(int(v)));
            savePicture(contentBackground(v, kPodklad), podklady[v]);
        }
        auto name = [](const char *folder, int rid) {
            return QStringLiteral("foto/%1/r%2.bmp").arg(folder).arg(rid);
        };
        // Number of base recipes actually written, which is all of them whenever repetitions
        // exist.
        const int own = std::min(m_options.recepty, kZakladniRecepty);
        parallel(own, [&](int id) {
            const ReceptDef &r = base(id);
            savePicture(dishPhoto(r, kVelke), disc(name("Velke", id)));
            savePicture(dishPhoto(r, kRecepty), disc(name("Recepty", id)));
            savePicture(dishPhoto(r, kMale), disc(name("Male", id)));
            for (int number : photoNumbers(id))
                savePicture(detailPhoto(r, number, kPodfota), disc(detailName(id, number)));
        });
        // With vlastniObrazky, each repetition gets recoloured, ID-marked variants of its base
        // recipe's background and three dish pictures instead of shared ones.
        if (m_options.vlastniObrazky && m_options.recepty > kZakladniRecepty)
            parallel(m_options.recepty - kZakladniRecepty, [&](int k) {
                const int id = kZakladniRecepty + k;
                const ReceptDef &r = base(id);
                savePicture(ownPicture(contentBackground(r.voda, kPodklad), id), disc(name("Podklad", id)));
                savePicture(ownPicture(dishPhoto(r, kVelke), id), disc(name("Velke", id)));
                savePicture(ownPicture(dishPhoto(r, kRecepty), id), disc(name("Recepty", id)));
                savePicture(ownPicture(dishPhoto(r, kMale), id), disc(name("Male", id)));
            });
        for (int id = 1; id <= m_options.recepty; ++id) {
            const ReceptDef &r = base(id);
            const bool vlastni = m_options.vlastniObrazky && id > kZakladniRecepty;
            if (!vlastni)
                share(podklady[r.voda], disc(name("Podklad", id)));
            if (id <= kZakladniRecepty)
                continue;
            if (!vlastni)
                for (const char *folder : { "Velke", "Recepty", "Male" })
                    share(disc(name(folder, r.id)), disc(name(folder, id)));
            // Detail photos are always shared from the base recipe, even when the main pictures
            // are its own variants.
            for (int number : photoNumbers(r.id))
                share(disc(detailName(r.id, number)), disc(detailName(id, number)));
        }
        for (const auto &[v, path] : podklady)
            QFile::remove(path);
    }

    // Read from several threads at once: never inserts.
    QList<int> photoNumbers(int id) const
    {
        const auto it = m_photoLinks.find(id);
        return it == m_photoLinks.end() ? QList<int>() : it->second.keys();
    }

    // Recipe 7, link 3 gives foto/podfota/male/r7t3.bmp.
    static QString detailName(int id, int number)
    {
        return QStringLiteral("foto/podfota/male/r%1t%2.bmp").arg(id).arg(number);
    }

    Options m_options;
    QString m_root;
    QString m_disc;
    // Term key to its IndexHesla ID, used by text().
    QHash<QString, int> m_terms;
    QSet<int> m_videos;
    // Base recipes only, ordered by ID; repetitions are reached through base().
    std::map<int, const ReceptDef *> m_byId;
    // Links of each auxiliary recipe's text, indexed by its Odkazy ID minus one.
    std::vector<QVector<TextLink>> m_auxLinks;
    std::map<int, QMap<int, QString>> m_photoLinks; // recipe -> link number -> link text
};

}

// The count is checked before any file or folder is touched. The Generator lives only for this one
// run.
void generate(const Options &options)
{
    if (options.recepty < 1 || options.recepty > kNejvicReceptu)
        throw Failure("the number of recipes must lie between 1 and 32767");
    Generator(options).run();
}

}
