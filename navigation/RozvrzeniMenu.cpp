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

Misto Umisti(double x, int32_t posun, double y, bool Doleva, int W, int H, int SirkaObrazovky,
             int VyskaObrazovky)
{
    Misto m;
    m.left = (!Doleva && x + posun + W <= SirkaObrazovky) ? x + posun : x - W;
    m.top = (y + H > VyskaObrazovky) ? VyskaObrazovky - H : y;
    return m;
}

}
