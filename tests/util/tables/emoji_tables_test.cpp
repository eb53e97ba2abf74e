// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/tables/emoji_tables.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <gtest/gtest.h>

namespace {

using Table = const QStringList &(*)();

// Holds the accessors, not the lists: a list is fetched when its function is called. Index i
// stands for table i + 1, which the tests on shared entries and on picker tabs rely on.
const Table Tables[] = {&Config::emojiList1, &Config::emojiList2, &Config::emojiList3, &Config::emojiList4,
                        &Config::emojiList5, &Config::emojiList6, &Config::emojiList7, &Config::emojiList8};

// Splitting at spaces keeps joined emoji whole, because their parts are held together by U+200D
// and not by a space.
QStringList words(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The finder starts at position 0 and gives -1 once it is past the end, so each successful step is
// the end of one user-visible character. A joined sequence of several code points counts 1, an
// empty text 0.
int graphemes(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The range holds 26 code points, one for each letter from A to Z. Two in a row spell a region
// code and are drawn as its flag.
bool isRegionalIndicator(char32_t c)
{
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

TEST(EmojiTables, SizesFirstAndLastEntries)
{
    struct Case
    {
        Table table;
        qsizetype size;
        QString first;
        QString last;
    };
    // The runs at both ends pin the order there, and the size catches an entry lost or added in
    // between, without the whole table being repeated here.
    const Case cases[] = {
        {&Config::emojiList1, 410, QStringLiteral(u"😭 😢 🥺 😩 😫 😖 😣 ☹️ 🙁 😕 😘 🥰"), QStringLiteral(u"💏 👩‍❤️‍💋‍👩 💑 👬 👭 👫")},
        {&Config::emojiList2, 183, QStringLiteral(u"🐫 🐪 🦏 🦛 🐘 🦣 🦧 🦍 🦓 🐆 🦀 🦞"), QStringLiteral(u"❄️ ☃️ ⛄ 🔥 💧 🌊")},
        {&Config::emojiList3, 130, QStringLiteral(u"🍭 🍮 🎂 🍰 🧁 🥧 🍦 🍨 🍧 🍡 🍳 🥚"), QStringLiteral(u"🥢 🍽️ 🍴 🥄 🔪 🫙")},
        {&Config::emojiList4, 96, QStringLiteral(u"🏆 🚴‍♂️ 🚴 🚴‍♀️ 🚵‍♂️ 🚵 🚵‍♀️ 🧗‍♂️ 🧗 🧗‍♀️"), QStringLiteral(u"🎽 🥋 🥊 🤿 🎣 🏹 🛝 🪁")},
        {&Config::emojiList5, 136, QStringLiteral(u"🗿 🗺️ 🚏 🚥 🚦 🚧 ⛽ 🪝 ⚓ 🛟 🚢 ⛴️"), QStringLiteral(u"🎡 🎢 💈 🎪 🛎️ 🧳")},
        {&Config::emojiList6, 181, QStringLiteral(u"🔋 📡 ⏳ ⌛ 🕰️ ⏰ ⏲️ ⏱️ 🧭 🎛️"), QStringLiteral(u"🪖 ⛑️ 📿 💄 💍 💎")},
        {&Config::emojiList7, 180, QStringLiteral(u"💯 🚫 📛 ⛔ 🛑 ⭕ ❌ 🆘 🅾️ 🆑 ♎ ♍"), QStringLiteral(u"⏪ ⏩ ⏮️ ⏭️ ⏺️ ⏹️ ⏯️ ⏸️ ▶️ ⏏️")},
        {&Config::emojiList8, 182, QStringLiteral(u"🇪🇪 🇪🇷 🇬🇶 🇸🇻 🇪🇬 🇪🇨 🇩🇴 🇩🇲 🇩🇯 🇩🇰 🇦🇫 🇺🇳"), QStringLiteral(u"🏳️ 🏳 🏳️‍⚧️ 🏳️‍🌈 🚩 🏁 🏴‍☠️ 🏴 🎌 🕧 🕦 🕥")},
    };
    int number = 0;
    for (const Case &c : cases) {
        // The cases stand in table order, so the traced number is the number of the table that
        // failed.
        SCOPED_TRACE(++number);
        const QStringList &list = c.table();
        EXPECT_EQ(list.size(), c.size);
        EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), c.size) << "an entry stands twice";
        const QStringList first = words(c.first);
        const QStringList last = words(c.last);
        EXPECT_EQ(list.mid(0, first.size()), first);
        // Takes the tail by the number of expected words: table 1 has 410 entries and six words in
        // its last run, so the comparison starts at index 404.
        EXPECT_EQ(list.mid(list.size() - last.size()), last);
    }
}

TEST(EmojiTables, EveryEntryIsOneWholeEmojiWithoutSkinTone)
{
    for (Table table : Tables) {
        for (const QString &entry : table()) {
            // Counts code points, not UTF-16 units: an emoji beyond U+FFFF takes two QChars but is
            // one entry here.
            const QList<uint> points = entry.toUcs4();
            SCOPED_TRACE(QString::number(points.first(), 16).toStdString());
            EXPECT_GE(points.size(), 1);
            // The kiss of two women needs all eight: woman, joiner, heart, selector, joiner, kiss
            // mark, joiner, woman.
            EXPECT_LE(points.size(), 8);
            EXPECT_EQ(graphemes(entry), 1);
            // Looks at every code point, since a skin tone modifier may follow any person inside a
            // joined sequence and not only the first.
            for (uint c : points)
                EXPECT_FALSE(c >= 0x1F3FB && c <= 0x1F3FF) << "skin tone";
            // A joiner only ever joins, and a keycap is a digit, "#" or "*" with the selector.
            EXPECT_FALSE(entry.startsWith(QChar(0x200D)) || entry.endsWith(QChar(0x200D)));
            // U+20E3 is the enclosing keycap. The key 1 is therefore 0x31, 0xFE0F, 0x20E3: three
            // points with the selector in the middle.
            if (points.last() == 0x20E3) {
                EXPECT_EQ(points.size(), 3);
                EXPECT_TRUE(QStringLiteral("0123456789#*").contains(QChar(points.first())));
                EXPECT_EQ(points.at(1), 0xFE0Fu);
            }
        }
    }
}

TEST(EmojiTables, KeycapsAndCountryFlagsStandInTheirTables)
{
    QStringList keycaps;
    for (Table table : Tables)
        for (const QString &entry : table())
            if (entry.endsWith(QChar(0x20E3)))
                keycaps.append(entry);
    // The left side was gathered from all eight tables, the right side from table 7 alone, so
    // equality means that no other table holds a keycap.
    EXPECT_EQ(keycaps, Config::emojiList7().filter(QChar(0x20E3)));
    // Ten digits plus "#" and "*".
    EXPECT_EQ(keycaps.size(), 12);

    const QStringList &flags = Config::emojiList8();
    qsizetype countries = 0;
    for (const QString &entry : flags) {
        const QList<uint> points = entry.toUcs4();
        // Flags such as the rainbow or pirate one are built from other code points, so they stay
        // out of the count.
        if (points.size() == 2 && isRegionalIndicator(points.at(0)) && isRegionalIndicator(points.at(1)))
            ++countries;
    }
    // A leading run of 170 flags ends at index 169, hence the three entries read from 167 below.
    EXPECT_EQ(countries, 170);
    // The country flags come first, as one run, ending with Mexico, Mayotte and Mauritius.
    EXPECT_EQ(flags.mid(167, 3), words(QStringLiteral(u"🇲🇽 🇾🇹 🇲🇺")));
}

TEST(EmojiTables, OnlyTheNightScenesAndTheTablewareStandInTwoTables)
{
    // Maps each emoji to the numbers of its tables, counted from 1. The tables are visited in
    // order, so the numbers ascend and an emoji in tables 5 and 6 gets {5, 6}. One standing twice
    // in table 5 would get {5, 5} and show up as shared too.
    QHash<QString, QList<int>> tablesOf;
    for (int i = 0; i < 8; ++i)
        for (const QString &entry : Tables[i]())
            tablesOf[entry].append(i + 1);
    QHash<QString, QList<int>> shared;
    for (auto it = tablesOf.cbegin(); it != tablesOf.cend(); ++it)
        if (it.value().size() > 1)
            shared.insert(it.key(), it.value());
    QHash<QString, QList<int>> expected;
    for (const QString &scene : words(QStringLiteral(u"🌉 🌌 🌃 🏙️ 🌆 🌇 🎆 🎇 🌠 🌄 🌁")))
        expected.insert(scene, {5, 6});
    for (const QString &dish : words(QStringLiteral(u"🧂 🥢 🥡 🥣 🍽️ 🍴")))
        expected.insert(dish, {3, 4});
    // Comparing whole maps fails for an unexpected shared emoji as well as for an expected one
    // that is now in one table only.
    EXPECT_EQ(shared, expected);
}

TEST(EmojiTables, PickerTabsMapOntoTheTables)
{
    // Compares addresses, not contents: the picker has to hand out the very list the accessor
    // returns, not an equal copy.
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(&Config::emojiList(tab), &Tables[tab]()) << tab;
    // A tab number below 0 or above 7 gives the last table instead of failing.
    for (int tab : {-1, 8, 9, 100})
        EXPECT_EQ(&Config::emojiList(tab), &Config::emojiList8()) << tab;
}

} // namespace
