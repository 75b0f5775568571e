#include "navigation/RozvrzeniMenu.h"

#include <algorithm>

namespace RozvrzeniMenu {

Mista Rozvrhni(int y0, int p, int m, const std::vector<int> &Sirky, int HorniSablony)
{
    Mista r;
    const int n = int(Sirky.size());
    r.Polozky.resize(Sirky.size());
    int levy = m;
    for (int zacatek = 0; zacatek < n; zacatek += PolozekVeSloupci) {
        const int konec = std::min(n, zacatek + PolozekVeSloupci);
        const int nejsirsi = *std::max_element(Sirky.begin() + zacatek, Sirky.begin() + konec);
        for (int i = zacatek; i < konec; ++i)
            r.Polozky[i] = { levy, y0 + (i - zacatek) * p, nejsirsi };
        if (n > PolozekVeSloupci)
            r.W = levy + nejsirsi + MeziSloupci;
        else
            r.W = nejsirsi + OkrajVpravo;
        levy += nejsirsi + MeziSloupci;
    }
    if (n == 0) {
        r.W = OkrajVpravo;
        r.H = HorniSablony + MeziSloupci + p;
    } else {
        r.H = y0 + std::min(n, PolozekVeSloupci) * p + MeziSloupci;
    }
    return r;
}

Misto Umisti(
    double x, int32_t posun, double y, bool Doleva, int W, int H, int SirkaObrazovky, int VyskaObrazovky)
{
    Misto m;
    m.left = (!Doleva && x + posun + W <= SirkaObrazovky) ? x + posun : x - W;
    m.top = (y + H > VyskaObrazovky) ? VyskaObrazovky - H : y;
    // Back onto the screen, so that every item can be reached and read. A
    // menu larger than the screen keeps its top-left corner on it: its title
    // and first items stay, and only the margin below the last row is lost.
    m.left = std::max(0.0, std::min(m.left, double(SirkaObrazovky - W)));
    m.top = std::max(0.0, std::min(m.top, double(VyskaObrazovky - H)));
    return m;
}

}
