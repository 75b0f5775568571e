// The catalogues the recipes name, the auxiliary recipes, terms, quick recipes,
// help pages, videos and sound settings of the sample book.
#include "sampledata/data.h"

namespace sample {

// Holds the catalogues of the sample cookbook as tables: the ingredients, ingredient details,
// units, utensils and wines that recipe lines name, plus auxiliary recipes, cooking terms, sponsor
// buttons, quick recipes, help pages, videos, sound settings and the photo-grid groups. Each
// accessor builds a function-local static vector on its first call and returns a reference to it,
// so every later call gets the same object, which lives until the program ends. The entries are
// string literals, so the char pointers in them stay valid for the whole run. The stored texts
// point at each other by key: a "[t:...]" link names a term key from the term table and a
// "[v:n|...]" link names a video number, so renaming a key or renumbering a video means editing
// every text that points at it.
const std::vector<const char *> &suroviny()
{
    // Ingredient names that a recipe line puts in its first field; the generator turns them into
    // keys and refuses a name missing from this list. Up to "Želatina" the list follows Czech
    // alphabetical order, where "Ch" comes after "H" and "Č" after "C". The entries from "Pivo" on
    // are appended after that point, so no code may assume the table is sorted.
    static const std::vector<const char *> table = {
        "Amur",
        "Bageta",
        "Bazalka",
        "Bílé víno",
        "Bobkový list",
        "Brambory",
        "Candát",
        "Celer",
        "Cejn",
        "Cibule",
        "Citron",
        "Cuketa",
        "Cukr",
        "Česnek",
        "Fazolky",
        "Halibut",
        "Hladká mouka",
        "Hořčice",
        "Houska",
        "Hrášek",
        "Hříbky",
        "Humr",
        "Chilli paprička",
        "Chléb",
        "Jeseter",
        "Kalamáry",
        "Kapary",
        "Kapr",
        "Kapří jikry",
        "Kaviár",
        "Kmín",
        "Kopr",
        "Krevety",
        "Křen",
        "Kukuřičná mouka",
        "Lín",
        "Losos",
        "Makrela",
        "Mandle",
        "Máslo",
        "Mléko",
        "Mořský vlk",
        "Mrkev",
        "Nové koření",
        "Ocet",
        "Okoun",
        "Okurka",
        "Olej",
        "Olivový olej",
        "Olivy",
        "Oregano",
        "Paprika",
        "Paprika sladká",
        "Pažitka",
        "Pepř černý",
        "Perník",
        "Petržel",
        "Platýs",
        "Povidla",
        "Pražma",
        "Pstruh",
        "Raci",
        "Rajčata",
        "Rozinky",
        "Rozmarýn",
        "Rybí filé",
        "Rybí hlavy a kosti",
        "Rýže",
        "Sádlo",
        "Salát ledový",
        "Sardinky",
        "Siven",
        "Slanina",
        "Slávky",
        "Sleď",
        "Smetana ke šlehání",
        "Strouhanka",
        "Sumec",
        "Sušené švestky",
        "Sůl",
        "Sýr eidam",
        "Šalotka",
        "Šalvěj",
        "Špenát",
        "Štika",
        "Tmavé pivo",
        "Tolstolobik",
        "Treska",
        "Tuňák",
        "Tvaroh",
        "Tymián",
        "Úhoř",
        "Vejce",
        "Veka",
        "Vlašské ořechy",
        "Zakysaná smetana",
        "Žampiony",
        "Želatina",
        "Pivo",
        "Majonéza",
        "Jogurt bílý",
        "Sójová omáčka",
        "Zázvor",
        "Koriandr",
        "Limetka",
        "Med",
        "Pórek",
        "Kukuřice",
        "Těstoviny",
        "Toastový chléb",
        "Parmazán",
        "Kečup",
        "Kyselé zelí",
        "Brusinky",
        "Worcesterová omáčka",
        "Kari koření",
        "Voda",
        "Šafrán",
    };
    return table;
}

const std::vector<const char *> &upresneni()
{
    // Details that a recipe line adds to its ingredient. Each grammatical form is a separate
    // entry: "uzený", "uzená", "čerstvý", "čerstvá" and "čerstvé" all appear. A recipe that needs
    // a form not listed here needs it added as its own entry; changing an existing form would
    // break every recipe line that already uses it.
    static const std::vector<const char *> table = {
        "vykuchaný",
        "vykuchaná",
        "filety",
        "porce",
        "steak",
        "bez kůže",
        "bez krunýře",
        "kroužky",
        "uzený",
        "uzená",
        "čerstvý",
        "čerstvá",
        "čerstvé",
        "živý",
        "živí",
        "živé",
        "solený",
        "konzerva",
        "šťáva",
        "kůra",
        "drcený",
        "hrubě drcený",
        "mletý",
        "mletá",
        "celý",
        "suché",
        "podle chuti",
        "na smažení",
        "kořen",
        "nať nasekaná",
        "červená",
        "mořská",
        "hrubá",
        "namočená v mléce",
        "nadrobno",
        "změklé",
        "rozpuštěné",
        "nastrouhaný",
        "plátky",
        "černé",
        "zelené",
        "cherry",
        "sušené",
        "bílek",
        "kyselá",
        "salátová",
        "listový",
        "strouhaný",
        "vařené",
        "vařená",
    };
    return table;
}

// Some units carry blanks around them, as they were typed into the original tables.
const std::vector<const char *> &jednotky()
{
    // One list serves both amount columns of a recipe line, the gram system and the spoon system.
    // A line without a unit holds a null pointer, so the list needs no empty entry. The blanks are
    // part of the stored strings: " ks " is four characters, not two, and a unit written as "ks"
    // without them is a different string from this entry.
    static const std::vector<const char *> table = {
        "g",
        "kg",
        "ml",
        "dl",
        "l",
        " ks ",
        "lžíce",
        " lžička ",
        "hrnek",
        "špetka",
        "stroužek",
        "plátek",
        "svazek",
        "snítka",
        "hrst",
    };
    return table;
}

const std::vector<const char *> &pomucky()
{
    // Utensils that a recipe names in its pomucky vector. The list is alphabetical except for its
    // last entry, "Cedník", which comes after "Zavařovací sklenice" instead of standing among the
    // C words.
    static const std::vector<const char *> table = {
        "Alobal",
        "Děrovaná lžíce",
        "Formička",
        "Fritovací hrnec",
        "Gril",
        "Grilovací pánev",
        "Hluboký hrnec",
        "Jehlice na špízy",
        "Kartáček",
        "Kastrol",
        "Kladívko",
        "Kleště",
        "Kuchyňské nůžky",
        "Kuchyňský nůž",
        "Metla",
        "Mísa",
        "Mixér",
        "Mlýnek na maso",
        "Naběračka",
        "Napařovací vložka",
        "Obracečka",
        "Paličky na maso",
        "Pánev",
        "Papírové utěrky",
        "Párátka",
        "Pečicí papír",
        "Pekáč",
        "Pinzeta na kosti",
        "Plech na pečení",
        "Podnos",
        "Prkénko",
        "Síto",
        "Struhadlo",
        "Škrabka na šupiny",
        "Špikovací jehla",
        "Štětec",
        "Vařečka",
        "Vidlička",
        "Vykrajovátko",
        "Zapékací miska",
        "Zavařovací sklenice",
        "Cedník",
    };
    return table;
}

const std::vector<const char *> &vina()
{
    // Sixteen wine varieties that a recipe names in its vina vector. They are kept in the order
    // given here, not sorted by name.
    static const std::vector<const char *> table = {
        "Ryzlink rýnský",
        "Ryzlink vlašský",
        "Veltlínské zelené",
        "Sauvignon",
        "Chardonnay",
        "Rulandské bílé",
        "Rulandské šedé",
        "Rulandské modré",
        "Müller Thurgau",
        "Muškát moravský",
        "Tramín červený",
        "Pálava",
        "Neuburské",
        "Frankovka rosé",
        "Svatovavřinecké",
        "Sekt brut",
    };
    return table;
}

// Each title here is distinct, which keeps a recipe's reference by title unambiguous.
const std::vector<OdkazDef> &odkazy()
{
    // Auxiliary recipes that a recipe names by title in its odkazy vector. Texts separate their
    // paragraphs with "\n" and use the link markup of the stored texts. For example,
    // "[t:vyvar|rybí vývar]" in "Rybí vývar" points at the term whose klic is "vyvar", id 14, and
    // "[v:3|video]" in "Trojobal" points at video 3, which is also titled "Trojobal".
    static const std::vector<OdkazDef> table = {
        { "Vařené brambory s petrželkou",
            "Brambory oloupejte, nakrájejte na stejně velké kusy a vařte v osolené vodě 20 minut.\n"
            "Slijte je, přidejte máslo a nasekanou petrželku a promíchejte." },
        { "Bramborový salát",
            "^Bramborový salát\n"
            "Brambory uvařte ve slupce, oloupejte a nakrájejte na plátky.\n"
            "Přidejte vařenou mrkev, celer a petržel na kostičky, nakrájenou cibuli, kyselé okurky a "
            "hrášek.\n"
            "Vmíchejte majonézu, dochuťte solí, pepřem a octem a nechte přes noc odležet. Jak má hotový "
            "salát vypadat, ukazuje [f:3|fotografie salátu]." },
        { "Rybí vývar",
            "Hlavy, kosti a ploutve zalijte studenou vodou, přidejte kořenovou zeleninu, cibuli, bobkový "
            "list a pepř.\n"
            "Vařte mírně 30 minut ([t:vyvar|rybí vývar]) a sceďte přes plátýnko." },
        { "Koprová omáčka",
            "Z másla a mouky připravte světlou [t:jiska|jíšku], zalijte mlékem a vývarem a povařte 10 "
            "minut.\n"
            "Vmíchejte smetanu, nasekaný [t:kopr|kopr] a dochuťte octem a cukrem." },
        { "Tatarská omáčka",
            "Majonézu smíchejte s jogurtem, nasekanými kyselými okurkami, cibulí a [t:kapary|kapary].\n"
            "Dochuťte hořčicí, solí a citronovou šťávou." },
        { "Trojobal",
            "Připravte si tři talíře: s hladkou moukou, s vejci rozšlehanými s mlékem a se strouhankou.\n"
            "Kousky ryby obalujte postupně ve všech třech. Postup ukazuje [v:3|video]." },
        { "Bramborová kaše",
            "Uvařené brambory rozmačkejte, přilévejte horké mléko a vmíchejte máslo, dokud kaše není "
            "nadýchaná.\n"
            "Dochuťte solí a muškátovým oříškem." },
        { "Pivní těstíčko",
            "Mouku smíchejte s vejcem a vychlazeným světlým pivem na husté hladké těstíčko.\n"
            "Osolte a nechte 15 minut odpočinout." },
        { "Česnekové máslo", "Změklé máslo utřete s prolisovaným česnekem, solí a nasekanou petrželkou." },
        { "Zeleninová obloha",
            "Rajčata, okurku a papriku nakrájejte, přidejte listový salát a zakápněte olivovým olejem s "
            "citronem." },
        { "Bylinkové máslo",
            "Změklé máslo utřete s nasekanou petrželkou, pažitkou, koprem a citronovou kůrou.\n"
            "Vytvarujte váleček, zabalte do fólie a nechte ztuhnout ([t:bylinkove_maslo|bylinkové máslo])." },
        { "Noky",
            "Mouku, vejce, mléko a sůl vypracujte na husté těsto.\n"
            "Lžičkou ho vhazujte do vroucí vody, a jakmile noky vyplavou, sceďte je." },
        { "Rýže s hráškem",
            "Rýži propláchněte, orestujte na másle, zalijte dvojnásobkem vody a vařte 18 minut.\n"
            "Nakonec vmíchejte spařený hrášek." },
        { "Citronová omáčka",
            "Máslo rozpusťte, vmíchejte citronovou šťávu, kůru a trochu vývaru a nechte krátce zredukovat "
            "([t:redukce|redukce])." },
        { "Černá omáčka",
            "^Černá omáčka\n"
            "Tmavé pivo svařte s nastrouhaným perníkem, povidly a kořením.\n"
            "Omáčku propasírujte a dochuťte octem a cukrem." },
        { "Houskový knedlík",
            "Z mouky, droždí, mléka a vejce vypracujte těsto, vmíchejte kostičky housek a nechte kynout.\n"
            "Tvarujte šišky a vařte je 20 minut. Knedlík krájejte nití." },
        { "Hranolky",
            "Brambory nakrájejte na hranolky, osušte je a [t:fritovani|fritujte] ve dvou dávkách dozlatova.\n"
            "Osolte až po usmažení." },
        { "Křenová omáčka",
            "Nastrouhaný [t:kren|křen] smíchejte se zakysanou smetanou, solí a špetkou cukru." },
        { "Hořčičná omáčka",
            "Z másla a mouky připravte jíšku, zalijte vývarem a povařte.\n"
            "Vmíchejte hrubozrnnou hořčici a smetanu." },
    };
    return table;
}

// The ids run from 1 to 45 without gaps. Entries are grouped by topic, such as preparation
// methods, herbs and seafood, rather than sorted by title.
const std::vector<HesloDef> &hesla()
{
    // Terms that the "t:" links of the stored texts open. A link writes the klic after "t:", and
    // nazev is the term's title. For example, the help text "[t:pojmy|pojmy]" resolves to term 1,
    // which itself explains the green links. Every "t:" key used in this file's texts (vyvar,
    // jiska, kopr, kapary, bylinkove_maslo, redukce, fritovani, kren, restovani, pojmy) is present
    // here. Renaming or removing one of those keys leaves its links without a matching term.
    static const std::vector<HesloDef> table = {
        { 1, "pojmy", "Kuchyňské pojmy",
            "Zeleně podtržená slova v textech receptů vysvětlují kuchyňské pojmy. Klepnutím na slovo se "
            "zobrazí jeho vysvětlení." },
        { 2, "kuchani", "Kuchání",
            "Odstranění vnitřností ryby. Břicho se nařízne od řitního otvoru k hlavě, vnitřnosti se vyjmou a "
            "dutina se důkladně vypláchne studenou vodou. U kapra dáváme pozor, abychom neprotrhli "
            "žlučník." },
        { 3, "filetovani", "Filetování",
            "Oddělení masa od páteře ostrým filetovacím nožem. Nůž vedeme těsně podél kostí od hlavy k "
            "ocasu, aby na kostře zůstalo co nejméně masa." },
        { 4, "supiny", "Odšupinování",
            "Šupiny seškrábeme škrabkou nebo hřbetem nože proti směru jejich růstu, nejlépe pod tekoucí "
            "vodou nebo v igelitovém sáčku, aby se nerozlétaly po kuchyni." },
        { 5, "trojobal", "Trojobal",
            "Obalování v hladké mouce, rozšlehaném vejci a strouhance, v tomto pořadí. Obalené kousky "
            "necháme chvíli odpočinout, aby obal při smažení neodpadával." },
        { 6, "alobal", "Pečení v alobalu",
            "Ryba se zabalí do hliníkové fólie s kořením a máslem a peče se ve vlastní šťávě. Maso zůstane "
            "šťavnaté a vůně se neztratí." },
        { 7, "marinovani", "Marinování",
            "Naložení masa do směsi oleje, kyselé složky (citronu, vína, octa) a koření. Marináda maso "
            "prochutí a zkřehčí; rybu marinujeme kratší dobu než maso jatečných zvířat." },
        { 8, "podkovy", "Kapří podkovy",
            "Porce kapra nakrájené napříč přes páteř. Tvarem připomínají podkovu, odtud jejich název." },
        { 9, "narezavani", "Nařezávání",
            "Hustým nařezáním masa až k páteři (každé 3 až 4 mm) se rozruší drobné kůstky, které při tepelné "
            "úpravě změknou." },
        { 10, "blansirovani", "Blanšírování",
            "Krátké spaření potraviny ve vroucí vodě a prudké zchlazení ve studené vodě. Zelenina si tak "
            "uchová barvu i křupavost." },
        { 11, "flambovani", "Flambování",
            "Zapálení alkoholu nalitého na horký pokrm. Alkohol vyhoří a pokrmu zůstane jemná vůně." },
        { 12, "jiska", "Jíška",
            "Mouka osmažená na tuku. Podle délky smažení je světlá, tmavší nebo tmavá a slouží k zahušťování "
            "polévek a omáček." },
        { 13, "redukce", "Redukce",
            "Svaření tekutiny na menší objem. Chuť se tím zesílí a omáčka zhoustne bez přidání mouky." },
        { 14, "vyvar", "Rybí vývar",
            "Vývar z hlav, kostí a ploutví ryb se zeleninou a kořením. Vaří se jen krátce, asi 30 minut, "
            "jinak zhořkne." },
        { 15, "namodro", "Úprava na modro",
            "Čerstvě zabitá ryba se neomývá, aby se neporušil slizový povlak, spaří se octem a vaří se v "
            "mírně vroucím vývaru. Kůže přitom zmodrá." },
        { 16, "kapary", "Kapary",
            "Nakládaná poupata keře kapary trnité. Mají výraznou nakyslou chuť a hodí se do omáček a k "
            "rybám." },
        { 17, "rozmaryn", "Rozmarýn",
            "Vonná středomořská bylina s jehličkovitými listy. K rybám ji používáme střídmě, aby nepřebila "
            "jejich jemnou chuť." },
        { 18, "kmin", "Kmín",
            "Semena kmínu kořenného. Kapr pečený na kmíně patří k tradičním jídlům české kuchyně." },
        { 19, "kopr", "Kopr",
            "Jemná bylina s nasládlou vůní. Nejlépe chutná čerstvá, přidaná do pokrmu až na konci úpravy." },
        { 20, "salotka", "Šalotka", "Drobná cibule s jemnou, nasládlou chutí. Hodí se do omáček a marinád." },
        { 21, "glazovani", "Glazování",
            "Potření pokrmu lesklou polevou, například rozpuštěným máslem s medem, na konci pečení." },
        { 22, "posirovani", "Pošírování",
            "Vaření v tekutině těsně pod bodem varu. Jemné rybí maso se tak nerozpadne." },
        { 23, "grilovani", "Grilování",
            "Pečení sálavým teplem na roštu. Rybu před grilováním potřeme olejem a rošt dobře rozpálíme, aby "
            "se kůže nepřichytila." },
        { 24, "duseni", "Dušení",
            "Pomalá úprava v malém množství tekutiny pod pokličkou. Ryba se dusí krátce, jen do změknutí." },
        { 25, "zavinac", "Zavináč",
            "Marinovaný filet ze sledě stočený kolem okurky a cibule a sepnutý párátkem." },
        { 26, "aspik", "Aspik",
            "Průzračné rosolovité želé z vývaru a želatiny, ve kterém se podávají studené pokrmy." },
        { 27, "jikry", "Jikry",
            "Rybí vajíčka. Kapří jikry se smaží nebo vaří, jikry jesetera a lososa se nakládají jako "
            "kaviár." },
        { 28, "kaviar", "Kaviár",
            "Solené jikry ryb. Pravý kaviár pochází z jeseterů, levnější náhražky z lososa nebo hrouzka." },
        { 29, "slavky", "Slávky",
            "Jedlé mořské mušle s tmavomodrou lasturou. Před úpravou vyhodíme ty, které jsou otevřené a po "
            "poklepání se nezavřou." },
        { 30, "kalamary", "Kalamáry",
            "Kroužky z těla olihně. Připravují se velmi krátce, jinak ztuhnou a jsou gumové." },
        { 31, "humr", "Humr",
            "Mořský korýš s velkými klepety. Vaří se živý ve vroucí osolené vodě, kde zčervená." },
        { 32, "krevety", "Krevety",
            "Drobní mořští korýši. Před úpravou odstraníme krunýř a tmavé střívko na hřbetě." },
        { 33, "fritovani", "Fritování", "Smažení ponořením do rozpáleného tuku o teplotě kolem 170 °C." },
        { 34, "restovani", "Restování", "Krátké opečení na malém množství tuku za stálého míchání." },
        { 35, "uzeni", "Uzení",
            "Konzervace a dochucení kouřem z tvrdého dřeva. Ryby se udí za tepla nebo za studena." },
        { 36, "zahustovani", "Zahušťování",
            "Zahuštění omáčky moukou, škrobem, jíškou nebo smetanou. Škrob rozmícháme ve studené vodě a "
            "vlijeme do vroucí tekutiny." },
        { 37, "bylinkove_maslo", "Bylinkové máslo",
            "Změklé máslo utřené s nasekanými bylinkami a citronovou kůrou. Podává se ke grilovaným rybám." },
        { 38, "mandle", "Mandle", "Plody mandloně. K rybám je opražíme nasucho nebo na másle dozlatova." },
        { 39, "kosticky", "Vykosťování",
            "Vytahání drobných kůstek z filetu pinzetou. Kůstky nahmatáme prsty proti směru vláken." },
        { 40, "sladkovodni", "Sladkovodní ryby",
            "Ryby z řek, rybníků a jezer: kapr, pstruh, štika, candát, sumec a další. Nejlépe chutnají od "
            "podzimu do jara." },
        { 41, "morske", "Mořské ryby",
            "Ryby z moří a oceánů, například losos, treska, tuňák nebo makrela. Jsou bohaté na jód a zdravé "
            "tuky." },
        // Long enough to wrap over several lines of the term window.
        { 42, "cerstvost", "Čerstvost ryby",
            "Čerstvá ryba má jasné, vypouklé a průzračné oči, jasně červené a vlhké žábry bez slizu, lesklou "
            "kůži s pevně "
            "přiléhajícími šupinami a pevné, pružné maso: důlek po stisknutí prstem se hned vyrovná. Voní "
            "vodou nebo mořem, "
            "nikdy ne rybinou či čpavkem. U filetů hledíme na barvu a lesk; maso nesmí být na okrajích "
            "zaschlé, rozpadlé ani "
            "lepkavé a nesmí pod ním stát kalná šťáva. Mražené ryby kupujeme tvrdě zmrazené, bez námrazy a "
            "bez tmavých skvrn, "
            "které prozrazují opakované rozmrazení. Živou rybu zabíjíme až těsně před úpravou. I v lednici "
            "vydrží čerstvá ryba "
            "nejvýše jeden až dva dny, nejlépe uložená na ledu a přikrytá." },
        { 43, "obraceni", "Obracení ryby",
            "Rybu na pánvi obracíme jen jednou, širokou obracečkou, aby se nerozpadla." },
        { 44, "pivni", "Pivní těstíčko",
            "Těstíčko z mouky, vajec a piva. Oxid uhličitý z piva ho při smažení nakypří, takže obal je "
            "lehký a křupavý." },
        { 45, "kren", "Křen",
            "Kořen křenu selského. Čerstvě nastrouhaný je velmi ostrý, proto ho strouháme až těsně před "
            "podáváním." },
    };
    return table;
}

const std::vector<SponzorHeslo> &sponzorHesla()
{
    // Term buttons of the sponsor page. The red, green and blue values, each from 0 to 255, give a
    // button its colour; popisek is its label and text the text behind it. There are exactly ten
    // entries, as many as the rows 500 to 509 named at the declaration, so adding or removing one
    // breaks that count.
    static const std::vector<SponzorHeslo> table = {
        { 255, 220, 120, "Čerstvé ryby",
            "Sambrika Tovel dodává čerstvé sladkovodní ryby z jihočeských rybníků každý den od září do "
            "dubna." },
        { 150, 200, 255, "Mražené ryby",
            "Mražené filety mořských ryb zmrazené hned po výlovu. Rozmrazujte je pomalu v lednici." },
        { 230, 160, 110, "Uzené ryby",
            "Pstruzi, makrely a úhoři uzení za tepla nad bukovým dřevem podle tradičního postupu." },
        { 160, 230, 160, "Rybí saláty",
            "Saláty z tresky, sleďů a tuňáka s majonézou i bez ní, vhodné na chlebíčky." },
        { 230, 190, 255, "Pomazánky", "Pomazánky z uzených ryb, lososa a tuňáka pro rychlou svačinu." },
        { 255, 200, 80, "Konzervy",
            "Sardinky, tuňák a makrely v oleji i ve vlastní šťávě, trvanlivé a vždy po ruce." },
        { 120, 210, 210, "Plody moře",
            "Krevety, slávky, kalamáry a humři, čerstvé i mražené, s návodem na přípravu." },
        { 240, 240, 140, "Koření", "Směsi koření na ryby: na grilování, do polévky i do marinád." },
        { 210, 180, 140, "Dárkové koše",
            "Dárkové koše s uzenými rybami, víny a pochutinami k Vánocům i k narozeninám." },
        { 255, 255, 255, "Kontakt",
            "Sambrika Tovel, prodejny ve všech krajských městech. Objednávky přijímáme celý rok." },
    };
    return table;
}

// Quick-recipe texts use "\n" and the same link markup as the full recipes. Id 6 links the term
// "restovani" and id 14 links "kapary", and both keys exist in the term table.
const std::vector<RychlyDef> &rychleRecepty()
{
    // Quick recipes, with ids 1 to 16 in table order. The voda and chod fields are what the rychle
    // filters of the menu rows test; for example, "Rychlá rybí polévka" carries Voda::Obe and
    // Chod::Polevka. A menu list puts its hits in Czech name order, so the order of this table
    // does not set the order on screen.
    static const std::vector<RychlyDef> table = {
        { 1, "Tuňáková pomazánka", Voda::Morska, Chod::Studena,
            "Okapaného tuňáka rozmačkejte s máslem, nasekanou cibulkou a lžící majonézy.\nDochuťte citronem "
            "a pepřem. Hotovo za 5 minut." },
        { 2, "Sardinkový chlebíček", Voda::Morska, Chod::Predkrm,
            "Chléb potřete máslem, položte na něj sardinky, kolečka cibule a plátek vejce.\nOzdobte "
            "pažitkou." },
        { 3, "Rychlá rybí polévka", Voda::Obe, Chod::Polevka,
            "Zeleninu na kostičky povařte 10 minut ve vývaru, přidejte kostky rybího filé a vařte 5 "
            "minut.\nZjemněte smetanou a posypte koprem." },
        { 4, "Losos na pánvi", Voda::Morska, Chod::Hlavni,
            "Filet lososa osolte a opečte kůží dolů 4 minuty, obraťte a dopečte 2 minuty.\nPokapejte "
            "citronem." },
        { 5, "Pstruh za 15 minut", Voda::Sladka, Chod::Hlavni,
            "Pstruha osolte, obalte v mouce a opečte na másle z každé strany 5 minut.\nPřelijte máslem s "
            "petrželkou." },
        { 6, "Krevety s chilli", Voda::Morska, Chod::Predkrm,
            "Krevety [t:restovani|orestujte] na oleji s česnekem a chilli 3 minuty.\nPodávejte s bagetou." },
        { 7, "Těstoviny s tuňákem", Voda::Morska, Chod::Hlavni,
            "Uvařte těstoviny. Na oleji prohřejte česnek, rajčata a tuňáka, přidejte kapary.\nSmíchejte s "
            "těstovinami a posypte parmazánem." },
        { 8, "Rybí toasty", Voda::Morska, Chod::Predkrm,
            "Toastový chléb potřete tuňákovou pomazánkou, posypte sýrem a zapečte 5 minut v troubě." },
        { 9, "Salát s uzenou makrelou", Voda::Morska, Chod::Studena,
            "Uzenou makrelu natrhejte na kousky a smíchejte s listovým salátem, okurkou a jogurtovým "
            "dresinkem." },
        { 10, "Zapečené rybí filé", Voda::Morska, Chod::Hlavni,
            "Filé položte do zapékací misky, potřete hořčicí, pokryjte plátky rajčat a sýrem a pečte 15 "
            "minut." },
        { 11, "Rybí wrap", Voda::Morska, Chod::Hlavni,
            "Tortillu potřete jogurtem, přidejte opečené proužky ryby, salát a rajčata a zabalte." },
        { 12, "Kapří filé na pánvi", Voda::Sladka, Chod::Hlavni,
            "Nařezané kapří filé osolte, posypte kmínem a opečte na sádle z obou stran dozlatova." },
        { 13, "Okurkový salát k rybě", Voda::Obe, Chod::Studena,
            "Okurku nakrájejte na tenké plátky, osolte a zalijte nálevem z vody, octa a cukru. Posypte "
            "koprem." },
        { 14, "Rychlá tatarská omáčka", Voda::Obe, Chod::Studena,
            "Majonézu smíchejte s jogurtem, nasekanou okurkou a [t:kapary|kapary]." },
        { 15, "Rybí burger", Voda::Morska, Chod::Hlavni,
            "Rybí karbanátek opečte a vložte do bulky se salátem, rajčetem a tatarskou omáčkou." },
        { 16, "Candát s máslem a citronem", Voda::Sladka, Chod::Hlavni,
            "Filet candáta opečte na másle kůží dolů dokřupava, obraťte a pokapejte citronem. Hotovo za 10 "
            "minut." },
    };
    return table;
}

const std::vector<HelpDef> &napoveda()
{
    // Help pages keyed by a sparse id. The ids are grouped in hundreds by area of the program:
    // 100s for the main screen, 200s for the lists, 300s for the recipe screen, 400 for printing,
    // 500 for the keys and 10001 for the about page. Position does not equal id here; the fifth
    // entry, for example, has id 120. Every text opens with a "^" line that repeats its title. The
    // keyboard page puts "{tab}" between a key and its meaning, and the recipe-screen page links
    // video 2, "Filetování".
    static const std::vector<HelpDef> table = {
        { 1, "Vítejte",
            "^Vítejte v kuchařce rybích receptů\n"
            "Kuchařka obsahuje padesát receptů ze sladkovodních i mořských ryb, rychlé recepty, vysvětlení "
            "kuchyňských pojmů a videa.\n"
            "Začněte na hlavní obrazovce: ukažte myší na předmět a klepněte na něj." },
        { 10, "Obsah nápovědy",
            "^Obsah nápovědy\n"
            "Vyberte téma v seznamu vlevo. Text tématu se zobrazí vpravo.\n"
            "Klávesou Enter otevřete téma přes celou obrazovku, klávesou Esc se vrátíte." },
        { 100, "Hlavní obrazovka",
            "^Hlavní obrazovka\n"
            "Předměty na obrazovce otevírají nabídky. Ukážete-li na předmět myší, rozpohybuje se.\n"
            "Z klávesnice vybíráte předměty šipkami nebo písmeny, Enter otevře nabídku.\n"
            "Esc ukončí program, F1 zobrazí tuto nápovědu." },
        { 110, "Hledání dle surovin",
            "^Hledání dle surovin\n"
            "Napište začátek názvu suroviny a stiskněte Enter. Vyberte surovinu a zobrazí se recepty, které "
            "ji obsahují." },
        { 120, "Prohlížení fotografií",
            "^Prohlížení fotografií\n"
            "Promítání ukazuje fotografie všech receptů jednu po druhé. V mřížce fotografií vyberete recept "
            "klepnutím na fotografii." },
        { 130, "Zvuky a hudba",
            "^Zvuky a hudba\n"
            "V nastavení zvuků zapnete nebo vypnete hudbu, zvuky receptů a zvuk videí. Místo hudby můžete "
            "poslouchat zvuky vín." },
        { 200, "Seznamy receptů",
            "^Seznamy receptů\n"
            "Šipkami vyberte recept, vpravo se zobrazí jeho fotografie nebo doporučená vína. Enter recept "
            "otevře.\n"
            "Tlačítkem Tisk vytisknete vybrané recepty." },
        { 210, "Rychlé recepty",
            "^Rychlé recepty\n"
            "Rychlé recepty jsou krátké návody na jídla hotová do patnácti minut. Text receptu se zobrazí "
            "vedle seznamu." },
        { 300, "Obrazovka receptu",
            "^Obrazovka receptu\n"
            "Recept má osm částí: Foto, Postup, Servis, Odkazy, Víno, Nákup, Nářadí a Pozn. Vybíráte je "
            "záložkami vpravo.\n"
            "Zeleně podtržená slova vysvětlují [t:pojmy|pojmy], modrá otevírají fotografie a fialová videa, "
            "například [v:2|filetování]." },
        { 310, "Přepočet porcí",
            "^Přepočet porcí\n"
            "V části Nákup zvolte počet porcí tlačítky nahoře. Tlačítkem s otazníkem zadáte libovolný "
            "počet.\n"
            "Tlačítko se závažím přepíná mezi gramy a lžícemi." },
        { 320, "Vlastní poznámka",
            "^Vlastní poznámka\n"
            "Do části Pozn. si napíšete vlastní poznámku k receptu. Uložíte ji tlačítkem Ulož." },
        { 400, "Tisk",
            "^Tisk\n"
            "Vyberte recepty, části receptu a počet porcí a stiskněte Tiskni. Tisk lze kdykoli přerušit." },
        { 500, "Ovládání klávesnicí",
            "^Ovládání klávesnicí\n"
            "Tab{tab}další ovládací prvek\n"
            "Enter{tab}potvrzení výběru\n"
            "Esc{tab}návrat o krok zpět\n"
            "Alt+X{tab}konec programu" },
        { 10001, "O programu",
            "^O programu\n"
            "Morivale Vesky, multimediální kuchařka rybích receptů.\n"
            "Ukázková data pro vývoj a zkoušky programu." },
    };
    return table;
}

// Nine videos, numbered 1 to 9 in table order.
const std::vector<VideoDef> &videa()
{
    // The cislo of a video is the number a "[v:n|...]" link names. For example, the auxiliary
    // recipe "Trojobal" links entry 3, and help page 300 links entry 2. nazev is the video's title
    // and popis a short caption under it.
    static const std::vector<VideoDef> table = {
        { 1, "Kuchání kapra", "Jak vyjmout vnitřnosti" },
        { 2, "Filetování", "Oddělení masa od kostí" },
        { 3, "Trojobal", "Mouka, vejce, strouhanka" },
        { 4, "Pečení v alobalu", "Ryba ve vlastní šťávě" },
        { 5, "Grilování ryby", "Rozpálený rošt a olej" },
        { 6, "Bílá vína k rybám", "Ryzlink, Veltlín, Sauvignon" },
        { 7, "Servírování vína", "Teplota a sklenice" },
        { 8, "Plody moře", "Krevety, slávky, kalamáry" },
        { 9, "Víno v kuchyni", "Do omáček a marinád" },
    };
    return table;
}

// A setting has only a name and a starting value and no id, so its position in this table is the
// only index it has.
const std::vector<NastavDef> &nastaveni()
{
    // Starting values of the sound settings: background music, recipe sounds and video sound start
    // on, while main-screen sounds and wine sounds in place of music start off. Help page 130
    // describes the last four of these settings.
    static const std::vector<NastavDef> table = {
        { "Zvuky na hlavní obrazovce", false },
        { "Hudba na pozadí", true },
        { "Zvuky receptů", true },
        { "Zvuk videí", true },
        { "Zvuky vín místo hudby", false },
    };
    return table;
}

// Built once like the other tables, as a vector of vectors whose inner sizes differ.
const std::vector<std::vector<int>> &skupinyMrizky()
{
    // Recipe IDs of the four photo-grid groups, ascending within each group, with sizes 5, 29, 22
    // and 4. The groups overlap: 5, 13, 19, 36, 37 and 39 appear in both the second and the third
    // group, and the fourth group's IDs 9, 35, 46 and 50 all appear in the third group too.
    // Together the groups cover every ID from 1 to 50, and because they are fixed rather than
    // derived from the recipe fields, a change of recipes in that range has to be made here by
    // hand.
    static const std::vector<std::vector<int>> groups = {
        { 15, 16, 20, 41, 44 },
        { 1, 3, 4, 5, 6, 7, 10, 13, 14, 18, 19, 23, 24, 26, 27, 28, 30, 32, 33, 34, 36, 37, 38, 39, 40, 42,
            43, 45, 47 },
        { 2, 5, 8, 9, 11, 12, 13, 17, 19, 21, 22, 25, 29, 31, 35, 36, 37, 39, 46, 48, 49, 50 },
        { 9, 35, 46, 50 },
    };
    return groups;
}

// One name for each group of skupinyMrizky(), in the same order. Index 0, "Speciality", names the
// five-recipe group and index 3, "Plody moře", the four-recipe one. The array size 4 matches the
// number of groups, so the two have to change together.
const char *const kNazvySkupin[4] = { "Speciality", "Sladkovodní", "Mořské", "Plody moře" };

}
