// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the post, pin, group-share, Reddit post and page-creation batch screens through the real
// start-up against the stand-in, from their batch-job lists, fills them as an operator would and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder), in the
// language of MV_SHOT_LANG. Run it on a display.
#include "batch_screen_fixture.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/form/form_state.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/browser_model.h"
#include "model/fbrowser_model.h"
#include "page/batch/batch_page_post.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_targets.h"
#include "page/routes/navigation.h"
#include "page/timer/timer_task_list_page.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class BatchPublishShot : public BatchTest::ShotFixture
{
};

TEST_F(BatchPublishShot, Save)
{
    const std::initializer_list<BatchTest::ShotAccount> accounts = {
        {921, 2, "FB-1", "Lina Moreau", false}, {922, 2, "FB-2", "Tom's Garden", false},
        {923, 2, "FB-3", "Bike Corner", true},  {951, 15, "Pin-1", "pins.daily", false},
        {952, 15, "Pin-2", "", false},      {961, 8, "Reddit-1", "bike_talk", false}};
    putAccounts(accounts);
    signIn();
    Settings::browserIds.set(storeAccounts(accounts));
    QList<QJsonObject> &groups = server.state().tables[QStringLiteral("fb_groups")];
    groups.clear();
    const char *names[] = {"Gardening Club Lyon", "Bike Sellers of the Rhône valley and beyond", "Book swap",
                           "Vintage furniture", "Small shops together"};
    for (int i = 0; i < 10; ++i)
        groups << QJsonObject{{"id", 100 + i},
                              {"uid", 1001},
                              {"device_id", i % 2 ? 921 : 922},
                              {"name", QString::fromUtf8(names[i % 5])},
                              {"group_id", QString::number(5000 + i % 6)},
                              {"avatar", ""},
                              {"at", 1767225600 + i * 3600},
                              {"tag", i % 3 ? "" : "vip"}};
    // The first group with its picture on the stand-in's file store; the others show their initial.
    const QString groupPicture = QStringLiteral("/static/avatar/5000.png");
    server.state().tables[QStringLiteral("im_users")] << QJsonObject{{"avatar", groupPicture}};
    groups[0].insert(QStringLiteral("avatar"), server.baseUrl() + groupPicture);

    auto open = [&](const char *command) -> BatchFrame * {
        Navigation::go(QStringLiteral("/timerTask/") + QLatin1String(command));
        TimerTaskListPage *list = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (list = view->findChild<TimerTaskListPage *>()) && list->isVisible(); }));
        for (QToolButton *button : list->findChildren<QToolButton *>())
            if (button->text() == S::betchTaskAdd() && button->isVisible()) {
                button->click();
                break;
            }
        BatchFrame *frame = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (BatchFrame *f : view->findChildren<BatchFrame *>())
                if (f->isVisible() && f->kindLoaded() && f->command() == QLatin1String(command))
                    frame = f;
            return frame != nullptr;
        }));
        return frame;
    };

    BatchFrame *post = open("DEZE_FACEBOOK_POST_REEL");
    ASSERT_NE(post, nullptr);
    post->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Spring reels"));
    post->form().state->setValue(QStringLiteral("content"), QStringLiteral("New season, new colours!==sep==Our spring range is in."));
    Q_EMIT post->form().state->reloaded();
    save("batch_post");

    BatchFrame *pin = open("DEZE_PINTEREST_POST");
    ASSERT_NE(pin, nullptr);
    pin->form().state->setValue(QStringLiteral("title"), QStringLiteral("Garden ideas==sep==Balcony plants"));
    pin->form().state->setValue(QStringLiteral("link"), QStringLiteral("https://shop.example/garden"));
    Q_EMIT pin->form().state->reloaded();
    save("batch_pin");

    BatchFrame *share = open("DEZE_FACEBOOK_SHARE_GROUP");
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(waitUntil([&] { return share->ownList()->loaded(); }));
    share->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))
        ->setPlainText(QStringLiteral("https://www.facebook.com/shop/posts/1\nhttps://www.facebook.com/shop/posts/2"));
    share->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Share the sale"));
    save("batch_share_group");

    BatchFrame *reddit = open("DEZE_REDDIT_POST");
    ASSERT_NE(reddit, nullptr);
    reddit->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Bike tips"));
    reddit->headForm().state->setValue(QStringLiteral("community"), QStringLiteral("r/bikes"));
    reddit->form().state->setValue(QStringLiteral("title"), QStringLiteral("Five tips for spring==sep==Chain care"));
    Q_EMIT reddit->headForm().state->reloaded();
    Q_EMIT reddit->form().state->reloaded();
    save("batch_reddit");
    // The start day's calendar, open: its month and day names in the interface language.
    if (auto *startDay = reddit->findChild<QLineEdit *>(QStringLiteral("startDayField"))) {
        startDay->parentWidget()->findChild<QToolButton *>()->click();
        QCalendarWidget *picker = reddit->findChild<QCalendarWidget *>();
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(MvShot::save(picker, QStringLiteral("batch_reddit_calendar"), std::chrono::milliseconds(300)));
        picker->close();
    }

    BatchFrame *create = open("DEZE_FACEBOOK_PAGE_CREATE");
    ASSERT_NE(create, nullptr);
    create->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("New shop pages"));
    create->form().state->setValue(QStringLiteral("names"), QStringLiteral("Lina's Garden\nBike Corner Lyon\nBook Swap"));
    create->form().state->setValue(QStringLiteral("cates"), QStringLiteral("Garden\nSports\nBooks"));
    Q_EMIT create->form().state->reloaded();
    save("batch_page_create");

    // The public-page posts: the pages of the two accounts hosted here, one with its folder chosen.
    for (const char *uuid : {"s-921", "s-922"}) {
        FBrowserModel hosted;
        hosted.uuid = QLatin1String(uuid);
        FBrowserModelExt::save(hosted);
    }
    QList<QJsonObject> &pages = server.state().tables[QStringLiteral("fb_pages")];
    pages.clear();
    const auto fbPage = [](qint64 id, qint64 device, const char *pid, const char *name, const char *tag) {
        return QJsonObject{{"id", id},     {"uid", 1001}, {"device_id", device}, {"name", name},
                           {"page_id", pid}, {"avatar", ""}, {"at", 1767225600},   {"tag", tag}};
    };
    pages << fbPage(31, 921, "61550001", "Lina's Bakery", "food") << fbPage(32, 922, "61550002", "Tom's Garden Shop", "")
          << fbPage(33, 921, "61550003", "Bike Corner Lyon", "bikes");
    // One page with its picture on the stand-in's file store (which draws one for a partner whose
    // record names the address); the others show the mark.
    const QString picture = QStringLiteral("/static/avatar/61550001.png");
    server.state().tables[QStringLiteral("im_users")] << QJsonObject{{"avatar", picture}};
    pages[0].insert(QStringLiteral("avatar"), server.baseUrl() + picture);
    Settings::box().put(QStringLiteral("pubpage_dir_31"), QDir::tempPath() + QStringLiteral("/bakery photos"));
    Navigation::go(QStringLiteral("/timerTask/DEZE_FACEBOOK_PAGE_POST"));
    TimerTaskListPage *pageJobs = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (pageJobs = view->findChild<TimerTaskListPage *>()) && pageJobs->isVisible(); }));
    for (QToolButton *button : pageJobs->findChildren<QToolButton *>())
        if (button->text() == S::betchTaskAdd() && button->isVisible()) {
            button->click();
            break;
        }
    BrowserBetchPagePostPage *pagePost = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        pagePost = view->findChild<BrowserBetchPagePostPage *>();
        return pagePost && pagePost->isVisible() && pagePost->kindLoaded() && pagePost->pagesLoaded();
    }));
    pagePost->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Weekly page posts"));
    pagePost->setSelected(31, true);
    const QString shownPicture = server.baseUrl() + picture;
    EXPECT_TRUE(waitUntil([&] { return !AvatarPictures::instance().picture(shownPicture).isNull(); }));
    save("batch_page_post");
}

} // namespace
