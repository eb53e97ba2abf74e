// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The further phone screens against the stand-in: opened with what the batch-job lists hand them,
// filled, submitted, and what reached /common/betch_task checked; the lead lists' polling. The
// phone dashboard's cards, the upkeep pages on the phone's routes and the lead list's hand-over go
// through the real start-up.
#include "api/android_sync.h"
#include "batch_frame_fixture.h"
#include "batch_screen_fixture.h"
#include "fake_job_clock.h"
#include "language_switch.h"
#include "kit/collect/collect_export.h"
#include "kit/collect/collect_kind.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/pick/choice_popup.h"
#include "kit/widgets/line_number_edit.h"
#include "kit/widgets/toggle_switch.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/android/android_feature_cards.h"
#include "page/android/android_feature_pane.h"
#include "page/android/android_info_page.h"
#include "page/android/android_maintain_page.h"
#include "page/batch/batch_pages.h"
#include "page/collect/collect_pages.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/routes/placeholder_page.h"
#include "page/timer/timer_task_list_page.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The phones and browser devices on the stand-in and, after the sign-in, the phones in the
// client's box, on either fixture.
template<typename Fixture>
class PhoneFixture : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        Standin::Server &server = this->backEnd();
        QList<QJsonObject> &androids = server.state().tables[QStringLiteral("androids")];
        for (qint64 id : {401, 402, 403}) {
            androids.removeIf([id](const QJsonObject &a) { return a.value(QStringLiteral("id")).toInteger() == id; });
            androids << QJsonObject{{QStringLiteral("id"), id},
                                    {QStringLiteral("uid"), 1001},
                                    {QStringLiteral("uuid"), QStringLiteral("a-%1").arg(id)},
                                    {QStringLiteral("name"), QStringLiteral("Phone %1").arg(id)}};
        }
        // A Facebook browser device that carries a phone's id, and a TikTok one: the sign-in's
        // synchronisation stores them.
        for (const auto &[id, target] : {std::pair<qint64, qint64>{401, 2}, {501, 5}})
            server.state().tables[QStringLiteral("browsers")] << QJsonObject{
                {QStringLiteral("id"), id},         {QStringLiteral("uid"), 1001},
                {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(id)},
                {QStringLiteral("target"), target}, {QStringLiteral("name"), QStringLiteral("Browser %1").arg(id)}};
        ASSERT_NO_FATAL_FAILURE(this->signIn());
        ASSERT_NO_FATAL_FAILURE(this->storeDeviceList());
        QList<qint64> ids;
        for (qint64 id : {401, 402, 403}) {
            AndroidModel p;
            p.id = id;
            p.uuid = QStringLiteral("a-%1").arg(id);
            p.name = QStringLiteral("Phone %1").arg(id);
            p.mnum = id == 402 ? 7 : 0;
            MvTest::store().android->putRecord(QString::number(id), p);
            ids << id;
        }
        AndroidKeys::androidIds.set(ids);
        this->watchToasts();
    }

    AndroidInfoPage *dashboard()
    {
        Navigation::go(QStringLiteral("/android/401"));
        AndroidInfoPage *page = nullptr;
        EXPECT_TRUE(this->waitUntil([&] { return (page = this->view->template findChild<AndroidInfoPage *>()) && page->isVisible(); }));
        return page;
    }

    // "device key=value" of each task, in order.
    static QStringList pairs(const QList<QJsonObject> &tasks, const char *key)
    {
        QStringList out;
        for (const QJsonObject &task : tasks) {
            const QJsonValue v = Fixture::configOf(task).value(QLatin1String(key));
            out << QStringLiteral("%1 %2").arg(task.value(QStringLiteral("device_id")).toInteger())
                       .arg(v.isBool() ? QString::fromLatin1(v.toBool() ? "true" : "false") : v.toString());
        }
        return out;
    }
};

// The screens built from their rows, without the start-up.
using PhoneScreens = PhoneFixture<BatchTest::FrameFixture>;
// The screens reached from the phone's routes through the real start-up.
using PhoneStartUp = PhoneFixture<BatchTest::ScreenFixture>;

// Every card of the phone dashboard opens its screen with its command (a batch screen over the
// dashboard, an upkeep page or a lead list on the phone's route); none opens the placeholder.
TEST_F(PhoneStartUp, DashboardCardsOpenTheirScreens)
{
    int batch = 0, upkeep = 0, leads = 0, maps = 0;
    for (const AndroidFeatureCards::Platform &platform : AndroidFeatureCards::platforms()) {
        for (const AndroidFeatureCard &card : AndroidFeatureCards::cards(QLatin1String(platform.value))) {
            SCOPED_TRACE(card.title);
            if (card.kind == AndroidFeatureCard::Robot)
                continue;
            AndroidInfoPage *page = dashboard();
            ASSERT_NE(page, nullptr);
            page->features()->run(card);
            if (card.kind == AndroidFeatureCard::Batch) {
                BatchFrame *frame = shownFrame();
                ASSERT_NE(frame, nullptr);
                EXPECT_EQ(frame->objectName(), QLatin1String(card.screen));
                EXPECT_TRUE(frame->spec().serves(QLatin1String(card.command))) << card.command;
                EXPECT_EQ(frame->listedIds(), (QList<qint64>{401, 402, 403})) << "every phone of the company";
                const QPointer<BatchFrame> closing(frame);
                Tools::closePageRoute(frame);
                EXPECT_TRUE(waitUntil([&] { return closing.isNull(); }));
                ++batch;
            } else if (card.kind == AndroidFeatureCard::Upkeep) {
                AndroidMaintainPage *upkeepPage = nullptr;
                EXPECT_TRUE(waitUntil([&] {
                    return (upkeepPage = view->findChild<AndroidMaintainPage *>()) && upkeepPage->isVisible();
                }));
                ASSERT_NE(upkeepPage, nullptr);
                EXPECT_EQ(upkeepPage->phoneId(), 401);
                EXPECT_EQ(upkeepPage->row().screen, std::string_view(upkeepPage->objectName().toLatin1().constData()));
                ++upkeep;
            } else if (card.screen == std::string_view("google_map")) {
                // The phone's map search, in its frame on the phone's route.
                EXPECT_TRUE(waitUntil([&] {
                    QWidget *map = view->findChild<QWidget *>(QStringLiteral("AndroidGoogleMapPage"));
                    return map && map->isVisible();
                }));
                ++maps;
            } else {
                CollectShellPage *shell = nullptr;
                EXPECT_TRUE(waitUntil([&] { return (shell = view->findChild<CollectShellPage *>()) && shell->isVisible(); }));
                ASSERT_NE(shell, nullptr);
                EXPECT_TRUE(shell->taskButton()->isVisible()) << "phone 401 is held";
                ++leads;
            }
            EXPECT_EQ(view->findChild<PlaceholderPage *>(), nullptr);
        }
    }
    EXPECT_EQ(batch, 23);
    EXPECT_EQ(upkeep, 4);
    EXPECT_EQ(leads, 2);
    EXPECT_EQ(maps, 1);
}

// Phone home comments: "Like" and "Follow" share one row, like on and follow off; each record
// carries both.
TEST_F(PhoneScreens, HomeCommentSwitchesShareARow)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_INSTAGRAM_HOME_COMMENT"), S::betchTaskAddPhone());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("AndroidBetchCommentSinglePage"));
    auto *like = frame->findChild<ToggleSwitch *>(QStringLiteral("thumb"));
    auto *follow = frame->findChild<ToggleSwitch *>(QStringLiteral("friend"));
    ASSERT_TRUE(like && follow);
    EXPECT_TRUE(like->isChecked());
    EXPECT_FALSE(follow->isChecked());
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("friend_caption"))->text(), S::follow());
    const QPoint likeAt = like->mapTo(frame, QPoint(0, like->height() / 2));
    const QPoint followAt = follow->mapTo(frame, QPoint(0, follow->height() / 2));
    EXPECT_EQ(likeAt.y(), followAt.y());
    EXPECT_LT(likeAt.x(), followAt.x());

    follow->click();
    fill(frame, QStringLiteral("https://www.instagram.com/a"), QStringLiteral("Comments"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Lovely"));
    tickOnly(frame, {401});
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 1);
    const QJsonObject config = configOf(tasks.first());
    EXPECT_TRUE(config.value(QStringLiteral("thumb")).toBool());
    EXPECT_TRUE(config.value(QStringLiteral("friend")).toBool());
}

// The phone label chosen in the filter shows on its button as written, an "&" in it no shortcut,
// and stays so after a language switch; with none chosen the button is its icon alone.
TEST_F(PhoneScreens, TheChosenLabelShowsAsWritten)
{
    LabelModel label;
    label.id = 7402;
    label.name = QStringLiteral("Rock & Roll");
    Boxes::labels().put(label.id, label);
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_INSTAGRAM_HOME_COMMENT"), S::betchTaskAddPhone());
    ASSERT_NE(frame, nullptr);
    // With no label chosen the button is as wide as its icon alone, keeping no room for a text.
    QToolButton *button = frame->chooser()->labelButton();
    QToolButton bare;
    bare.setIcon(button->icon());
    bare.setIconSize(button->iconSize());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_EQ(button->sizeHint().width(), bare.sizeHint().width());
    frame->chooser()->openLabelFilter();
    auto *popup = frame->chooser()->findChild<ChoicePopup *>();
    ASSERT_NE(popup, nullptr);
    QListView *list = popup->listView();
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, label.name, 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
    ASSERT_TRUE(waitUntil([&] { return button->text() != S::selAll() && !button->text().isEmpty(); }));
    MvTest::afterEachSwitch([&] {
        EXPECT_EQ(button->text(), QStringLiteral("Rock && Roll"));
        EXPECT_EQ(QKeySequence::mnemonic(button->text()), QKeySequence());
        EXPECT_GT(button->sizeHint().width(), bare.sizeHint().width() + button->fontMetrics().horizontalAdvance(u'R'))
            << "the name stands beside the icon";
    });
}

// Group posts from the "Create a task [Phone]" control of its list: the defaults, the groups and
// files dealt in turn over the phones, then one post per phone in "all"; no group, no job.
TEST_F(PhoneScreens, GroupPostsDealGroupsAndFiles)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_FACEBOOK_GROUP_POST"), S::betchTaskAddPhone());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("AndroidBetchGroupPostPositionPage"));
    const QJsonObject opening = frame->form().value();
    EXPECT_EQ(opening.value(QStringLiteral("minGap")).toString(), QStringLiteral("1880"));
    EXPECT_EQ(opening.value(QStringLiteral("maxGap")).toString(), QStringLiteral("2320"));
    EXPECT_EQ(opening.value(QStringLiteral("daily")).toString(), QStringLiteral("3"));
    EXPECT_EQ(opening.value(QStringLiteral("attachNum")).toString(), QStringLiteral("1"));
    EXPECT_FALSE(opening.value(QStringLiteral("anonymous")).toBool());
    EXPECT_EQ(frame->ticked(), (QSet<qint64>{401, 402, 403}));
    auto *content = frame->form().widget->findChild<QPlainTextEdit *>(QStringLiteral("content"));
    EXPECT_NE(dynamic_cast<LineNumberEdit *>(content), nullptr) << "the content editor has line numbers";
    EXPECT_EQ(content ? content->height() : 0, 120);

    fill(frame, QString(), QStringLiteral("Groups"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Fresh bread"));
    tickOnly(frame, {401, 402});
    expectRefused(frame, S::pifm());

    fill(frame, QStringLiteral("https://fb.example/g1\r\nhttps://fb.example/g2\n\nhttps://fb.example/g2\nhttps://fb.example/g3"),
         QStringLiteral("Groups"));
    frame->form().state->setValue(QStringLiteral("files"), QJsonArray{QStringLiteral("f1"), QStringLiteral("f2"),
                                                                       QStringLiteral("f3"), QStringLiteral("f4")});
    ASSERT_TRUE(flip(frame, QStringLiteral("anonymous")));
    // The window is not checked on this screen.
    frame->form().state->setValue(QStringLiteral("window"), QJsonArray{QStringLiteral("23:00"), QStringLiteral("09:00")});
    const QList<QJsonObject> once = submitted(frame);
    EXPECT_EQ(pairs(once, "host"), (QStringList{QStringLiteral("401 https://fb.example/g1"), QStringLiteral("401 https://fb.example/g3"),
                                                QStringLiteral("402 https://fb.example/g2"), QStringLiteral("402 https://fb.example/g1")}));
    EXPECT_EQ(pairs(once, "url"), (QStringList{QStringLiteral("401 f1"), QStringLiteral("401 f3"), QStringLiteral("402 f2"),
                                               QStringLiteral("402 f4")}));
    EXPECT_EQ(pairs(once, "annoy").first(), QStringLiteral("401 true"));

    // The run mode is a row of two segments, "once" chosen at opening.
    auto *mode = frame->findChild<QWidget *>(QStringLiteral("runMode"));
    ASSERT_NE(mode, nullptr);
    const QList<QAbstractButton *> segments = mode->findChildren<QAbstractButton *>(QStringLiteral("FormSegment"));
    ASSERT_EQ(segments.size(), 2);
    EXPECT_TRUE(segments.at(0)->isChecked());
    QTest::mouseClick(segments.at(1), Qt::LeftButton);
    EXPECT_EQ(frame->form().value().value(QStringLiteral("runMode")).toString(), QStringLiteral("all"));
    EXPECT_EQ(pairs(submitted(frame), "host"),
              (QStringList{QStringLiteral("401 https://fb.example/g1"), QStringLiteral("402 https://fb.example/g2")}));
}

// Business cards from the list's create control: nothing ticked at opening, the machine position
// on its phone's row, each link once, seven links over three phones as three, two and two.
TEST_F(PhoneScreens, TikTokCardsShareTheLinksOut)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_TIKTOK_CARD"), S::betchTaskAdd());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("AndroidBetchTikTokCardPage"));
    {
        // A timer on each gap, a number sign on the daily number.
        QList<qsizetype> icons;
        for (const char *field : {"minGapField", "maxGapField", "dailyField"}) {
            const auto *line = frame->findChild<QLineEdit *>(QLatin1String(field));
            icons << (line ? line->actions().size() : -1);
        }
        EXPECT_EQ(icons, (QList<qsizetype>{1, 1, 1}));
    }
    EXPECT_TRUE(frame->ticked().isEmpty());
    EXPECT_FALSE(frame->selectAll());
    const std::optional<Batch::DeviceRow> row = frame->chooser()->devices().rowById(402);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->seat, QStringLiteral("7")) << "machine position 7 before the name";

    QStringList links;
    for (int i = 1; i <= 7; ++i)
        links << QStringLiteral("https://tt.example/@u%1").arg(i);
    fill(frame, links.join(QLatin1Char('\n')) + QStringLiteral("\nhttps://tt.example/@u1"), QStringLiteral("Cards"));
    EXPECT_EQ(frame->targets().size(), 7);
    expectRefused(frame, S::pifm());
    frame->setSelectAll(true);
    const QList<QJsonObject> tasks = submitted(frame);
    ASSERT_EQ(tasks.size(), 7);
    QList<qint64> devices;
    for (const QJsonObject &task : tasks) {
        devices << task.value(QStringLiteral("device_id")).toInteger();
        EXPECT_EQ(configOf(task).keys(), QStringList{QStringLiteral("host")});
    }
    EXPECT_EQ(devices, (QList<qint64>{401, 401, 401, 402, 402, 403, 403}));
}

// The friend-request and group-join screen asks for matching keywords, the follow and like screen
// for target addresses; both keep only the distinct links as targets.
TEST_F(PhoneScreens, LinkScreensHintAndCountOnlyLinks)
{
    const struct
    {
        const char *screen;
        const char *command;
        QString hint;
    } cases[] = {{"AndroidBetchHostPage", "DEZE_FACEBOOK_ADD_FRIENDS", S::dkeyMut()},
                 {"AndroidBetchHostPage", "DEZE_FACEBOOK_GROUP_ADD", S::dkeyMut()},
                 {"AndroidBetchFollowPage", "DEZE_TIKTOK_HEART", S::hostMult()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        BatchFrame *frame = open(c.screen, QString::fromLatin1(c.command));
        ASSERT_NE(frame, nullptr);
        const auto *editor = frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->placeholderText(), c.hint);
        fill(frame, QStringLiteral("shoes\nhttps://fb.example/g/1\n\nhttps://fb.example/g/1"), QStringLiteral("Links"));
        EXPECT_EQ(frame->targets(), QStringList{QStringLiteral("https://fb.example/g/1")});
    }
}

// Private messages: Facebook's with a file and no text (the file in turn over every task), and
// TikTok's with its comment, switches and variants, each target by one phone.
TEST_F(PhoneScreens, MessagesCarryTheirFilesAndSwitches)
{
    BatchFrame *facebook = fromJobList(QStringLiteral("DEZE_FACEBOOK_MESSENGER"), S::betchTaskAddPhone());
    ASSERT_NE(facebook, nullptr);
    EXPECT_EQ(facebook->objectName(), QStringLiteral("AndroidBetchMessagePage"));
    ASSERT_TRUE(facebook->attachment());
    EXPECT_EQ(facebook->attachment()->label, &S::fileOption);
    fill(facebook, QStringLiteral("https://fb.example/u1\nhttps://fb.example/u2\nhttps://fb.example/u3"), QStringLiteral("DMs"));
    expectRefused(facebook, S::pifm());
    facebook->form().state->setValue(QStringLiteral("files"), QJsonArray{QStringLiteral("m1"), QStringLiteral("m2")});
    facebook->form().state->setValue(QStringLiteral("runMode"), QStringLiteral("all"));
    tickOnly(facebook, {401, 402});
    const QList<QJsonObject> sent = submitted(facebook);
    ASSERT_EQ(sent.size(), 6);
    QStringList urls;
    for (const QJsonObject &task : sent) {
        urls << configOf(task).value(QStringLiteral("url")).toString();
        EXPECT_EQ(configOf(task).value(QStringLiteral("text")).toString(), QString());
    }
    EXPECT_EQ(urls, (QStringList{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m1"), QStringLiteral("m2"),
                                 QStringLiteral("m1"), QStringLiteral("m2")}));

    BatchFrame *tiktok = fromJobList(QStringLiteral("DEZE_TIKTOK_MESSAGE"), S::betchTaskAdd());
    ASSERT_NE(tiktok, nullptr);
    EXPECT_EQ(tiktok->objectName(), QStringLiteral("AndroidBetchMessageSinglePage"));
    EXPECT_EQ(tiktok->titleText(), S::tiktokAutoMarket()) << "the fixed title stands alone";
    // The message and the comment are written in the line-numbered content editor, 90 high.
    for (const QString &name : {QStringLiteral("message"), QStringLiteral("comment")}) {
        const auto *editor = tiktok->findChild<LineNumberEdit *>(name);
        ASSERT_NE(editor, nullptr) << name.toStdString();
        EXPECT_EQ(editor->height(), 90) << name.toStdString();
    }
    fill(tiktok, QStringLiteral("https://tt.example/@a\nhttps://tt.example/@b\nhttps://tt.example/@c\nhttps://tt.example/@d\n"
                                "https://tt.example/@e"),
         QStringLiteral("TikTok DMs"));
    tiktok->form().state->setValue(QStringLiteral("message"), QStringLiteral("A==sep==B"));
    ASSERT_TRUE(flip(tiktok, QStringLiteral("follow")));
    ASSERT_TRUE(flip(tiktok, QStringLiteral("mjust")));
    tickOnly(tiktok, {401, 402});
    const QList<QJsonObject> tasks = submitted(tiktok);
    EXPECT_EQ(pairs(tasks, "text"), (QStringList{QStringLiteral("401 A"), QStringLiteral("401 B"), QStringLiteral("401 A"),
                                                 QStringLiteral("402 B"), QStringLiteral("402 A")}));
    ASSERT_FALSE(tasks.isEmpty());
    const QJsonObject config = configOf(tasks.first());
    EXPECT_EQ(config.keys(), (QStringList{QStringLiteral("comment"), QStringLiteral("follow"), QStringLiteral("host"),
                                          QStringLiteral("mjust"), QStringLiteral("text"), QStringLiteral("thumb"),
                                          QStringLiteral("url")}));
    EXPECT_TRUE(config.value(QStringLiteral("follow")).toBool());
    EXPECT_FALSE(config.value(QStringLiteral("thumb")).toBool());
    EXPECT_TRUE(config.value(QStringLiteral("mjust")).toBool());
}

// Shopee messages: store names as typed (no link needed), the package copied into every task,
// every phone on every store in "all"; a text or a picture is required.
TEST_F(PhoneScreens, ShopeeMessagesNameTheApp)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_SHOPEE_MESSAGE"), S::betchTaskAddPhone());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("AndroidBetchShopeeMessagePage"));
    EXPECT_EQ(frame->formValue().value(QStringLiteral("package")).toString(), QStringLiteral("com.shopee.ph"));
    // "App" stands in the left column right after the job name, not in the scrolling part.
    auto *package = frame->findChild<QLineEdit *>(QStringLiteral("package"));
    auto *name = frame->findChild<QLineEdit *>(QStringLiteral("jobName"));
    ASSERT_TRUE(package && name);
    bool scrolled = false;
    for (QWidget *w = package; w && w != frame; w = w->parentWidget())
        scrolled = scrolled || qobject_cast<QScrollArea *>(w) != nullptr;
    EXPECT_FALSE(scrolled);
    EXPECT_GT(package->mapTo(frame, QPoint()).y(), name->mapTo(frame, QPoint()).y());
    EXPECT_EQ(frame->findChild<QLabel *>(QStringLiteral("package_caption"))->text(), QStringLiteral("App"));
    EXPECT_TRUE(frame->targets().isEmpty());
    // The message is written in the line-numbered content editor of the phone screens.
    const auto *content = frame->findChild<LineNumberEdit *>(QStringLiteral("content"));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->height(), 90);
    // Every piece of the text is a target: an empty line, a last line break, an emptied editor.
    const struct
    {
        const char *text;
        qsizetype targets;
    } counts[] = {{"store.one\n\nstore.two", 3}, {"store.one\n", 2}, {"", 1}, {"a||b", 2}};
    for (const auto &c : counts) {
        fill(frame, QString::fromUtf8(c.text), QStringLiteral("Shops"));
        EXPECT_EQ(frame->targets().size(), c.targets) << c.text;
    }
    fill(frame, QStringLiteral("store.one\nstore.two\nstore.three"), QStringLiteral("Shops"));
    tickOnly(frame, {401, 403});
    expectRefused(frame, S::pifm());
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello shop"));
    frame->headForm().state->setValue(QStringLiteral("package"), QStringLiteral("com.shopee.my"));
    frame->form().state->setValue(QStringLiteral("runMode"), QStringLiteral("all"));
    const QList<QJsonObject> tasks = submitted(frame);
    EXPECT_EQ(pairs(tasks, "host"), (QStringList{QStringLiteral("401 store.one"), QStringLiteral("401 store.two"),
                                                 QStringLiteral("401 store.three"), QStringLiteral("403 store.one"),
                                                 QStringLiteral("403 store.two"), QStringLiteral("403 store.three")}));
    for (const QString &p : pairs(tasks, "package"))
        EXPECT_TRUE(p.endsWith(QStringLiteral(" com.shopee.my")));
}

// Phone posts: no name needed, three variants over two phones as phone one, two, one.
TEST_F(PhoneScreens, PostsDealTheVariants)
{
    BatchFrame *frame = fromJobList(QStringLiteral("DEZE_FACEBOOK_POST"), S::betchTaskAddPhone());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("AndroidBetchPostPage"));
    EXPECT_EQ(frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor"))->isVisible(), false);
    auto *content = frame->form().widget->findChild<QPlainTextEdit *>(QStringLiteral("content"));
    EXPECT_NE(dynamic_cast<LineNumberEdit *>(content), nullptr) << "the content editor has line numbers";
    tickOnly(frame, {401, 402});
    expectRefused(frame, S::pifm());
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("One==sep==Two==sep==Three"));
    fill(frame, QString(), QString());
    EXPECT_EQ(pairs(submitted(frame), "text"),
              (QStringList{QStringLiteral("401 One"), QStringLiteral("401 Three"), QStringLiteral("402 Two")}));
    const QList<Standin::LoggedRequest> added = backEnd().requestsTo(QStringLiteral("/b/task/time_task/add"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(added.first().body).object().value(QStringLiteral("name")), QJsonValue(QString()))
        << "the job is saved without a name";
}

// The upkeep pages: what each sends, the days a TikTok page opens with, two presses two requests.
TEST_F(PhoneStartUp, UpkeepPagesPostTheirBodies)
{
    struct Case
    {
        const char *path;
        const char *command;
        const char *days;
    };
    for (const Case &c : {Case{"fb_maintain", "DEZE_FACEBOOK_ANDROID_MAINTAIN", ""},
                          Case{"fb_lite_maintain", "DEZE_FACEBOOK_LITE_ANDROID_MAINTAIN", ""},
                          Case{"ins_maintain", "DEZE_INSTAGRAM_ANDROID_MAINTAIN", ""},
                          Case{"tk_maintain", "DEZE_TIKTOK_ANDROID_MAINTAIN", "15"}}) {
        SCOPED_TRACE(c.path);
        Navigation::go(QStringLiteral("/android/401/") + QLatin1String(c.path));
        AndroidMaintainPage *page = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            for (AndroidMaintainPage *p : view->findChildren<AndroidMaintainPage *>())
                if (p->isVisible() && p->row().command == std::string_view(c.command))
                    page = p;
            return page != nullptr;
        }));
        auto *days = page->findChild<QLineEdit *>(QStringLiteral("daysField"));
        EXPECT_EQ(days->text(), QLatin1String(c.days));
        // The keyword field is there and editable; the call carries no keyword.
        auto *keywords = page->findChild<QPlainTextEdit *>(QStringLiteral("keywordField"));
        ASSERT_NE(keywords, nullptr);
        EXPECT_TRUE(keywords->toPlainText().isEmpty());
        keywords->setPlainText(QStringLiteral("candles, soy wax"));
        backEnd().clearRequests();
        // A second press while the first waits sends nothing; the button comes back after.
        QCoro::Task<bool> pressed = page->submit();
        auto *button = page->findChild<QToolButton *>(QStringLiteral("submitButton"));
        EXPECT_FALSE(button->isEnabled());
        EXPECT_FALSE(MvTest::waitTask(page->submit()));
        EXPECT_TRUE(MvTest::waitTask(std::move(pressed)));
        EXPECT_TRUE(button->isEnabled());
        ASSERT_EQ(backEnd().requestsTo(QStringLiteral("/b/robot_android_op/maintain")).size(), 1) << "a double press";
        backEnd().clearRequests();
        EXPECT_TRUE(MvTest::waitTask(page->submit()));
        CountryModel country;
        country.id = 45;
        country.nameEn = QStringLiteral("Malaysia");
        page->setCountry(country);
        days->setText(QStringLiteral("3"));
        EXPECT_TRUE(MvTest::waitTask(page->submit()));
        const QList<Standin::LoggedRequest> sent = backEnd().requestsTo(QStringLiteral("/b/robot_android_op/maintain"));
        ASSERT_EQ(sent.size(), 2) << "two presses, two requests";
        const QJsonObject first = QJsonDocument::fromJson(sent.at(0).body).object();
        EXPECT_EQ(first, (QJsonObject{{QStringLiteral("device_id"), 401},
                                      {QStringLiteral("cmd"), QLatin1String(c.command)},
                                      {QStringLiteral("country_id"), 0},
                                      {QStringLiteral("day"), QString::fromLatin1(c.days).toInt()}}));
        const QJsonObject second = QJsonDocument::fromJson(sent.at(1).body).object();
        EXPECT_EQ(second.value(QStringLiteral("country_id")).toInteger(), 45);
        EXPECT_EQ(second.value(QStringLiteral("day")).toInteger(), 3);
    }
    // A route id that is not a number opens the page for phone 0.
    Navigation::go(QStringLiteral("/android/x/tk_maintain"));
    AndroidMaintainPage *zero = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (zero = view->findChild<AndroidMaintainPage *>()) && zero->isVisible() && zero->phoneId() == 0; }));
    EXPECT_EQ(zero->findChild<QLineEdit *>(QStringLiteral("daysField"))->text(), QStringLiteral("15"));
}

// The phone's store-link job polls every 5 s on one periodic poller, without the cache, and the
// poller ends with the screen; "Task[RPA]" is there only while the phone is held.
TEST_F(PhoneScreens, LeadListPollsUntilClosed)
{
    struct Tick
    {
        int ms;
        QPointer<QObject> owner;
        std::function<void()> what;
    };
    auto ticks = std::make_shared<QList<Tick>>();
    JobClock clock;
    clock.once = [](int, QObject *owner, std::function<void()> what) {
        QPointer<QObject> guard(owner);
        QTimer::singleShot(0, owner, [guard, what] {
            if (guard)
                what();
        });
    };
    clock.every = [ticks](int ms, QObject *owner, std::function<void()> what) { ticks->append({ms, owner, what}); };
    const Collect::CollectKind *kind = Collect::kind(QStringLiteral("android_shopee_store_link"));
    ASSERT_NE(kind, nullptr);
    // The store links' workbook: Keyword, Share link, Time; the link cell gives the link as stored.
    EXPECT_EQ(CollectExport::header(*kind), (QStringList{S::keyword(), S::shareLink(), S::time()}));
    CollectRow store;
    store.json = {{"search", "soy wax"}, {"website", "https://shopee.example/shop/7?a=1"}, {"at", 0}};
    ASSERT_EQ(kind->columns.size(), 3);
    EXPECT_EQ(kind->columns[1].kind, CellKind::CopyText);
    EXPECT_EQ(kind->columns[1].value(store).toString(), QStringLiteral("https://shopee.example/shop/7?a=1"))
        << "copied as stored";
    const QString preset = QStringLiteral("/b/task/preset/query/android_shopee_store_link/401");
    auto *shell = new CollectShellPage(*kind, 401, clock);
    shell->resize(1000, 700);
    shell->show();
    ASSERT_TRUE(waitUntil([&] { return shell->job() && shell->job()->loaded(); }));
    EXPECT_TRUE(shell->taskButton()->isVisible());
    EXPECT_EQ(shell->titleLabel()->text(), S::shopeeStoreFind());
    ASSERT_EQ(ticks->size(), 1) << "one poller";
    EXPECT_EQ(ticks->first().ms, 5000);
    backEnd().clearRequests();
    for (int i = 0; i < 3; ++i)
        ticks->first().what();
    ASSERT_TRUE(waitUntil([&] { return backEnd().requestsTo(preset).size() == 3; }));
    delete shell;
    EXPECT_TRUE(ticks->first().owner.isNull()) << "the poller's owner went with the screen";

    // Phone 0 is the company queue: no "Task[RPA]".
    CollectShellPage company(*kind, 0, clock);
    EXPECT_TRUE(company.taskButton()->isHidden());
}

// The phone's lead jobs on their own clock: start and stop switch the phone's task running on
// before the change of state (the company queue, id 0, sends only the change), the reload comes
// 800 ms after a start and at once after a stop; an outage of several polls is told once, the
// next outage again; "Data clear" asks first and deletes nothing when cancelled.
TEST_F(PhoneScreens, LeadJobsStartStopAndTellAnOutageOnce)
{
    const auto answered = [this] {
        const QList<Standin::LoggedRequest> all = backEnd().requests();
        return std::all_of(all.cbegin(), all.cend(), [](const Standin::LoggedRequest &r) { return r.status != 0; });
    };
    // The paths of the start or stop, in the order they were sent.
    const auto sentPaths = [this] {
        QStringList out;
        for (const Standin::LoggedRequest &r : backEnd().requests())
            if (r.path.startsWith(QLatin1String("/b/common/android/run")) || r.path == QLatin1String("/b/task/cq/change_statue"))
                out << r.path;
        return out;
    };
    const auto statueSent = [this] {
        const QList<Standin::LoggedRequest> changes = backEnd().requestsTo(QStringLiteral("/b/task/cq/change_statue"));
        return changes.isEmpty() ? -1 : QJsonDocument::fromJson(changes.last().body).object().value(QStringLiteral("statue")).toInt();
    };

    for (const char *code : {"android_shopee_store_link", "tiktok_sendable_user"}) {
        SCOPED_TRACE(code);
        const Collect::CollectKind *kind = Collect::kind(QLatin1String(code));
        ASSERT_NE(kind, nullptr);
        FakeJobClock clock;
        auto shell = std::make_unique<CollectShellPage>(*kind, 401, clock.clock());
        shell->resize(1000, 700);
        shell->show();
        ASSERT_TRUE(waitUntil([&] { return shell->job() && shell->job()->loaded(); }));
        CollectJobPage *job = shell->job();
        clock.runOnce(); // the refresh 300 ms after opening
        ASSERT_TRUE(waitUntil(answered));
        ASSERT_FALSE(job->running());

        backEnd().clearRequests();
        MvTest::waitTask(job->startStop());
        EXPECT_EQ(sentPaths(), (QStringList{QStringLiteral("/b/common/android/run/401/true"),
                                            QStringLiteral("/b/task/cq/change_statue")}));
        EXPECT_EQ(statueSent(), 1);
        ASSERT_EQ(clock.once.size(), 1);
        EXPECT_EQ(clock.once.first().ms, 800);
        EXPECT_FALSE(job->running()) << "not before the reload";
        clock.runOnce();
        ASSERT_TRUE(waitUntil([&] { return job->running(); }));

        backEnd().clearRequests();
        MvTest::waitTask(job->startStop());
        EXPECT_EQ(sentPaths(), (QStringList{QStringLiteral("/b/common/android/run/401/true"),
                                            QStringLiteral("/b/task/cq/change_statue")}));
        EXPECT_EQ(statueSent(), 0);
        EXPECT_TRUE(clock.once.isEmpty()) << "a stop reloads at once";
        ASSERT_TRUE(waitUntil([&] { return !job->running(); }));

        // Three failed polls, one toast; the state shown stays; a good poll, then a new outage.
        const auto failures = [this] {
            return std::count_if(toasts.texts.cbegin(), toasts.texts.cend(),
                                 [](const QString &t) { return t.contains(QLatin1String("busy")); });
        };
        QList<QJsonObject> &faults = backEnd().state().tables[QStringLiteral("collect_faults")];
        faults.removeIf([code](const QJsonObject &f) { return f.value(QStringLiteral("kind")).toString() == QLatin1String(code); });
        faults.append(QJsonObject{{QStringLiteral("id"), faults.size() + 1}, {QStringLiteral("kind"), QLatin1String(code)},
                                  {QStringLiteral("preset_fails"), 3}});
        const qsizetype before = failures();
        // The poller's tick is the load without the cache; each is awaited to its end here.
        ASSERT_EQ(clock.every.size(), 1);
        EXPECT_EQ(clock.every.first().ms, 5000);
        backEnd().clearRequests();
        clock.tick();
        ASSERT_TRUE(waitUntil([&] { return failures() - before == 1; })) << "the first failed poll is told";
        for (int poll = 0; poll < 2; ++poll)
            MvTest::waitTask(job->loadQueueData(0));
        EXPECT_EQ(failures() - before, 1) << "one toast for the outage";
        EXPECT_TRUE(job->loaded()) << "the last good state stays shown";
        MvTest::waitTask(job->loadQueueData(0));
        faults.last().insert(QStringLiteral("preset_fails"), 2);
        for (int poll = 0; poll < 2; ++poll)
            MvTest::waitTask(job->loadQueueData(0));
        EXPECT_EQ(failures() - before, 2) << "the next outage is told again";

        // "Data clear": cancelled, nothing goes; confirmed, the phone's rows go.
        const QString delall = QStringLiteral("/b/task/export/delall/%1/401").arg(QLatin1String(code));
        backEnd().clearRequests();
        QCoro::Task<> cancelled = shell->clearAll();
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(shell.get()) != nullptr; }));
        ConfirmDialog::current(shell.get())->cancelButton()->click();
        MvTest::waitTask(std::move(cancelled));
        EXPECT_TRUE(backEnd().requestsTo(delall).isEmpty());
        shell->clearButton()->click(); // the title bar's action asks the same question
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(shell.get()) != nullptr; }));
        EXPECT_EQ(ConfirmDialog::current(shell.get())->text(), S::delnorep());
        ConfirmDialog::current(shell.get())->yesButton()->click();
        ASSERT_TRUE(waitUntil([&] { return backEnd().requestsTo(delall).size() == 1 && answered(); }));
        ASSERT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty() && toasts.texts.last() == S::success(); }));
    }

    // The company's store-link queue: only the change of state.
    FakeJobClock clock;
    CollectShellPage company(*Collect::kind(QStringLiteral("android_shopee_store_link")), 0, clock.clock());
    company.resize(1000, 700);
    company.show();
    ASSERT_TRUE(waitUntil([&] { return company.job() && company.job()->loaded(); }));
    ASSERT_TRUE(waitUntil(answered));
    backEnd().clearRequests();
    MvTest::waitTask(company.job()->startStop());
    EXPECT_EQ(sentPaths(), QStringList{QStringLiteral("/b/task/cq/change_statue")});
}

// The users a phone found who take private messages, handed to the browser message screen: it
// reads them from the phone's job, offers the TikTok accounts (not a browser device that happens
// to carry the phone's id) and sends each user's home page.
TEST_F(PhoneStartUp, SendableUsersGoToTheBrowserMessageScreen)
{
    QList<QJsonObject> &rows = backEnd().state().tables[QStringLiteral("collected_rows")];
    const QStringList homes = {QStringLiteral("/@lead.one"), QStringLiteral("https://www.tiktok.com/@lead.two")};
    for (int i = 0; i < homes.size(); ++i)
        rows << QJsonObject{{QStringLiteral("id"), 800 + i},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("kind"), QStringLiteral("tiktok_sendable_user")},
                            {QStringLiteral("device_id"), 401},
                            {QStringLiteral("at"), 1700000000 + i},
                            {QStringLiteral("create_at"), 1700000000 + i},
                            {QStringLiteral("account"), QStringLiteral("lead %1").arg(i)},
                            {QStringLiteral("search"), homes.at(i)},
                            {QStringLiteral("website"), QStringLiteral("yes")}};

    Navigation::go(QStringLiteral("/android/401/tiktok_sendable_user"));
    CollectShellPage *shell = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        return (shell = view->findChild<CollectShellPage *>()) && shell->isVisible() && shell->job() && shell->job()->loaded();
    }));
    shell->job()->selectTab(3);
    shell->job()->startField()->setText(QStringLiteral("2000-01-01 00:00:00"));
    shell->job()->endField()->setText(QStringLiteral("2999-01-01 00:00:00"));
    QPushButton *message = nullptr;
    for (QPushButton *button : shell->job()->findChildren<QPushButton *>())
        if (button->isVisible() && button->text() == QStringLiteral("✉ ") + S::betchMessage())
            message = button;
    ASSERT_NE(message, nullptr);
    message->click();
    BatchFrame *frame = this->leadFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->objectName(), QStringLiteral("BrowserBetchMessagePage"));
    EXPECT_EQ(frame->command(), QStringLiteral("DEZE_TIKTOK_MESSAGE"));
    EXPECT_EQ(frame->leadCount(), 2);
    EXPECT_EQ(frame->platform(), 5) << "TikTok, from the command";
    const QList<qint64> listed = frame->listedIds();
    EXPECT_TRUE(listed.contains(501));
    EXPECT_FALSE(listed.contains(401)) << "the Facebook device of the phone's id is not the source";
    for (const qint64 id : listed)
        EXPECT_EQ(Boxes::browsers().find(id)->target, 5) << id;

    frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Sendable"));
    frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello"));
    QStringList hosts;
    frame->setSelectAll(false);
    frame->setTicked(501, true);
    for (const QJsonObject &task : submitted(frame)) {
        EXPECT_EQ(task.value(QStringLiteral("device_id")).toInteger(), 501);
        hosts << configOf(task).value(QStringLiteral("host")).toString();
    }
    hosts.sort();
    EXPECT_EQ(hosts, (QStringList{QStringLiteral("https://www.tiktok.com/@lead.one"),
                                  QStringLiteral("https://www.tiktok.com/@lead.two")}));
}

// Every phone batch screen follows a language switch while it is open: each text it shows is the
// one a screen opened in that language shows, and the typed name stays.
TEST_F(PhoneScreens, PhoneScreensFollowALanguageSwitch)
{
    const Screen screens[] = {
        {"AndroidBetchCommentPage", {.command = QStringLiteral("DEZE_TIKTOK_COMMENT")}},
        {"AndroidBetchCommentSinglePage", {.command = QStringLiteral("DEZE_FACEBOOK_HOME_COMMENT")}},
        {"AndroidBetchFollowPage", {.command = QStringLiteral("DEZE_TIKTOK_HEART")}},
        {"AndroidBetchHostPage", {.command = QStringLiteral("DEZE_FACEBOOK_GROUP_ADD")}},
        {"AndroidBetchHostInfoPage", {.command = QStringLiteral("DEZE_TIKTOK_INFO")}},
        {"AndroidBetchGroupPostPositionPage", {.command = QStringLiteral("DEZE_FACEBOOK_GROUP_POST")}},
        {"AndroidBetchMessagePage", {.command = QStringLiteral("DEZE_FACEBOOK_MESSENGER")}},
        {"AndroidBetchMessageSinglePage", {.command = QStringLiteral("DEZE_TIKTOK_MESSAGE")}},
        {"AndroidBetchShopeeMessagePage", {.command = QStringLiteral("DEZE_SHOPEE_MESSAGE")}},
        {"AndroidBetchTikTokCardPage", {.command = QStringLiteral("DEZE_TIKTOK_CARD")}},
        {"AndroidBetchPostPage", {.command = QStringLiteral("DEZE_FACEBOOK_POST")}},
    };
    expectEachFollowsALanguageSwitch(screens);
}

} // namespace
