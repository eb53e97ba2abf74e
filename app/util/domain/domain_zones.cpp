// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_zones.h"

#include "domain_lib.h"

#include <QFile>
#include <QSaveFile>

#include <iterator>

namespace Config {
namespace {

// The endings the picker offers: the seven most asked first, then the others ignoring case.
const char *const zoneNames[] = {
    "com", "net", "sg", "jp", "cn", "co", "hk", "aaa", "aarp", "abarth",
    "abb", "abbott", "abbvie", "abc", "able", "abogado", "abudhabi", "ac", "academy", "accenture",
    "accountant", "accountants", "aco", "actor", "ad", "adac", "ads", "adult", "ae", "aeg",
    "aero", "aetna", "af", "afamilycompany", "afl", "africa", "ag", "agakhan", "agency", "ai",
    "aig", "airbus", "airforce", "airtel", "akdn", "al", "alfaromeo", "alibaba", "alipay", "allfinanz",
    "allstate", "ally", "alsace", "am", "americanexpress", "americanfamily", "amex", "amfam", "amica", "amsterdam",
    "an", "analytics", "android", "anquan", "anz", "ao", "aol", "apartments", "app", "apple",
    "aq", "aquarelle", "ar", "arab", "aramco", "archi", "army", "arpa", "art", "arte",
    "as", "asda", "asia", "associates", "at", "athleta", "attorney", "au", "auction", "audi",
    "audible", "audio", "auspost", "author", "auto", "autos", "avianca", "aw", "aws", "ax",
    "axa", "az", "azure", "ba", "baby", "baidu", "banamex", "bananarepublic", "band", "bank",
    "bar", "barcelona", "barclaycard", "barclays", "barefoot", "bargains", "baseball", "basketball", "bauhaus", "bayern",
    "bb", "bbc", "bbt", "bbva", "bcg", "bcn", "bd", "be", "beats", "beer",
    "bentley", "berlin", "best", "bestbuy", "bet", "bf", "bg", "bh", "bharti", "bible",
    "bid", "bike", "bing", "bingo", "bio", "biz", "bj", "bl", "black", "blackfriday",
    "blanco", "blockbuster", "blog", "bloomberg", "blue", "bm", "bms", "bmw", "bn", "bnl",
    "bnpparibas", "bo", "boats", "boehringer", "bofa", "bom", "bond", "boo", "book", "booking",
    "boots", "bosch", "bostik", "boston", "bot", "boutique", "box", "bq", "br", "bradesco",
    "bridgestone", "broadway", "broker", "brother", "brussels", "bs", "bt", "budapest", "bugatti", "build",
    "builders", "business", "buy", "buzz", "bv", "bw", "by", "bz", "bzh", "ca",
    "cab", "cafe", "cal", "call", "calvinklein", "cam", "camera", "camp", "cancerresearch", "canon",
    "capetown", "capital", "capitalone", "car", "caravan", "cards", "care", "career", "careers", "cars",
    "cartier", "casa", "case", "caseih", "cash", "casino", "cat", "catering", "catholic", "cba",
    "cbn", "cbre", "cbs", "cc", "cd", "ceb", "center", "ceo", "cern", "cf",
    "cfa", "cfd", "cg", "ch", "chanel", "channel", "charity", "chase", "chat", "cheap",
    "chintai", "chloe", "christmas", "chrome", "chrysler", "church", "ci", "cipriani", "circle", "cisco",
    "citadel", "citi", "citic", "city", "cityeats", "ck", "cl", "claims", "cleaning", "click",
    "clinic", "clinique", "clothing", "cloud", "club", "clubmed", "cm", "coach", "codes", "coffee",
    "college", "cologne", "comcast", "commbank", "community", "company", "compare", "computer", "comsec", "condos",
    "construction", "consulting", "contact", "contractors", "cooking", "cookingchannel", "cool", "coop", "corsica", "country",
    "coupon", "coupons", "courses", "cpa", "cr", "credit", "creditcard", "creditunion", "cricket", "crown",
    "crs", "cruise", "cruises", "csc", "cu", "cuisinella", "cv", "cw", "cx", "cy",
    "cymru", "cyou", "cz", "dabur", "dad", "dance", "data", "date", "dating", "datsun",
    "day", "dclk", "dds", "de", "deal", "dealer", "deals", "degree", "delivery", "dell",
    "deloitte", "delta", "democrat", "dental", "dentist", "desi", "design", "dev", "dhl", "diamonds",
    "diet", "digital", "direct", "directory", "discount", "discover", "dish", "diy", "dj", "dk",
    "dm", "dnp", "do", "docs", "doctor", "dodge", "dog", "doha", "domains", "doosan",
    "dot", "download", "drive", "dtv", "dubai", "duck", "dunlop", "duns", "dupont", "durban",
    "dvag", "dvr", "dz", "earth", "eat", "ec", "eco", "edeka", "edu", "education",
    "ee", "eg", "eh", "email", "emerck", "energy", "engineer", "engineering", "enterprises", "epost",
    "epson", "equipment", "er", "ericsson", "erni", "es", "esq", "estate", "esurance", "et",
    "etisalat", "eu", "eurovision", "eus", "events", "everbank", "exchange", "expert", "exposed", "express",
    "extraspace", "fage", "fail", "fairwinds", "faith", "family", "fan", "fans", "farm", "farmers",
    "fashion", "fast", "fedex", "feedback", "ferrari", "ferrero", "fi", "fiat", "fidelity", "fido",
    "film", "final", "finance", "financial", "fire", "firestone", "firmdale", "fish", "fishing", "fit",
    "fitness", "fj", "fk", "flickr", "flights", "flir", "florist", "flowers", "flsmidth", "fly",
    "fm", "fo", "foo", "food", "foodnetwork", "football", "ford", "forex", "forsale", "forum",
    "foundation", "fox", "fr", "free", "fresenius", "frl", "frogans", "frontdoor", "frontier", "ftr",
    "fujitsu", "fujixerox", "fun", "fund", "furniture", "futbol", "fyi", "ga", "gal", "gallery",
    "gallo", "gallup", "game", "games", "gap", "garden", "gay", "gb", "gbiz", "gd",
    "gdn", "ge", "gea", "gent", "genting", "george", "gf", "gg", "ggee", "gh",
    "gi", "gift", "gifts", "gives", "giving", "gl", "glade", "glass", "gle", "global",
    "globo", "gm", "gmail", "gmbh", "gmo", "gmx", "gn", "godaddy", "gold", "goldpoint",
    "golf", "goo", "goodhands", "goodyear", "goog", "google", "gop", "got", "gov", "gp",
    "gq", "gr", "grainger", "graphics", "gratis", "green", "gripe", "grocery", "group", "gs",
    "gt", "gu", "guardian", "gucci", "guge", "guide", "guitars", "guru", "gw", "gy",
    "hamburg", "hangout", "haus", "hbo", "hdfc", "hdfcbank", "health", "healthcare", "help", "helsinki",
    "here", "hermes", "hgtv", "hiphop", "hisamitsu", "hitachi", "hiv", "hkt", "hm", "hn",
    "hockey", "holdings", "holiday", "homedepot", "homegoods", "homes", "homesense", "honda", "honeywell", "horse",
    "hospital", "host", "hosting", "hot", "hoteles", "hotels", "hotmail", "house", "how", "hr",
    "hsbc", "ht", "htc", "hu", "hughes", "hyatt", "hyundai", "ibm", "icbc", "ice",
    "icu", "id", "ie", "ieee", "ifm", "iinet", "ikano", "il", "im", "imamat",
    "imdb", "immo", "immobilien", "in", "inc", "industries", "infiniti", "info", "ing", "ink",
    "institute", "insurance", "insure", "int", "intel", "international", "intuit", "investments", "io", "ipiranga",
    "iq", "ir", "irish", "is", "iselect", "ismaili", "ist", "istanbul", "it", "itau",
    "itv", "iveco", "iwc", "jaguar", "java", "jcb", "jcp", "je", "jeep", "jetzt",
    "jewelry", "jio", "jlc", "jll", "jm", "jmp", "jnj", "jo", "jobs", "joburg",
    "jot", "joy", "jpmorgan", "jprs", "juegos", "juniper", "kaufen", "kddi", "ke", "kerryhotels",
    "kerrylogistics", "kerryproperties", "kfh", "kg", "kh", "ki", "kia", "kim", "kinder", "kindle",
    "kitchen", "kiwi", "km", "kn", "koeln", "komatsu", "kosher", "kp", "kpmg", "kpn",
    "kr", "krd", "kred", "kuokgroup", "kw", "ky", "kyoto", "kz", "la", "ladbrokes",
    "lamborghini", "lamer", "lancaster", "lancia", "land", "landrover", "lanxess", "lasalle", "lat", "latino",
    "latrobe", "law", "lawyer", "lb", "lc", "lds", "lease", "leclerc", "lefrak", "legal",
    "lego", "lexus", "lgbt", "li", "liaison", "lidl", "life", "lifeinsurance", "lifestyle", "lighting",
    "like", "lilly", "limited", "limo", "lincoln", "linde", "link", "lipsy", "live", "living",
    "lixil", "lk", "llc", "loan", "loans", "locker", "locus", "loft", "lol", "london",
    "lotte", "lotto", "love", "lpl", "lplfinancial", "lr", "ls", "lt", "ltd", "ltda",
    "lu", "lundbeck", "lupin", "luxe", "luxury", "lv", "ly", "ma", "macys", "madrid",
    "maif", "maison", "man", "management", "mango", "map", "market", "marketing", "markets", "marriott",
    "marshalls", "maserati", "mattel", "mba", "mc", "mcd", "mcdonalds", "mckinsey", "md", "me",
    "med", "media", "meet", "melbourne", "meme", "memorial", "men", "menu", "meo", "merckmsd",
    "metlife", "mf", "mg", "mh", "miami", "microsoft", "mil", "mini", "mint", "mit",
    "mitsubishi", "mk", "ml", "mlb", "mls", "mm", "mma", "mn", "mo", "mobi",
    "mobile", "mobily", "moda", "moe", "moi", "mom", "monash", "money", "monster", "montblanc",
    "mopar", "mormon", "mortgage", "moscow", "moto", "motorcycles", "mov", "movie", "movistar", "mp",
    "mq", "mr", "ms", "msd", "mt", "mtn", "mtpc", "mtr", "mu", "museum",
    "mutual", "mutuelle", "mv", "mw", "mx", "my", "mz", "na", "nab", "nadex",
    "nagoya", "name", "nationwide", "natura", "navy", "nba", "nc", "ne", "nec", "netbank",
    "netflix", "network", "neustar", "new", "newholland", "news", "next", "nextdirect", "nexus", "nf",
    "nfl", "ng", "ngo", "nhk", "ni", "nico", "nike", "nikon", "ninja", "nissan",
    "nissay", "nl", "no", "nokia", "northwesternmutual", "norton", "now", "nowruz", "nowtv", "np",
    "nr", "nra", "nrw", "ntt", "nu", "nyc", "nz", "obi", "observer", "off",
    "office", "okinawa", "olayan", "olayangroup", "oldnavy", "ollo", "om", "omega", "one", "ong",
    "onl", "online", "onyourside", "ooo", "open", "oracle", "orange", "org", "organic", "orientexpress",
    "origins", "osaka", "otsuka", "ott", "ovh", "pa", "page", "pamperedchef", "panasonic", "panerai",
    "paris", "pars", "partners", "parts", "party", "passagens", "pay", "pccw", "pe", "pet",
    "pf", "pfizer", "pg", "ph", "pharmacy", "phd", "philips", "phone", "photo", "photography",
    "photos", "physio", "piaget", "pics", "pictet", "pictures", "pid", "pin", "ping", "pink",
    "pioneer", "pizza", "pk", "pl", "place", "play", "playstation", "plumbing", "plus", "pm",
    "pn", "pnc", "pohl", "poker", "politie", "porn", "post", "pr", "pramerica", "praxi",
    "press", "pro", "prod", "productions", "prof", "progressive", "promo", "properties", "property", "protection",
    "pru", "prudential", "ps", "pt", "pub", "pw", "pwc", "py", "qa", "qpon",
    "quebec", "quenta", "quest", "qvc", "racing", "radio", "raid", "re", "read", "realestate",
    "realtor", "realty", "recipes", "red", "redstone", "redumbrella", "rehab", "reise", "reisen", "reit",
    "reliance", "ren", "rent", "rentals", "repair", "report", "republican", "rest", "restaurant", "review",
    "reviews", "rexroth", "rich", "richardli", "ricoh", "rightathome", "ril", "rio", "rip", "rmit",
    "ro", "rocher", "rocks", "rodeo", "rogers", "room", "rs", "rsvp", "ru", "rugby",
    "ruhr", "run", "rw", "rwe", "ryukyu", "sa", "saarland", "safe", "safety", "sakura",
    "sale", "salon", "samsclub", "samsung", "sandvik", "sandvikcoromant", "sanofi", "sap", "sapo", "sarl",
    "sas", "save", "saxo", "sb", "sbi", "sbs", "sc", "sca", "scb", "schaeffler",
    "schmidt", "scholarships", "school", "schule", "schwarz", "science", "scjohnson", "scor", "scot", "sd",
    "se", "search", "seat", "secure", "security", "seek", "select", "sener", "services", "ses",
    "seven", "sew", "sex", "sexy", "sfr", "sh", "shangrila", "sharp", "shaw", "shell",
    "shia", "shiksha", "shoes", "shop", "shopping", "shouji", "show", "showtime", "shriram", "si",
    "silk", "sina", "singles", "site", "sj", "sk", "ski", "sky", "skype", "sl",
    "sling", "sm", "smart", "smile", "sn", "sncf", "so", "soccer", "social", "softbank",
    "software", "sohu", "solar", "solutions", "song", "sony", "soy", "space", "spiegel", "sport",
    "spot", "spreadbetting", "sr", "srl", "srt", "ss", "st", "stada", "staples", "star",
    "starhub", "statebank", "statefarm", "statoil", "stc", "stcgroup", "stockholm", "storage", "store", "stream",
    "studio", "study", "style", "su", "sucks", "supplies", "supply", "support", "surf", "surgery",
    "suzuki", "sv", "swatch", "swiftcover", "swiss", "sx", "sy", "sydney", "symantec", "systems",
    "sz", "tab", "taipei", "talk", "taobao", "target", "tatamotors", "tatar", "tattoo", "tax",
    "taxi", "tc", "tci", "tdk", "team", "tech", "technology", "tel", "telecity", "telefonica",
    "temasek", "tennis", "teva", "tf", "tg", "th", "thd", "theater", "theatre", "tiaa",
    "tickets", "tienda", "tiffany", "tips", "tires", "tirol", "tj", "tjmaxx", "tjx", "tk",
    "tkmaxx", "tl", "TLD", "tm", "tmall", "today", "tokyo", "tools", "top", "toray",
    "toshiba", "total", "tours", "town", "toyota", "toys", "tp", "tr", "trade", "trading",
    "training", "travel", "travelchannel", "travelers", "travelersinsurance", "trust", "trv", "tt", "tube", "tui",
    "tunes", "tushu", "tv", "tvs", "tw", "tz", "ua", "ubank", "ubs", "uconnect",
    "ug", "uk", "um", "unicom", "university", "uno", "uol", "ups", "us", "uy",
    "uz", "va", "vacations", "vana", "vanguard", "vc", "ve", "vegas", "ventures", "verisign",
    "vermgensberater", "vermgensberatung", "versicherung", "vet", "vg", "vi", "viajes", "video", "vig", "viking",
    "villas", "vin", "vip", "virgin", "visa", "vision", "vista", "vistaprint", "viva", "vivo",
    "vlaanderen", "vn", "vodka", "volkswagen", "volvo", "vote", "voting", "voto", "voyage", "vu",
    "vuelos", "wales", "walmart", "walter", "wang", "wanggou", "warman", "watch", "watches", "weather",
    "weatherchannel", "webcam", "weber", "website", "wed", "wedding", "weibo", "weir", "wf", "wien",
    "wiki", "williamhill", "win", "windows", "wine", "winners", "wme", "wolterskluwer", "woodside", "work",
    "works", "world", "wow", "ws", "wtc", "wtf", "xbox", "xerox", "xfinity", "xihuan",
    "xin", "xperia", "xxx", "xyz", "yachts", "yahoo", "yamaxun", "yandex", "ye", "yodobashi",
    "yoga", "yokohama", "you", "youtube", "yt", "yun", "za", "zappos", "zara", "zero",
    "zip", "zippo", "zm", "zone", "zuerich", "zw",
};

// First and last line of an ending in the installed list, both inclusive, in the list's order.
struct ZoneRow
{
    const char *zone;
    qint64 start;
    qint64 end;
};
const ZoneRow zoneRows[] = {
    {"aaa", 0, 2},
    {"aarp", 3, 6},
    {"abarth", 7, 7},
    {"abb", 8, 38},
    {"cn", 13523050, 14704495},
    {"co", 14704496, 15056943},
    {"com", 15150067, 170222157},
    {"de", 171287093, 176468154},
    {"hk", 182913183, 182963079},
    {"jp", 190514186, 191411262},
    {"net", 195490192, 208159704},
    {"org", 214286217, 225212275},
    {"ru", 228190320, 233928684},
    {"sg", 236311038, 236365313},
    {"uk", 248746570, 258677710},
    {"zw", 265637231, 265638568},
    {"xn--p1ai", 265638569, 266416796},
    {"llc", 266416797, 266458681},
    {"inc", 266458682, 266463759},
    {"sport", 266463760, 266473409},
    {"charity", 266473410, 266479367},
    {"ss", 266479368, 266479376},
    {"xn--otu796d", 266479377, 266479449},
    {"gay", 266479450, 266499607},
    {"xn--qxa6a", 266499608, 266499608},
    {"cpa", 266499609, 266506111},
    {"llp", 266506112, 266506112},
    {"amazon", 266506113, 266506223},
    {"xn--cckwcxetd", 266506224, 266506225},
    {"xn--jlq480n2rg", 266506226, 266506227},
    {"xn--4dbrk0ce", 266506228, 266506230},
    {"xn--mgbah1a3hjkrd", 266506231, 266506233},
    {"music", 266506234, 266506450},
    {"kids", 266506451, 266511194},
};

} // namespace

const QStringList &zones()
{
    static const QStringList list = [] {
        QStringList out;
        out.reserve(qsizetype(std::size(zoneNames)));
        for (const char *name : zoneNames)
            out.append(QString::fromLatin1(name));
        return out;
    }();
    return list;
}

const QList<ZoneRange> &knownZoneLines()
{
    static const QList<ZoneRange> list = [] {
        QList<ZoneRange> out;
        for (const ZoneRow &row : zoneRows)
            out.append({QString::fromLatin1(row.zone), row.start, row.end});
        return out;
    }();
    return list;
}

QStringList zonesDisagreeing(const QList<ZoneRange> &table)
{
    QHash<QString, ZoneRange> byZone;
    for (const ZoneRange &range : table)
        byZone.insert(range.zone, range);
    QStringList out;
    for (const ZoneRange &known : knownZoneLines())
        if (byZone.value(known.zone) != known)
            out << known.zone;
    return out;
}

namespace {

struct InstalledTable
{
    bool loaded = false;
    QList<ZoneRange> ranges;
    QHash<QString, ZoneRange> byZone;
};

InstalledTable &installed()
{
    static InstalledTable table;
    return table;
}

void take(QList<ZoneRange> ranges)
{
    InstalledTable &table = installed();
    table.loaded = true;
    table.byZone.clear();
    for (const ZoneRange &range : ranges)
        table.byZone.insert(range.zone, range);
    table.ranges = std::move(ranges);
}

const InstalledTable &loadedTable()
{
    if (!installed().loaded)
        take(loadZoneLines(zoneLinesPath()).value_or(QList<ZoneRange>{}));
    return installed();
}

} // namespace

QList<ZoneRange> zoneLines()
{
    return loadedTable().ranges;
}

std::optional<ZoneRange> zoneLine(const QString &zone)
{
    const InstalledTable &table = loadedTable();
    const auto it = table.byZone.constFind(zone);
    if (it == table.byZone.constEnd())
        return std::nullopt;
    return *it;
}

void setZoneLines(QList<ZoneRange> ranges)
{
    take(std::move(ranges));
}

void reloadZoneLines()
{
    installed() = InstalledTable{};
}

bool saveZoneLines(const QString &path, const QList<ZoneRange> &ranges)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const ZoneRange &range : ranges)
        file.write(range.zone.toUtf8() + '\t' + QByteArray::number(range.start) + '\t' + QByteArray::number(range.end) + '\n');
    return file.commit();
}

std::optional<QList<ZoneRange>> loadZoneLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<ZoneRange> out;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> parts = line.split('\t');
        bool startOk = false;
        bool endOk = false;
        if (parts.size() != 3)
            return std::nullopt;
        ZoneRange range{QString::fromUtf8(parts[0]), parts[1].toLongLong(&startOk), parts[2].toLongLong(&endOk)};
        if (!startOk || !endOk)
            return std::nullopt;
        out.append(range);
    }
    return out;
}

} // namespace Config
