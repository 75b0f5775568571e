// vesk-sample: writes the sample application data (databases, settings file and
// disc) into a folder.
#include "sampledata/generator.h"
#include "sampledata/sqlitefile.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

// Runs the generator from the command line and turns its outcome into an exit code. The offscreen
// platform is set before QGuiApplication is built, because Qt picks the platform when the
// application object is created, and a value already in the environment is kept. The parser takes
// --recipes (default kZakladniRecepty), the --distinct-pictures flag and exactly one FOLDER. A
// wrong number of folders or a non-numeric --recipes returns 2 before anything is written. The
// filled Options go to sample::generate; a Failure it throws is printed and returns 1, and success
// returns 0.
int main(int argc, char *argv[])
{
    // Pictures are drawn off screen; the generator never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName("vesk-sample");

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes Vesk.drc, ZUr.bj, vesk.ini and the sample disc (disc/) into FOLDER.");
    parser.addHelpOption();
    const QCommandLineOption recipes("recipes",
        "Number of recipes, 1 to 32767 (default 50). Beyond 50 the recipes repeat "
        "under new IDs and share their media files.",
        "N", QString::number(sample::kZakladniRecepty));
    parser.addOption(recipes);
    const QCommandLineOption distinct("distinct-pictures",
        "Recipes beyond 50 get photos and backgrounds of their own (their base "
        "recipe's, recoloured and marked) instead of sharing the base's files.");
    parser.addOption(distinct);
    parser.addPositionalArgument("FOLDER", "The application folder to write into.");
    parser.process(app);

    QTextStream err(stderr);
    if (parser.positionalArguments().size() != 1) {
        err << "vesk-sample: give exactly one FOLDER (see --help)\n";
        return 2;
    }
    bool ok = false;
    sample::Options options;
    options.folder = parser.positionalArguments().constFirst();
    options.recepty = parser.value(recipes).toInt(&ok);
    options.vlastniObrazky = parser.isSet(distinct);
    if (!ok) {
        err << "vesk-sample: --recipes needs a whole number\n";
        return 2;
    }
    try {
        sample::generate(options);
    } catch (const sample::Failure &e) {
        err << "vesk-sample: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
