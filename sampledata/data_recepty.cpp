// The fifty recipes of the sample book. IDs 1 to 50 are also the photographs of
// the photo grid, so every ID from 1 to 50 is here.
// Some recipes carry the cases the recipe screen must get right, pinned by the
// sample tests: amounts in every display rounding band (5, 41, 48), a list that
// fills both columns (41), portions no button matches (48), no tools (49), and
// a long title whose second half is one word (24).
#include "sampledata/data.h"

namespace sample {

namespace {

using P = Podoba;
using U = Uprava;
using V = Voda;
using C = Chod;

}

// Returns every recipe as one flat list. Each row holds, in order: the ID, a short and a long
// title, a portion count, a Podoba value, an Uprava value, a hex constant, a Voda value, the fish
// group that ryba() in the menu filters compares against, three numbers, a season bit mask, a Chod
// value, a bool, and five text bodies. After these come the ingredient rows, the tools, the wines,
// a list of dish names, and a note string or nullptr. The text bodies use inline markup such as
// [t:key|text], [f:n|text], [v:n|text], {b}…{/b} and {i}…{/i}. Steps are separated by "\n", and
// recipe 23 alone starts section lines with "^".
const std::vector<ReceptDef> &recepty()
{
    // Each ingredient row holds a name, a note or nullptr, a unit and amount, a second unit and
    // amount, and an optional seventh string. Rows to be seasoned "podle chuti" use nullptr and 0
    // for a pair. Units are stored exactly as written, some padded ("␠ks␠", "␠lžička␠") and some
    // not ("g", "lžíce"), so any test against a unit must use the padded text. Amounts are kept as
    // written: 1234, 2.25 and 0.05 in recipe 5; 9.96 and 0.006 "kg" in 41; 99.5 and 0.125 in 48.
    // Names repeat within a recipe: 41 lists "Citron" and "Olivy" twice each, with different
    // notes. IDs run from 1 to 50 in order with no gaps, so index i holds ID i + 1.
    static const std::vector<ReceptDef> table = {
        { 1, "Kapr na kmíně", "Pečený kapr na kmíně s máslem", 4, P::CelaRyba, U::Pecena, 0xB08A3E, V::Sladka,
            "kapr", 1, 60, 2, Zima | Vanoce, C::Hlavni, false,
            "Kapr pečený na [t:kmin|kmínu] je jednoduché a přitom sváteční jídlo. Připravuje se z celých "
            "porcí i z filetů.",
            "Kapra [t:supiny|odšupinujte], vykuchejte a rozdělte na čtyři porce. Z masové strany každou "
            "porci hustě [t:narezavani|nařežte].\n"
            "Porce osolte, posypte drceným kmínem a nechte alespoň půl hodiny odležet v chladu.\n"
            "Pekáč vymažte máslem, porce do něj položte kůží nahoru a na každou dejte plátek másla. Pečte v "
            "troubě vyhřáté na 200\u00a0°C asi 35 minut dozlatova, během pečení porce přelévejte výpekem.\n"
            "Jak vypadá správně propečená kůže, ukazuje [f:1|detail porce].",
            "Porci kapra položte doprostřed teplého talíře, přelijte ji výpekem a přidejte {b}vařené "
            "brambory s petrželkou{/b}. Ozdobte plátkem citronu.",
            "Kmín před použitím krátce podrťte v hmoždíři, lépe tak uvolní vůni.",
            "Ke kaprovi na kmíně se hodí suché bílé víno s jemnou kyselinkou, například {b}Veltlínské "
            "zelené{/b} nebo {b}Ryzlink vlašský{/b}. Podávejte je vychlazené na 10\u00a0°C.",
            {
                { "Kapr", "vykuchaný", "g", 1500, " ks ", 1 },
                { "Máslo", nullptr, "g", 80, "lžíce", 4, "Sádlo" },
                { "Kmín", "drcený", "g", 5, " lžička ", 2 },
                { "Sůl", nullptr, "g", 10, " lžička ", 2 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Pekáč", "Kuchyňský nůž", "Škrabka na šupiny", "Prkénko" },
            { "Veltlínské zelené", "Ryzlink vlašský" },
            { "Vařené brambory s petrželkou", "Bramborový salát", "Rybí vývar" },
            "Babička přidávala do pekáče ještě pár kuliček nového koření.\nPříště zkusit péct o deset minut "
            "déle." },

        { 2, "Losos s koprovou omáčkou", "Losos na páře s koprovou omáčkou", 4, P::Filet, U::Dusena, 0xF08060,
            V::Morska, "losos", 2, 40, 2, Jaro | Leto, C::Hlavni, false,
            "Jemný losos na páře a svěží [t:kopr|koprová] omáčka se výborně doplňují.",
            "Filety lososa zbavte kůstek ([t:kosticky|vykosťování]), osolte a pokapejte citronovou šťávou.\n"
            "Na pánvi rozehřejte trochu vody s vínem, filety položte na napařovací vložku a pod pokličkou je "
            "[t:duseni|duste] 8 až 10 minut.\n"
            "Mezitím připravte koprovou omáčku podle pomocného receptu a na závěr do ní vmíchejte šťávu z "
            "pánve.",
            "Filet položte na lžíci omáčky, zbytek omáčky podávejte zvlášť. Přílohou jsou {i}brambory nebo "
            "rýže{/i}.",
            "Losos je hotový, jakmile se maso začne na povrchu rozdělovat na lupínky.",
            "K lososovi doporučujeme {b}Chardonnay{/b} nebo plnější {b}Rulandské šedé{/b}.",
            {
                { "Losos", "filety", "g", 600, " ks ", 4 },
                { "Citron", "šťáva", "ml", 20, "lžíce", 2 },
                { "Bílé víno", "suché", "ml", 100, "hrnek", 0.4 },
                { "Sůl", "podle chuti", nullptr, 0, nullptr, 0 },
                { "Pepř černý", "mletý", "g", 1, "špetka", 2 },
            },
            { "Pánev", "Napařovací vložka", "Pinzeta na kosti" }, { "Chardonnay", "Rulandské šedé" },
            { "Koprová omáčka" }, nullptr },

        { 3, "Smažený kapr", "Smažený kapr s bramborovým salátem", 4, P::Filet, U::Smazena, 0xB08A3E,
            V::Sladka, "kapr", 2, 75, 3, Vanoce, C::Hlavni, true,
            "Smažený kapr s bramborovým salátem je nejznámější štědrovečerní večeře v Čechách.",
            "Kapra vykuchejte ([t:kuchani|kuchání] ukazuje [v:1|video]), odšupinujte a nakrájejte na "
            "[t:podkovy|podkovy] nebo filety. Maso hustě nařežte.\n"
            "Porce osolte a obalte v [t:trojobal|trojobalu]: nejprve v mouce, pak ve vejci rozšlehaném s "
            "mlékem a nakonec ve strouhance.\n"
            "V pánvi rozehřejte dostatek oleje a porce smažte po obou stranách dozlatova, celkem asi 10 "
            "minut. Jak obalovat, ukazuje [v:3|video o trojobalu].\n"
            "Hotové porce nechte okapat na papírové utěrce.",
            "Kapra podávejte s bramborovým salátem a plátkem citronu, jak ukazuje [f:1|fotografie talíře]. "
            "Na štědrovečerním stole nesmí chybět {b}rybí polévka{/b}.",
            "Strouhanku připravte z rohlíků usušených den předem, obal je pak křupavější.",
            "K smaženému kaprovi se hodí {b}Müller Thurgau{/b} nebo lehký {b}Ryzlink rýnský{/b}.",
            {
                { "Kapr", "vykuchaný", "g", 1500, " ks ", 1, "Amur" },
                { "Hladká mouka", nullptr, "g", 100, "lžíce", 6 },
                { "Vejce", nullptr, " ks ", 3, " ks ", 3 },
                { "Mléko", nullptr, "ml", 50, "lžíce", 3 },
                { "Strouhanka", nullptr, "g", 200, "hrnek", 1 },
                { "Olej", "na smažení", "ml", 500, "hrnek", 2 },
                { "Sůl", nullptr, "g", 10, " lžička ", 2 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Pánev", "Mísa", "Vidlička", "Papírové utěrky", "Kuchyňský nůž", "Škrabka na šupiny" },
            { "Müller Thurgau", "Ryzlink rýnský" },
            { "Bramborový salát", "Tatarská omáčka", "Trojobal", "Rybí vývar" },
            "Na Štědrý den smažit až odpoledne, aby byl kapr křupavý." },

        { 4, "Pstruh na másle", "Pstruh na másle s mandlemi", 2, P::CelaRyba, U::Smazena, 0xC9A0A0, V::Sladka,
            "pstruh", 1, 30, 2, Jaro | Leto, C::Hlavni, false,
            "Pstruh na másle je rychlé jídlo, které vynikne, když je ryba úplně čerstvá "
            "([t:cerstvost|čerstvost ryby]).",
            "Pstruhy omyjte, osušte, osolte uvnitř i zvenku a lehce obalte v mouce.\n"
            "Na pánvi rozpusťte polovinu másla a pstruhy opékejte z každé strany asi 5 minut. Rybu "
            "[t:obraceni|obracejte] jen jednou.\n"
            "Na zbylém másle opražte plátky [t:mandle|mandlí] dozlatova a přelijte jimi ryby.",
            "Pstruha podávejte celého, přelitého mandlovým máslem, s bramborem a citronem.",
            "Místo mandlí můžete použít vlašské ořechy.",
            "Doporučujeme {b}Sauvignon{/b} nebo {b}Ryzlink rýnský{/b}.",
            {
                { "Pstruh", "vykuchaný", "g", 600, " ks ", 2 },
                { "Máslo", nullptr, "g", 60, "lžíce", 3 },
                { "Mandle", "plátky", "g", 40, "lžíce", 4, "Vlašské ořechy" },
                { "Hladká mouka", nullptr, "g", 30, "lžíce", 2 },
                { "Sůl", nullptr, "g", 5, " lžička ", 1 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Pánev", "Obracečka" }, { "Sauvignon", "Ryzlink rýnský" }, { "Vařené brambory s petrželkou" },
            nullptr },

        { 5, "Rybí polévka", "Rybí polévka se zeleninou", 6, P::Polevka, U::Varena, 0xE0B070, V::Obe,
            "polevka", 2, 90, 1, Zima | Vanoce, C::Polevka, false,
            "Polévku uvaříte z hlav, kostí a ploutví, které zbudou při porcování sladkovodních i mořských "
            "ryb.",
            "Z hlav a kostí uvařte ve vodě [t:vyvar|rybí vývar] podle pomocného receptu, přidejte bobkový "
            "list a nové koření a vývar přeceďte.\n"
            "Mrkev, celer a petržel nakrájejte na kostičky a v polévce je vařte 15 minut doměkka.\n"
            "Z másla a mouky připravte světlou [t:jiska|jíšku], rozmíchejte ji v troše vývaru a polévku "
            "zahustěte.\n"
            "Nakonec přidejte obrané maso z hlav, špetku šafránu, osolte, opepřete a vmíchejte nasekanou "
            "petrželku.",
            "Polévku podávejte horkou s opečenými krutony ([f:1|pohled do talíře]).",
            "Vývar se nesmí vařit déle než půl hodiny, jinak zhořkne.",
            "K polévce víno nepodáváme; k následující rybě se hodí {b}Veltlínské zelené{/b}.",
            {
                { "Rybí hlavy a kosti", nullptr, "g", 1234, nullptr, 0 },
                { "Voda", nullptr, "l", 2.25, "hrnek", 9 },
                { "Bobkový list", nullptr, " ks ", 2, " ks ", 2 },
                { "Nové koření", nullptr, nullptr, 0, " ks ", 5 },
                { "Mrkev", nullptr, "g", 150, " ks ", 2 },
                { "Celer", nullptr, "g", 100, " ks ", 0.25 },
                { "Petržel", "kořen", "g", 100, " ks ", 1 },
                { "Máslo", nullptr, "g", 50, "lžíce", 2 },
                { "Hladká mouka", nullptr, "g", 50, "lžíce", 3 },
                { "Petržel", "nať nasekaná", "g", 10, "svazek", 0.5 },
                { "Šafrán", nullptr, "g", 0.05, "špetka", 1 },
                { "Sůl", "podle chuti", nullptr, 0, nullptr, 0 },
            },
            { "Hluboký hrnec", "Cedník", "Naběračka", "Kuchyňský nůž" }, { "Veltlínské zelené" },
            { "Rybí vývar" }, nullptr },

        { 6, "Štika na smetaně", "Štika na smetaně se slaninou", 4, P::Filet, U::Pecena, 0x7A8A4A, V::Sladka,
            "stika", 2, 70, 3, Podzim | Zima, C::Hlavni, false,
            "Štika má libové maso, které smetana a slanina krásně zvláční.",
            "Filety štiky zbavte kůstek, osolte a prošpikujte proužky slaniny.\n"
            "Vložte je do vymazaného pekáče, podlijte trochou vody a pečte 20 minut při 190\u00a0°C.\n"
            "Zalijte smetanou rozmíchanou s moukou a citronovou šťávou a pečte dalších 15 minut, dokud "
            "omáčka nezhoustne ([t:zahustovani|zahušťování]).",
            "Štiku podávejte s houskovým knedlíkem nebo bramborem, přelitou smetanovou omáčkou.",
            "Štika má mnoho vidličkovitých kůstek; vyjměte je pinzetou ještě před pečením.",
            "Smetanová omáčka žádá plnější víno, například {b}Rulandské bílé{/b}.",
            {
                { "Štika", "filety", "g", 800, " ks ", 4 },
                { "Slanina", "uzená", "g", 100, "plátek", 6 },
                { "Smetana ke šlehání", nullptr, "ml", 250, "hrnek", 1, "Zakysaná smetana" },
                { "Hladká mouka", nullptr, "g", 20, "lžíce", 1 },
                { "Citron", "šťáva", "ml", 15, "lžíce", 1 },
                { "Sůl", nullptr, "g", 8, " lžička ", 1.5 },
            },
            { "Pekáč", "Pinzeta na kosti", "Špikovací jehla" }, { "Rulandské bílé" },
            { "Vařené brambory s petrželkou" }, nullptr },

        { 7, "Candát na bylinkách", "Candát pečený na bylinkách s citronem", 4, P::Filet, U::Pecena, 0x9AA08A,
            V::Sladka, "candat", 1, 35, 1, Jaro | Leto, C::Hlavni, false,
            "Candát patří k nejchutnějším sladkovodním rybám: má bílé, pevné maso téměř bez kůstek.",
            "Filety candáta osolte, opepřete a položte kůží dolů na plech vyložený pečicím papírem.\n"
            "Tymián, [t:rozmaryn|rozmarýn] a petrželku nasekejte, smíchejte s olivovým olejem a citronovou "
            "kůrou a potřete jimi maso.\n"
            "Pečte 15 minut v troubě vyhřáté na 200\u00a0°C. Hotový filet vypadá jako na [f:1|fotografii].",
            "Filet podávejte s grilovanou zeleninou a bramborovou kaší.",
            "Bylinky nekupujte sušené, čerstvé voní mnohem víc.", "Svěží bylinky podtrhne {b}Sauvignon{/b}.",
            {
                { "Candát", "filety", "g", 700, " ks ", 4 },
                { "Tymián", "čerstvý", "g", 5, "snítka", 4 },
                { "Rozmarýn", "čerstvý", "g", 3, "snítka", 2 },
                { "Petržel", "nať nasekaná", "g", 10, "svazek", 0.5, "Kopr" },
                { "Olivový olej", nullptr, "ml", 40, "lžíce", 3 },
                { "Citron", "kůra", "g", 5, " lžička ", 1 },
                { "Sůl", nullptr, "g", 6, " lžička ", 1 },
                { "Pepř černý", "mletý", "g", 1, "špetka", 2 },
            },
            { "Plech na pečení", "Pečicí papír", "Kuchyňský nůž", "Prkénko" }, { "Sauvignon" },
            { "Bramborová kaše" }, nullptr },

        { 8, "Treska v těstíčku", "Treska smažená v pivním těstíčku", 4, P::Filet, U::Smazena, 0xF0EEE0,
            V::Morska, "treska", 2, 40, 3, CelyRok, C::Hlavni, true,
            "Treska v křupavém pivním těstíčku chutná dětem i dospělým.",
            "Připravte [t:pivni|pivní těstíčko] podle pomocného receptu a nechte je 15 minut odpočinout.\n"
            "Filety tresky nakrájejte na široké proužky, osolte a obalte v mouce.\n"
            "Proužky namáčejte v těstíčku a [t:fritovani|fritujte] v oleji rozehřátém na 170\u00a0°C "
            "dozlatova.",
            "Tresku podávejte s hranolky, tatarskou omáčkou a citronem.",
            "Těstíčko připravujte z vychlazeného piva, bude nadýchanější.",
            "K smažené rybě se hodí {b}Müller Thurgau{/b}.",
            {
                { "Treska", "filety", "g", 600, " ks ", 4 },
                { "Hladká mouka", nullptr, "g", 40, "lžíce", 3 },
                { "Olej", "na smažení", "ml", 750, "hrnek", 3 },
                { "Sůl", nullptr, "g", 5, " lžička ", 1 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Fritovací hrnec", "Mísa", "Metla", "Papírové utěrky" }, { "Müller Thurgau" },
            { "Pivní těstíčko", "Tatarská omáčka" }, nullptr },

        { 9, "Krevety na česneku", "Krevety na česneku s chilli a petrželkou", 4, P::Krevety, U::Dusena,
            0xF08050, V::Morska, "plody", 1, 20, 1, Leto, C::Predkrm, false,
            "[t:krevety|Krevety] na česneku jsou oblíbený předkrm středomořské kuchyně.",
            "Krevety očistěte, odstraňte krunýř a střívko. Jak na to, ukazuje [v:8|video o plodech moře].\n"
            "Na olivovém oleji krátce [t:restovani|orestujte] nakrájený česnek a chilli, přidejte krevety a "
            "opékejte 3 minuty.\n"
            "Podlijte vínem, nechte odpařit, vmíchejte máslo a nasekanou petrželku.",
            "Krevety podávejte v mističkách s bagetou, kterou namáčíte ve šťávě. Hotové krevety jsou na "
            "[f:1|fotografii].",
            "Krevety se smaží velmi krátce; jakmile zrůžoví, jsou hotové.",
            "Ke krevetám se hodí {b}Sauvignon{/b} nebo {b}Muškát moravský{/b}.",
            {
                { "Krevety", "bez krunýře", "g", 500, "hrst", 4 },
                { "Česnek", nullptr, "g", 15, "stroužek", 4 },
                { "Chilli paprička", nullptr, " ks ", 1, " ks ", 1 },
                { "Olivový olej", nullptr, "ml", 50, "lžíce", 4 },
                { "Bílé víno", "suché", "ml", 50, "lžíce", 3 },
                { "Máslo", nullptr, "g", 20, "lžíce", 1 },
                { "Petržel", "nať nasekaná", "g", 10, "svazek", 0.5 },
            },
            { "Pánev", "Kuchyňský nůž" }, { "Sauvignon", "Muškát moravský" }, { "Česnekové máslo" },
            nullptr },

        { 10, "Pstruh v alobalu", "Pstruh pečený v alobalu se zeleninou", 2, P::CelaRyba, U::Pecena, 0xC9A0A0,
            V::Sladka, "pstruh", 1, 40, 1, Leto, C::Hlavni, false,
            "Pečení v [t:alobal|alobalu] je šetrné: ryba zůstane šťavnatá a zelenina se upeče s ní.",
            "Pstruhy osolte, do břicha vložte plátky citronu a snítku tymiánu.\n"
            "Na dva velké kusy alobalu rozložte nakrájenou cuketu a papriku, položte na ně ryby, přidejte "
            "máslo a alobal pevně uzavřete.\n"
            "Balíčky pečte 25 minut při 200\u00a0°C, můžete je dát i na gril. Postup ukazuje [v:4|video].",
            "Balíček rozbalte až na talíři, aby se uvolnila vůně.", "Alobal dejte lesklou stranou dovnitř.",
            "Doporučujeme {b}Veltlínské zelené{/b}.",
            {
                { "Pstruh", "vykuchaný", "g", 600, " ks ", 2 },
                { "Cuketa", nullptr, "g", 200, " ks ", 1 },
                { "Paprika", "červená", "g", 150, " ks ", 1 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
                { "Tymián", "čerstvý", "g", 3, "snítka", 2 },
                { "Máslo", nullptr, "g", 30, "lžíce", 2 },
                { "Sůl", nullptr, "g", 5, " lžička ", 1 },
            },
            { "Plech na pečení", "Alobal", "Kuchyňský nůž" }, { "Veltlínské zelené" }, {}, nullptr },

        { 11, "Tuňákový steak", "Tuňákový steak s pepřovou krustou", 2, P::Steak, U::Grilovana, 0xB04040,
            V::Morska, "tunak", 2, 20, 2, Leto, C::Hlavni, false,
            "Tuňák se připravuje jako hovězí steak: zvenku opečený, uvnitř růžový.",
            "Steaky osušte, potřete olejem a obalte v hrubě drceném pepři.\n"
            "Na rozpálené grilovací pánvi je opékejte z každé strany 2 minuty.\n"
            "Nechte je 2 minuty odpočinout a teprve pak osolte.",
            "Steak nakrájejte na plátky, aby byl vidět růžový střed, a podávejte se salátem.",
            "Tuňák propečený do šeda je suchý; opékejte ho opravdu krátce.",
            "K tuňáku se hodí i červené víno: {b}Rulandské modré{/b} nebo {b}Frankovka rosé{/b}.",
            {
                { "Tuňák", "steak", "g", 400, " ks ", 2 },
                { "Pepř černý", "hrubě drcený", "g", 10, "lžíce", 1 },
                { "Olivový olej", nullptr, "ml", 20, "lžíce", 1 },
                { "Sůl", "mořská", "g", 4, "špetka", 3 },
            },
            { "Grilovací pánev", "Kleště" }, { "Rulandské modré", "Frankovka rosé" }, { "Zeleninová obloha" },
            nullptr },

        { 12, "Makrela na grilu", "Grilovaná makrela s citronem a rozmarýnem", 4, P::CelaRyba, U::Grilovana,
            0x507890, V::Morska, "makrela", 1, 30, 2, Leto, C::Hlavni, false,
            "Makrela je tučná ryba, která se na [t:grilovani|grilu] nevysuší a krásně voní.",
            "Makrely vykuchejte, omyjte a na bocích třikrát šikmo nařízněte.\n"
            "Do břicha vložte plátky citronu a snítku rozmarýnu, rybu zvenku potřete olejem a osolte.\n"
            "Grilujte na rozpáleném roštu 6 až 8 minut z každé strany. Grilování ukazuje [v:5|video o "
            "grilu].\n"
            "Propečená ryba má kůži jako na [f:1|fotografii z grilu]; maso se snadno oddělí od kosti, viz "
            "[f:2|detail].",
            "Makrelu podávejte celou s bagetou, [t:bylinkove_maslo|bylinkovým máslem] a čerstvou zeleninou.",
            "Rybu na roštu neobracejte dříve, než se kůže zatáhne, jinak se přichytí.",
            "Tučnou makrelu osvěží {b}Ryzlink rýnský{/b} s vyšší kyselinkou nebo {b}Sekt brut{/b}.",
            {
                { "Makrela", "vykuchaná", "g", 1200, " ks ", 4 },
                { "Citron", nullptr, " ks ", 2, " ks ", 2 },
                { "Rozmarýn", "čerstvý", "g", 4, "snítka", 4 },
                { "Olej", nullptr, "ml", 30, "lžíce", 2, "Olivový olej" },
                { "Sůl", "mořská", "g", 10, " lžička ", 2 },
                { "Bageta", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Gril", "Kleště", "Štětec", "Kuchyňský nůž" }, { "Ryzlink rýnský", "Sekt brut" },
            { "Bylinkové máslo", "Zeleninová obloha" }, "Nejlepší je na dřevěném uhlí. Rozmarýn z balkonu." },

        { 13, "Rybí karbanátky", "Rybí karbanátky s bramborovou kaší", 4, P::Karbanatky, U::Smazena, 0xC8A060,
            V::Obe, "karbanatky", 1, 40, 2, CelyRok, C::Hlavni, true,
            "Karbanátky využijí zbytky filetů sladkovodních i mořských ryb a děti je mají rády.",
            "Rybí maso umelte nebo nasekejte nadrobno, přidejte vejce, namočenou housku, nadrobno nakrájenou "
            "cibuli a koření.\n"
            "Z hmoty tvořte mokrýma rukama placičky a obalte je ve strouhance.\n"
            "Smažte na oleji z obou stran dozlatova, asi 4 minuty z každé strany.",
            "Karbanátky podávejte s bramborovou kaší a okurkovým salátem.",
            "Hmotu nechte před tvarováním 20 minut odpočinout v lednici.",
            "K karbanátkům se hodí lehký {b}Müller Thurgau{/b}.",
            {
                { "Rybí filé", "bez kůže", "g", 500, nullptr, 0, "Treska" },
                { "Vejce", nullptr, " ks ", 1, " ks ", 1 },
                { "Houska", "namočená v mléce", " ks ", 1, " ks ", 1 },
                { "Cibule", "nadrobno", "g", 80, " ks ", 1 },
                { "Strouhanka", nullptr, "g", 80, "lžíce", 5 },
                { "Olej", "na smažení", "ml", 100, "lžíce", 6 },
                { "Sůl", nullptr, "g", 6, " lžička ", 1 },
            },
            { "Mlýnek na maso", "Pánev", "Mísa" }, { "Müller Thurgau" }, { "Bramborová kaše" }, nullptr },

        { 14, "Sumec na paprice", "Sumec na paprice s noky", 4, P::Filet, U::Dusena, 0x6A6A66, V::Sladka,
            "sumec", 2, 50, 3, Podzim | Zima, C::Hlavni, false,
            "Sumec má tučné maso bez kůstek, které se hodí na paprikovou omáčku po maďarském způsobu.",
            "Na oleji osmahněte nadrobno nakrájenou cibuli dozlatova, zaprašte sladkou paprikou a hned "
            "podlijte vodou.\n"
            "Vložte porce sumce, osolte a pod pokličkou [t:duseni|duste] 20 minut.\n"
            "Rybu vyjměte, do omáčky vmíchejte zakysanou smetanu s moukou a krátce povařte. Rybu vraťte do "
            "omáčky.",
            "Sumce podávejte s noky nebo těstovinami, posypaného paprikou ([f:1|fotografie]).",
            "Paprika se nesmí připálit, zhořkla by.", "K paprikové omáčce se hodí {b}Frankovka rosé{/b}.",
            {
                { "Sumec", "porce", "g", 800, " ks ", 4 },
                { "Cibule", nullptr, "g", 200, " ks ", 2 },
                { "Paprika sladká", "mletá", "g", 10, "lžíce", 1 },
                { "Zakysaná smetana", nullptr, "ml", 200, "hrnek", 0.8 },
                { "Hladká mouka", nullptr, "g", 15, "lžíce", 1 },
                { "Olej", nullptr, "ml", 40, "lžíce", 3 },
                { "Sůl", nullptr, "g", 8, " lžička ", 1.5 },
            },
            { "Kastrol", "Vařečka", "Kuchyňský nůž" }, { "Frankovka rosé" }, { "Noky" }, nullptr },

        { 15, "Raci na kmíně", "Vaření raci na kmíně s koprem", 4, P::Raci, U::Varena, 0xD04020,
            V::Specialita, "speciality", 3, 40, 1, Leto, C::Predkrm, false,
            "Raci bývali běžnou pochoutkou z našich potoků; dnes se kupují z chovů.",
            "Ve velkém hrnci přiveďte k varu osolenou vodu s kmínem a koprem.\n"
            "Živé raky vhazujte po jednom do prudce vroucí vody a vařte je 8 minut, dokud nezčervenají.\n"
            "Nechte je 10 minut dojít ve vývaru a pak je vyjměte.",
            "Raky podávejte na velké míse s máslem, pečivem a citronem; jí se rukama.",
            "Nejvíce masa je v ocásku, jedlá jsou i klepeta.", "K rakům se hodí {b}Tramín červený{/b}.",
            {
                { "Raci", "živí", " ks ", 24, " ks ", 24 },
                { "Kmín", "celý", "g", 10, "lžíce", 1 },
                { "Kopr", "čerstvý", "g", 20, "svazek", 1 },
                { "Sůl", nullptr, "g", 40, "lžíce", 2 },
                { "Máslo", nullptr, "g", 50, "lžíce", 3 },
            },
            { "Hluboký hrnec", "Kleště", "Mísa" }, { "Tramín červený" }, { "Česnekové máslo" }, nullptr },

        { 16, "Pomazánka z uzené ryby", "Pomazánka z uzené makrely s křenem", 6, P::Pomazanka, U::Studena,
            0xC8A070, V::Specialita, "speciality", 1, 15, 2, CelyRok, C::Studena, false,
            "Pomazánka z [t:uzeni|uzené] ryby je rychlá a hodí se na chlebíčky i k pivu.",
            "Uzenou makrelu zbavte kůže a kostí a maso rozmačkejte vidličkou.\n"
            "Přidejte změklé máslo, tvaroh, nastrouhaný křen a citronovou šťávu a vše dobře promíchejte.\n"
            "Dochuťte solí a pepřem a nechte hodinu uležet v chladu.",
            "Pomazánku mažte na čerstvý chléb a ozdobte kolečky cibule a pažitkou ([f:1|chlebíčky]).",
            "Křen přidávejte postupně, každý je jinak ostrý.",
            "K pomazánce se hodí {b}Müller Thurgau{/b} nebo pivo.",
            {
                { "Makrela", "uzená", "g", 300, " ks ", 1 },
                { "Máslo", "změklé", "g", 50, "lžíce", 2 },
                { "Tvaroh", nullptr, "g", 125, "hrnek", 0.5 },
                { "Křen", "nastrouhaný", "g", 20, "lžíce", 1 },
                { "Citron", "šťáva", "ml", 10, " lžička ", 2 },
                { "Pažitka", nullptr, "g", 10, "svazek", 0.5 },
            },
            { "Mísa", "Vidlička", "Struhadlo" }, { "Müller Thurgau" }, {}, nullptr },

        { 17, "Platýs s mandlemi", "Platýs s mandlemi a hnědým máslem", 2, P::Filet, U::Smazena, 0xC8B8A0,
            V::Morska, "treska", 2, 25, 2, Jaro, C::Hlavni, false,
            "Platýs je plochá mořská ryba s jemným, sladkým masem.",
            "Filety platýse osolte a obalte v mouce.\n"
            "Na másle je opečte z každé strany 2 minuty a přendejte na teplý talíř.\n"
            "Do pánve přidejte zbylé máslo, nechte ho zhnědnout, vsypte [t:mandle|mandle] a pokapejte "
            "citronem.",
            "Filety přelijte mandlovým máslem a podávejte s vařeným bramborem.",
            "Hnědé máslo hlídejte, z oříškového je rychle připálené.", "Doporučujeme {b}Rulandské šedé{/b}.",
            {
                { "Platýs", "filety", "g", 400, " ks ", 4 },
                { "Máslo", nullptr, "g", 60, "lžíce", 3 },
                { "Mandle", "plátky", "g", 30, "lžíce", 3 },
                { "Hladká mouka", nullptr, "g", 20, "lžíce", 1 },
                { "Citron", nullptr, " ks ", 0.5, " ks ", 0.5 },
                { "Sůl", nullptr, "g", 4, "špetka", 3 },
            },
            { "Pánev", "Obracečka" }, { "Rulandské šedé" }, { "Vařené brambory s petrželkou" }, nullptr },

        { 18, "Úhoř na roštu", "Úhoř pečený na roštu se šalvějí", 4, P::Filet, U::Grilovana, 0x5A5A3A,
            V::Sladka, "sumec", 3, 60, 3, Leto | Podzim, C::Hlavni, false,
            "Úhoř je tučná ryba s výraznou chutí; připravuje se hlavně na roštu nebo uzený.",
            "Úhoře stáhněte z kůže, vykuchejte a nakrájejte na kousky dlouhé 6 cm.\n"
            "Kousky osolte, střídejte je na jehlách s lístky šalvěje a potřete olejem.\n"
            "Pečte na roštu 15 až 20 minut a často obracejte, aby tuk odkapal.",
            "Úhoře podávejte s chlebem a kyselou okurkou, které vyváží tučné maso.",
            "Kůži z úhoře stáhnete snadno, když ji u hlavy naříznete a budete ji stahovat přes utěrku.",
            "K tučnému úhoři se hodí {b}Ryzlink rýnský{/b} nebo {b}Pálava{/b}.",
            {
                { "Úhoř", nullptr, "g", 1000, " ks ", 1 },
                { "Šalvěj", "čerstvá", "g", 10, "snítka", 4 },
                { "Olej", nullptr, "ml", 30, "lžíce", 2 },
                { "Sůl", nullptr, "g", 10, " lžička ", 2 },
            },
            { "Gril", "Jehlice na špízy", "Kuchyňský nůž" }, { "Ryzlink rýnský", "Pálava" },
            { "Zeleninová obloha" }, nullptr },

        { 19, "Rybí špízy", "Rybí špízy se zeleninou z grilu", 4, P::Spizy, U::Grilovana, 0xE0C0A0, V::Obe,
            "spizy", 1, 35, 1, Leto, C::Hlavni, true,
            "Na špízy se hodí ryby s pevným masem, sladkovodní candát stejně jako mořský losos.",
            "Rybu nakrájejte na kostky, [t:marinovani|marinujte] je 30 minut v oleji s citronem a česnekem.\n"
            "Na jehly napichujte střídavě rybu, papriku, cibuli a cuketu.\n"
            "Špízy grilujte 8 až 10 minut a průběžně je otáčejte.",
            "Špízy podávejte na rýži, pokapané citronem.",
            "Dřevěné jehly před použitím namočte do vody, aby nechytly.",
            "Ke špízům se hodí {b}Veltlínské zelené{/b} nebo {b}Frankovka rosé{/b}.",
            {
                { "Candát", "filety", "g", 300, " ks ", 2, "Štika" },
                { "Losos", "filety", "g", 300, " ks ", 2 },
                { "Paprika", "červená", "g", 150, " ks ", 1 },
                { "Cibule", "červená", "g", 100, " ks ", 1 },
                { "Cuketa", nullptr, "g", 200, " ks ", 1 },
                { "Olivový olej", nullptr, "ml", 50, "lžíce", 4 },
                { "Česnek", nullptr, "g", 10, "stroužek", 2 },
            },
            { "Gril", "Jehlice na špízy", "Mísa" }, { "Veltlínské zelené", "Frankovka rosé" },
            { "Rýže s hráškem" }, nullptr },

        { 20, "Jikry na másle", "Kapří jikry na másle s cibulkou", 2, P::Jikry, U::Smazena, 0xE8B060,
            V::Specialita, "speciality", 1, 15, 2, Zima | Vanoce, C::Predkrm, false,
            "Kapří [t:jikry|jikry] jsou tradiční vánoční pochoutka, na kterou se často zapomíná.",
            "Jikry opatrně vyjměte z blanky a krátce je propláchněte.\n"
            "Na másle zpěňte nadrobno nakrájenou cibulku, přidejte jikry a za stálého míchání je smažte 3 "
            "minuty, dokud nezbělají.\n"
            "Osolte, opepřete a posypte pažitkou.",
            "Jikry podávejte na opečeném chlebu jako předkrm.", "Nejlepší jsou jikry z mladých kapříků.",
            "Doporučujeme {b}Rulandské bílé{/b}.",
            {
                { "Kapří jikry", nullptr, "g", 200, "lžíce", 8 },
                { "Máslo", nullptr, "g", 30, "lžíce", 2 },
                { "Cibule", "nadrobno", "g", 50, " ks ", 0.5 },
                { "Pažitka", nullptr, "g", 5, "svazek", 0.25 },
                { "Chléb", nullptr, "plátek", 2, "plátek", 2 },
            },
            { "Pánev", "Vařečka" }, { "Rulandské bílé" }, {}, nullptr },

        { 21, "Pečené sardinky", "Pečené sardinky s rajčaty a olivami", 4, P::CelaRyba, U::Pecena, 0x90A8C0,
            V::Morska, "makrela", 1, 30, 2, Leto, C::Predkrm, false,
            "Čerstvé sardinky jsou levné, chutné a připravené za pár minut.",
            "Sardinky vykuchejte, omyjte a osušte.\n"
            "Do zapékací misky rozložte plátky rajčat, olivy a [t:kapary|kapary], navrch položte sardinky.\n"
            "Pokapejte olivovým olejem, posypte oreganem a pečte 15 minut při 220\u00a0°C.",
            "Sardinky podávejte v zapékací misce s bílým pečivem.",
            "Sardinky kupujte s lesklou kůží a jasnýma očima.",
            "K sardinkám se hodí {b}Veltlínské zelené{/b}.",
            {
                { "Sardinky", "čerstvé", "g", 600, " ks ", 12 },
                { "Rajčata", nullptr, "g", 300, " ks ", 3 },
                { "Olivy", "černé", "g", 50, "hrst", 1 },
                { "Kapary", nullptr, "g", 20, "lžíce", 1 },
                { "Olivový olej", nullptr, "ml", 40, "lžíce", 3 },
                { "Oregano", "sušené", "g", 2, " lžička ", 1 },
            },
            { "Zapékací miska", "Kuchyňský nůž" }, { "Veltlínské zelené" }, { "Zeleninová obloha" },
            nullptr },

        { 22, "Mořský vlk v soli", "Mořský vlk pečený v solné krustě", 4, P::CelaRyba, U::Pecena, 0xB8C0C8,
            V::Morska, "morske", 3, 60, 1, Jaro | Leto, C::Hlavni, false,
            "Pečení v solné krustě udrží v rybě všechnu šťávu; maso přitom není přesolené.",
            "Hrubou sůl smíchejte s bílky a trochou vody, aby vznikla vlhká hmota.\n"
            "Na plech rozprostřete vrstvu soli, položte na ni rybu s citronem a tymiánem v břiše a obalte ji "
            "zbytkem soli.\n"
            "Pečte 35 minut při 200\u00a0°C. Krustu rozbijte až u stolu, jak ukazuje [f:1|fotografie].",
            "Rybu porcujte u stolu a podávejte s olivovým olejem a citronem.",
            "Šupiny nechte na rybě, chrání maso před solí.", "Doporučujeme {b}Chardonnay{/b}.",
            {
                { "Mořský vlk", "vykuchaný", "g", 1200, " ks ", 2 },
                { "Sůl", "hrubá", "kg", 2, "hrnek", 6 },
                { "Vejce", "bílek", " ks ", 3, " ks ", 3 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
                { "Tymián", "čerstvý", "g", 4, "snítka", 4 },
            },
            { "Plech na pečení", "Mísa", "Kladívko" }, { "Chardonnay" }, { "Citronová omáčka" }, nullptr },

        { 23, "Kapr na černo",
            "Kapr na černo s perníkovou omáčkou, sušenými švestkami, ořechy a rozinkami podle staročeského "
            "vánočního receptu",
            6, P::Filet, U::Dusena, 0x603820, V::Sladka, "kapr", 3, 120, 3, Vanoce, C::Hlavni, false,
            "Kapr na černo je staročeské vánoční jídlo se sladkokyselou omáčkou z perníku, piva a sušeného "
            "ovoce.",
            "^Příprava omáčky\n"
            "Kořenovou zeleninu a cibuli nakrájejte a osmahněte na másle. Zalijte tmavým pivem a vodou, "
            "přidejte koření a vařte 20 minut.\n"
            "Do omáčky vmíchejte nastrouhaný perník a povidla a vařte, dokud nezhoustne. Omáčku "
            "propasírujte.\n"
            "^Ryba\n"
            "Porce kapra osolte a v omáčce je [t:duseni|duste] 20 minut. Nakonec přidejte švestky, rozinky a "
            "ořechy.",
            "Kapra podávejte přelitého omáčkou s ovocem a s houskovým knedlíkem. Omáčka má být hustá a "
            "lesklá jako na [f:1|snímku]; porci s knedlíkem ukazuje [f:2|druhý snímek].",
            "Omáčka je ještě lepší druhý den; připravte ji klidně předem.",
            "Ke sladkokyselé omáčce se hodí {b}Tramín červený{/b} nebo {b}Pálava{/b}.",
            {
                { "Kapr", "porce", "g", 1500, " ks ", 1 },
                { "Mrkev", nullptr, "g", 100, " ks ", 1 },
                { "Celer", nullptr, "g", 80, " ks ", 0.25 },
                { "Cibule", nullptr, "g", 100, " ks ", 1 },
                { "Tmavé pivo", nullptr, "ml", 500, "hrnek", 2 },
                { "Perník", "nastrouhaný", "g", 100, "hrnek", 0.5 },
                { "Povidla", nullptr, "g", 50, "lžíce", 2 },
                { "Sušené švestky", nullptr, "g", 100, "hrst", 1 },
                { "Rozinky", nullptr, "g", 50, "lžíce", 3 },
                { "Vlašské ořechy", nullptr, "g", 50, "hrst", 1 },
                { "Máslo", nullptr, "g", 50, "lžíce", 2 },
                { "Nové koření", nullptr, " ks ", 5, " ks ", 5 },
                { "Bobkový list", nullptr, " ks ", 2, " ks ", 2 },
            },
            { "Kastrol", "Struhadlo", "Síto", "Vařečka" }, { "Tramín červený", "Pálava" },
            { "Černá omáčka", "Houskový knedlík", "Rybí vývar" },
            "Recept po prababičce z Pardubic. Perník kupovat až týden před Vánoci." },

        { 24, "Lín na slanině",
            "Lín pečený na slanině s cibulí po třeboňsko-jindřichohradecko-novohradsko-rožmbersku", 4,
            P::CelaRyba, U::Pecena, 0x9A8A3A, V::Sladka, "ostatni", 2, 50, 3, Leto, C::Hlavni, false,
            "Lín žije v bahnitých rybnících; slanina a cibule jeho chuť krásně doplní. Takto se peče v "
            "rybníkářském kraji mezi Třeboní, Jindřichovým Hradcem, Novými Hrady a rybníkem Rožmberk.",
            "Líny spařte horkou vodou a nožem z nich seškrábejte sliz, pak je vykuchejte.\n"
            "Ryby osolte, zabalte do plátků slaniny a položte na vrstvu cibule v pekáči.\n"
            "Pečte 30 minut při 190\u00a0°C dokřupava.",
            "Líny podávejte s pečenými bramborami.", "Lín má jemné šupiny, které se neodstraňují.",
            "Doporučujeme {b}Neuburské{/b}.",
            {
                { "Lín", "vykuchaný", "g", 1000, " ks ", 2 },
                { "Slanina", "uzená", "g", 120, "plátek", 8 },
                { "Cibule", nullptr, "g", 200, " ks ", 2 },
                { "Sůl", nullptr, "g", 8, " lžička ", 1.5 },
            },
            { "Pekáč", "Kuchyňský nůž" }, { "Neuburské" }, { "Vařené brambory s petrželkou" }, nullptr },

        { 25, "Pražma s rajčaty", "Pražma pečená s rajčaty a bazalkou", 2, P::CelaRyba, U::Pecena, 0xD0B8B0,
            V::Morska, "morske", 2, 40, 1, Leto, C::Hlavni, false,
            "Pražma je středomořská ryba s bílým masem, ideální k pečení v celku.",
            "Pražmy odšupinujte, vykuchejte a na bocích nařízněte.\n"
            "Do pekáče dejte rozpůlená cherry rajčata, česnek a olivy, navrch položte ryby a pokapejte "
            "olejem.\n"
            "Pečte 25 minut při 200\u00a0°C a před podáváním posypte bazalkou.",
            "Pražmu podávejte s rajčaty z pekáče a s pečivem.",
            "Rybu pečte v pekáči, v němž ji i podáte na stůl.", "K pražmě se hodí {b}Rulandské šedé{/b}.",
            {
                { "Pražma", "vykuchaná", "g", 800, " ks ", 2 },
                { "Rajčata", "cherry", "g", 250, "hrst", 2 },
                { "Česnek", nullptr, "g", 10, "stroužek", 3 },
                { "Olivy", "zelené", "g", 40, "hrst", 1 },
                { "Bazalka", "čerstvá", "g", 10, "hrst", 1 },
                { "Olivový olej", nullptr, "ml", 30, "lžíce", 2 },
            },
            { "Pekáč", "Škrabka na šupiny" }, { "Rulandské šedé" }, {}, nullptr },

        { 26, "Smažení okounci", "Smažení okounci v kukuřičné mouce", 4, P::CelaRyba, U::Smazena, 0x8AA060,
            V::Sladka, "ostatni", 1, 30, 2, Leto, C::Hlavni, true,
            "Malé okouny z rybaření smažíme celé; drobné kůstky při smažení zkřehnou.",
            "Okouny odšupinujte, vykuchejte a osolte.\n"
            "Obalte je v kukuřičné mouce smíchané s paprikou.\n"
            "Smažte je v rozpáleném oleji 3 až 4 minuty z každé strany dokřupava.",
            "Okouny podávejte s hranolky a kyselou okurkou.",
            "Okoun má ostré ploutve; před čištěním je ustřihněte nůžkami.",
            "Doporučujeme {b}Müller Thurgau{/b}.",
            {
                { "Okoun", "vykuchaný", "g", 800, " ks ", 8 },
                { "Kukuřičná mouka", nullptr, "g", 100, "hrnek", 0.5, "Hladká mouka" },
                { "Paprika sladká", "mletá", "g", 5, " lžička ", 2 },
                { "Olej", "na smažení", "ml", 300, "hrnek", 1.2 },
                { "Sůl", nullptr, "g", 8, " lžička ", 1.5 },
            },
            { "Pánev", "Kuchyňské nůžky", "Škrabka na šupiny" }, { "Müller Thurgau" }, { "Hranolky" },
            nullptr },

        { 27, "Siven s mandlovým máslem", "Siven na másle s mandlemi a petrželkou", 2, P::CelaRyba,
            U::Smazena, 0xB07A60, V::Sladka, "pstruh", 1, 25, 2, Jaro, C::Hlavni, false,
            "Siven je příbuzný pstruha, má růžovější maso a jemnější chuť.",
            "Siveny osolte, obalte v mouce a opečte na másle z každé strany 4 minuty.\n"
            "Na másle opražte plátky mandlí a přidejte nasekanou petrželku.\n"
            "Ryby přelijte mandlovým máslem.",
            "Siveny podávejte celé s vařenými brambory.", "Siveny neodšupinujeme, mají drobné šupiny.",
            "Doporučujeme {b}Ryzlink rýnský{/b}.",
            {
                { "Siven", "vykuchaný", "g", 600, " ks ", 2 },
                { "Máslo", nullptr, "g", 50, "lžíce", 2 },
                { "Mandle", "plátky", "g", 30, "lžíce", 3 },
                { "Petržel", "nať nasekaná", "g", 5, "svazek", 0.25 },
                { "Hladká mouka", nullptr, "g", 20, "lžíce", 1 },
            },
            { "Pánev", "Obracečka" }, { "Ryzlink rýnský" }, { "Vařené brambory s petrželkou" }, nullptr },

        { 28, "Candát s hříbky", "Candát s hříbkovou omáčkou", 4, P::Filet, U::Smazena, 0x9AA08A, V::Sladka,
            "candat", 2, 45, 2, Podzim, C::Hlavni, false, "Podzimní spojení candáta a lesních hříbků.",
            "Hříbky očistěte, nakrájejte a orestujte na másle s šalotkou ([t:salotka|šalotka]).\n"
            "Podlijte vínem, přidejte smetanu a svařte na hustou omáčku ([t:redukce|redukce]).\n"
            "Filety candáta osolte a opečte na másle kůží dolů dokřupava, pak je krátce obraťte.",
            "Filet položte na omáčku, kůží nahoru, aby zůstala křupavá.",
            "Sušené hříbky namočte na půl hodiny do vlažné vody.",
            "K hříbkům se hodí {b}Rulandské bílé{/b} nebo {b}Chardonnay{/b}.",
            {
                { "Candát", "filety", "g", 700, " ks ", 4 },
                { "Hříbky", "čerstvé", "g", 250, "hrst", 3, "Žampiony" },
                { "Šalotka", nullptr, "g", 50, " ks ", 2 },
                { "Bílé víno", "suché", "ml", 100, "hrnek", 0.4 },
                { "Smetana ke šlehání", nullptr, "ml", 200, "hrnek", 0.8 },
                { "Máslo", nullptr, "g", 50, "lžíce", 2 },
            },
            { "Pánev", "Kastrol", "Kuchyňský nůž" }, { "Rulandské bílé", "Chardonnay" },
            { "Bramborová kaše" }, nullptr },

        { 29, "Halibut se špenátem", "Halibut na másle se špenátem", 4, P::Filet, U::Dusena, 0xF0ECE0,
            V::Morska, "treska", 2, 30, 1, Jaro, C::Hlavni, false,
            "Halibut má pevné bílé maso, které se hodí k jemnému špenátu.",
            "Špenát [t:blansirovani|blanšírujte], nechte okapat a krátce ho poduste na másle s česnekem.\n"
            "Porce halibuta osolte a opečte na másle z obou stran 3 minuty.\n"
            "Přidejte lžíci vody, přikryjte a nechte 3 minuty dojít.",
            "Halibuta podávejte na lůžku ze špenátu s vařeným bramborem.",
            "Mražený halibut nechte rozmrazit pomalu v lednici.", "Doporučujeme {b}Chardonnay{/b}.",
            {
                { "Halibut", "filety", "g", 700, " ks ", 4 },
                { "Špenát", "listový", "g", 500, "hrst", 6 },
                { "Česnek", nullptr, "g", 5, "stroužek", 1 },
                { "Máslo", nullptr, "g", 50, "lžíce", 2 },
                { "Sůl", nullptr, "g", 6, " lžička ", 1 },
            },
            { "Pánev", "Hluboký hrnec", "Cedník" }, { "Chardonnay" }, {}, nullptr },

        { 30, "Amur v pivním těstíčku", "Amur smažený v pivním těstíčku", 4, P::Filet, U::Smazena, 0x9A9A7A,
            V::Sladka, "ostatni", 2, 45, 3, CelyRok, C::Hlavni, true,
            "Amur má bílé maso bez vidličkovitých kůstek, proto se hodí i pro děti.",
            "Filety amura nakrájejte na kousky a osolte.\n"
            "Namáčejte je v [t:pivni|pivním těstíčku] a smažte v oleji dozlatova.\n"
            "Nechte okapat na papírové utěrce.",
            "Podávejte s bramborovým salátem nebo hranolky.", "Těstíčko nesolte příliš, ryba je osolená.",
            "Doporučujeme {b}Müller Thurgau{/b}.",
            {
                { "Amur", "filety", "g", 700, " ks ", 4 },
                { "Olej", "na smažení", "ml", 500, "hrnek", 2 },
                { "Sůl", nullptr, "g", 6, " lžička ", 1 },
            },
            { "Fritovací hrnec", "Mísa", "Papírové utěrky" }, { "Müller Thurgau" },
            { "Pivní těstíčko", "Hranolky", "Tatarská omáčka" }, nullptr },

        { 31, "Domácí zavináče", "Domácí zavináče s cibulí a okurkou", 8, P::Zavinace, U::Studena, 0xA8B8C8,
            V::Morska, "morske", 2, 30, 2, CelyRok, C::Studena, false,
            "[t:zavinac|Zavináče] z marinovaných sleďů patří ke studené kuchyni i k silvestrovské tabuli.",
            "Sledě očistěte, vykosťte a [t:marinovani|marinujte] dva dny v láku z octa, vody, cukru a "
            "koření.\n"
            "Na každý filet položte proužek okurky a kolečko cibule, filet svinujte a sepněte párátkem.\n"
            "Zavináče naskládejte do sklenice a zalijte lákem.",
            "Zavináče podávejte vychlazené s chlebem.", "Sklenici uchovávejte v lednici nejvýše týden.",
            "K zavináčům se hodí spíše pivo, z vín {b}Ryzlink vlašský{/b}.",
            {
                { "Sleď", "solený", " ks ", 8, " ks ", 8 },
                { "Ocet", nullptr, "ml", 200, "hrnek", 0.8 },
                { "Cukr", nullptr, "g", 40, "lžíce", 2 },
                { "Cibule", nullptr, "g", 200, " ks ", 2 },
                { "Okurka", "kyselá", " ks ", 4, " ks ", 4 },
                { "Nové koření", nullptr, " ks ", 6, " ks ", 6 },
                { "Bobkový list", nullptr, " ks ", 3, " ks ", 3 },
            },
            { "Zavařovací sklenice", "Párátka", "Hluboký hrnec" }, { "Ryzlink vlašský" }, {}, nullptr },

        { 32, "Tolstolobik s houbami", "Tolstolobik dušený s houbami", 4, P::Filet, U::Dusena, 0xB0B8C0,
            V::Sladka, "ostatni", 2, 45, 2, Podzim, C::Hlavni, false,
            "Tolstolobik je velká rybniční ryba s výživným masem.",
            "Cibuli osmahněte na oleji, přidejte nakrájené žampiony a krátce orestujte.\n"
            "Vložte porce ryby, osolte, podlijte vodou a duste 20 minut.\n"
            "Omáčku zjemněte smetanou a zahustěte ([t:zahustovani|zahušťování]).",
            "Podávejte s rýží nebo knedlíkem.",
            "Tolstolobik má tučnou vrstvu pod kůží, kterou můžete odstranit.",
            "Doporučujeme {b}Neuburské{/b}.",
            {
                { "Tolstolobik", "porce", "g", 800, " ks ", 4 },
                { "Žampiony", nullptr, "g", 300, "hrst", 3, "Hříbky" },
                { "Cibule", nullptr, "g", 100, " ks ", 1 },
                { "Smetana ke šlehání", nullptr, "ml", 150, "hrnek", 0.6 },
                { "Olej", nullptr, "ml", 30, "lžíce", 2 },
            },
            { "Kastrol", "Vařečka" }, { "Neuburské" }, { "Rýže s hráškem" }, nullptr },

        { 33, "Pstruh na modro", "Pstruh na modro s rozpuštěným máslem", 2, P::CelaRyba, U::Varena, 0x6080B0,
            V::Sladka, "pstruh", 3, 30, 1, Jaro, C::Hlavni, false,
            "[t:namodro|Úprava na modro] se hodí jen pro úplně čerstvé pstruhy.",
            "Připravte vývar z vody, octa, zeleniny a koření a přiveďte ho k varu.\n"
            "Čerstvě zabité pstruhy vykuchejte, neomývejte a pokapejte horkým octem; kůže zmodrá.\n"
            "Ryby vložte do vývaru a [t:posirovani|pošírujte] 10 minut těsně pod bodem varu.",
            "Pstruhy podávejte s rozpuštěným máslem, bramborem a křenem. Modrou kůži ukazuje [f:1|detail].",
            "Ryba se nesmí omýt, jinak nezmodrá.", "Doporučujeme {b}Ryzlink rýnský{/b}.",
            {
                { "Pstruh", "čerstvý", "g", 600, " ks ", 2 },
                { "Ocet", nullptr, "ml", 100, "hrnek", 0.4 },
                { "Mrkev", nullptr, "g", 100, " ks ", 1 },
                { "Cibule", nullptr, "g", 80, " ks ", 1 },
                { "Máslo", "rozpuštěné", "g", 60, "lžíce", 3 },
            },
            { "Hluboký hrnec", "Naběračka" }, { "Ryzlink rýnský" },
            { "Vařené brambory s petrželkou", "Křenová omáčka" },
            "Vyšlo napoprvé! Ocet musí být opravdu horký." },

        { 34, "Kapří hranolky", "Kapří hranolky pro děti", 4, P::Hranolky, U::Smazena, 0xD8A848, V::Sladka,
            "kapr", 1, 30, 3, CelyRok, C::Hlavni, true,
            "Z kapřího filetu nakrájeného na hranolky děti nevyloví žádnou kost.",
            "Filety hustě [t:narezavani|nařežte] a nakrájejte na hranolky.\n"
            "Obalte je v trojobalu a smažte v oleji dozlatova.\n"
            "Nechte okapat a lehce osolte.",
            "Hranolky podávejte s bramborovou kaší a kečupem.",
            "Nařezání je důležité, kůstky pak při smažení změknou.",
            "Dětem podávejte ovocnou šťávu, dospělým {b}Müller Thurgau{/b}.",
            {
                { "Kapr", "filety", "g", 500, " ks ", 2 },
                { "Hladká mouka", nullptr, "g", 50, "lžíce", 3 },
                { "Vejce", nullptr, " ks ", 2, " ks ", 2 },
                { "Strouhanka", nullptr, "g", 100, "hrnek", 0.5 },
                { "Olej", "na smažení", "ml", 300, "hrnek", 1.2 },
            },
            { "Pánev", "Kuchyňský nůž", "Papírové utěrky" }, { "Müller Thurgau" },
            { "Trojobal", "Bramborová kaše" }, nullptr },

        { 35, "Slávky na víně", "Slávky dušené v bílém víně s česnekem", 4, P::Musle, U::Dusena, 0x303850,
            V::Morska, "plody", 2, 30, 1, Podzim | Zima, C::Predkrm, false,
            "[t:slavky|Slávky] na víně jsou rychlé a slavnostní jídlo z přímořských zemí.",
            "Slávky vydrhněte kartáčkem a odstraňte vousky. Otevřené mušle vyhoďte.\n"
            "Ve velkém hrnci osmahněte šalotku a česnek na másle, přidejte slávky a zalijte vínem.\n"
            "Pod pokličkou je duste 5 minut, dokud se neotevřou. Neotevřené vyhoďte. Postup ukazuje "
            "[v:8|video].",
            "Slávky podávejte v hluboké míse s vývarem a bagetou. Správně otevřené slávky vidíte na "
            "[f:1|fotografii].",
            "Slávky kupujte živé a uvařte je v den nákupu.",
            "Doporučujeme {b}Muškát moravský{/b} nebo {b}Sauvignon{/b}.",
            {
                { "Slávky", "živé", "kg", 2, nullptr, 0 },
                { "Bílé víno", "suché", "ml", 250, "hrnek", 1 },
                { "Šalotka", nullptr, "g", 60, " ks ", 2 },
                { "Česnek", nullptr, "g", 10, "stroužek", 3 },
                { "Máslo", nullptr, "g", 40, "lžíce", 2 },
                { "Petržel", "nať nasekaná", "g", 10, "svazek", 0.5 },
            },
            { "Hluboký hrnec", "Kartáček", "Naběračka" }, { "Muškát moravský", "Sauvignon" }, {}, nullptr },

        { 36, "Rybí guláš", "Rybí guláš s paprikou a brambory", 6, P::Polevka, U::Dusena, 0xC04020, V::Obe,
            "polevka", 2, 60, 3, Podzim | Zima, C::Polevka, false,
            "Hustý rybí guláš vaří rybáři u výlovů; dáte do něj sladkovodní i mořské ryby.",
            "Cibuli osmahněte na sádle, zaprašte paprikou a podlijte vodou.\n"
            "Přidejte brambory na kostky, papriku a rajčata a vařte 15 minut.\n"
            "Vložte kostky ryb a vařte dalších 10 minut. Dochuťte solí a kmínem.",
            "Guláš podávejte v miskách s chlebem.", "Ryby přidávejte až nakonec, aby se nerozvařily.",
            "K guláši se hodí {b}Frankovka rosé{/b} nebo {b}Svatovavřinecké{/b}.",
            {
                { "Kapr", "filety", "g", 400, nullptr, 0, "Amur" },
                { "Treska", "filety", "g", 300, nullptr, 0 },
                { "Brambory", nullptr, "g", 500, " ks ", 5 },
                { "Cibule", nullptr, "g", 200, " ks ", 2 },
                { "Paprika sladká", "mletá", "g", 15, "lžíce", 1.5 },
                { "Paprika", "červená", "g", 150, " ks ", 1 },
                { "Rajčata", nullptr, "g", 200, " ks ", 2 },
                { "Sádlo", nullptr, "g", 40, "lžíce", 2 },
            },
            { "Hluboký hrnec", "Vařečka", "Kuchyňský nůž" }, { "Frankovka rosé", "Svatovavřinecké" }, {},
            nullptr },

        { 37, "Rybí paštika", "Jemná rybí paštika z lososa a pstruha", 8, P::Pomazanka, U::Studena, 0xF0A080,
            V::Obe, "pastika", 2, 40, 2, CelyRok, C::Studena, false,
            "Paštika z uzeného pstruha a lososa je ozdobou studené tabule.",
            "Uzeného pstruha zbavte kůže a kostí, lososa pošírujte 5 minut ve vodě s vínem.\n"
            "Obě ryby rozmixujte s máslem, smetanou a citronovou šťávou.\n"
            "Paštiku dejte do formičky vyložené fólií a nechte přes noc ztuhnout.",
            "Paštiku nakrájejte na plátky a podávejte s toastem a brusinkami.",
            "Do paštiky můžete přidat lžičku brandy.",
            "Doporučujeme {b}Sekt brut{/b} nebo {b}Chardonnay{/b}.",
            {
                { "Pstruh", "uzený", "g", 200, " ks ", 1 },
                { "Losos", "filety", "g", 200, " ks ", 1 },
                { "Máslo", nullptr, "g", 100, "lžíce", 5 },
                { "Smetana ke šlehání", nullptr, "ml", 100, "hrnek", 0.4 },
                { "Citron", "šťáva", "ml", 15, "lžíce", 1 },
            },
            { "Mixér", "Formička", "Kastrol" }, { "Sekt brut", "Chardonnay" }, { "Křenová omáčka" },
            nullptr },

        { 38, "Štikové knedlíčky", "Štikové knedlíčky v koprové omáčce", 4, P::Knedlicky, U::Varena, 0xE8E0D0,
            V::Sladka, "stika", 3, 60, 2, Podzim, C::Hlavni, false,
            "Knedlíčky z mleté štiky jsou jemné a nadýchané.",
            "Maso štiky umelte najemno, přidejte vejce, smetanu a strouhanku a osolte.\n"
            "Mokrou lžící tvořte knedlíčky a vařte je 8 minut v osolené vodě těsně pod bodem varu.\n"
            "Podávejte je v koprové omáčce.",
            "Knedlíčky podávejte v hlubokém talíři přelité omáčkou.",
            "Hmotu nechte půl hodiny vychladit, snadněji se tvaruje.", "Doporučujeme {b}Rulandské bílé{/b}.",
            {
                { "Štika", "filety", "g", 600, " ks ", 3 },
                { "Vejce", nullptr, " ks ", 2, " ks ", 2 },
                { "Smetana ke šlehání", nullptr, "ml", 100, "hrnek", 0.4 },
                { "Strouhanka", nullptr, "g", 40, "lžíce", 3 },
                { "Sůl", nullptr, "g", 6, " lžička ", 1 },
            },
            { "Mlýnek na maso", "Hluboký hrnec", "Děrovaná lžíce" }, { "Rulandské bílé" },
            { "Koprová omáčka" }, nullptr },

        { 39, "Rybí prsty", "Rybí prsty pro děti", 4, P::Hranolky, U::Pecena, 0xE0B060, V::Obe, "karbanatky",
            1, 30, 2, CelyRok, C::Hlavni, true,
            "Domácí rybí prsty z tresky nebo candáta jsou lepší než kupované.",
            "Filety nakrájejte na proužky, osolte a obalte v mouce, vejci a strouhance.\n"
            "Položte je na plech s pečicím papírem a pokapejte olejem.\n"
            "Pečte 15 minut při 220\u00a0°C, v polovině je obraťte.",
            "Podávejte s bramborovou kaší a zeleninou.", "Pečené prsty jsou lehčí než smažené.",
            "Dospělým k rybím prstům nabídněte lehký {b}Müller Thurgau{/b}, dětem jablečný mošt.",
            {
                { "Treska", "filety", "g", 500, " ks ", 3, "Candát" },
                { "Hladká mouka", nullptr, "g", 40, "lžíce", 3 },
                { "Vejce", nullptr, " ks ", 2, " ks ", 2 },
                { "Strouhanka", nullptr, "g", 100, "hrnek", 0.5 },
                { "Olej", nullptr, "ml", 30, "lžíce", 2 },
            },
            { "Plech na pečení", "Pečicí papír" }, { "Müller Thurgau" }, { "Bramborová kaše" }, nullptr },

        { 40, "Jeseter na víně", "Jeseter dušený v bílém víně", 4, P::Steak, U::Dusena, 0x8A8A90, V::Sladka,
            "sumec", 3, 50, 2, Podzim, C::Hlavni, false, "Jeseter má pevné maso podobné telecímu.",
            "Porce jesetera osolte a opečte na másle.\n"
            "Přidejte šalotku a zalijte vínem, [t:duseni|duste] 20 minut.\n"
            "Šťávu svařte a zjemněte máslem.",
            "Podávejte s rýží a zeleninou.", "Jeseter má tvrdé kostěné štítky, které před úpravou odstraňte.",
            "Doporučujeme {b}Rulandské šedé{/b}.",
            {
                { "Jeseter", "porce", "g", 800, " ks ", 4 },
                { "Bílé víno", "suché", "ml", 200, "hrnek", 0.8 },
                { "Šalotka", nullptr, "g", 50, " ks ", 2 },
                { "Máslo", nullptr, "g", 50, "lžíce", 2 },
            },
            { "Kastrol", "Kuchyňský nůž" }, { "Rulandské šedé" }, { "Rýže s hráškem" }, nullptr },

        { 41, "Kaviárové jednohubky",
            "Slavnostní mísa jednohubek s kaviárem, uzeným lososem, úhořem a krevetami", 10, P::Jikry,
            U::Studena, 0x303030, V::Specialita, "speciality", 2, 90, 2, Vanoce, C::Predkrm, false,
            "Mísa jednohubek s [t:kaviar|kaviárem], uzenými rybami a krevetami je slavnostní předkrm i "
            "pohoštění pro návštěvu.",
            "Z veky vykrajujte kolečka, toastový chléb a chléb nakrájejte na malé čtverce a trojúhelníky a "
            "opečte je nasucho.\n"
            "Máslo utřete s trochou hořčice a tence jím potřete všechny kousky pečiva.\n"
            "Kaviárové jednohubky: na kolečko veky dejte lžičku zakysané smetany a navrch kaviár.\n"
            "Lososové jednohubky: tvaroh utřete s jogurtem, křenem a nasekaným koprem, nastříkejte ho na "
            "pečivo a přiložte plátek lososa.\n"
            "Úhoře, makrelu, sledě a krevety pokládejte na lístek salátu a doplňte plátkem vejce, okurky, "
            "cibule nebo papriky. Smetanu ušlehejte s křenem a ozdobte jí úhoře.\n"
            "Tuňáka a sardinky rozmačkejte s majonézou, citronovou šťávou a kapary, natřete na chléb a "
            "posypte sýrem a pažitkou.\n"
            "Želatinu rozpusťte v teplé vodě a hotové jednohubky jí potřete ([t:aspik|aspikový lesk]), aby "
            "neoschly.",
            "Jednohubky rozložte na podnos vyložený listy salátu a mezi ně dejte cherry rajčata, olivy a "
            "měsíčky citronu. Jak má hotová mísa vypadat, ukazuje [f:1|fotografie mísy].",
            "Kaviár nabírejte kostěnou nebo plastovou lžičkou, kov mu dává kovovou pachuť.",
            "Ke kaviáru patří {b}Sekt brut{/b}, k uzeným rybám {b}Ryzlink rýnský{/b}.",
            {
                { "Veka", nullptr, " ks ", 1, " ks ", 1 },
                { "Toastový chléb", nullptr, "g", 250, "plátek", 10 },
                { "Chléb", nullptr, "g", 300, "plátek", 8 },
                { "Máslo", "změklé", "g", 135, "lžíce", 7 },
                { "Kaviár", nullptr, "g", 125, " lžička ", 25, "Kapří jikry" },
                { "Zakysaná smetana", nullptr, "ml", 200, "lžíce", 12 },
                { "Losos", "uzený", "g", 250, "plátek", 12, "Pstruh" },
                { "Úhoř", "uzený", "g", 150, " ks ", 1 },
                { "Makrela", "uzená", "g", 200, " ks ", 1 },
                { "Krevety", "bez krunýře", "g", 200, " ks ", 30 },
                { "Sleď", "solený", " ks ", 2, " ks ", 2 },
                { "Tuňák", "konzerva", "g", 150, " ks ", 1 },
                { "Sardinky", "konzerva", "g", 120, " ks ", 1 },
                { "Vejce", "vařené", " ks ", 5, " ks ", 5 },
                { "Majonéza", nullptr, "g", 100, "lžíce", 6 },
                { "Křen", "nastrouhaný", "g", 12.5, "lžíce", 1 },
                { "Smetana ke šlehání", nullptr, "ml", 100, "hrnek", 0.4 },
                { "Tvaroh", nullptr, "g", 250, "hrnek", 1 },
                { "Sýr eidam", "strouhaný", "g", 100, "hrst", 2 },
                { "Jogurt bílý", nullptr, "ml", 150, "lžíce", 8 },
                { "Hořčice", nullptr, "g", 15, " lžička ", 3 },
                { "Worcesterová omáčka", nullptr, "ml", 5, " lžička ", 1 },
                { "Citron", "šťáva", "ml", 30, "lžíce", 2 },
                { "Citron", nullptr, " ks ", 2, " ks ", 2 },
                { "Kopr", "čerstvý", "g", 15, "snítka", 20 },
                { "Pažitka", "nadrobno", "g", 10, "svazek", 1 },
                { "Petržel", "nať nasekaná", "g", 10, "svazek", 0.5 },
                { "Cibule", "červená", "g", 100, " ks ", 1 },
                { "Šalotka", nullptr, "g", 50, " ks ", 2 },
                { "Okurka", "kyselá", " ks ", 4, " ks ", 4 },
                { "Okurka", "salátová", " ks ", 1, " ks ", 1 },
                { "Rajčata", "cherry", "g", 250, " ks ", 12 },
                { "Paprika", "červená", "g", 150, " ks ", 1 },
                { "Salát ledový", nullptr, " ks ", 1, " ks ", 1 },
                { "Olivy", "černé", "g", 100, "hrst", 1 },
                { "Olivy", "zelené", "g", 100, "hrst", 1 },
                { "Kapary", nullptr, "g", 20, " lžička ", 2 },
                { "Želatina", nullptr, "g", 9.96, " lžička ", 3 },
                { "Voda", nullptr, "ml", 250, "hrnek", 1 },
                { "Paprika sladká", "mletá", "kg", 0.006, " lžička ", 1 },
                { "Pepř černý", "mletý", "kg", 0.004, "špetka", 3 },
                { "Sůl", "podle chuti", nullptr, 0, nullptr, 0 },
            },
            { "Vykrajovátko", "Podnos", "Kuchyňský nůž", "Prkénko", "Mísa", "Metla", "Štětec" },
            { "Sekt brut", "Ryzlink rýnský" }, {}, nullptr },

        { 42, "Kapr s bylinkovou krustou", "Kapří filé s bylinkovou krustou", 4, P::Filet, U::Pecena,
            0xA09040, V::Sladka, "kapr", 2, 45, 2, Jaro | Zima, C::Hlavni, false,
            "Bylinková krusta dodá kapřímu filé svěží chuť.",
            "Filety nařežte, osolte a položte do vymazaného pekáče.\n"
            "Smíchejte strouhanku, nasekané bylinky, česnek a rozpuštěné máslo a touto směsí filety "
            "posypte.\n"
            "Pečte 20 minut při 200\u00a0°C dozlatova.",
            "Podávejte s bramborovou kaší.",
            "Krusta se nepřipálí, když ji posledních 5 minut přikryjete alobalem.",
            "Doporučujeme {b}Veltlínské zelené{/b}.",
            {
                { "Kapr", "filety", "g", 700, " ks ", 4 },
                { "Strouhanka", nullptr, "g", 60, "lžíce", 4 },
                { "Petržel", "nať nasekaná", "g", 10, "svazek", 0.5 },
                { "Tymián", "čerstvý", "g", 3, "snítka", 2 },
                { "Česnek", nullptr, "g", 5, "stroužek", 2 },
                { "Máslo", "rozpuštěné", "g", 50, "lžíce", 2 },
            },
            { "Pekáč", "Mísa" }, { "Veltlínské zelené" }, { "Bramborová kaše" }, nullptr },

        { 43, "Candátové rolky", "Candátové rolky se špenátem a sýrem", 4, P::Filet, U::Pecena, 0x9AA08A,
            V::Sladka, "candat", 2, 45, 2, Jaro, C::Hlavni, false,
            "Rolky z tenkých filetů plněné špenátem vypadají slavnostně.",
            "Filety candáta naklepejte, osolte a potřete dušeným špenátem.\n"
            "Posypte strouhaným sýrem, stočte do rolek a sepněte párátkem.\n"
            "Rolky pečte v pekáči 20 minut při 190\u00a0°C.",
            "Rolky nakrájejte šikmo na plátky, aby byla vidět náplň.",
            "Špenát dobře vymačkejte, jinak rolky pustí vodu.", "Doporučujeme {b}Sauvignon{/b}.",
            {
                { "Candát", "filety", "g", 700, " ks ", 4 },
                { "Špenát", "listový", "g", 300, "hrst", 4 },
                { "Sýr eidam", "strouhaný", "g", 80, "hrnek", 0.5 },
                { "Máslo", nullptr, "g", 30, "lžíce", 1 },
            },
            { "Pekáč", "Párátka", "Paličky na maso" }, { "Sauvignon" }, { "Rýže s hráškem" }, nullptr },

        { 44, "Rybí aspik", "Rybí aspik se zeleninou", 6, P::Aspik, U::Studena, 0xE0C080, V::Specialita,
            "speciality", 2, 60, 1, Leto, C::Studena, false,
            "Rybí [t:aspik|aspik] je osvěžující letní studený předkrm.",
            "Rybí vývar přeceďte, osolte a rozpusťte v něm namočenou želatinu.\n"
            "Do formiček rozložte kousky vařené ryby, hrášek, mrkev a vejce.\n"
            "Zalijte vývarem a nechte přes noc ztuhnout.",
            "Aspik vyklopte na talíř a podávejte s octem a cibulí.",
            "Formičky před vyklopením krátce ponořte do horké vody.", "Doporučujeme {b}Ryzlink vlašský{/b}.",
            {
                { "Rybí filé", "vařené", "g", 300, nullptr, 0 },
                { "Želatina", nullptr, "g", 20, "lžíce", 2 },
                { "Mrkev", "vařená", "g", 100, " ks ", 1 },
                { "Hrášek", nullptr, "g", 100, "hrnek", 0.5 },
                { "Vejce", "vařené", " ks ", 2, " ks ", 2 },
            },
            { "Formička", "Kastrol", "Síto" }, { "Ryzlink vlašský" }, {}, nullptr },

        { 45, "Uzený pstruh", "Uzený pstruh s křenovou šlehačkou", 4, P::CelaRyba, U::Studena, 0xC08848,
            V::Sladka, "pstruh", 1, 10, 2, CelyRok, C::Predkrm, false,
            "[t:uzeni|Uzený] pstruh s křenem je rychlý studený předkrm.",
            "Uzeného pstruha stáhněte z kůže a opatrně oddělte filety.\n"
            "Smetanu vyšlehejte a vmíchejte do ní nastrouhaný křen a citronovou šťávu.\n"
            "Filety rozložte na talíř a přidejte křenovou šlehačku.",
            "Podávejte s toastem a plátkem citronu.", "Šlehačku ochuťte špetkou cukru.",
            "Doporučujeme {b}Ryzlink rýnský{/b}.",
            {
                { "Pstruh", "uzený", "g", 400, " ks ", 2 },
                { "Smetana ke šlehání", nullptr, "ml", 150, "hrnek", 0.6 },
                { "Křen", "nastrouhaný", "g", 30, "lžíce", 2 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Metla", "Struhadlo" }, { "Ryzlink rýnský" }, { "Křenová omáčka" }, nullptr },

        { 46, "Kalamáry na grilu", "Grilované kalamáry s citronem", 4, P::Kalamary, U::Grilovana, 0xF0E8D8,
            V::Morska, "plody", 2, 25, 1, Leto, C::Predkrm, false,
            "[t:kalamary|Kalamáry] na grilu jsou lehčí než smažené.",
            "Tuby olihní nakrájejte na kroužky a marinujte je v oleji s česnekem a citronem.\n"
            "Grilujte je na rozpáleném roštu 2 minuty.\n"
            "Posypte petrželkou a pokapejte citronem.",
            "Podávejte se salátem a bagetou. Opečené kroužky ukazuje [f:1|detail].",
            "Kalamáry grilujte krátce, jinak ztuhnou.", "Doporučujeme {b}Sauvignon{/b}.",
            {
                { "Kalamáry", "kroužky", "g", 600, "hrst", 5 },
                { "Olivový olej", nullptr, "ml", 40, "lžíce", 3 },
                { "Česnek", nullptr, "g", 10, "stroužek", 3 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Gril", "Kleště" }, { "Sauvignon" }, { "Česnekové máslo" }, nullptr },

        { 47, "Cejn s brambory", "Cejn pečený s brambory a cibulí", 4, P::CelaRyba, U::Pecena, 0xC0B080,
            V::Sladka, "ostatni", 1, 60, 2, Podzim, C::Hlavni, false,
            "Cejn je říční ryba, která se nejlépe upeče na bramborách.",
            "Brambory nakrájejte na plátky, smíchejte s cibulí, olejem a solí a rozložte do pekáče.\n"
            "Cejny nařežte, osolte, posypte kmínem a položte na brambory.\n"
            "Pečte 45 minut při 190\u00a0°C.",
            "Podávejte přímo z pekáče s kyselou okurkou.", "Cejn má hodně kůstek, nařezání je nutné.",
            "Doporučujeme {b}Veltlínské zelené{/b}.",
            {
                { "Cejn", "vykuchaný", "g", 1000, " ks ", 2 },
                { "Brambory", nullptr, "g", 800, " ks ", 8 },
                { "Cibule", nullptr, "g", 150, " ks ", 2 },
                { "Olej", nullptr, "ml", 40, "lžíce", 3 },
                { "Kmín", "celý", "g", 3, " lžička ", 1 },
            },
            { "Pekáč", "Kuchyňský nůž" }, { "Veltlínské zelené" }, {}, nullptr },

        { 48, "Treska s hořčicí", "Treska s hořčičnou omáčkou", 3, P::Filet, U::Varena, 0xF0EEE0, V::Morska,
            "treska", 1, 30, 2, CelyRok, C::Hlavni, false, "Jemná treska s výraznou hořčičnou omáčkou.",
            "Filety tresky [t:posirovani|pošírujte] v osolené vodě s citronem 8 minut.\n"
            "Připravte hořčičnou omáčku podle pomocného receptu.\n"
            "Filety přelijte omáčkou.",
            "Podávejte s vařeným bramborem a petrželkou.",
            "Hrubozrnná hořčice dodá omáčce zajímavou strukturu.", "Doporučujeme {b}Ryzlink vlašský{/b}.",
            {
                { "Treska", "filety", "g", 525, " ks ", 3 },
                { "Citron", nullptr, " ks ", 0.5, " ks ", 0.5 },
                { "Sůl", nullptr, "g", 4.5, " lžička ", 0.75 },
                { "Máslo", nullptr, "g", 13.5, "lžíce", 1 },
                { "Hladká mouka", nullptr, "g", 15, "lžíce", 1 },
                { "Hořčice", "hrubá", "g", 30, "lžíce", 2 },
                { "Smetana ke šlehání", nullptr, "ml", 99.5, "hrnek", 0.4, "Zakysaná smetana" },
                { "Cukr", nullptr, "g", 1, " lžička ", 0.25 },
                { "Pepř černý", "mletý", "g", 0.5, " lžička ", 0.125 },
            },
            { "Kastrol", "Obracečka" }, { "Ryzlink vlašský" },
            { "Hořčičná omáčka", "Vařené brambory s petrželkou" }, nullptr },

        { 49, "Tuňákový salát", "Salát s tuňákem, fazolemi a vejcem", 4, P::Salat, U::Studena, 0xB06050,
            V::Morska, "tunak", 1, 15, 1, Leto, C::Studena, false,
            "Rychlý salát z tuňáka a zeleniny je lehkou letní večeří.",
            "Salát natrhejte, rajčata a okurku nakrájejte.\n"
            "Přidejte okapaného tuňáka, fazolky a vejce na čtvrtky.\n"
            "Zakápněte dresinkem z oleje, octa a hořčice.",
            "Podávejte s pečivem.", "Tuňáka ve vlastní šťávě můžete nahradit tuňákem v oleji.",
            "Doporučujeme {b}Frankovka rosé{/b}.",
            {
                { "Tuňák", "konzerva", "g", 300, " ks ", 2 },
                { "Salát ledový", nullptr, " ks ", 1, " ks ", 1 },
                { "Rajčata", nullptr, "g", 200, " ks ", 2 },
                { "Okurka", "salátová", " ks ", 1, " ks ", 1 },
                { "Fazolky", "zelené", "g", 150, "hrnek", 1 },
                { "Vejce", "vařené", " ks ", 2, " ks ", 2 },
                { "Olivový olej", nullptr, "ml", 40, "lžíce", 3 },
                { "Hořčice", nullptr, "g", 10, " lžička ", 2 },
            },
            {}, { "Frankovka rosé" }, {}, nullptr },

        { 50, "Humr s bylinkovým máslem",
            "Vařený humr s bylinkovým máslem, citronovou majonézou, opečenou bagetou a zeleným salátem s "
            "hořčičným dresinkem, jak se podává v přímořských restauracích",
            2, P::Humr, U::Varena, 0xD03020, V::Morska, "plody", 3, 45, 2, Vanoce | Leto, C::Hlavni, false,
            "[t:humr|Humr] je král mořských korýšů a slavnostní jídlo pro zvláštní příležitosti.",
            "Ve velkém hrnci přiveďte k varu osolenou vodu. Humra vložte hlavou napřed a vařte 12 minut.\n"
            "Humra vyjměte, nechte mírně vychladnout a podélně ho rozpulte.\n"
            "Klepeta nalomte kleštěmi a maso podávejte s [t:bylinkove_maslo|bylinkovým máslem]. Jak se humr "
            "rozebírá, ukazuje [f:1|fotografie].",
            "Půlky humra podávejte na velkém talíři s máslem, citronem a bagetou.",
            "Humr je čerstvý, když po vytažení z vody prudce ohne ocas.",
            "K humrovi patří {b}Sekt brut{/b} nebo {b}Chardonnay{/b}.",
            {
                { "Humr", "živý", " ks ", 1, " ks ", 1 },
                { "Sůl", nullptr, "g", 40, "lžíce", 2 },
                { "Citron", nullptr, " ks ", 1, " ks ", 1 },
                { "Bageta", nullptr, " ks ", 1, " ks ", 1 },
            },
            { "Hluboký hrnec", "Kleště", "Kuchyňský nůž" }, { "Sekt brut", "Chardonnay" },
            { "Bylinkové máslo", "Zeleninová obloha" }, nullptr },
    };
    // Returns a reference to the single static table, built on the first call and kept until the
    // program exits. All callers see the same rows in the same order, and the const vector lets
    // none of them change a recipe. The fish-group strings here must stay identical to those in
    // the menu filters, because ryba() compares them exactly. If a group were renamed, its recipes
    // would drop out of 211 to 215 and 511 to 515, while 216 and 516, which test only voda, would
    // keep them.
    return table;
}

}
