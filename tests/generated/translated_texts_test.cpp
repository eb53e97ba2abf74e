// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The Malay and Korean catalogues are our own translations of the English one. Each text must keep
// what the program and the operator rely on in the English text: its arguments, its line breaks,
// its leading and trailing spaces, its numbers and its fixed tokens (separators, URL schemes, the
// date pattern); and no text may be left in English unless it is a name.
#include "catalogue_files.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

QList<int> argumentNumbers(const QJsonValue &value)
{
    QList<int> numbers;
    for (const QJsonValue &part : value.toArray()) {
        if (part.isDouble())
            numbers.append(part.toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Digit runs, the per cent sign, the content separator, the list separator, URL schemes and the
// date pattern: whatever of these the English text holds, the translation holds too.
QStringList fixedTokens(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\d+|%|==sep==|\||://|yyyy-MM-dd HH:mm:ss)"));
    QStringList tokens;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        tokens.append(it.next().captured());
    return tokens;
}

bool startsWithSpace(const QString &text) { return !text.isEmpty() && text.front().isSpace(); }
bool endsWithSpace(const QString &text) { return !text.isEmpty() && text.back().isSpace(); }

// Problems of one translated text against its English text, as words; empty when it is sound.
QStringList problems(const QJsonValue &english, const QJsonValue &translated, bool mayEqualEnglish)
{
    QStringList found;
    if (english.isArray() || translated.isArray()) {
        if (!english.isArray() || !translated.isArray())
            found.append(QStringLiteral("a message with arguments on one side only"));
        else if (argumentNumbers(english) != argumentNumbers(translated))
            found.append(QStringLiteral("other arguments than in English"));
        return found;
    }
    const QString from = english.toString();
    const QString to = translated.toString();
    if (from.count(QLatin1Char('\n')) != to.count(QLatin1Char('\n'))
        || from.count(QLatin1Char('\r')) != to.count(QLatin1Char('\r')))
        found.append(QStringLiteral("other line breaks"));
    if (startsWithSpace(from) != startsWithSpace(to))
        found.append(QStringLiteral("leading space"));
    if (endsWithSpace(from) != endsWithSpace(to))
        found.append(QStringLiteral("trailing space"));
    for (const QString &token : fixedTokens(from)) {
        if (!to.contains(token))
            found.append(QStringLiteral("lacks \"%1\"").arg(token));
    }
    if (from == to && !mayEqualEnglish)
        found.append(QStringLiteral("left in English"));
    return found;
}

struct Translation
{
    const char *locale;
    // Keys the catalogue does not hold: they show the English text.
    const char *lacking;
    // Keys whose text may stay as in English: names, acronyms, and words spelt alike.
    const char *sameAsEnglish;
};

const Translation Translations[] = {
    {"ms_MY",
     "add amount androidNameFormat area back battery betchWebBlock betchWindow block box calls cancel "
     "card change charge chats city click company cost device email filename filetername follow follows "
     "gift icon idle image jump keyword language loadass location man marktingTemplate "
     "marktingTemplateAdd me month name nickname none normal notice notice2 open phone pic product "
     "public random resource select send sex signOut statue submit talking text time timezone today "
     "toolBox user warn website winInModel winModel woman year yesterday",
     // Malay spells these words as English does.
     "chatConnect myt url useDesc useHelp whatsappBusinessApi "
     "avatar avatarImg c72 c93 data douyin label log model quickMenu video quentaData"},
    {"ko_KR",
     "age androidNameFormat area avatar betchWebBlock betchWindow block body box changeCategory check "
     "city copy filetername font gender image like loadass man marktingTemplate marktingTemplateAdd "
     "none output posts price product random refreshFriend remote restart select sex text video "
     "winInModel winModel woman",
     "myt url useDesc whatsappBusinessApi quentaData"},
};

QSet<QString> keySet(const char *list)
{
    const QStringList keys = QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {keys.cbegin(), keys.cend()};
}

std::string sortedJoined(const QSet<QString> &keys)
{
    QStringList list(keys.cbegin(), keys.cend());
    list.sort();
    return list.join(QLatin1Char(' ')).toStdString();
}

TEST(TranslatedTexts, EveryEnglishKeyButTheLackingOnes)
{
    const QStringList englishKeys = messagesOf(QStringLiteral("en")).keys();
    const QSet<QString> english(englishKeys.cbegin(), englishKeys.cend());
    for (const Translation &translation : Translations) {
        SCOPED_TRACE(translation.locale);
        const QSet<QString> lacking = keySet(translation.lacking);
        EXPECT_TRUE(english.contains(lacking)) << "a lacking key that English does not have";
        const QStringList ownKeys = messagesOf(QString::fromLatin1(translation.locale)).keys();
        const QSet<QString> own(ownKeys.cbegin(), ownKeys.cend());
        EXPECT_EQ(sortedJoined(own - english), "") << "keys that English does not have";
        EXPECT_EQ(sortedJoined((english - lacking) - own), "") << "missing keys";
        EXPECT_EQ(sortedJoined(own & lacking), "") << "keys that should be lacking";
    }
}

TEST(TranslatedTexts, KeepArgumentsBreaksSpacesAndTokensAndAreTranslated)
{
    const QJsonObject english = messagesOf(QStringLiteral("en"));
    for (const Translation &translation : Translations) {
        SCOPED_TRACE(translation.locale);
        const QJsonObject own = messagesOf(QString::fromLatin1(translation.locale));
        ASSERT_FALSE(own.isEmpty());
        const QSet<QString> mayEqual = keySet(translation.sameAsEnglish);
        for (auto it = own.begin(); it != own.end(); ++it) {
            if (!english.contains(it.key()))
                continue; // reported by the key set test
            const QStringList found = problems(english.value(it.key()), it.value(), mayEqual.contains(it.key()));
            EXPECT_TRUE(found.isEmpty()) << it.key().toStdString() << ": "
                                         << found.join(QStringLiteral(", ")).toStdString();
        }
    }
}

// The checks above, on made-up texts, so that a check that lets everything pass shows up.
TEST(TranslatedTexts, TheChecksFindEachKindOfFault)
{
    const auto text = [](const char *s) { return QJsonValue(QString::fromUtf8(s)); };
    const QJsonValue twoArguments = QJsonArray{QStringLiteral("Wait for【"), 1, QStringLiteral("】up to【"), 2,
                                               QStringLiteral("】seconds")};
    struct Case
    {
        const char *what;
        QJsonValue english;
        QJsonValue translated;
        const char *expected;
    };
    const Case cases[] = {
        {"sound", text(" to reply\nnow 5M | ==sep=="), text(" untuk membalas\nsekarang 5M | ==sep=="), ""},
        {"argument dropped", twoArguments, QJsonArray{QStringLiteral("Tunggu "), 1}, "other arguments than in English"},
        {"arguments reordered", twoArguments, QJsonArray{2, QStringLiteral(" / "), 1}, ""},
        {"plain text for a message with arguments", twoArguments, text("Tunggu"),
         "a message with arguments on one side only"},
        {"line break lost", text("a\nb"), text("a b"), "other line breaks"},
        {"carriage return lost", text("a\r\nb"), text("a\nb"), "other line breaks"},
        {"leading space lost", text(" to reply"), text("untuk membalas"), "leading space"},
        {"trailing space lost", text("Hand Registration "), text("Pendaftaran"), "trailing space"},
        {"number lost", text("Up to 100M"), text("Sehingga M"), "lacks \"100\""},
        {"separator lost", text("a ==sep== b"), text("a b"), "lacks \"==sep==\""},
        {"left in English", text("Cancel"), text("Cancel"), "left in English"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(problems(c.english, c.translated, false).join(QStringLiteral(", ")).toStdString(), c.expected);
    }
    EXPECT_TRUE(problems(text("URL"), text("URL"), true).isEmpty());
}

} // namespace
