// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "../box/box_fixture.h"
#include "long_used_store.h"
#include "model/login_model.h"
#include "util/box/box_set_aside.h"
#include "util/box/deferred_box.h"
#include "util/box/sealed_box.h"
#include "util/config/tools_paths.h"
#include "util/log/secret_mask.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/missing_key.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/store/store_access.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <fake_plugins.h>
#include <gtest/gtest.h>
#include <temp_folder.h>
#include <wait.h>

using namespace BoxTest;
using MvTest::waitTask;

namespace {

class DBUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerRecords();
        Tools::setAppDocDir(documents.path());
        keys = std::make_shared<MemoryKeyStore>();
        DBUtil::setKeyStore(keys);
    }
    void TearDown() override
    {
        DBUtil::close();
        DBUtil::setKeyStore(nullptr);
    }

    DBUtil &openBoxes() { return *waitTask(DBUtil::getInstance()); }
    // A restart of the process as far as the boxes go.
    DBUtil &reopen()
    {
        DBUtil::close();
        return openBoxes();
    }
    QString boxFile(const char *name) const { return Tools::dbPath() + QLatin1Char('/') + QLatin1String(name); }
    QStringList boxFiles() const
    {
        return QDir(Tools::dbPath()).entryList({QStringLiteral("*.box")}, QDir::Files, QDir::Name);
    }

    // Opening the whole store fails naming the contact box, and leaves no store open.
    static void expectStartFailsAtTheContactBox()
    {
        try {
            waitTask(DBUtil::getInstance());
            ADD_FAILURE() << "opened";
        } catch (const BoxError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("box \"contact\""))) << e.what();
        }
        EXPECT_EQ(StoreAccess::store(), nullptr);
    }

    MvTest::TempFolder documents;
    std::shared_ptr<MemoryKeyStore> keys;
};

using MvTest::started;

LoginModel signedIn()
{
    LoginModel user;
    user.id = 12;
    user.phone = 8613800000000;
    user.token = QStringLiteral("session-token-5b1e90c7a2f4");
    return user;
}

TEST_F(DBUtilTest, OpensEveryBoxOnceUnderItsLowerCaseName)
{
    // Two callers while the first is still opening, and one after: one opening, one key fetch.
    auto first = DBUtil::getInstance();
    auto second = DBUtil::getInstance();
    DBUtil *a = waitTask(std::move(first));
    DBUtil *b = waitTask(std::move(second));
    DBUtil *c = waitTask(DBUtil::getInstance());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, c);
    EXPECT_EQ(a, StoreAccess::store());
    EXPECT_EQ(keys->fetches, 1);

    const QList<QPair<Box *, const char *>> boxes = {
        {a->sys, "core"}, {a->message, "wsMsg"}, {a->resp, "apiRespCache"},
        {a->chatGroup, "wsChatGroup"}, {a->quentaTask, "quenta_task4"}, {a->simLog, "sim_launch_log"},
    };
    for (const auto &[box, name] : boxes) {
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->name(), QLatin1String(name));
    }
    const QStringList files = boxFiles();
    EXPECT_EQ(files.size(), 25);
    for (const char *file : {"core.box", "wschatgroup.box", "apirespcache.box", "wsmsg.box", "quenta_task4.box",
                             "sim_launch_log.box", "websitevisitormessage.box"})
        EXPECT_TRUE(files.contains(QLatin1String(file))) << file;
}

TEST_F(DBUtilTest, BoxesKeepTheirContentsAcrossStartsExceptTheResponseCache)
{
    DBUtil &db = openBoxes();
    db.sys->put(QStringLiteral("net"), QStringLiteral("proxy"));
    db.resp->put(QStringLiteral("http://host/b/list"), QStringLiteral("{\"msg\":\"\"}"));
    db.chatGroup->putRecord(QStringLiteral("1:g_2"), Tag{2, QStringLiteral("group")});
    DBUtil::close();

    // The foundation start removes the response cache's files before the boxes open again.
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path());
    waitTask(Tools::init(registry));
    DBUtil &again = openBoxes();
    EXPECT_EQ(again.sys->get(QStringLiteral("net")), QStringLiteral("proxy"));
    EXPECT_EQ(again.chatGroup->record<Tag>(QStringLiteral("1:g_2")), (Tag{2, QStringLiteral("group")}));
    EXPECT_EQ(again.resp->size(), 0);
}

TEST_F(DBUtilTest, SigningInAndOutFiresUserListenersOnly)
{
    DBUtil &db = openBoxes();
    QObject context;
    int onUser = 0, onOther = 0;
    Settings::user.listen(&context, [&] { ++onUser; });
    db.sys->listen({QStringLiteral("phone")}, &context, [&] { ++onOther; });

    db.setLoginUser(signedIn());
    MvTest::waitUntil([&] { return onUser > 0; }); // the listeners run on the event loop
    EXPECT_EQ(onUser, 1);
    ASSERT_TRUE(Settings::user.find());
    EXPECT_EQ(Settings::user.find()->token, signedIn().token);
    EXPECT_EQ(SecretMask::apply(QStringLiteral("t=") + signedIn().token), QStringLiteral("t=***"));

    db.setLoginUser(std::nullopt);
    MvTest::waitUntil([&] { return onUser > 1; });
    EXPECT_EQ(onUser, 2);
    EXPECT_FALSE(Settings::user.find());
    EXPECT_FALSE(db.sys->contains(QStringLiteral("user")));
    EXPECT_EQ(onOther, 0);
    EXPECT_FALSE(reopen().sys->contains(QStringLiteral("user")));
}

TEST_F(DBUtilTest, NoSessionTokenOrPasswordDigestReachesTheDbFolder)
{
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash("secret password", QCryptographicHash::Sha256).toHex());
    DBUtil &db = openBoxes();
    db.setLoginUser(signedIn());
    Settings::password.set(digest);
    Settings::phone.set(8613800000000);
    for (const QString &secret : {signedIn().token, digest})
        EXPECT_EQ(filesContaining(Tools::dbPath(), secret), QStringList()) << "while open";

    DBUtil &again = reopen();
    EXPECT_EQ(Settings::password.get(), digest);
    EXPECT_EQ(again.sys->record<LoginModel>(QStringLiteral("user"))->token, signedIn().token);
    DBUtil::close();
    for (const QString &secret : {signedIn().token, digest})
        EXPECT_EQ(filesContaining(Tools::dbPath(), secret), QStringList()) << "after closing";
}

TEST_F(DBUtilTest, NoUsableKeyOpensNoBoxAndALaterStartWorks)
{
    struct Case
    {
        const char *name;
        std::function<void()> breakStore;
        const char *message;
    };
    const Case cases[] = {
        {"store cannot be reached", [&] { keys->failing = true; }, "credential store"},
        {"key of the wrong size", [&] { keys->key = QByteArray(16, 'k'); }, "16 bytes"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        keys->failing = false;
        keys->key.reset();
        c.breakStore();
        try {
            waitTask(DBUtil::getInstance());
            ADD_FAILURE() << "opened";
        } catch (const BoxError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.message))) << e.what();
        }
        EXPECT_EQ(StoreAccess::store(), nullptr);
        EXPECT_EQ(boxFiles(), QStringList());
    }
    keys->failing = false;
    keys->key.reset();
    EXPECT_NE(waitTask(DBUtil::getInstance())->sys, nullptr);
}

TEST_F(DBUtilTest, ADamagedBoxFailsTheStartNamingItAndLeavesTheOthers)
{
    DBUtil &db = openBoxes();
    db.sys->put(QStringLiteral("lang"), QStringLiteral("vi"));
    db.browser->put(QStringLiteral("5"), QStringLiteral("device"));
    DBUtil::close();

    {
        QFile contact(boxFile("contact.box"));
        ASSERT_TRUE(contact.open(QIODevice::WriteOnly | QIODevice::Truncate));
        contact.write(QByteArray(4096, '\x13'));
    }
    const QByteArray browserBefore = fileBytes(boxFile("browser.box"));
    const QByteArray contactBefore = fileBytes(boxFile("contact.box"));
    expectStartFailsAtTheContactBox();
    EXPECT_EQ(fileBytes(boxFile("contact.box")), contactBefore);
    EXPECT_EQ(fileBytes(boxFile("browser.box")), browserBefore);

    // Once the damaged file is dealt with, everything else is still there.
    QFile::remove(boxFile("contact.box"));
    DBUtil &again = openBoxes();
    EXPECT_EQ(again.sys->get(QStringLiteral("lang")), QStringLiteral("vi"));
    EXPECT_EQ(again.browser->get(QStringLiteral("5")), QStringLiteral("device"));
}

TEST_F(DBUtilTest, TheFirstWindowHasTheSettingsAtOnceAndNoOtherBoxIsEverReadEmpty)
{
    DBUtil &db = openBoxes();
    db.sys->put(QStringLiteral("lang"), QStringLiteral("vi"));
    QList<QPair<QString, QVariant>> messages;
    for (int i = 0; i < 3000; ++i)
        messages.append({QString::number(i), QStringLiteral("message %1").arg(i)});
    db.message->putAll(messages);
    db.manager->put(QStringLiteral("7"), QStringLiteral("manager"));
    db.resp->put(QStringLiteral("http://host/b/list"), QStringLiteral("{}"));
    DBUtil::close();

    DBUtil *first = waitTask(DBUtil::openForFirstWindow());
    EXPECT_EQ(first->sys->get(QStringLiteral("lang")), QStringLiteral("vi"));
    // Read before anything awaited it: the read waits for the box instead of finding it empty.
    EXPECT_EQ(first->message->size(), 3000);
    EXPECT_EQ(first->message->get(QStringLiteral("2999")), QStringLiteral("message 2999"));
    // A screen awaits the box, then listens and writes as usual.
    waitTask(first->manager->whenOpen());
    EXPECT_EQ(first->manager->get(QStringLiteral("7")), QStringLiteral("manager"));
    int heard = 0;
    QObject context;
    first->manager->listen({QStringLiteral("8")}, &context, [&] { ++heard; });
    first->manager->put(QStringLiteral("8"), QStringLiteral("second"));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 1);
    // The whole store is the same instance; the response cache was emptied as it opened.
    EXPECT_EQ(waitTask(DBUtil::getInstance()), first);
    EXPECT_EQ(first->resp->size(), 0);
    EXPECT_TRUE(QFile::exists(boxFile("apirespcache.box")));
}

// A large box (a company's many devices) is not read beside the first window: only the whole
// store's opening, or a read of it, starts it.
TEST_F(DBUtilTest, ALargeBoxIsReadOnlyOnceTheWholeStoreOrAReaderAsksForIt)
{
    DBUtil &db = openBoxes();
    QList<QPair<QString, QVariant>> devices;
    const QString text(4096, QLatin1Char('d'));
    for (int i = 0; i < 1500; ++i) // about 6 MiB
        devices.append({QString::number(i), text + QString::number(i)});
    db.browser->putAll(devices);
    db.manager->put(QStringLiteral("7"), QStringLiteral("manager"));
    DBUtil::close();

    for (const bool reader : {true, false}) {
        SCOPED_TRACE(reader ? "a reader asks" : "the whole store");
        DBUtil *first = waitTask(DBUtil::openForFirstWindow());
        EXPECT_TRUE(started(first->manager));
        MvTest::spin(std::chrono::milliseconds(50));
        EXPECT_FALSE(started(first->browser));
        if (reader) {
            EXPECT_EQ(first->browser->get(QStringLiteral("1499")), QVariant(text + QStringLiteral("1499")));
        } else {
            EXPECT_EQ(waitTask(DBUtil::getInstance()), first);
        }
        EXPECT_TRUE(started(first->browser));
        EXPECT_EQ(first->browser->size(), 1500);
        DBUtil::close();
    }
}

namespace {

// Fills the box with about 6 MiB: a long-used installation's history.
void fillLarge(Box *box, QChar letter)
{
    QList<QPair<QString, QVariant>> entries;
    const QString text(4096, letter);
    for (int i = 0; i < 1500; ++i)
        entries.append({QString::number(i), text + QString::number(i)});
    box->putAll(entries);
}

} // namespace

// A large history (the chats' messages) is not read with the rest of the store, as the start-up
// opens it: the whole store is open without it, and only something that asks for it (awaiting
// it, or as a last resort a read, which waits) has it read, whole. A small history opens with
// the rest.
TEST_F(DBUtilTest, ALargeHistoryIsReadOnlyOnceSomethingAsksForIt)
{
    DBUtil &db = openBoxes();
    fillLarge(db.message, QLatin1Char('m'));
    fillLarge(db.waMessage, QLatin1Char('w'));
    fillLarge(db.contact, QLatin1Char('c'));
    fillLarge(db.waContact, QLatin1Char('a'));
    db.websiteVisitorMessage->put(QStringLiteral("1"), QStringLiteral("small history"));
    db.manager->put(QStringLiteral("7"), QStringLiteral("manager"));
    DBUtil::close();

    DBUtil *first = waitTask(DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore));
    EXPECT_EQ(waitTask(DBUtil::getInstance()), first);
    EXPECT_TRUE(DBUtil::isOpen());
    EXPECT_EQ(first->manager->get(QStringLiteral("7")), QStringLiteral("manager"));
    EXPECT_TRUE(first->websiteVisitorMessage->isOpen());
    MvTest::spin(std::chrono::milliseconds(50));
    for (Box *history : {first->message, first->waMessage, first->contact, first->waContact}) {
        EXPECT_FALSE(started(history)) << history->name().toStdString();
        EXPECT_FALSE(history->isOpen()) << history->name().toStdString();
    }

    // Asked for: read off the window's thread, whole.
    EXPECT_TRUE(waitTask(Boxes::messages().whenOpen()));
    EXPECT_TRUE(first->message->isOpen());
    EXPECT_EQ(first->message->size(), 1500);
    EXPECT_EQ(first->message->get(QStringLiteral("1499")), QVariant(QString(4096, QLatin1Char('m')) + QStringLiteral("1499")));
    EXPECT_FALSE(started(first->waMessage));

    // Read before anyone asked: the read waits for the whole history instead of finding it empty.
    EXPECT_EQ(first->waMessage->size(), 1500);
    EXPECT_TRUE(waitTask(Boxes::waMessages().whenOpen()));

    // The address books the same way.
    EXPECT_TRUE(waitTask(Boxes::waContacts().whenOpen()));
    EXPECT_EQ(first->waContact->size(), 1500);
    EXPECT_FALSE(started(first->contact));
    EXPECT_FALSE(Boxes::allOpen(Boxes::waContacts(), Boxes::contacts()));
    EXPECT_TRUE(waitTask(Boxes::contacts().whenOpen()));
    EXPECT_EQ(first->contact->get(QStringLiteral("7")), QVariant(QString(4096, QLatin1Char('c')) + QStringLiteral("7")));
    EXPECT_TRUE(Boxes::allOpen(Boxes::waContacts(), Boxes::contacts()));
    EXPECT_TRUE(waitTask(Boxes::whenAllOpen(Boxes::messages(), Boxes::contacts())));
}

// A large history that cannot be read when it is asked for: a damaged file is set aside when the
// operator agrees, and the box opens empty; otherwise those awaiting it hear that it cannot be
// read, the start-up is told why, and the file is left as it was.
TEST_F(DBUtilTest, ALargeHistoryDamagedWhenAskedForIsSetAsideOrEndsTheStart)
{
    DBUtil &db = openBoxes();
    db.sys->put(QStringLiteral("lang"), QStringLiteral("vi"));
    DBUtil::close();
    const auto damage = [this] {
        QFile file(boxFile("wsmsg.box"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(5 * 1024 * 1024, '\x13'));
    };
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree ? "set aside" : "kept");
        damage();
        const QByteArray damaged = fileBytes(boxFile("wsmsg.box"));
        QStringList asked;
        BoxSetAside::setAsk([&](const QString &box, const QString &) {
            asked << box;
            return agree;
        });
        QStringList told;
        DBUtil::setOnLateFailure([&](const QString &reason) { told << reason; });

        DBUtil *first = waitTask(DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore));
        EXPECT_EQ(waitTask(DBUtil::getInstance()), first);
        EXPECT_TRUE(asked.isEmpty());
        const bool open = waitTask(Boxes::messages().whenOpen());
        EXPECT_EQ(asked, QStringList{QStringLiteral("wsMsg")});
        EXPECT_EQ(open, agree);
        if (agree) {
            EXPECT_EQ(first->message->size(), 0);
            first->message->put(QStringLiteral("1"), QStringLiteral("new"));
            EXPECT_EQ(first->message->get(QStringLiteral("1")), QStringLiteral("new"));
        } else {
            ASSERT_TRUE(MvTest::waitUntil([&] { return !told.isEmpty(); }));
            EXPECT_TRUE(told.first().contains(QStringLiteral("wsMsg"))) << told.first().toStdString();
            EXPECT_EQ(fileBytes(boxFile("wsmsg.box")), damaged);
        }
        EXPECT_EQ(first->sys->get(QStringLiteral("lang")), QStringLiteral("vi"));
        DBUtil::close();
        DBUtil::setOnLateFailure(nullptr);
        BoxSetAside::setAsk(nullptr);
    }
}

// The start-up's form: nothing but the settings box is touched until the whole store is asked for
// (after the first paint); a box read or written before that opens for it, and one awaited opens
// with the whole store.
TEST_F(DBUtilTest, WithTheWholeStoreTheOtherBoxesWaitForItOrForTheirFirstUse)
{
    DBUtil &db = openBoxes();
    db.sys->put(QStringLiteral("lang"), QStringLiteral("vi"));
    db.manager->put(QStringLiteral("7"), QStringLiteral("manager"));
    db.contact->put(QStringLiteral("3"), QStringLiteral("contact"));
    db.label->put(QStringLiteral("1"), QStringLiteral("label"));
    DBUtil::close();

    DBUtil *first = waitTask(DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore));
    EXPECT_EQ(first->sys->get(QStringLiteral("lang")), QStringLiteral("vi"));
    QCoreApplication::processEvents();
    for (Box *other : {first->manager, first->contact, first->label, first->message, first->resp})
        EXPECT_FALSE(started(other)) << other->name().toStdString();

    // A reader before the whole store: that box opens for it, the others still wait.
    EXPECT_EQ(first->contact->get(QStringLiteral("3")), QStringLiteral("contact"));
    EXPECT_TRUE(started(first->contact));
    EXPECT_FALSE(started(first->manager));

    // A screen awaiting a box is answered once the whole store is opened.
    bool heard = false;
    auto awaiting = [](Box *box, bool &done) -> QCoro::Task<> {
        co_await box->whenOpen();
        done = true;
    }(first->label, heard);
    QCoreApplication::processEvents();
    EXPECT_FALSE(heard);
    EXPECT_EQ(waitTask(DBUtil::getInstance()), first);
    waitTask(std::move(awaiting));
    EXPECT_TRUE(heard);
    EXPECT_EQ(first->label->get(QStringLiteral("1")), QStringLiteral("label"));
    EXPECT_EQ(first->manager->get(QStringLiteral("7")), QStringLiteral("manager"));
    EXPECT_TRUE(DBUtil::isOpen());
}

TEST_F(DBUtilTest, ABoxDamagedBehindTheFirstWindowFailsItsReadersAndTheStore)
{
    DBUtil &db = openBoxes();
    db.sys->put(QStringLiteral("lang"), QStringLiteral("vi"));
    DBUtil::close();
    {
        QFile contact(boxFile("contact.box"));
        ASSERT_TRUE(contact.open(QIODevice::WriteOnly | QIODevice::Truncate));
        contact.write(QByteArray(4096, '\x13'));
    }

    DBUtil *first = waitTask(DBUtil::openForFirstWindow());
    EXPECT_EQ(first->sys->get(QStringLiteral("lang")), QStringLiteral("vi"));
    EXPECT_THROW(waitTask(first->contact->whenOpen()), BoxError);
    EXPECT_THROW(first->contact->keys(), BoxError);
    expectStartFailsAtTheContactBox();
}

// A credential store that lost the key must not cost the operator their boxes: no new key is made
// while sealed boxes are on disk unless the operator sets them aside, and putting the key back
// opens them as they were.
TEST_F(DBUtilTest, AMissingKeyWithSealedBoxesOnDiskMakesNoNewKeyUnlessTheBoxesAreSetAside)
{
    struct Case
    {
        const char *name;
        MissingKey::Choice choice;
        bool opens;
        bool keepsData;
    };
    const Case cases[] = {
        {"quit", MissingKey::Choice::Quit, false, false},
        {"key restored, then try again", MissingKey::Choice::TryAgain, true, true},
        {"set the old boxes aside", MissingKey::Choice::SetAside, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(Tools::dbPath()).removeRecursively();
        keys->key.reset();
        DBUtil &db = openBoxes();
        db.sys->put(QStringLiteral("lang"), QStringLiteral("vi"));
        DBUtil::close();
        const QByteArray oldKey = *keys->key;
        const QByteArray coreBefore = fileBytes(boxFile("core.box"));
        keys->key.reset();
        keys->stores = 0;

        int asked = 0;
        MissingKey::setAsk([&](int sealedBoxes) {
            ++asked;
            EXPECT_EQ(sealedBoxes, 25);
            if (c.choice == MissingKey::Choice::TryAgain)
                keys->key = oldKey; // the operator puts the key back before trying again
            return c.choice;
        });
        DBUtil *opened = nullptr;
        try {
            opened = waitTask(DBUtil::getInstance());
        } catch (const BoxKeyMissing &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("missing"))) << e.what();
        }
        MissingKey::setAsk(nullptr);
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(opened != nullptr, c.opens);
        const QStringList keptAside = QDir(Tools::dbPath()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
        if (!c.opens) {
            EXPECT_FALSE(keys->key) << "no new key";
            EXPECT_EQ(keys->stores, 0);
            EXPECT_EQ(fileBytes(boxFile("core.box")), coreBefore);
            EXPECT_TRUE(keptAside.isEmpty());
            continue;
        }
        EXPECT_EQ(opened->sys->contains(QStringLiteral("lang")), c.keepsData);
        if (c.keepsData) {
            EXPECT_EQ(*keys->key, oldKey);
            EXPECT_EQ(keys->stores, 0);
            EXPECT_TRUE(keptAside.isEmpty());
        } else {
            EXPECT_NE(*keys->key, oldKey);
            EXPECT_EQ(keys->stores, 1);
            EXPECT_EQ(keptAside.filter(QRegularExpression(QStringLiteral("\\.box\\.damaged-[0-9-]+$"))).size(), 25);
            EXPECT_EQ(fileBytes(Tools::dbPath() + u'/' + keptAside.filter(QStringLiteral("core.box")).first()),
                      coreBefore)
                << "the old file is kept as it was";
        }
        DBUtil::close();
    }
}

} // namespace

// A key asked for ahead of the opening is the opening's answer: the store is not asked again,
// unless another store was set meanwhile; once the store is open, nothing is asked ahead.
TEST_F(DBUtilTest, AKeyAskedForAheadIsTheOpeningsAnswer)
{
    openBoxes();
    DBUtil::close();
    const int before = keys->fetches;

    DBUtil::fetchKeyAhead();
    EXPECT_EQ(keys->fetches, before + 1);
    EXPECT_NE(openBoxes().sys, nullptr);
    EXPECT_EQ(keys->fetches, before + 1) << "the opening took the answer asked for ahead";
    DBUtil::fetchKeyAhead();
    EXPECT_EQ(keys->fetches, before + 1) << "nothing is asked ahead of an open store";

    DBUtil::close();
    DBUtil::fetchKeyAhead();
    auto other = std::make_shared<MemoryKeyStore>();
    other->key = keys->key;
    DBUtil::setKeyStore(other);
    EXPECT_NE(openBoxes().sys, nullptr);
    EXPECT_EQ(other->fetches, 1) << "the store set after the fetch ahead is the one asked";
}
