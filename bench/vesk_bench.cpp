// Benchmarks of what a user waits for: reading and laying out a recipe text,
// the database work behind opening a recipe and searching by ingredient, and
// printing a recipe.
#include "platform/dao/czech.h"
#include "platform/dao/database.h"
#include "platform/dao/datacontrol.h"
#include "platform/dao/recordset.h"
#include "platform/forms/picture.h"
#include "platform/printer/printer.h"
#include "platform/richtext/richtexteditor.h"
#include "platform/richtext/rtfreader.h"
#include "printing/TiskovaUloha.h"
#include "recipe/RozvrzeniTextu.h"
#include "sampledata/generator.h"
#include "startup/basSluzby.h"
#include "startup/basStart.h"
#include "startup/basVesk.h"
#include "tests/kit/cisty_beh.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const QString kHeader
    = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*"
                     "\\fname Arial;}Arial CE;}"
                     "{\\f1\\fswiss\\fcharset238{\\*\\fname Arial;}Arial CE;}"
                     "{\\f2\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
                     "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;}\r\n");

const QString kParagraph = QStringLiteral(
    "\\plain\\f1\\fs24 Stehna omyjeme, osuš\\'edme a pot\\'f8eme *12česnekem* rozetřeným se solí. "
    "Pečeme v troubě při 200 °C asi 50 minut, během pečení je podléváme výpekem "
    "(#3foto#). Jak stehna naporcovat, ukazuje @5video@. \\cf1\\b Pozor:\\cf0\\b0  "
    "kůže má být zlatavá a křupavá, maso šťavnaté.\\par\r\n");

// A long procedure: about as long as the longest texts of the book.
QString recipeText(int paragraphs)
{
    QString body = QStringLiteral("\\pard\\plain\\f2\\fs28\\b Kuřecí stehna na česneku\\par\r\n");
    for (int i = 0; i < paragraphs; ++i)
        body += kParagraph;
    return kHeader + body + QStringLiteral("\r\n}");
}

class CountingSink : public platform::richtext::ReadSink {
public:
    void word(const platform::richtext::Word &) override { ++words; }
    void paragraphEnd(int) override { }
    int words = 0;
};

// Metrics of a proportional font without a font engine: the layout's own cost only.
class FixedMetrics : public rtflayout::TextMetrics {
public:
    double textWidth(const QString &text, const platform::richtext::FontSpec &font) const override
    {
        return text.size() * font.size * 0.55 * 20;
    }
    double textHeight(const platform::richtext::FontSpec &font) const override { return font.size * 23; }
};

void BM_ReadStoredText(benchmark::State &state)
{
    const QString text = recipeText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CountingSink sink;
        platform::richtext::readStoredText(text, {}, sink);
        benchmark::DoNotOptimize(sink.words);
    }
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_ReadStoredText)->Arg(4)->Arg(40);

void BM_LayOutRecipeText(benchmark::State &state)
{
    const QString text = recipeText(static_cast<int>(state.range(0)));
    rtflayout::Target start;
    start.scaleWidth = 9000;
    start.currentX = rtflayout::LevyOkraj;
    start.font = platform::forms::FontSpec {};
    const rtflayout::LinkColours colours {};
    const FixedMetrics metrics;
    for (auto _ : state) {
        auto layout = rtflayout::Rozvrhni(text, start, qRgb(0, 0, 0), metrics, colours);
        benchmark::DoNotOptimize(layout.runs.size());
    }
}
BENCHMARK(BM_LayOutRecipeText)->Arg(4)->Arg(40);

// Lists of tools, wines and recipes come back in Czech order.
void BM_CzechSort(benchmark::State &state)
{
    const QStringList stems = { QStringLiteral("čočka"), QStringLiteral("chřest"), QStringLiteral("hrách"),
        QStringLiteral("Šalotka"), QStringLiteral("cibule"), QStringLiteral("žampion"),
        QStringLiteral("řepa"), QStringLiteral("Ořech"), QStringLiteral("bazalka") };
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names << stems[i % stems.size()] + QString::number(i * 7919 % 1000);
    for (auto _ : state) {
        QStringList copy = names;
        std::sort(copy.begin(), copy.end(),
            [](const QString &a, const QString &b) { return platform::dao::czechCompare(a, b) < 0; });
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CzechSort)->Arg(1000);

// A book of 3000 recipes, made once for every database benchmark.
QString bookFile()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        sample::generate({ dir.path(), 3000 });
        return true;
    }();
    (void)made;
    return dir.filePath(QStringLiteral("Vesk.drc"));
}

platform::dao::Database &bigBook()
{
    static std::unique_ptr<platform::dao::Database> db = [] {
        QString error;
        return platform::dao::Database::open(bookFile(), &error);
    }();
    return *db;
}

// The start's opening of the book, in parts: the whole opening as the start does it (the
// engine's full check, the program's tables, the token written into the file and the log
// emptied, then the close), and each of its checks and the token alone. Arg: recipes.
QString bookOf(int recipes)
{
    if (recipes == 3000)
        return bookFile();
    static QTemporaryDir dir;
    const QString folder = dir.filePath(QString::number(recipes));
    if (!QFileInfo::exists(folder + QStringLiteral("/Vesk.drc")))
        sample::generate({ folder, recipes });
    return folder + QStringLiteral("/Vesk.drc");
}

void BM_OpenBookAtTheStart(benchmark::State &state)
{
    const QString book = bookOf(int(state.range(0)));
    for (auto _ : state) {
        auto db = platform::dao::Database::open(
            book, nullptr, platform::dao::OpenMode::ReadWrite, nullptr, nullptr, basVesk::TabulkyKnihy());
        if (!db)
            state.SkipWithError("the book did not open");
    }
}
BENCHMARK(BM_OpenBookAtTheStart)->Arg(50)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_OpenBookStep(benchmark::State &state, const char *sql)
{
    const QString book = bookOf(int(state.range(0)));
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(book).constData(), &db);
    platform::dao::installCzech(db);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    for (auto _ : state) {
        // A fresh look at the file each time, as at a start: nothing of it in the cache.
        sqlite3_db_release_memory(db);
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
    }
    sqlite3_close(db);
}
BENCHMARK_CAPTURE(BM_OpenBookStep, integrity_check, "PRAGMA integrity_check")
    ->Arg(50)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenBookStep, quick_check, "PRAGMA quick_check")
    ->Arg(50)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_OpenBookStep, token_into_the_file, "PRAGMA user_version = 12345; PRAGMA wal_checkpoint(TRUNCATE)")
    ->Arg(50)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond);

// What opening a recipe reads: its row by key, then its ingredient rows.
void BM_OpenRecipeRows(benchmark::State &state)
{
    auto &db = bigBook();
    auto recepty = db.openRecordset(QStringLiteral("Recepty"));
    int id = 1;
    for (auto _ : state) {
        recepty->setIndex(QStringLiteral("PrimaryKey"));
        recepty->seek(QStringLiteral("="), id);
        benchmark::DoNotOptimize(recepty->field(QStringLiteral("Recept")));
        auto rows = db.openRecordset(QStringLiteral("SELECT * FROM SpojSur WHERE ID_Receptu = ?"), { id },
            platform::dao::RecordsetType::Dynaset);
        for (; !rows->eof(); rows->moveNext())
            benchmark::DoNotOptimize(rows->field(QStringLiteral("MnozstviKg")));
        id = id % 3000 + 1;
    }
}
BENCHMARK(BM_OpenRecipeRows);

// The loading screen's backgrounds: ZUr.bj opened read-only (read whole), the
// moves to the first, the last and the last-but-one row with each row's picture
// taken, and the first one decoded, as the main screen draws it before its first
// frame (the other two are drawn later). Arg 0: each picture read whole at its
// move; 1: as the loading screen takes them, only their headers at the moves and
// the rows when first decoded.
void BM_LoadingScreenBackgrounds(benchmark::State &state)
{
    using platform::forms::Picture;
    bookFile();
    const QString zur = QFileInfo(bookFile()).dir().filePath(QStringLiteral("ZUr.bj"));
    const bool later = state.range(0) == 1;
    for (auto _ : state) {
        platform::dao::DataControl data;
        data.setReadOnly(true);
        data.setDatabaseName(zur);
        data.setRecordSource(QStringLiteral("TabObr"));
        data.refresh();
        std::vector<Picture> pictures;
        const auto take = [&] {
            std::shared_ptr<platform::dao::LongValue> v;
            if (later && (v = data.keptValue(QStringLiteral("obr"))))
                pictures.push_back(Picture::fromReader(
                    v->size(), [v](qint64 at, qint64 n, char *to) { return v->read(at, n, to); }));
            else
                pictures.push_back(Picture::fromData(data.bytes(QStringLiteral("obr"))));
        };
        data.moveFirst();
        take();
        benchmark::DoNotOptimize(pictures.front().image().constBits());
        data.moveLast();
        take();
        data.movePrevious();
        take();
        data.close();
        state.PauseTiming();
        pictures.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadingScreenBackgrounds)->Arg(0)->Arg(1);

// The ingredient search: a Czech prefix over the ingredients, counted to the last row.
void BM_IngredientSearch(benchmark::State &state)
{
    auto &db = bigBook();
    for (auto _ : state) {
        auto rows = db.openRecordset(QStringLiteral("SELECT * FROM Suroviny WHERE Polozka LIKE ?"),
            { platform::dao::escapeLikePattern(QStringLiteral("č")) + u'*' });
        rows->moveLast();
        benchmark::DoNotOptimize(rows->recordCount());
    }
}
BENCHMARK(BM_IngredientSearch);

// Printing one recipe of the book with every section, rescaled, into a PDF:
// the text engine, the page starts and the reads behind them.
void BM_PrintRecipe(benchmark::State &state)
{
    static QTemporaryDir dir;
    kit::beh::otevriKnihu(bookFile());
    platform::printer::setPrinter(
        std::make_unique<platform::printer::Printer>(dir.filePath(QStringLiteral("tisk.pdf"))));
    {
        ZadaniTisku zadani;
        zadani.porce = 6;
        zadani.logo = VychoziLogoTisku();
        PrubehTisku nikdo;
        TiskovaUloha uloha(zadani, platform::printer::printer(), nikdo);
        uloha.otevriTabulku(QStringLiteral("Recepty"));
        int id = 1;
        for (auto _ : state) {
            uloha.najdiPolozku(id);
            uloha.tiskniPolozku();
            id = id % 50 + 1;
        }
        platform::printer::printer().endDoc();
    }
    platform::printer::setPrinter(nullptr);
    kit::beh::kniha(nullptr);
}
BENCHMARK(BM_PrintRecipe)->Unit(benchmark::kMillisecond);

// The resident set of this process, in MiB.
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// A stored text of N MiB (paragraphs of fifty words) printed into a PDF by the
// print job: the time per MiB must stay flat, and the resident set may grow
// by little more than the text's own copy while it prints.
void BM_PrintLongText(benchmark::State &state)
{
    const qsizetype mib = state.range(0);
    QString text = kHeader + QStringLiteral("\\pard\\plain\\f2\\fs24 ");
    for (int i = 1; text.size() < mib * 1024 * 1024; ++i)
        text += i % 50 == 0 ? QStringLiteral("slovo%1\\par\r\n").arg(i) : QStringLiteral("slovo%1 ").arg(i);
    text += QStringLiteral("\\par\r\n}");
    static QTemporaryDir dir;
    platform::printer::setPrinter(
        std::make_unique<platform::printer::Printer>(dir.filePath(QStringLiteral("dlouhy.pdf"))));
    double growth = 0;
    {
        // The window's events run between the lines, as they do in the print window.
        struct : PrubehTisku {
            void udalosti() override { basVesk::ZpracujUdalosti(); }
        } okno;
        ZadaniTisku zadani;
        zadani.logo = VychoziLogoTisku();
        TiskovaUloha f(zadani, platform::printer::printer(), okno);
        for (auto _ : state) {
            f.zacniDokument();
            f.nastavSloupec(1100, 9000, 1200, 15000);
            f.novaStrana();
            QString kopie = text;
            const double before = residentMiB();
            double peak = before;
            // The job's events run between the lines: the peak is sampled there.
            QTimer sample;
            QObject::connect(
                &sample, &QTimer::timeout, &sample, [&] { peak = std::max(peak, residentMiB()); });
            sample.start(0);
            f.tiskniRtf(kopie);
            sample.stop();
            platform::printer::printer().endDoc();
            growth = std::max(growth, peak - before);
        }
    }
    platform::printer::setPrinter(nullptr);
    state.SetComplexityN(mib);
    state.counters["MiB"] = double(mib);
    state.counters["rss_growth_MiB"] = growth;
}
BENCHMARK(BM_PrintLongText)->Arg(1)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond)->Complexity();

// One paragraph of N words (a note with pasted text) loaded into the note editor; the
// time per word must stay flat from 1,000 to 100,000 words.
void BM_LoadLongParagraph(benchmark::State &state)
{
    const int words = static_cast<int>(state.range(0));
    QString body = QStringLiteral("\\pard\\plain\\f1\\fs20 ");
    for (int i = 0; i < words; ++i)
        body += i % 50 == 49 ? QStringLiteral("\\b tu\\'e8ne\\b0  ") : QStringLiteral("slovo ");
    const QString text = kHeader + body + QStringLiteral("\\par\r\n}");
    platform::richtext::RichTextEditor box(nullptr);
    box.resize(480, 300);
    for (auto _ : state) {
        box.setTextRtf(text);
        // Laid out as the shown editor lays it out.
        benchmark::DoNotOptimize(box.document()->documentLayout()->documentSize());
    }
    state.SetComplexityN(words);
    state.counters["words"] = words;
}
BENCHMARK(BM_LoadLongParagraph)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}

// The sample generator draws its pictures and the print window is a window:
// both need an application.
int main(int argc, char **argv)
{
    qputenv(
        "QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
