// Writes stored texts of the shapes a box lays out worst into a copy of a
// book, for bench/responses.sh --texts: the recipes in the first five rows of
// the list of the ingredient "Sůl" (the list the outside benchmark opens) get
// one shape each, as their procedure and as their note:
//   row 1  one word of 3,000,000 letters without a space
//   row 2  1,000,000 paragraphs of one letter
//   row 3  1,000,000 words in paragraphs of 100 (about 9.3 MB)
//   row 4  one line of 10,000,000 characters with spaces, no paragraph end
//   row 5  100,000 term links, ten to a paragraph of 100 words
//
//   text_shapes BOOK        (BOOK: a Vesk.drc to change in place)
#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>
#include <iterator>

namespace {

const QString kHlavicka = QStringLiteral(
    "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fswiss\\fcharset238{\\*\\fname "
    "Arial;}Arial CE;}{\\f1\\froman\\fcharset238{\\*\\fname Times New Roman;}Times New Roman CE;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;\\red128\\green0\\blue0;}\r\n\\pard\\plain\\f1\\fs24 ");

// Words of one to three syllables, so that few repeat.
class Slova {
public:
    QString dalsi()
    {
        static const char *const slabiky[] = { "ku", "\\'f8e", "c\\'ed", "ste", "hna", "na", "\\'e8es", "ne",
            "pe", "\\'e8e", "me", "tro", "u", "b\\'ec", "p\\'f8i", "ma", "so", "\\'9a\\'9dav", "t\\'e9",
            "k\\'f9", "\\'9ee", "zla", "ta", "v\\'e1", "k\\'f8e", "pa", "s\\'f9l", "dlo", "vo", "mi" };
        QString slovo;
        for (quint32 s = nahodne(3) + 1; s > 0; --s)
            slovo += QLatin1String(slabiky[nahodne(std::size(slabiky))]);
        return slovo;
    }

private:
    quint32 nahodne(quint32 z)
    {
        m_stav = m_stav * 1103515245u + 12345u;
        return (m_stav >> 16) % z;
    }
    quint32 m_stav = 12345;
};

// Words with bold ones, coloured ones and term links among them; `odstavec`
// words to a paragraph (0: one paragraph), `odkazKazde` a link every so many.
QString slovaTextu(int slov, int odstavec, int odkazKazde, qsizetype nejmene = 0)
{
    Slova s;
    QString t = kHlavicka;
    t.reserve(std::max<qsizetype>(qsizetype(slov) * 12, nejmene + 64));
    for (int i = 0; i < slov || t.size() < nejmene; ++i) {
        const QString slovo = s.dalsi();
        if (i % odkazKazde == 5)
            t += QStringLiteral("*12") + slovo + QStringLiteral("* ");
        else if (i % 23 == 7)
            t += QStringLiteral("\\b ") + slovo + QStringLiteral("\\b0  ");
        else if (i % 29 == 11)
            t += QStringLiteral("\\cf1 ") + slovo + QStringLiteral(",\\cf0  ");
        else
            t += slovo + u' ';
        if (odstavec > 0 && i % odstavec == odstavec - 1)
            t += QStringLiteral("\\par\r\n");
    }
    return t + QStringLiteral("\\par\r\n}");
}

QString tvar(int radek)
{
    switch (radek) {
    case 1:
        return kHlavicka + QString(3000000, u'x') + QStringLiteral("\\par\r\n}");
    case 2: {
        QString t = kHlavicka;
        t.reserve(t.size() + 7 * 1000000 + 1);
        for (int i = 0; i < 1000000; ++i)
            t += QStringLiteral("x\\par\r\n");
        return t + u'}';
    }
    case 3:
        return slovaTextu(1000000, 100, 37);
    case 4:
        return slovaTextu(0, 0, 37, 10000000);
    default:
        return slovaTextu(1000000, 100, 10);
    }
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: text_shapes BOOK\n");
        return 2;
    }
    QString error;
    auto db = platform::dao::Database::open(QString::fromLocal8Bit(argv[1]), &error);
    if (!db) {
        std::fprintf(stderr, "text_shapes: %s\n", qPrintable(error));
        return 1;
    }
    // The ingredient whose list the benchmark opens: the first found for "Sůl".
    auto s
        = db->openRecordset(QStringLiteral("SELECT ID FROM Suroviny WHERE Polozka = ? ORDER BY ID LIMIT 1"),
            { QStringLiteral("Sůl") });
    if (!s->isOpen() || s->eof()) {
        std::fprintf(stderr, "text_shapes: the book has no ingredient Sůl\n");
        return 1;
    }
    const qlonglong surovina = s->fields(QStringLiteral("ID")).toLongLong();
    s->close();
    auto r
        = db->openRecordset(QStringLiteral("SELECT Recepty.ID AS ID FROM Recepty WHERE EXISTS (SELECT 1 FROM "
                                           "SpojSur WHERE SpojSur.ID_Polozky = ? AND SpojSur.ID_Receptu = "
                                           "Recepty.ID) ORDER BY Recepty.Nazev, Recepty.ID LIMIT 5"),
            { surovina });
    QList<qlonglong> ids;
    for (; r->isOpen() && !r->eof(); r->moveNext())
        ids << r->fields(QStringLiteral("ID")).toLongLong();
    r->close();
    if (ids.size() < 5) {
        std::fprintf(stderr, "text_shapes: fewer than five recipes with Sůl\n");
        return 1;
    }
    for (int radek = 1; radek <= 5; ++radek) {
        const QString text = tvar(radek);
        if (!db->execute(QStringLiteral("UPDATE Recepty SET Recept = ?, Vlastni = ? WHERE ID = ?"),
                { text, text, ids[radek - 1] })) {
            std::fprintf(stderr, "text_shapes: %s\n", qPrintable(db->errorString()));
            return 1;
        }
        std::printf("row %d: recipe %lld, %lld characters\n", radek, ids[radek - 1], qlonglong(text.size()));
    }
    db->close();
    return 0;
}
