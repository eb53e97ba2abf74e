// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "generated/locale_name.h"

#include <gtest/gtest.h>

namespace {

using Messages::LocaleName::canonical;
using Messages::LocaleName::shortForm;

TEST(LocaleName, CanonicalAndShortForms)
{
    struct Case
    {
        const char16_t *name;
        const char16_t *canonical;
        const char16_t *shortForm;
    };
    const Case cases[] = {
        {u"en", u"en", u"en"},
        {u"zh_CN", u"zh_CN", u"zh"},
        {u"zh_cn", u"zh_CN", u"zh"},
        {u"zh-cn", u"zh_CN", u"zh"},
        {u"en_us", u"en_US", u"en"},
        {u"en_GB", u"en_GB", u"en"},
        {u"ZH_cn", u"ZH_CN", u"zh"},       // only the region is capitalised
        {u"zh_Hans", u"zh_Hans", u"zh"},   // four letters: a script, left as written
        {u"zh_Hans_CN", u"zh_Hans_CN", u"zh"},
        {u"fil_ph", u"fil_PH", u"fil"},    // three-letter language, separator at 3
        {u"zh_c", u"zh_c", u"zh"},         // four characters stay as they are
        {u"ZH", u"ZH", u"zh"},
        {u"FIL", u"FIL", u"fil"},
        {u"Hawaii", u"Hawaii", u"Hawaii"}, // no separator, longer than three
        {u"e", u"e", u"e"},
        {u"", u"", u""},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(canonical(name), QString::fromUtf16(c.canonical));
        EXPECT_EQ(shortForm(name), QString::fromUtf16(c.shortForm));
    }
}

TEST(LocaleName, VerifiedTriesNameThenCanonicalThenShort)
{
    QStringList asked;
    const auto onlyEn = [&](const QString &candidate) {
        asked << candidate;
        return candidate == QStringLiteral("en");
    };
    EXPECT_EQ(Messages::LocaleName::verified(QStringLiteral("en_gb"), onlyEn), QStringLiteral("en"));
    EXPECT_EQ(asked, (QStringList{QStringLiteral("en_gb"), QStringLiteral("en_GB"), QStringLiteral("en")}));
    EXPECT_EQ(Messages::LocaleName::verified(QStringLiteral("fr_FR"), onlyEn), std::nullopt);
}

TEST(MessageLocale, NameFromCodes)
{
    struct Case
    {
        MessageLocale locale;
        const char *name;
    };
    const Case cases[] = {
        {{QStringLiteral("zh"), {}, QStringLiteral("CN")}, "zh_CN"},
        {{QStringLiteral("en"), {}, std::nullopt}, "en"},
        {{QStringLiteral("zh"), {}, std::nullopt}, "zh"},
        {{QStringLiteral("vi"), {}, QString()}, "vi"}, // present but empty country
        {{QStringLiteral("zh"), QStringLiteral("Hans"), QStringLiteral("CN")}, "zh_Hans_CN"},
        {{QStringLiteral("zh"), QStringLiteral("Hant"), std::nullopt}, "zh_Hant"},
        {{QStringLiteral("zh"), QStringLiteral("Hans"), QString()}, "zh"},
        {{QStringLiteral("zh"), {}, QStringLiteral("cn")}, "zh_cn"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.locale.name(), QString::fromLatin1(c.name));
    }
}

TEST(MessageLocale, SupportedLocalesInOrder)
{
    QStringList names;
    for (const MessageLocale &locale : S::supportedLocales())
        names << locale.name();
    EXPECT_EQ(names, (QStringList{QStringLiteral("en"), QStringLiteral("ko_KR"), QStringLiteral("ms_MY"),
                                  QStringLiteral("vi_VN"), QStringLiteral("zh_CN")}));
}

TEST(MessageLocale, SupportedByLanguageCodeOnly)
{
    struct Case
    {
        MessageLocale locale;
        bool supported;
    };
    const Case cases[] = {
        {{QStringLiteral("zh"), {}, std::nullopt}, true},
        {{QStringLiteral("zh"), {}, QStringLiteral("TW")}, true},
        {{QStringLiteral("en"), {}, QStringLiteral("GB")}, true},
        {{QStringLiteral("ko"), {}, std::nullopt}, true},
        {{QStringLiteral("ms"), {}, std::nullopt}, true},
        {{QStringLiteral("vi"), QStringLiteral("Latn"), QStringLiteral("VN")}, true},
        {{QStringLiteral("fr"), {}, QStringLiteral("FR")}, false},
        {{QStringLiteral("ZH"), {}, QStringLiteral("CN")}, false},
        {{QString(), {}, std::nullopt}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(S::isSupported(c.locale), c.supported);
    }
}

TEST(MessageLocale, LocaleForLangSetting)
{
    struct Case
    {
        const char *lang;
        const char *name;
    };
    const Case cases[] = {
        {"en", "en"},       {"zh", "zh_CN"}, {"vi", "vi_VN"}, {"ms", "ms_MY"},
        {"ko", "ko_KR"},    {"fr", "fr"},    {"pt_BR", "pt_BR"}, {"zh-TW", "zh_TW"},
        {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        EXPECT_EQ(S::localeForLang(QString::fromLatin1(c.lang)).name(), QString::fromLatin1(c.name));
    }
    EXPECT_EQ(S::localeForLang(QStringLiteral("pt_BR")).languageCode, QStringLiteral("pt"));
}

} // namespace
