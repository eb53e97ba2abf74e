// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/domain/contact_extract.h"

#include <gtest/gtest.h>

using namespace Tools;

namespace {

struct ExtractCase
{
    const char *name;
    QStringList (*extract)(const QString &);
    QString page;
    QStringList expected;
};

TEST(ContactExtraction, FindsEachKindAsWritten)
{
    const QString mobileCn = QStringLiteral("+8613912345678");
    const QString mobileUk = QStringLiteral("+447911123456");
    const ExtractCase cases[] = {
        // Phones: international numbers in several spellings, one item per number; land lines and
        // numbers without their prefix are dropped.
        {"phone spellings", extractPhoneNumbers,
         QStringLiteral("Call +86 139 1234 5678 or +86-139-1234-5678 or (+86) 139.1234.5678"), {mobileCn}},
        {"phone regions", extractPhoneNumbers,
         QStringLiteral("UK +44 7911 123456, DE +49 151 23456789, CN +86 13912345678"),
         {mobileUk, QStringLiteral("+4915123456789"), mobileCn}},
        {"phone land line dropped", extractPhoneNumbers, QStringLiteral("office +44 20 7946 0958"), {}},
        // A plan that does not tell mobile from land lines (North America) gives no mobile.
        {"phone fixed line or mobile dropped", extractPhoneNumbers, QStringLiteral("US +1 201 555 0123"), {}},
        {"phone without prefix dropped", extractPhoneNumbers, QStringLiteral("call 07911 123456"), {}},
        {"phone full-width digits", extractPhoneNumbers,
         QString::fromUtf8("\xef\xbc\x8b\xef\xbc\x98\xef\xbc\x96 139 1234 5678"), {mobileCn}},
        {"phone too short", extractPhoneNumbers, QStringLiteral("+86 139"), {}},
        // Mail: the whole domain, sub-domains and long endings included (the short form cut them).
        {"mail", extractEmails,
         QStringLiteral("<a href=\"mailto:info@mail.example.com\">x</a> sales@shop.photography; first.last-1@EXAMPLE.CO.UK."),
         {QStringLiteral("info@mail.example.com"), QStringLiteral("sales@shop.photography"),
          QStringLiteral("first.last-1@EXAMPLE.CO.UK")}},
        {"mail obfuscated is not an address", extractEmails, QStringLiteral("info [at] example [dot] com"), {}},
        {"mail duplicates by exact text", extractEmails,
         QStringLiteral("a@b.com a@b.com A@b.com"), {QStringLiteral("a@b.com"), QStringLiteral("A@b.com")}},
        // WhatsApp: always https, from the host on.
        {"whatsapp", extractWhatsApp,
         QStringLiteral("http://chat.whatsapp.com/AbC123 https://wa.me/447911123456?text=hello%20there "
                        "https://api.whatsapp.com/send?phone=+447911123456"),
         {QStringLiteral("https://chat.whatsapp.com/AbC123"), QStringLiteral("https://wa.me/447911123456?text=hello"),
          QStringLiteral("https://api.whatsapp.com/send?phone=+447911123456")}},
        {"facebook keeps the full stop, at most 50", extractFacebook,
         QStringLiteral("See https://www.facebook.com/shop.page. and https://facebook.com/") +
             QString(60, QLatin1Char('a')),
         {QStringLiteral("https://www.facebook.com/shop.page."),
          QStringLiteral("https://facebook.com/") + QString(50, QLatin1Char('a'))}},
        {"instagram in capitals", extractInstagram, QStringLiteral("HTTPS://INSTAGRAM.COM/Shop_1"),
         {QStringLiteral("HTTPS://INSTAGRAM.COM/Shop_1")}},
        {"twitter and x", extractTwitter,
         QStringLiteral("https://twitter.com/shop https://www.x.com/shop2 x.com/noscheme"),
         {QStringLiteral("https://twitter.com/shop"), QStringLiteral("https://www.x.com/shop2")}},
        {"vk first word only, once", extractVK,
         QStringLiteral("https://vk.com/club1?w=2 https://vk.com/club1/photos https://vk.com/club2"),
         {QStringLiteral("https://vk.com/club1"), QStringLiteral("https://vk.com/club2")}},
    };
    for (const ExtractCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.extract(c.page), c.expected);
    }
}

TEST(ContactExtraction, JoinsEachKindForOneRow)
{
    const QString page = QStringLiteral(
        "<footer>+44 7911 123456 | a@shop.com | b@shop.com | https://vk.com/one https://vk.com/two "
        "https://www.tiktok.com/@shop https://wa.me/447911123456</footer>");
    const ContactInfo info = extraContactInfo(page);
    EXPECT_EQ(info.phone, QStringLiteral("+447911123456"));
    EXPECT_EQ(info.email, QStringLiteral("a@shop.com\r\nb@shop.com"));
    EXPECT_EQ(info.vk, QStringLiteral("https://vk.com/one\r\nhttps://vk.com/two"));
    EXPECT_EQ(info.tiktok, QStringLiteral("https://www.tiktok.com/@shop"));
    EXPECT_EQ(info.whatsapp, QStringLiteral("https://wa.me/447911123456"));
    EXPECT_FALSE(info.isEmpty());
    EXPECT_TRUE(extraContactInfo(QStringLiteral("<html><body>Nothing here</body></html>")).isEmpty());
}

} // namespace
