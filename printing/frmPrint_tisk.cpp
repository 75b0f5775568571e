// The printer text engine: stored rich texts and plain strings cut into
// words, set line by line, justified to the text column with the last line
// of every paragraph left-aligned.
#include "printing/frmPrint.h"

#include "platform/richtext/rtfreader.h"
#include "platform/system/codepage.h"
#include "platform/system/numbers.h"
#include "recipe/RozvrzeniTextu.h"
#include "startup/basSluzby.h"

#include <cmath>

using platform::forms::FontSpec;

namespace {

constexpr int kBufferStart = 50;
constexpr int kBufferAfterLine = 30;
constexpr int kBufferGrowth = 20;

const QString kKonecOdstavce = QStringLiteral("endPara");

using platform::system::roundToWhole;

// The printer as runs are drawn onto it: a run's text stands on the line's y
// as the printer aligns text.
class PlochaTiskarny : public rtflayout::Plocha {
public:
    explicit PlochaTiskarny(platform::printer::Printer &p)
        : m_p(p)
    {
    }
    void setFont(const FontSpec &font) override { m_p.setFont(font); }
    void setForeColor(QRgb colour) override { m_p.setForeColor(colour); }
    void setCurrentX(double x) override { m_p.setCurrentX(x); }
    void setCurrentY(double y) override { m_p.setCurrentY(y); }
    void print(const QString &text) override { m_p.print(text, false); }

private:
    platform::printer::Printer &m_p;
};

void NovyBuffer(QList<frmPrint::SlovoTisku> &buffer, int posledni)
{
    buffer.clear();
    buffer.resize(posledni + 1);
}

// The words come from the recipe screen's reading of the text: a link is one
// word, printed as its plain text, and the number after a closing marker is text.
class CtenarTisku : public platform::richtext::ReadSink {
public:
    explicit CtenarTisku(frmPrint &f)
        : m_f(f)
    {
    }

    void word(const platform::richtext::Word &w) override
    {
        m_f.AktSlovo.Font.apply(w.style.font);
        m_f.AktSlovo.Color = w.style.color;
        // A tab is a blank, on its own or inside a link word.
        m_f.AktSlovo.Text = w.text;
        m_f.AktSlovo.Text.replace(u'\t', u' ');
        m_f.PoziceVTextu = w.end + 1;
        m_f.PridejSlovo();
    }

    void paragraphEnd(int position) override
    {
        m_f.PoziceVTextu = position + 1;
        m_f.AktSlovo.Text = kKonecOdstavce;
        m_f.PridejSlovo();
    }

    bool keepReading() override { return !m_f.Prerusit; }

private:
    frmPrint &m_f;
};

}

void frmPrint::TiskniRtf(QString &text)
{
    if (text.isEmpty())
        return;
    auto &p = Tiskarna();
    NovyBuffer(SlovaRadku, kBufferStart);
    PocetSlov = 0;
    SirkaRadku = 0;
    AktSlovo.Text.clear();
    p.setBaselineAlign(true);
    if (prgRecept)
        prgRecept->setMax(text.size() + 10);

    const platform::richtext::ReadOptions o = rtflayout::ctiJakoObrazovka(AktSlovo.Color);
    AktSlovo.Font = o.startStyle.font;
    CtenarTisku ctenar(*this);
    const auto vysledek = platform::richtext::readStoredText(text, o, ctenar);
    AktSlovo.Color = vysledek.endStyle.color;

    UkonciOdstavec();
    text.clear();
    SlovaRadku.clear();
    PocetSlov = 0;
    SirkaRadku = 0;
    AktSlovo.Text.clear();
    PoziceVTextu = 0;
}

void frmPrint::TiskniText(QString &text)
{
    auto &p = Tiskarna();
    SirkaRadku = roundToWhole(p.currentX());
    NovyBuffer(SlovaRadku, kBufferStart);
    PocetSlov = 0;
    if (!text.isEmpty() && text.back().unicode() > 32)
        text += u' ';

    AktSlovo.Color = 0;
    AktSlovo.Font = p.font();
    AktSlovo.Text.clear();

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort b = c.unicode();
        if ((b >= '0' && b <= '9') || b >= 65) {
            AktSlovo.Text += c;
        } else if (b == 13) {
            ++i; // the line feed after it
            PridejSlovo();
            AktSlovo.Text = QStringLiteral("endpara");
            PridejSlovo();
        } else {
            AktSlovo.Text += c;
            PridejSlovo();
        }
    }
    UkonciOdstavec();
    SlovaRadku.clear();
    PocetSlov = 0;
    SirkaRadku = 0;
}

void frmPrint::PridejSlovo()
{
    if (AktSlovo.Text.isEmpty())
        return;
    if (AktSlovo.Text.compare(kKonecOdstavce, Qt::CaseInsensitive) == 0) {
        UkonciOdstavec();
        AktSlovo.Text.clear();
        return;
    }
    auto &p = Tiskarna();
    p.setFont(AktSlovo.Font);
    const int w = roundToWhole(p.textWidth(AktSlovo.Text));
    // A word wider than the column opens its own line directly, with no empty line before it.
    if (SirkaRadku + w > SirkaTextu && PocetSlov > 0)
        TiskniRadek();
    SirkaRadku += w;
    ++PocetSlov;
    if (PocetSlov >= SlovaRadku.size())
        SlovaRadku.resize(PocetSlov + kBufferGrowth + 1);
    SlovaRadku[PocetSlov] = AktSlovo;
    AktSlovo.Text.clear();
}

void frmPrint::TiskniRadek()
{
    const int n = PocetSlov;
    if (n <= 1) {
        UkonciOdstavec();
        return;
    }
    auto &p = Tiskarna();
    const float gap = static_cast<float>(SirkaTextu - SirkaRadku) / static_cast<float>(n - 1);
    double x = LevyOkraj;
    if (p.currentY() + HorniOkraj > VyskaStranky)
        NovaStrana();

    // Underlined neighbours are joined by underlined blanks across the gap.
    QString vypln;
    const int mezera = roundToWhole(p.textWidth(QStringLiteral(" ")));
    if (mezera != 0)
        vypln = QString(roundToWhole(gap) / mezera + 1, u' ');

    const double y = p.currentY();
    QList<rtflayout::TextRun> radek;
    for (int i = 1; i < n; ++i) {
        const SlovoTisku &s = SlovaRadku[i];
        const double sirka = p.textWidth(s.Text, s.Font);
        radek.append({ s.Text, s.Font, s.Color, x, y });
        if (s.Font.underline && SlovaRadku[i + 1].Font.underline)
            radek.append({ vypln, s.Font, s.Color, x + sirka, y });
        x = x + gap + roundToWhole(sirka);
    }
    const SlovoTisku &posledni = SlovaRadku[n];
    radek.append({ posledni.Text, posledni.Font, posledni.Color, x, y });
    PlochaTiskarny plocha(p);
    rtflayout::Nakresli(radek, plocha);

    p.newLine();
    if (prgRecept)
        prgRecept->setValue(PoziceVTextu);
    NovyBuffer(SlovaRadku, kBufferAfterLine);
    PocetSlov = 0;
    SirkaRadku = 0;
}

void frmPrint::UkonciOdstavec()
{
    auto &p = Tiskarna();
    if (p.currentY() + HorniOkraj > VyskaStranky)
        NovaStrana();
    // The words follow each other, each where the one before ended.
    const double y = p.currentY();
    double x = LevyOkraj;
    QList<rtflayout::TextRun> radek;
    for (int i = 1; i <= PocetSlov && i < SlovaRadku.size(); ++i) {
        const SlovoTisku &s = SlovaRadku[i];
        radek.append({ s.Text, s.Font, s.Color, x, y });
        x += p.textWidth(s.Text, s.Font);
    }
    PlochaTiskarny plocha(p);
    rtflayout::Nakresli(radek, plocha);
    p.newLine();
    if (prgRecept)
        prgRecept->setValue(PoziceVTextu);
    NovyBuffer(SlovaRadku, kBufferAfterLine);
    PocetSlov = 0;
    SirkaRadku = 0;
    basVesk::ZpracujUdalosti();
}
