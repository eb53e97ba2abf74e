// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The compiled tables and the accessors of S must say exactly what the data files say. The files
// are read here with a plain JSON reader, apart from the build's generator, and every key of every
// language is asked for through its accessor.
#include "catalogue_files.h"
#include "generated/accessor_table.h"
#include "generated/compiled_catalogue.h"
#include "generated/l10n.h"
#include "generated/message_registry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Distinct argument values that show where each one lands; "%1" checks that nothing substitutes
// twice.
const QString Arguments[] = {QStringLiteral("<1:%1>"), QStringLiteral("<2:%2>"), QStringLiteral("<3>")};

QString expectedText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    QString text;
    for (const QJsonValue &part : value.toArray())
        text += part.isString() ? part.toString() : Arguments[part.toInt() - 1];
    return text;
}

QString call(const Messages::AccessorEntry &entry)
{
    if (entry.plain)
        return entry.plain();
    if (entry.one)
        return entry.one(Arguments[0]);
    if (entry.two)
        return entry.two(Arguments[0], Arguments[1]);
    return entry.three(Arguments[0], Arguments[1], Arguments[2]);
}

int argumentCount(const QJsonValue &value)
{
    int count = 0;
    for (const QJsonValue &part : value.toArray())
        count = std::max(count, part.isDouble() ? part.toInt() : 0);
    return count;
}

TEST(CatalogueData, EveryEnglishKeyHasItsAccessorInKeyOrder)
{
    const QJsonObject english = messagesOf(QStringLiteral("en"));
    const std::span<const Messages::AccessorEntry> table = Messages::accessorTable();
    ASSERT_FALSE(english.isEmpty());
    ASSERT_EQ(table.size(), size_t(english.size()));
    ASSERT_EQ(Messages::compiledKeys().size(), size_t(english.size()));

    const QStringList keys = english.keys(); // sorted by UTF-16 code units, as the tables are
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString &key = keys[i];
        const Messages::AccessorEntry &entry = table[i];
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(QString::fromUtf16(entry.key), key);
        EXPECT_EQ(Messages::keyIndex(key), i);
        const QString accessor = QString::fromLatin1(entry.accessor);
        EXPECT_TRUE(accessor == key || accessor == key + QLatin1Char('_'));
        const int count = argumentCount(english.value(key));
        const void *expectedSlot = count == 0 ? reinterpret_cast<const void *>(entry.plain)
                                   : count == 1 ? reinterpret_cast<const void *>(entry.one)
                                   : count == 2 ? reinterpret_cast<const void *>(entry.two)
                                                : reinterpret_cast<const void *>(entry.three);
        EXPECT_NE(expectedSlot, nullptr);
    }
}

TEST(CatalogueData, KeysThatCannotBeNamesGetATrailingUnderscore)
{
    S::load({QStringLiteral("en"), {}, std::nullopt});
    EXPECT_EQ(S::delete_(), S::text(u"delete"));
    EXPECT_EQ(S::auto_(), S::text(u"auto"));
    EXPECT_EQ(S::public_(), S::text(u"public"));
    // `text` would hide the lookup by key text.
    EXPECT_EQ(S::text_(), S::text(u"text"));
    EXPECT_EQ(S::text_(), QStringLiteral("Text"));
}

// Every key of every language through its accessor: the language's own text where its data file
// has the key, else the English one; and each made catalogue holds as many keys as its file.
TEST(CatalogueData, AccessorsGiveTheDataFileTexts)
{
    const QJsonObject english = messagesOf(QStringLiteral("en"));
    const struct
    {
        QString locale;
        MessageLocale load;
    } languages[] = {
        {QStringLiteral("en"), {QStringLiteral("en"), {}, std::nullopt}},
        {QStringLiteral("ko_KR"), {QStringLiteral("ko"), {}, QStringLiteral("KR")}},
        {QStringLiteral("ms_MY"), {QStringLiteral("ms"), {}, QStringLiteral("MY")}},
        {QStringLiteral("vi_VN"), {QStringLiteral("vi"), {}, QStringLiteral("VN")}},
        {QStringLiteral("zh_CN"), {QStringLiteral("zh"), {}, QStringLiteral("CN")}},
    };
    for (const auto &language : languages) {
        SCOPED_TRACE(language.locale.toStdString());
        const QJsonObject own = messagesOf(language.locale);
        S::load(language.load);
        const Messages::Catalogue *catalogue = Messages::MessageRegistry::instance().currentCatalogue();
        ASSERT_NE(catalogue, nullptr);
        EXPECT_EQ(catalogue->localeName(), language.locale);
        EXPECT_EQ(catalogue->size(), own.size());

        for (const Messages::AccessorEntry &entry : Messages::accessorTable()) {
            const QString key = QString::fromUtf16(entry.key);
            SCOPED_TRACE(key.toStdString());
            const QJsonValue value = own.contains(key) ? own.value(key) : english.value(key);
            EXPECT_EQ(call(entry), expectedText(value));
        }
    }
}

// The keys each translation lacks; they show their English entry, every other key shows in the
// language itself.
TEST(CatalogueData, TranslationsLackExactlyTheNamedKeys)
{
    const QStringList englishKeys = messagesOf(QStringLiteral("en")).keys();
    const QSet<QString> english(englishKeys.cbegin(), englishKeys.cend());
    // Sorted and joined, so that a difference reads as key names.
    const auto lacking = [&](const QString &locale) {
        QSet<QString> keys = english;
        const QStringList own = messagesOf(locale).keys();
        for (const QString &key : own) {
            EXPECT_TRUE(english.contains(key)) << key.toStdString() << " is not an English key";
            keys.remove(key);
        }
        QStringList list(keys.cbegin(), keys.cend());
        list.sort();
        return list.join(QLatin1Char(' ')).toStdString();
    };
    const auto set = [](const char *list) {
        QStringList keys = QString::fromLatin1(list).split(QLatin1Char(' '));
        keys.sort();
        return keys.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(lacking(QStringLiteral("zh_CN")),
              set("androidNameFormat betchWebBlock betchWindow block loadass winInModel winModel"));
    EXPECT_EQ(lacking(QStringLiteral("vi_VN")),
              set("age allContact androidNameFormat avatar betchWebBlock betchWindow block body box "
                  "check click copy currentContact filetername follow follows font gender image "
                  "importContact like listenComment loadass man marktingTemplate marktingTemplateAdd "
                  "messageToContact messageToContactDesc none pageContactExtra pageContactExtraDesc "
                  "postContact posts price product random restart robots select siteContact "
                  "siteContactDesc store syncContact syncing talking thumb tiktokliveCommentDesc "
                  "uncompare unlimit websiteType winInModel winModel wsContact wsContactAll"));
}

} // namespace
