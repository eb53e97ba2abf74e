// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "app_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_bar.h"
#include "page/center/account_info_page.h"
#include "signed_in_fixture.h"
#include "util/config/deployment.h"
#include "util/domain/domain_list.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

namespace {

class AccountInfo : public SignedIn<AppTest::AppFixture>
{
protected:

    QJsonObject &company() { return server.state().companies[1001]; }

    // The stand-in's company with these values, stored as the page reads it.
    void setCompany(const QString &email, bool notice)
    {
        company()[QStringLiteral("email")] = email;
        company()[QStringLiteral("notice")] = notice;
        ASSERT_TRUE(MvTest::waitTask(BusApi::apiCompanyInfo(0)).ok);
    }

    AccountInfoPage *open()
    {
        Navigation::go(QStringLiteral("/center/info"));
        AccountInfoPage *page = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (page = view->findChild<AccountInfoPage *>()) != nullptr && page->isVisible(); }));
        return page;
    }

    int posts(const QString &path) const
    {
        int n = 0;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.method == QLatin1String("POST") && r.path == QStringLiteral("/b") + path)
                ++n;
        return n;
    }
};

TEST_F(AccountInfo, TheNotificationSwitchFollowsTheEmailRule)
{
    const struct
    {
        const char *name;
        const char *email;
        bool notice;
        const char *call;  // the notification call sent, or none
        bool emailForm;    // the e-mail form opens
        bool noticeAfter;  // the company's notice afterwards
    } cases[] = {
        {"address set, on", "ops@example.com", true, "/bus/company/notice/false", false, false},
        {"address set, off", "ops@example.com", false, "/bus/company/notice/true", false, true},
        {"no address, off", "", false, "/bus/company/notice/true", true, true},
        {"no address, on", "", true, nullptr, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setCompany(QString::fromLatin1(c.email), c.notice);
        AccountInfoPage *page = open();
        ASSERT_TRUE(page);
        toasts.texts.clear();
        const int before = c.call ? posts(QString::fromLatin1(c.call)) : 0;
        auto *toggle = page->findChild<QCheckBox *>(QStringLiteral("emailNotice"));
        ASSERT_TRUE(toggle);
        // The page follows the stored record once its listeners have run.
        EXPECT_TRUE(waitUntil([&] { return toggle->isChecked() == c.notice; }));
        toggle->click();
        if (c.emailForm) {
            EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/center/info/email"); }));
        } else {
            EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::success()); }));
            EXPECT_TRUE(waitUntil([&] { return toggle->isChecked() == c.noticeAfter; }))
                << "the switch shows the record fetched afterwards";
        }
        if (c.call) {
            EXPECT_EQ(posts(QString::fromLatin1(c.call)), before + 1);
        }
        EXPECT_EQ(company().value(QStringLiteral("notice")).toBool(), c.noticeAfter);
    }
}

TEST_F(AccountInfo, TheMissingEmailCardShowsWhileNoAddressIsStored)
{
    setCompany(QString(), false);
    AccountInfoPage *page = open();
    ASSERT_TRUE(page);
    QWidget *missing = nullptr;
    for (QWidget *card : page->findChildren<QWidget *>(QStringLiteral("accountCard")))
        if (card->property("name").toString() == QLatin1String("emailMissing"))
            missing = card;
    ASSERT_TRUE(missing);
    EXPECT_TRUE(waitUntil([&] { return missing->isVisible(); }));

    // The page follows the stored company while it is open.
    setCompany(QStringLiteral("ops@example.com"), true);
    EXPECT_TRUE(waitUntil([&] { return !missing->isVisible(); }));
    setCompany(QString(), true);
    ASSERT_TRUE(waitUntil([&] { return missing->isVisible(); }));

    QTest::mouseClick(missing, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/center/info/email"); }));
}

TEST_F(AccountInfo, TheBrowserCardSendsTheChosenValueEvenWhenItIsShown)
{
    AccountInfoPage *page = open();
    ASSERT_TRUE(page);
    const struct
    {
        const char *button;
        const char *path;
        const char *key;
        qint64 value;
    } rows[] = {
        {"browserPort", "/bus/company/browser/port", "port", 10}, // the value shown
        {"browserPort", "/bus/company/browser/port", "port", 35},
        {"browserDuring", "/bus/company/browser/during", "during", 7},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path);
        auto *button = page->findChild<QToolButton *>(QString::fromLatin1(row.button));
        ASSERT_TRUE(button && button->menu());
        const int before = posts(QString::fromLatin1(row.path));
        for (QAction *action : button->menu()->actions())
            if (action->text() == QString::number(row.value))
                action->trigger();
        ASSERT_TRUE(waitUntil([&] { return posts(QString::fromLatin1(row.path)) == before + 1; }));
        QJsonObject sent;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.path == QStringLiteral("/b") + QString::fromLatin1(row.path))
                sent = r.json().object();
        EXPECT_EQ(sent.value(QLatin1String(row.key)).toInteger(), row.value);
        // The refresh that follows redraws the card from the new record.
        EXPECT_TRUE(waitUntil([&] { return button->text() == QString::number(row.value); }));
    }
}

TEST_F(AccountInfo, CacheCleaningEmptiesTheCachesAndKeepsTheSession)
{
    Settings::box().put(QStringLiteral("msg_447700900201"), QStringLiteral("[1,2]"));
    Settings::box().put(QStringLiteral("kept_setting"), 5);
    // An answer no request of the page asks for again: the answers that arrive after the click are
    // cached anew, as they should be.
    const QString cached = QStringLiteral("/common/cached_before_the_clean");
    Boxes::responseCache().put(cached, QStringLiteral("{}"));
    AccountInfoPage *page = open();
    ASSERT_TRUE(page);
    // The window's own start fetches the country list into the cache; it lands before the
    // cleaning, or it would be written back after it.
    const auto countryCached = [this] {
        const QStringList keys = Boxes::responseCache().keys();
        const bool cached = std::any_of(keys.cbegin(), keys.cend(),
                                        [](const QString &key) { return key.endsWith(QLatin1String("/country")); });
        const QList<Standin::LoggedRequest> asked = server.requestsTo(QStringLiteral("/b/country"));
        return cached && std::all_of(asked.cbegin(), asked.cend(), [](const Standin::LoggedRequest &r) { return r.status != 0; });
    };
    ASSERT_TRUE(waitUntil(countryCached));
    toasts.texts.clear();
    page->findChild<QPushButton *>(QStringLiteral("cleanCache"))->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::success()); }));
    EXPECT_FALSE(Settings::box().get(QStringLiteral("msg_447700900201")).isValid());
    EXPECT_EQ(Settings::box().get(QStringLiteral("kept_setting")).toInt(), 5);
    EXPECT_FALSE(Boxes::responseCache().keys().contains(cached));
    EXPECT_TRUE(Settings::user.find()) << "still signed in";
}

TEST_F(AccountInfo, AccountDeletionAsksThenSignsOut)
{
    AccountInfoPage *page = open();
    ASSERT_TRUE(page);
    auto *remove = page->findChild<QPushButton *>(QStringLiteral("deleteAccount"));
    // A no leaves everything as it was.
    remove->click();
    ConfirmDialog *confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (confirm = ConfirmDialog::current(page)) != nullptr; }));
    confirm->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(page) == nullptr; }));
    EXPECT_EQ(posts(QStringLiteral("/common/merchant/delete")), 0);

    remove->click();
    ASSERT_TRUE(waitUntil([&] { return (confirm = ConfirmDialog::current(page)) != nullptr; }));
    confirm->yesButton()->click();
    EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/wbox/login"); }));
    EXPECT_EQ(posts(QStringLiteral("/common/merchant/delete")), 1);
    EXPECT_FALSE(Settings::user.find());
    EXPECT_FALSE(server.state().companies.contains(1001));
}

TEST_F(AccountInfo, TheHiddenCrawlerActionCountsTheListAndLogsTheSampleLinks)
{
    AccountInfoPage *page = open();
    ASSERT_TRUE(page);
    auto *bar = page->findChild<ListBar *>();
    ASSERT_TRUE(bar);
    QToolButton *crawler = bar->actionButtons().value(0);
    ASSERT_TRUE(crawler);
    EXPECT_EQ(crawler->text(), QStringLiteral("爬虫"));
    EXPECT_FALSE(crawler->isVisible());
    EXPECT_EQ(bar->actionButtons().value(1)->text(), S::server()) << "the visible actions keep their order";

    const QString listPath = Config::domainLib().filePath;
    QDir().mkpath(QFileInfo(listPath).absolutePath());
    QFile list(listPath);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("a.com\nb.net\nc.com\n");
    list.close();
    const QString before = logger().path();
    const QString logPath = documents.file(QStringLiteral("crawl_log.txt"));
    logger().open(logPath);
    const auto readLog = [&] {
        logger().flush();
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    crawler->click();
    EXPECT_TRUE(readLog().contains(QStringLiteral("tiktok.com/@morvane_demo"))) << "logged at once, not after the count";
    EXPECT_TRUE(waitUntil([&] {
        return readLog().contains(QStringLiteral(R"({"com":{"start":0,"end":2},"net":{"start":1,"end":1}})"));
    })) << qPrintable(readLog());

    // A missing list is an error entry, not a failure of the page.
    QFile::remove(listPath);
    crawler->click();
    EXPECT_TRUE(waitUntil([&] { return readLog().contains(QRegularExpression(QStringLiteral(R"(\d error\s)"))); })) << qPrintable(readLog());
    if (!before.isEmpty())
        logger().open(before);
}

// A tap on the user card asks the picture host about the two profiles, one after the other, and
// writes each answer to the log; a failed first probe ends it there.
TEST_F(AccountInfo, TheUserCardRunsTheFacebookProbeIntoTheLog)
{
    QHttpServer graph;
    QStringList asked;
    QString gone;
    graph.route(QStringLiteral("/<arg>/picture"), [&](const QString &id, const QHttpServerRequest &request) {
        asked << id + QLatin1Char('?') + request.query().toString();
        if (id == gone)
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        QHttpServerResponse moved(QHttpServerResponder::StatusCode::Found);
        moved.addHeader("Location", id == QLatin1String("4") ? "/pics/100x100/p.jpg" : "/pics/static/blank.gif");
        return moved;
    });
    graph.route(QStringLiteral("/pics/<arg>"), [](const QUrl &) { return QHttpServerResponse(QByteArray("jpg")); });
    const quint16 port = graph.listen(QHostAddress::LocalHost);
    ASSERT_NE(port, 0);
    const Deployment before = Deployment::current();
    Deployment deployment = before;
    deployment.graphHost = QStringLiteral("http://127.0.0.1:%1").arg(port);
    Deployment::setCurrent(deployment);

    AccountInfoPage *page = open();
    ASSERT_TRUE(page);
    QLabel *phone = page->findChild<QLabel *>(QStringLiteral("accountPhone"));
    ASSERT_TRUE(phone);
    QWidget *card = phone->parentWidget();
    const QString previousLog = logger().path();
    const QString logPath = documents.file(QStringLiteral("probe_log.txt"));
    logger().open(logPath);
    const auto readLog = [&] {
        logger().flush();
        QFile log(logPath);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };

    toasts.texts.clear();
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return readLog().contains(QStringLiteral("Facebook probe 5: false")); })) << qPrintable(readLog());
    EXPECT_TRUE(readLog().contains(QStringLiteral("Facebook probe 4: true")));
    // The network layer may send a request again on a new connection when the first one closes
    // before its answer (a loaded machine): a repeat of the same address is not another probe.
    asked.removeDuplicates();
    EXPECT_EQ(asked, (QStringList{QStringLiteral("4?type=normal"), QStringLiteral("5?type=normal")}));

    asked.clear();
    gone = QStringLiteral("4");
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return readLog().contains(QStringLiteral("Facebook probe 4 failed")); })) << qPrintable(readLog());
    QTest::qWait(200);
    asked.removeDuplicates();
    EXPECT_EQ(asked, QStringList{QStringLiteral("4?type=normal")}) << "the second probe is not run";
    EXPECT_TRUE(toasts.texts.isEmpty()) << qPrintable(toasts.texts.join(u'|'));

    Deployment::setCurrent(before);
    if (!previousLog.isEmpty())
        logger().open(previousLog);
}

} // namespace
