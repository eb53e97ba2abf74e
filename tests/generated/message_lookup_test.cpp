// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// How a load chooses the catalogue and what a lookup falls back to. Each case starts from a
// registry of its own, as a fresh run would; S, which shares the process registry, is checked last.
#include "generated/compiled_catalogue.h"
#include "generated/l10n.h"
#include "generated/message_registry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Messages::MessageRegistry;

MessageLocale locale(const char *language, std::optional<const char *> country = std::nullopt)
{
    return {QString::fromLatin1(language), {},
            country ? std::optional<QString>(QString::fromLatin1(*country)) : std::nullopt};
}

QString lookup(const MessageRegistry &registry, const char16_t *key, const std::vector<QString> &arguments = {})
{
    const int index = Messages::keyIndex(QStringView(key));
    EXPECT_GE(index, 0) << QString::fromUtf16(key).toStdString();
    return registry.message(index, arguments);
}

TEST(MessageLookup, LoadsChooseTheCatalogue)
{
    struct Case
    {
        const char *what;
        std::vector<MessageLocale> loads;
        const char *current;   // current locale name after the loads
        const char *catalogue; // catalogue used by lookups, or null for English defaults
        const char16_t *key;
        const char16_t *text;
    };
    const Case cases[] = {
        {"zh with CN", {locale("zh", "CN")}, "zh_CN", "zh_CN", u"manage", u"管理"},
        {"vi with VN after zh_CN", {locale("zh", "CN"), locale("vi", "VN")}, "vi_VN", "vi_VN", u"manage", u"quản lý"},
        {"en without country", {locale("en")}, "en", "en", u"manage", u"Manage"},
        {"vi with an empty country is vi", {locale("vi", "")}, "vi", nullptr, u"manage", u"Manage"},
        {"zh alone is never widened", {locale("zh", "CN"), locale("zh")}, "zh", nullptr, u"manage", u"Manage"},
        {"en_GB reaches en by its short form", {locale("en", "GB")}, "en_GB", "en", u"manage", u"Manage"},
        {"en_US likewise", {locale("en", "US")}, "en_US", "en", u"advtext", u"copywriting"},
        {"zh_TW has no catalogue", {locale("zh", "TW")}, "zh_TW", nullptr, u"manage", u"Manage"},
        {"zh with cn is canonical zh_CN", {locale("zh", "cn")}, "zh_CN", "zh_CN", u"manage", u"管理"},
        {"fr has no catalogue", {locale("fr", "FR")}, "fr_FR", nullptr, u"manage", u"Manage"},
        {"ms_MY is accepted", {locale("ms", "MY")}, "ms_MY", "ms_MY", u"LocalImg", u"Gambar tempatan"},
        {"ko_KR is accepted", {locale("ko", "KR")}, "ko_KR", "ko_KR", u"LocalImg", u"로컬 이미지"},
        {"ms with my is canonical ms_MY", {locale("ms", "my")}, "ms_MY", "ms_MY", u"WaOriginReg", u"Pendaftaran Akaun Perniagaan WA"},
        {"ms alone is not", {locale("ms")}, "ms", nullptr, u"LocalImg", u"Local image"},
        {"ko alone is not", {locale("ko")}, "ko", nullptr, u"LocalImg", u"Local image"},
        // Keys a catalogue lacks show the English entry, which for some keys is Chinese.
        {"zh_CN lacks block", {locale("zh", "CN")}, "zh_CN", "zh_CN", u"block", u"屏蔽"},
        {"vi_VN lacks loadass", {locale("vi", "VN")}, "vi_VN", "vi_VN", u"loadass", u"加载"},
        {"vi_VN lacks posts", {locale("vi", "VN")}, "vi_VN", "vi_VN", u"posts", u"Posts"},
        {"vi_VN lacks select but has sel", {locale("vi", "VN")}, "vi_VN", "vi_VN", u"sel", u"chọn"},
        {"ms_MY lacks cancel", {locale("ms", "MY")}, "ms_MY", "ms_MY", u"cancel", u"Cancel"},
        {"ms_MY lacks block", {locale("ms", "MY")}, "ms_MY", "ms_MY", u"block", u"屏蔽"},
        {"ms_MY keeps the Chinese myt", {locale("ms", "MY")}, "ms_MY", "ms_MY", u"myt", u"模拟器"},
        {"ko_KR lacks video", {locale("ko", "KR")}, "ko_KR", "ko_KR", u"video", u"Video"},
        {"ko_KR lacks winModel", {locale("ko", "KR")}, "ko_KR", "ko_KR", u"winModel", u"窗口显示模式"},
        {"ko_KR keeps url", {locale("ko", "KR")}, "ko_KR", "ko_KR", u"url", u"URL"},
        {"letter case: advText", {locale("en")}, "en", "en", u"advText", u"Advertising Text"},
        {"letter case: advtext", {locale("en")}, "en", "en", u"advtext", u"copywriting"},
        // The followers and the followed accounts share one English text; Chinese names them apart.
        {"en followers", {locale("en")}, "en", "en", u"followNum", u"Follower volume"},
        {"en followed", {locale("en")}, "en", "en", u"followerNum", u"Follower volume"},
        {"zh followers", {locale("zh", "CN")}, "zh_CN", "zh_CN", u"followNum", u"粉丝量"},
        {"zh followed", {locale("zh", "CN")}, "zh_CN", "zh_CN", u"followerNum", u"关注量"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MessageRegistry registry;
        for (const MessageLocale &l : c.loads)
            registry.load(l.name());
        EXPECT_EQ(registry.currentLocaleName(), QString::fromLatin1(c.current));
        const Messages::Catalogue *catalogue = registry.currentCatalogue();
        EXPECT_EQ(catalogue ? catalogue->localeName() : QString(), QString::fromLatin1(c.catalogue));
        EXPECT_EQ(lookup(registry, c.key), QString::fromUtf16(c.text));
    }
}

TEST(MessageLookup, NothingRegisteredUntilALoadLeadsToACatalogue)
{
    MessageRegistry registry;
    EXPECT_EQ(registry.currentLocaleName(), std::nullopt);
    EXPECT_EQ(lookup(registry, u"manage"), QStringLiteral("Manage"));

    registry.load(QStringLiteral("zh"));
    EXPECT_FALSE(registry.isInitialized());
    EXPECT_EQ(registry.currentLocaleName(), QStringLiteral("zh"));
    EXPECT_EQ(lookup(registry, u"manage"), QStringLiteral("Manage"));

    registry.load(QStringLiteral("zh_CN"));
    EXPECT_TRUE(registry.isInitialized());
    EXPECT_EQ(lookup(registry, u"manage"), QStringLiteral("管理"));
}

TEST(MessageLookup, CataloguesAreMadeAtTheirFirstRequestOnly)
{
    MessageRegistry registry;
    for (const QStringView name : Messages::CatalogueNames)
        EXPECT_FALSE(registry.isBuilt(name.toString()));

    registry.load(QStringLiteral("zh_CN"));
    const Messages::Catalogue *chinese = registry.currentCatalogue();
    EXPECT_TRUE(registry.isBuilt(QStringLiteral("zh_CN")));
    // Showing English defaults needs no English catalogue.
    EXPECT_EQ(lookup(registry, u"block"), QStringLiteral("屏蔽"));
    EXPECT_FALSE(registry.isBuilt(QStringLiteral("en")));
    EXPECT_FALSE(registry.isBuilt(QStringLiteral("vi_VN")));

    registry.load(QStringLiteral("en_GB"));
    EXPECT_TRUE(registry.isBuilt(QStringLiteral("en")));

    // Loading a locale again finds the same catalogue.
    registry.load(QStringLiteral("zh_CN"));
    registry.load(QStringLiteral("zh_CN"));
    EXPECT_EQ(registry.currentCatalogue(), chinese);
    EXPECT_FALSE(registry.isBuilt(QStringLiteral("ko_KR")));
    EXPECT_FALSE(registry.isBuilt(QStringLiteral("ms_MY")));
}

TEST(MessageLookup, MissingMessageWithArgumentsShowsTheEnglishTemplateFilled)
{
    MessageRegistry registry;
    registry.load(QStringLiteral("vi_VN"));
    EXPECT_EQ(lookup(registry, u"click", {QStringLiteral("Gửi")}), QStringLiteral("Click【Gửi】"));
    EXPECT_EQ(lookup(registry, u"selectItem", {QStringLiteral("3")}), QStringLiteral("3 đã chọn"));
}

TEST(MessageLookup, TextByKey)
{
    S::load(locale("zh", "CN"));
    EXPECT_EQ(S::text(u"manage"), QStringLiteral("管理"));
    EXPECT_EQ(S::text(u"Manage"), QStringLiteral("Manage")); // no such key: shown as itself
    EXPECT_EQ(S::text(u"selectItem"), QStringLiteral("已选择  个"));
    S::load(locale("en"));
    EXPECT_EQ(S::text(u"manage"), QStringLiteral("Manage"));
}

TEST(MessageLookup, SLoadSwitchesEveryAccessorAndSignals)
{
    int emitted = 0;
    QObject receiver;
    QObject::connect(S::notifier(), &LanguageNotifier::languageChanged, &receiver, [&] {
        ++emitted;
        EXPECT_EQ(S::manage(), S::currentLocaleName() == QStringLiteral("zh_CN") ? QStringLiteral("管理")
                                                                                   : QStringLiteral("quản lý"));
    });
    S::load(locale("zh", "CN"));
    EXPECT_EQ(S::currentLocaleName(), QStringLiteral("zh_CN"));
    S::load(locale("vi", "VN"));
    EXPECT_EQ(S::manage(), QStringLiteral("quản lý"));
    S::load(locale("vi", "VN"));
    EXPECT_EQ(emitted, 3);
}

} // namespace
