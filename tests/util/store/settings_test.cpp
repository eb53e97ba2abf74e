// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/config/config.h"
#include "util/config/tools_paths.h"
#include "util/log/secret_mask.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

namespace {

// Exercises the typed settings handles on a box opened in a temporary folder: what they read when
// nothing is stored, what they write, and how they treat a value of another kind. The handles are
// given no box, so the store has to be open before they are used. The fixture keeps sys beside
// them, which lets a test check raw keys or put in a value whose type the handle would not write.
// The last two tests follow a setting outward, to the network route and to the masking of log
// text.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sys = MvTest::openStore(documents.path()).sys;
    }
    void TearDown() override
    {
        MvTest::closeStore();
    }

    MvTest::TempFolder documents;
    Box *sys = nullptr;
};

TEST_F(SettingsTest, ReadsGiveTheDefaultAndNeverStoreIt)
{
    using namespace Settings;
    struct Case
    {
        QString key;
        QVariant read;
        QVariant expected;
    };
    // Every read runs while this array is built, before the loop looks for keys, so a read that
    // stored its default would be caught there. The qint64 lists go through fromValue() because
    // QVariant has no constructor for them.
    const Case cases[] = {
        {phone.name(), phone.get(), qint64(0)},
        {password.name(), password.get(), QString()},
        {countryCode.name(), countryCode.get(), systemRegion()},
        {agree.name(), agree.get(), false},
        {lang.name(), lang.get(), systemLanguage()},
        {net.name(), net.get(), QStringLiteral("direct")},
        {menu.name(), menu.get(), qint64(0)},
        {imPlatform.name(), imPlatform.get(), QStringLiteral("whatsapp")},
        {wattingChat.name(), wattingChat.get(), QStringList()},
        {taskNum.name(), taskNum.get(), qint64(1)},
        {voice.name(), voice.get(), true},
        {mytSdk.name(), mytSdk.get(), QStringLiteral("remote")},
        {videoMixProcess.name(), videoMixProcess.get(), 0.0},
        {browserIds.name(), QVariant::fromValue(browserIds.get()), QVariant::fromValue(QList<qint64>())},
        {centerTabSel.name(), centerTabSel.get(), QStringLiteral("company")},
        {exportChartSel.name(), exportChartSel.get(), QStringLiteral("tiktok_account_info")},
        {chatLang(QStringLiteral("3:8613")).name(), chatLang(QStringLiteral("3:8613")).get(), systemLanguage()},
        {websiteVisitor(4).name(), QVariant::fromValue(websiteVisitor(4).get()), QVariant::fromValue(QList<qint64>())},
        {downloadAttempt(QStringLiteral("ab12")).name(), downloadAttempt(QStringLiteral("ab12")).get(), qint64(0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(c.read, c.expected);
        EXPECT_FALSE(sys->contains(c.key));
    }
    // find() tells an absent key from a default: get() has already answered for lang, yet nothing
    // is found.
    EXPECT_FALSE(lang.find());
    EXPECT_FALSE(user.find());
    EXPECT_EQ(menu.get(1), 1); // a reader with a default of its own
    // Counts the whole box, so it also covers the read with its own default just above.
    EXPECT_EQ(sys->size(), 0);
}

TEST_F(SettingsTest, WritesReadBackAndOtherKindsReadAsTheDefault)
{
    using namespace Settings;
    // Too large for 32 bits, so a narrowing on the way in or out would show.
    phone.set(8613800000000);
    browserIds.set({3, 1, 2});
    wattingChat.set({QStringLiteral("1:2"), QStringLiteral("1:3")});
    videoMixProcess.set(0.75);
    winTop.set(true);
    websiteUser(9).set({4});
    EXPECT_EQ(phone.get(), 8613800000000);
    EXPECT_EQ(browserIds.get(), (QList<qint64>{3, 1, 2}));
    EXPECT_EQ(wattingChat.get(), (QStringList{QStringLiteral("1:2"), QStringLiteral("1:3")}));
    EXPECT_EQ(videoMixProcess.get(), 0.75);
    EXPECT_TRUE(winTop.get());
    // Read through the raw box to pin the stored form: the id becomes part of the key, and the
    // numbers lie in a QVariantList.
    EXPECT_EQ(sys->get(QStringLiteral("webUser:9")), QVariantList{qint64(4)});

    // Here read is a function, since it may run only after the loop has put the stored value in
    // place.
    struct Case
    {
        const char *name;
        QVariant stored;
        std::function<QVariant()> read;
        QVariant expected;
    };
    // Text is not parsed, so "12" reads as the default 0, while the real 12.9 is cut to 12. A list
    // drops just the items that do not fit: 1, "x", 2.0 reads as 1, 2.
    const Case cases[] = {
        {"text under a number", QStringLiteral("12"), [] { return QVariant(phone.get()); }, qint64(0)},
        {"real under a number", 12.9, [] { return QVariant(phone.get()); }, qint64(12)},
        {"number under a text", 5, [] { return QVariant(net.get()); }, QStringLiteral("direct")},
        {"number under a flag", 1, [] { return QVariant(voice.get()); }, true},
        {"mixed list", QVariantList{1, QStringLiteral("x"), 2.0},
         [] { return QVariant::fromValue(browserIds.get()); }, QVariant::fromValue(QList<qint64>{1, 2})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case name picks the key, so a new case has to follow the same wording. Endings are
        // compared because "number under a text" also contains "number"; a name that matches
        // nothing goes to voice.
        const QString key = QString::fromUtf8(c.name).contains(QLatin1String("list")) ? browserIds.name()
            : QString::fromUtf8(c.name).endsWith(QLatin1String("number"))             ? phone.name()
            : QString::fromUtf8(c.name).endsWith(QLatin1String("text"))               ? net.name()
                                                                                      : voice.name();
        sys->put(key, c.stored);
        EXPECT_EQ(c.read(), c.expected);
    }

    // phone still holds the 12.9 put in by the loop, so the 0 read next shows that removal brings
    // the default back.
    phone.remove();
    EXPECT_EQ(phone.get(), 0);
    EXPECT_FALSE(sys->contains(phone.name()));
}

TEST_F(SettingsTest, TheNetworkRouteFollowsTheNetKey)
{
    Config::setRouteReader(&Settings::netRoute); // as the start-up installs it
    EXPECT_EQ(Config::route(), QStringLiteral("direct"));
    Settings::net.set(QStringLiteral("proxy"));
    EXPECT_EQ(Config::route(), QStringLiteral("proxy"));
    Settings::net.remove();
    EXPECT_EQ(Config::route(), QStringLiteral("direct"));
    DBUtil::close();
    EXPECT_EQ(Config::route(), QStringLiteral("direct")) << "no box is read once they are closed";
    // The reader was installed through a static call and would outlast this test, so an empty one
    // replaces it.
    Config::setRouteReader({});
}

TEST_F(SettingsTest, ThePasswordDigestIsKeptOutOfTheLog)
{
    const QString digest = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    Settings::password.set(digest);
    // Just the digest turns into ***; the path in front of it stays readable.
    EXPECT_EQ(SecretMask::apply(QStringLiteral("/manager/1/") + digest), QStringLiteral("/manager/1/***"));
}

} // namespace
