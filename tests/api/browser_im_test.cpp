// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/browser_im.h"
#include "api_fixture.h"
#include "model/topic.h"
#include "util/store/settings.h"

using namespace ApiTest;

namespace {

class BrowserImTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
};

// A device's conversations are stored in one write, heard once; the count of a conversation by
// its id follows every later write of the list.
TEST_F(BrowserImTest, ConversationsAreStoredInOneWriteAndCountedAsStored)
{
    const QString key = Topic::imUser(301);
    QStringList heard;
    QObject context;
    QObject::connect(&Settings::box(), &Box::changed, &context, [&](const QStringList &keys) {
        if (keys.contains(key))
            heard += keys;
    });
    const ApiValue<QList<ImUserModel>> users = run(BrowserApi::apiBrowserIMUsers(301, 0, false));
    ASSERT_TRUE(users.ok) << users.msg.toStdString();
    ASSERT_EQ(users.value.size(), 1);
    EXPECT_EQ(heard, QStringList{key});
    EXPECT_EQ(ImLists::users(301).size(), 1) << "read at once";
    EXPECT_EQ(ImLists::holding(301, 81), 1);
    EXPECT_EQ(ImLists::holding(301, 82), 0);

    ImUserModel twice = users.value.first();
    Settings::box().put(key, QVariantList{QVariant::fromValue(twice), QVariant::fromValue(twice)});
    EXPECT_EQ(ImLists::holding(301, 81), 2);
    Settings::box().remove(key);
    EXPECT_EQ(ImLists::holding(301, 81), 0);
    run(Settings::box().whenWritten());
}

} // namespace
