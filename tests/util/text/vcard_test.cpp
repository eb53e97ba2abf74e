// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/text/vcard.h"

#include <gtest/gtest.h>

using namespace Tools;

namespace {

TEST(Vcard, Writes)
{
    const ContactCard card{"Li Lei", "Acme", "8613812345678", "Li", "Lei"};
    EXPECT_EQ(genVcard(card), QStringLiteral("BEGIN:VCARD\nVERSION:3.0\nN:Li;Lei\nFN:Li Lei\nORG:Acme;\n"
                                             "TEL;type=CELL;type=VOICE;waid=8613812345678:+86 13812 345678\n"
                                             "END:VCARD"));
    // A short number gives short or empty groups.
    EXPECT_TRUE(genVcard({"A", "B", "123", "", ""}).contains(QStringLiteral("waid=123:+12 3 \n")));
}

TEST(Vcard, RoundTrips)
{
    const ContactCard cards[] = {
        {"Li Lei", "Acme", "8613812345678", "Li", "Lei"},
        {"Han Meimei", "", "44201", "", "Meimei"},
        {"Ann", "Acme\nTEL;waid=15550000999:+15 55000 0999", "8613812345678", "Lee", "Ann"}, // a line break
        {"Dr. A:B", "Smith; Sons, Ltd", "8613812345678", "van;der Berg", "Li,Lei"},
        {"C:\\new\\tab", "back\\slash;", "8613812345678", "\\", ";"},
        {"Two\nlines", "Org\n", "8613812345678", ",", "a\nb"},
        {"", "", "8613812345678", "", ";Given"},
    };
    for (const ContactCard &card : cards) {
        SCOPED_TRACE(card.fullName.toStdString() + " / " + card.organisation.toStdString());
        const QString text = genVcard(card);
        EXPECT_EQ(text.split(QLatin1Char('\n')).size(), 7) << "one line per property: " << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("\nTEL")), 1) << text.toStdString();
        const auto back = parseVcard(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, card);
    }
    // A carriage return is a line break too: it reads back as a line feed, never as a line end.
    const ContactCard crlf{"A\r\nB", "X\rY", "8613812345678", "", ""};
    const QString text = genVcard(crlf);
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    EXPECT_EQ(parseVcard(text), (ContactCard{"A\nB", "X\nY", "8613812345678", "", ""}));
}

TEST(Vcard, ReadsOtherWriters)
{
    struct Case
    {
        const char *name;
        const char *text;
        std::optional<ContactCard> expected;
    } cases[] = {
        {"phone after VOICE: wins, noise removed",
         "BEGIN:VCARD\nFN:Bob\nTEL;type=CELL;type=VOICE:+1 202-555-0123\nEND:VCARD",
         ContactCard{"Bob", "", "12025550123", "", ""}},
        {"no family name: the given name comes first", "N:;Ann;;;\nFN:Ann\nTEL;waid=491701234:+49 17012 34",
         ContactCard{"Ann", "", "491701234", "Ann", ""}},
        {"CR LF line ends", "N:Doe;John\r\nFN:John Doe\r\nORG:Corp;\r\nTEL;waid=15550001:+15 55000 1\r\n",
         ContactCard{"John Doe", "Corp", "15550001", "Doe", "John"}},
        {"a colon inside a value is kept", "FN:A:B\nTEL;waid=1:+1", ContactCard{"A:B", "", "1", "", ""}},
        {"escapes of other writers", "N:O\\;Neil;Sea\\,n\nFN:Sean\\nO'Neil\nORG:Corp\\, Inc;Sales\nTEL;waid=1:+1",
         ContactCard{"Sean\nO'Neil", "Corp, Inc", "1", "O;Neil", "Sea,n"}},
        {"a value that reads like a phone gives none", "FN:waid=999\nTEL;waid=1:+1", ContactCard{"waid=999", "", "1", "", ""}},
        {"no phone", "BEGIN:VCARD\nFN:Nobody\nEND:VCARD", std::nullopt},
        {"empty text", "", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseVcard(QString::fromUtf8(c.text)), c.expected);
    }
}

} // namespace
