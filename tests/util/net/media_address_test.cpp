// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/whatsapp_model.h"
#include "util/config/tools_paths.h"
#include "util/helpers/chat_avatar.h"
#include "util/net/media_address.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

namespace {

TEST(PrintSize, UnitsAndSpacing)
{
    const std::pair<qint64, const char *> cases[] = {
        {0, "0 B"},          {100, "100.00  B"},       {102, "102.00  B"},
        {103, "0.10  KB"},   {500, "0.49  KB"},        {1'048'576, "1.00  MB"},
        {104'858, "0.10  MB"}, {107'374'182, "102.40  MB"}, {107'374'183, "0.10  GB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(Tools::getPrintSize(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(SafeBaseName, StaysOneNameInsideItsFolder)
{
    const std::pair<const char *, const char *> cases[] = {
        {"photo.png", "photo.png"}, {"../../etc/passwd", ".._.._etc_passwd"}, {"..", "_"},
        {".", "_"},                 {"", "_"},                             {"a\\b:c*?", "a_b_c__"},
        {"tab\there", "tab_here"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(Tools::safeBaseName(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

class MediaCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
    }
    void TearDown() override
    {
        MvTest::closeStore();
    }

    QString source(const QString &name)
    {
        const QString path = sources.file(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("content of " + name.toUtf8());
        return path;
    }

    MvTest::TempFolder documents;
    MvTest::TempFolder sources;
};

TEST_F(MediaCopyTest, SavedCopiesAreNamedFromTheKeyAndFoundAgain)
{
    const QString files = Tools::serverPath() + QStringLiteral("/files/");
    struct Case
    {
        QString name, sourceName, copyName;
    };
    const Case cases[] = {
        {QStringLiteral("k1"), QStringLiteral("clip.MP4"), QStringLiteral("k1.MP4")},
        {QStringLiteral("k2"), QStringLiteral("voice."), QStringLiteral("k2.opus")},
        {QStringLiteral("k3"), QStringLiteral("noext"), QStringLiteral("k3.noext")},
        {QStringLiteral("../k4"), QStringLiteral("a.png"), QStringLiteral(".._k4.png")},
    };
    for (const Case &c : cases) {
        const std::optional<QString> copy = MvTest::waitTask(Tools::autoSaveFile(c.name, source(c.sourceName)));
        ASSERT_TRUE(copy) << c.name.toStdString();
        EXPECT_EQ(*copy, files + c.copyName);
        EXPECT_TRUE(QFile::exists(*copy));
        EXPECT_EQ(Tools::autoFileCache(QStringLiteral("any"), c.name), *copy);
    }
    // Saving again replaces the older copy.
    EXPECT_TRUE(MvTest::waitTask(Tools::autoSaveFile(QStringLiteral("k1"), source(QStringLiteral("clip.MP4")))));
    EXPECT_FALSE(MvTest::waitTask(Tools::autoSaveFile(QStringLiteral("k5"), sources.file(QStringLiteral("missing.png")))));
    EXPECT_EQ(Tools::autoFileCache(QStringLiteral("static"), QStringLiteral("k5")), QString());

    // Addresses are looked up under their own folder word.
    Settings::autoFile(QStringLiteral("avatar"), QStringLiteral("http://h/a.png")).set(QStringLiteral("/x/a.png"));
    EXPECT_EQ(Tools::autoFileCache(QStringLiteral("avatar"), QStringLiteral("http://h/a.png")), QStringLiteral("/x/a.png"));
}

// A copy that cannot be made leaves the older copy of the name as it was, and the name still
// finds it; saving the copy itself again keeps its content.
TEST_F(MediaCopyTest, AFailedCopyKeepsTheOlderOne)
{
    const std::optional<QString> first = MvTest::waitTask(Tools::autoSaveFile(QStringLiteral("k1"), source(QStringLiteral("a.png"))));
    ASSERT_TRUE(first);
    const auto contentOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    };
    const QString unreadable = sources.file(QStringLiteral("b.png"));
    ASSERT_TRUE(QDir().mkpath(unreadable)); // a folder by that name: opened, it reads nothing
    for (const QString &bad : {sources.file(QStringLiteral("missing.png")), unreadable}) {
        EXPECT_FALSE(MvTest::waitTask(Tools::autoSaveFile(QStringLiteral("k1"), bad))) << bad.toStdString();
        EXPECT_EQ(contentOf(*first), QByteArray("content of a.png"));
        EXPECT_EQ(Tools::autoFileCache(QStringLiteral("static"), QStringLiteral("k1")), *first);
    }
    EXPECT_EQ(MvTest::waitTask(Tools::autoSaveFile(QStringLiteral("k1"), *first)), first);
    EXPECT_EQ(contentOf(*first), QByteArray("content of a.png"));
    // Nothing is left beside it.
    EXPECT_EQ(QDir(QFileInfo(*first).path()).entryList(QDir::Files), QStringList{QStringLiteral("k1.png")});
}

TEST_F(MediaCopyTest, DownloadedCopyIsFoundOnlyInsideItsFolder)
{
    const QString folder = Tools::serverPath() + QStringLiteral("/files/avatar");
    QDir().mkpath(folder);
    QFile(folder + QStringLiteral("/p1.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Tools::parseSaveUrl(QStringLiteral("avatar"), QStringLiteral("https://cdn.example/u/p1.png?x=1")),
              folder + QStringLiteral("/p1.png"));
    EXPECT_EQ(Tools::parseSaveUrl(QStringLiteral("avatar"), QStringLiteral("https://cdn.example/u/p2.png")), QString());
    EXPECT_EQ(Tools::parseSaveUrl(QStringLiteral("avatar"), QString()), QString());
    // An encoded "../" in the address does not climb out of the folder.
    QFile(Tools::serverPath() + QStringLiteral("/files/secret.png")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Tools::parseSaveUrl(QStringLiteral("avatar"), QStringLiteral("https://cdn.example/..%2Fsecret.png")),
              QString());
    EXPECT_EQ(Tools::parseSaveUrl(QStringLiteral(".."), QStringLiteral("https://cdn.example/secret.png")), QString());
}

TEST_F(MediaCopyTest, AvatarAddressesAndFolders)
{
    EXPECT_EQ(Tools::wsNumberAvatarUrl(QStringLiteral("8613800000000")), QString());
    LoginModel user;
    user.id = 1001;
    user.token = QStringLiteral("t");
    user.staticUrl = QStringLiteral("https://static.example");
    Settings::user.set(user);
    EXPECT_EQ(Tools::wsNumberAvatarUrl(QStringLiteral("8613800000000")),
              QStringLiteral("https://static.example/avatar/8613800000000.png"));

    // A chat's avatar: a group by its id, a contact by its number; a key not stored gives "".
    ChatGroupModel group;
    group.id = 77;
    group.uid = 1001;
    group.oid = QStringLiteral("120363@g.us");
    MvTest::store().chatGroup->putRecord(QStringLiteral("5:g_77"), group);
    ContactModel contact;
    contact.number = 6591234567;
    MvTest::store().contact->putRecord(QStringLiteral("5:6591234567"), contact);
    const std::pair<const char *, const char *> chats[] = {
        {"5:g_77", "https://static.example/avatar/77.png"},
        {"5:6591234567", "https://static.example/avatar/6591234567.png"},
        {"5:g_78", ""},
        {"5:100", ""},
        {"", ""},
    };
    for (const auto &[key, address] : chats)
        EXPECT_EQ(Tools::wsAvatarUrl(QString::fromLatin1(key)), QString::fromLatin1(address)) << key;

    const QString nested = sources.file(QStringLiteral("a/b/c"));
    MvTest::waitTask(Tools::folderExists(nested));
    EXPECT_TRUE(QDir(nested).exists());
    MvTest::waitTask(Tools::deleteDirectory(sources.file(QStringLiteral("a"))));
    EXPECT_FALSE(QDir(sources.file(QStringLiteral("a"))).exists());
    MvTest::waitTask(Tools::deleteDirectory(sources.file(QStringLiteral("never")))); // absent: nothing happens
}

TEST_F(MediaCopyTest, GroupPicturesAndTheirDevice)
{
    LoginModel user;
    user.id = 1001;
    user.staticUrl = QStringLiteral("https://static.example");
    Settings::user.set(user);
    BrowserModel named;
    named.id = 7;
    named.nick = QStringLiteral("Shop");
    named.account = QStringLiteral("15555550177");
    MvTest::store().browser->putRecord(QStringLiteral("7"), named);
    BrowserModel bare;
    bare.id = 8;
    MvTest::store().browser->putRecord(QStringLiteral("8"), bare);
    struct Case
    {
        qint64 device;
        const char *hostAvatar;
        const char *hostName;
    };
    for (const Case c : {Case{7, "https://static.example/avatar/15555550177.png", "Shop"}, Case{8, "", ""},
                         Case{9, "", ""}}) { // 9: the device was deleted
        ChatGroupModel group;
        group.id = 42;
        group.browserId = c.device;
        EXPECT_EQ(ChatGroupModelExt::wsAvatarUrl(group), QStringLiteral("https://static.example/avatar/42.png"));
        EXPECT_EQ(ChatGroupModelExt::wsHostAvatarUrl(group), QString::fromLatin1(c.hostAvatar)) << c.device;
        EXPECT_EQ(ChatGroupModelExt::wsHostName(group), QString::fromLatin1(c.hostName)) << c.device;
    }
    ChatGroupMemberModel member;
    member.number = 123;
    EXPECT_EQ(ChatGroupMemberModelExt::wsAvatarUrl(member), QStringLiteral("https://static.example/avatar/123.png"));
}

} // namespace
