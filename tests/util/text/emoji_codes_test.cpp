// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/emoji_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(EmojiCodes, KnownCodesBecomeEmojiOutsideCode)
{
    struct Case
    {
        const char *name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"one code", QStringLiteral("Done :smile:"), QStringLiteral(u"Done 😄")},
        {"signs and digits in names", QStringLiteral(":+1: :-1: :100:"), QStringLiteral(u"👍 👎 💯")},
        {"a sequence", QStringLiteral(":rainbow_flag:"), QStringLiteral(u"🏳️‍🌈")},
        {"codes side by side", QStringLiteral(":smile::heart:"), QStringLiteral(u"😄❤️")},
        {"an extra colon before", QStringLiteral("::smile:"), QStringLiteral(u":😄")},
        {"an unknown name stays", QStringLiteral(":nope: :smile:"), QStringLiteral(u":nope: 😄")},
        {"its colon opens the next", QStringLiteral(":nope:smile:"), QStringLiteral(u":nope😄")},
        {"a time stays", QStringLiteral("at 10:30:45"), QStringLiteral("at 10:30:45")},
        {"capitals are no code", QStringLiteral(":Smile: :SMILE:"), QStringLiteral(":Smile: :SMILE:")},
        {"blanks are no code", QStringLiteral(": smile :"), QStringLiteral(": smile :")},
        {"an unclosed code", QStringLiteral("a :smile"), QStringLiteral("a :smile")},
        {"a code span stays", QStringLiteral("`:smile:` :smile:"), QStringLiteral(u"`:smile:` 😄")},
        {"a double span", QStringLiteral("``a ` :smile:`` :tada:"), QStringLiteral(u"``a ` :smile:`` 🎉")},
        {"an unclosed backtick is text", QStringLiteral("` :smile:"), QStringLiteral(u"` 😄")},
        {"lines and line ends", QStringLiteral(":x:\r\n:ok:\n"), QStringLiteral(u"❌\r\n🆗\n")},
        {"empty", QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EmojiCodes::expand(c.text), c.expected);
    }
}

TEST(EmojiCodes, FencedBlocksStayAsWritten)
{
    const QString text = QStringLiteral(":rocket:\n```yaml\nkey: :rocket:\n~~~\n```\n:rocket:\n~~~~\n:tada:\n```\n~~~~\n:tada:");
    EXPECT_EQ(EmojiCodes::expand(text),
              QStringLiteral(u"🚀\n```yaml\nkey: :rocket:\n~~~\n```\n🚀\n~~~~\n:tada:\n```\n~~~~\n🎉"));
    // A fence never closed keeps the rest of the text as code.
    EXPECT_EQ(EmojiCodes::expand(QStringLiteral("```\n:tada:")), QStringLiteral("```\n:tada:"));
}

TEST(EmojiCodes, LookupFindsWholeNamesOnly)
{
    EXPECT_EQ(EmojiCodes::emoji(u"thumbsup"), EmojiCodes::emoji(u"+1"));
    // Names at both ends of the sorted table and with every kind of character.
    EXPECT_EQ(EmojiCodes::emoji(u"+1"), QStringLiteral(u"👍"));
    EXPECT_EQ(EmojiCodes::emoji(u"1st_place_medal"), QStringLiteral(u"🥇"));
    EXPECT_EQ(EmojiCodes::emoji(u"e-mail"), QStringLiteral(u"📧"));
    EXPECT_EQ(EmojiCodes::emoji(u"white_check_mark"), QStringLiteral(u"✅"));
    EXPECT_EQ(EmojiCodes::emoji(u"zzz"), QStringLiteral(u"💤"));
    EXPECT_FALSE(EmojiCodes::emoji(u""));
    EXPECT_FALSE(EmojiCodes::emoji(u"smil"));
    EXPECT_FALSE(EmojiCodes::emoji(u"smilez"));
}

} // namespace
