// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "languages_fixture.h"
#include "util/store/settings.h"
#include "util/tables/sys_languages.h"

#include <QSet>

using namespace SysLanguages;

TEST(TrLanguages, TheTwentyEightServiceCodesInPickerOrder)
{
    const QList<TrLanguage> &languages = trLanguages();
    QStringList codes;
    for (const TrLanguage &language : languages)
        codes.append(language.code.toString());
    // One joined string compares all codes and their order at once, and a failure prints the whole
    // sequence.
    EXPECT_EQ(codes.join(' '), "yue kor th pt el bul fin slo cht zh fra ara de nl est cs swe vie en jp spa ru it "
                               "pl dan rom hu bel");
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 28);
    EXPECT_EQ(languages.first().name, u"粤语");
    EXPECT_EQ(languages.at(8).name, u"繁体中文");
    EXPECT_EQ(languages.last().name, u"白俄罗斯语");
    // The named constant and the table entry at index 18 must be the same language. Its name is
    // the Chinese one, unlike that of sendFallback.
    EXPECT_EQ(languages.at(18), en);
    EXPECT_EQ(en.name, u"英语");
}

TEST(TrLanguages, UnknownCodesFallBackToTheTablesEnglish)
{
    EXPECT_EQ(byCodeOrEnglish("de"), de);
    EXPECT_EQ(byCodeOrEnglish("jp"), jp);
    // The table has the service's codes, so ISO codes it spells differently are unknown.
    EXPECT_EQ(byCodeOrEnglish("ja"), en);
    // French is "fra" in the table, so the two-letter code is not found.
    EXPECT_EQ(byCodeOrEnglish("fr"), en);
    EXPECT_EQ(byCodeOrEnglish(""), en);
    // The lookup is case-sensitive: "de" is found above, "DE" is not.
    EXPECT_EQ(byCodeOrEnglish("DE"), en);
}

TEST(TrLanguages, ConversationKeys)
{
    // A chat's key has its marker behind the id, the other three kinds have theirs in front. The
    // colon inside "3:8613" stays as it is.
    EXPECT_EQ(languageKey(Conversation::Chat, "3:8613"), "3:8613:lang");
    EXPECT_EQ(languageKey(Conversation::Im, "42"), "imLang:42");
    EXPECT_EQ(languageKey(Conversation::WaApi, "7"), "waapi:7");
    EXPECT_EQ(languageKey(Conversation::Site, "9"), "site:9");
}

TEST(TrLanguages, TheSystemLanguageOfAMachineWithoutOneIsTheInterfaces)
{
    // A platform locale that names a language wins and gives its ISO code, so Japanese is "ja"
    // here and not the table's "jp". With "C" or "POSIX" the interface language decides, now in
    // the table's spelling: vi_VN gives "vie". An interface language the table lacks, such as
    // ms_MY, or an empty one gives "en".
    const struct
    {
        const char *platform;
        const char *interface;
        const char *code;
    } cases[] = {
        {"de_DE", "en", "de"},   {"en_GB", "zh_CN", "en"}, {"ja_JP", "en", "ja"}, // the platform's, as it stands
        {"C", "zh_CN", "zh"},    {"C", "vi_VN", "vie"},    {"POSIX", "ko_KR", "kor"},
        {"C", "en", "en"},       {"C", "ms_MY", "en"},     {"C", "", "en"},
    };
    for (const auto &c : cases) {
        // The first operand is made a std::string so that + joins texts; two plain char pointers
        // cannot be added.
        SCOPED_TRACE(std::string(c.platform) + " / " + c.interface);
        EXPECT_EQ(languageOfLocale(QString::fromLatin1(c.platform), QString::fromLatin1(c.interface)),
                  QString::fromLatin1(c.code));
    }
}

using ChatSendLang = MvTest::LanguagesTest;

TEST_F(ChatSendLang, FollowsTheStoredCodeThenTheSystemLanguageElseNamedEnglish)
{
    struct Case
    {
        const char *system;
        std::optional<QString> stored;
        TrLanguage expected;
    };
    // A stored code takes precedence even when the table does not know it: with the system on "de"
    // and "es" stored, the result is sendFallback and not German.
    const Case cases[] = {
        {"de", std::nullopt, de},
        {"en", std::nullopt, en},
        {"fr", std::nullopt, sendFallback}, // the table's French is "fra"
        {"ja", std::nullopt, sendFallback},
        {"", std::nullopt, sendFallback},
        {"de", QStringLiteral("spa"), spa},
        {"de", QStringLiteral("es"), sendFallback},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.system) + " / " + c.stored.value_or("<none>").toStdString());
        setSystemLanguage(c.system);
        const QString chat = QStringLiteral("3:8613");
        // All cases use the same chat, so a case without a stored code has to clear the setting to
        // be independent of what ran before.
        if (c.stored)
            Settings::chatMeSendLang(chat).set(*c.stored);
        else
            Settings::chatMeSendLang(chat).remove();
        EXPECT_EQ(chatSendLang(chat), c.expected);
        // Reading never stores the default.
        EXPECT_EQ(Settings::chatMeSendLang(chat).find(), c.stored);
    }
    // sendFallback has the same code as en but the name "English" instead of "英语". The cases above
    // therefore tell a system language found in the table from one that was not.
    EXPECT_EQ(sendFallback.code, u"en");
    EXPECT_EQ(sendFallback.name, u"English");
}

TEST_F(ChatSendLang, DirectMessageInboxesUseTheirOwnKey)
{
    setSystemLanguage("de");
    // Only inbox 42 gets a stored language. Inbox 43 has none and falls back to the system's
    // German, which shows that the id is part of the key.
    Settings::chatMeSendLang("im:42").set("vie");
    EXPECT_EQ(chatSendLang("im:42"), vie);
    EXPECT_EQ(chatSendLang("im:43"), de);
}
