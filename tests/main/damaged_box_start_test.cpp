// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fake_plugins.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "main/start_up.h"
#include "page/bizapi/waapi_inbox.h"
#include "page/routes/navigation.h"
#include "real_start.h"
#include "server.h"
#include "store_fixture.h"
#include "temp_folder.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/key_store_wa.h"
#include "util/store/settings.h"
#include "wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <host.h>
#include <plugin_registry.h>

namespace {

class DamagedBoxStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        server.listen();
        MvTest::pointHostsAt(server.baseUrl());
        DBUtil::setKeyStore(keys);
        WaCredentials::setStore(secrets);
        MvTest::fillRegistry(registry, documents.path());
    }
    void TearDown() override
    {
        MvTest::endStart(view);
    }

    // The start of the application as the runner does it; true when it reached the window with
    // its boxes open.
    bool start()
    {
        view = std::make_unique<QWidget>();
        view->resize(1200, 800);
        view->show();
        host = MvHost{MV_HOST_ABI, view.get(), &registry};
        MvTest::waitTask(startUp(&host));
        return Navigation::router() != nullptr && DBUtil::isOpen();
    }

    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void damage(const QString &file, qsizetype size = 8192)
    {
        for (const char *suffix : {"-wal", "-shm"})
            QFile::remove(file + QLatin1String(suffix));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(size, 'x'));
    }

    // The box folder the start will use, made before the start.
    QString boxFolder()
    {
        Tools::setAppDocDir(documents.path());
        return Tools::dbPath();
    }

    // Answers the start-up's question (the damaged-box one unless named) with the button of the
    // given role, noting each question.
    void answerWith(QMessageBox::ButtonRole role, const char *dialog = "damagedBoxDialog")
    {
        auto *timer = new QTimer(&timers);
        QObject::connect(timer, &QTimer::timeout, [this, role, dialog] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || box->objectName() != QLatin1String(dialog) || !box->isVisible())
                    continue;
                asked << box->text();
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == role)
                        button->click();
            }
        });
        timer->start(20);
    }

    // Closes the window that says why the start failed, as the operator would, noting its text.
    void closeStartFailure()
    {
        auto *closer = new QTimer(&timers);
        QObject::connect(closer, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("startFailureDialog") && w->isVisible()) {
                    auto *box = qobject_cast<QMessageBox *>(w);
                    failure = box->text();
                    noKeyStore = box->property("noKeyStore").toBool();
                    box->accept();
                }
        });
        closer->start(20);
    }

    // Boxes sealed under a key that is then lost from the credential store.
    void sealedBoxesWithoutTheirKey()
    {
        boxFolder();
        DBUtil *db = MvTest::waitTask(DBUtil::getInstance());
        db->sys->put(QStringLiteral("netRoute"), QStringLiteral("before the key was lost"));
        DBUtil::close();
        keys->key.reset();
        keys->stores = 0;
    }

    Standin::Server server;
    MvTest::TempFolder documents;
    std::shared_ptr<MemoryKeyStore> keys = std::make_shared<MemoryKeyStore>();
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    Mv::Platform::PluginRegistry registry;
    std::unique_ptr<QWidget> view;
    MvHost host{};
    QStringList asked;
    QString failure;
    bool noKeyStore = false;
    QObject timers;
};

// A damaged box never leaves the operator without a window and never loses the file: a box that
// only caches the back-end's data is set aside and begun anew without a question; one with the
// operator's own data is set aside when they agree, and the notice says where it is kept.
TEST_F(DamagedBoxStart, DamagedBoxesAreSetAsideAndTheStartGoesOn)
{
    keys->key = QByteArray(32, 'k'); // the installation's key, as it sealed the boxes
    const QString db = boxFolder();
    damage(db + QStringLiteral("/wsmsg.box"));
    damage(db + QStringLiteral("/country.box"));
    answerWith(QMessageBox::AcceptRole);
    ASSERT_TRUE(start());

    EXPECT_EQ(MvTest::store().message->size(), 0);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_TRUE(asked.first().contains(QLatin1String("wsMsg"))) << asked.first().toStdString();
    for (const QString &text : asked)
        EXPECT_FALSE(text.contains(QLatin1String("country"))) << "a cache is set aside without a question";
    const QStringList kept = QDir(db).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
    EXPECT_EQ(kept.filter(QStringLiteral("wsmsg.box.damaged-")).size(), 1) << kept.join(u' ').toStdString();
    EXPECT_EQ(kept.filter(QStringLiteral("country.box.damaged-")).size(), 1) << kept.join(u' ').toStdString();
    for (const QString &name : kept.filter(QRegularExpression(QStringLiteral("\\.damaged-[0-9-]+$"))))
        EXPECT_EQ(QFile(db + u'/' + name).size(), 8192) << "the damaged file is kept as it was";
    auto *toast = qobject_cast<ToastPill *>(ToastSlot::instance().current());
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->text().contains(QLatin1String(".damaged-"))) << "the notice says where the file is kept: "
                                                                     << toast->text().toStdString();
}

TEST_F(DamagedBoxStart, DecliningStopsTheStartAndLeavesTheFileAlone)
{
    keys->key = QByteArray(32, 'k'); // the installation's key, as it sealed the boxes
    const QString db = boxFolder();
    damage(db + QStringLiteral("/wamsg.box"));
    answerWith(QMessageBox::RejectRole);
    // The start fails and says so in a window of its own: close it as the operator would. While it
    // waits, no screen is left to read the store, which the failed box has closed.
    bool screensWhileTold = true;
    auto *closer = new QTimer(&timers);
    QObject::connect(closer, &QTimer::timeout, [&screensWhileTold] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("startFailureDialog") && w->isVisible()) {
                screensWhileTold = Navigation::router() != nullptr;
                qobject_cast<QMessageBox *>(w)->accept();
            }
    });
    closer->start(20);
    start();
    EXPECT_FALSE(screensWhileTold);
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_TRUE(QDir(db).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).isEmpty());
    EXPECT_EQ(QFile(db + QStringLiteral("/wamsg.box")).size(), 8192);
}

// A large history is not read at the start, so a damaged one is found when it is first asked for:
// declining to set it aside then ends the application as it would at the start, the screens gone
// before the window that says why, and the file left as it was.
TEST_F(DamagedBoxStart, ALargeHistoryDamagedIsFoundWhenFirstAskedForAndDecliningEndsTheApplication)
{
    keys->key = QByteArray(32, 'k'); // the installation's key, as it sealed the boxes
    const QString db = boxFolder();
    constexpr qsizetype Large = 5 * 1024 * 1024;
    damage(db + QStringLiteral("/wamsg.box"), Large);
    answerWith(QMessageBox::RejectRole);
    bool screensWhileTold = true;
    bool told = false;
    auto *closer = new QTimer(&timers);
    QObject::connect(closer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("startFailureDialog") && w->isVisible()) {
                screensWhileTold = Navigation::router() != nullptr;
                told = true;
                qobject_cast<QMessageBox *>(w)->accept();
            }
    });
    closer->start(20);
    ASSERT_TRUE(start());
    EXPECT_TRUE(asked.isEmpty()) << "not read at the start";

    EXPECT_FALSE(MvTest::waitTask(Boxes::waMessages().whenOpen()));
    ASSERT_TRUE(MvTest::waitUntil([&] { return told; }));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QLatin1String("waMsg"))) << asked.first().toStdString();
    EXPECT_FALSE(screensWhileTold);
    EXPECT_TRUE(QDir(db).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).isEmpty());
    EXPECT_EQ(QFile(db + QStringLiteral("/wamsg.box")).size(), Large);
}

// A key lost from the credential store never costs the boxes silently: the operator is told, and
// either sets the old boxes aside (kept) and goes on with a new key, or quits with nothing changed.
TEST_F(DamagedBoxStart, AMissingKeyWithBoxesOnDiskSetAsideOnlyWhenTheOperatorChooses)
{
    sealedBoxesWithoutTheirKey();
    const QString db = boxFolder();
    const QByteArray coreBefore = bytes(db + QStringLiteral("/core.box"));
    answerWith(QMessageBox::DestructiveRole, "missingKeyDialog");
    ASSERT_TRUE(start());

    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.first().contains(QLatin1String("box-key"))) << asked.first().toStdString();
    EXPECT_EQ(keys->stores, 1);
    EXPECT_FALSE(MvTest::store().sys->contains(QStringLiteral("netRoute")));
    const QStringList kept = QDir(db).entryList({QStringLiteral("*.box.damaged-*")}, QDir::Files)
                                 .filter(QRegularExpression(QStringLiteral("\\.damaged-[0-9-]+$")));
    EXPECT_EQ(kept.size(), 25);
    ASSERT_FALSE(kept.filter(QStringLiteral("core.box")).isEmpty());
    EXPECT_EQ(bytes(db + u'/' + kept.filter(QStringLiteral("core.box")).first()), coreBefore);
}

TEST_F(DamagedBoxStart, AMissingKeyWithBoxesOnDiskAndQuitChangesNothing)
{
    sealedBoxesWithoutTheirKey();
    const QString db = boxFolder();
    const QByteArray coreBefore = bytes(db + QStringLiteral("/core.box"));
    answerWith(QMessageBox::RejectRole, "missingKeyDialog");
    closeStartFailure();
    EXPECT_FALSE(start());

    EXPECT_EQ(asked.size(), 1);
    EXPECT_FALSE(failure.isEmpty()) << "the failed start says so in a window";
    EXPECT_FALSE(keys->key) << "no new key";
    EXPECT_TRUE(QDir(db).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).isEmpty());
    EXPECT_EQ(bytes(db + QStringLiteral("/core.box")), coreBefore);
}

TEST_F(DamagedBoxStart, NoCredentialStoreIsToldInAWindow)
{
    keys->failing = true;
    closeStartFailure();
    EXPECT_FALSE(start());
    EXPECT_TRUE(noKeyStore);
    EXPECT_TRUE(failure.contains(QLatin1String("credential store"))) << failure.toStdString();
    EXPECT_TRUE(QDir(boxFolder()).entryList({QStringLiteral("*.box")}, QDir::Files).isEmpty());
}

// An installation whose settings box still holds Business API credentials (written before they
// moved): the start-up moves them to the credential store, and the screens still get them.
using StartWithStoredCredentials = DamagedBoxStart;

TEST_F(StartWithStoredCredentials, MovesThemToTheCredentialStore)
{
    boxFolder();
    MvTest::waitTask(DBUtil::getInstance());
    WaAccount account;
    account.id = 31;
    account.name = QStringLiteral("Harbour shop");
    account.apikey = QStringLiteral("key-31");
    account.apipwd = QStringLiteral("pwd-31");
    Settings::waBusinessApi.set({QVariant::fromValue(account)});
    DBUtil::close();

    ASSERT_TRUE(start());
    const QVariantList stored = Settings::waBusinessApi.get();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().value<WaAccount>().name, QStringLiteral("Harbour shop"));
    EXPECT_TRUE(stored.first().value<WaAccount>().apikey.isEmpty());
    EXPECT_TRUE(stored.first().value<WaAccount>().apipwd.isEmpty());
    const QByteArray secret = secrets->entries.value(QStringLiteral("Morvane/") + WaCredentials::entryOf(31));
    EXPECT_TRUE(secret.contains("key-31") && secret.contains("pwd-31"));
    ASSERT_EQ(WaapiInbox::accounts().size(), 1);
    EXPECT_EQ(WaapiInbox::accounts().first().apikey, QStringLiteral("key-31"));
    EXPECT_EQ(WaapiInbox::accounts().first().apipwd, QStringLiteral("pwd-31"));
}

} // namespace
