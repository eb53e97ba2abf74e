// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the phone message, group-post and business-card batch screens and a phone's
// lead list through the real start-up against the stand-in, fills them as an operator would and
// saves a picture of each into the folder in MV_SHOT_DIR (default: the working folder), in the
// language of MV_SHOT_LANG. Run it on a display.
#include "api/android_sync.h"
#include "batch_screen_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/android_model.h"
#include "model/label_model.h"
#include "page/android/android_feature_cards.h"
#include "page/android/android_feature_pane.h"
#include "page/android/android_info_page.h"
#include "page/batch/batch_pages.h"
#include "page/collect/collect_pages.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"
#include "page/timer/timer_task_list_page.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

namespace {

class BatchAndroidShot : public BatchTest::ShotFixture
{
};

TEST_F(BatchAndroidShot, Save)
{
    struct Phone
    {
        qint64 id;
        const char *name;
        qint64 mnum;
        bool online;
    };
    const Phone phones[] = {{951, "Shop phone A", 3, true}, {952, "Shop phone B", 0, true}, {953, "Warehouse phone", 12, false}};
    QList<QJsonObject> &androids = server.state().tables[QStringLiteral("androids")];
    // Whole phone records, as the back-end sends them: the sign-in's synchronisation drops a record
    // that lacks a required field.
    for (const Phone &p : phones)
        androids << QJsonObject{{QStringLiteral("id"), p.id},
                                {QStringLiteral("uid"), 1001},
                                {QStringLiteral("uuid"), QStringLiteral("R58N%1X").arg(p.id)},
                                {QStringLiteral("name"), QString::fromLatin1(p.name)},
                                {QStringLiteral("api"), QStringLiteral("33")},
                                {QStringLiteral("sys_info"), QStringLiteral("Android 13")},
                                {QStringLiteral("network_info"), QStringLiteral("wifi")},
                                {QStringLiteral("service_is_run"), true},
                                {QStringLiteral("proxy_is_run"), false},
                                {QStringLiteral("connect_at"), 1767225600},
                                {QStringLiteral("create_at"), 1767225600},
                                {QStringLiteral("is_online"), p.online},
                                {QStringLiteral("proxy_enable"), false},
                                {QStringLiteral("proxy_id"), 0},
                                {QStringLiteral("proxy_delay"), 0},
                                {QStringLiteral("label"), p.id == 953 ? 0 : 7101},
                                {QStringLiteral("mnum"), p.mnum}};
    // The label on the back-end too: the sign-in's synchronisation lists the company's labels.
    server.state().tables[QStringLiteral("labels")] << QJsonObject{{QStringLiteral("id"), 7101}, {QStringLiteral("uid"), 1001},
                                                                    {QStringLiteral("name"), QStringLiteral("Kuala Lumpur")}};
    signIn();
    LabelModel label;
    label.id = 7101;
    label.name = QStringLiteral("Kuala Lumpur");
    MvTest::store().label->replaceAll({{QStringLiteral("7101"), QVariant::fromValue(label)}});
    QList<qint64> ids;
    for (const Phone &p : phones) {
        AndroidModel a;
        a.id = p.id;
        a.uuid = QStringLiteral("R58N%1X").arg(p.id);
        a.name = QString::fromLatin1(p.name);
        a.mnum = p.mnum;
        a.isOnline = p.online;
        a.label = p.id == 953 ? 0 : 7101;
        MvTest::store().android->putRecord(QString::number(a.id), a);
        ids << a.id;
    }
    AndroidKeys::androidIds.set(ids);


    BatchFrame *message = fromJobList(QStringLiteral("DEZE_FACEBOOK_MESSENGER"), S::betchTaskAddPhone());
    ASSERT_NE(message, nullptr);
    fill(message, QStringLiteral("https://www.facebook.com/lina.moreau\nhttps://www.facebook.com/toms.garden"),
         QStringLiteral("Spring offers"));
    message->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello! Our spring sale starts today==sep==Hi, a new menu is out"));
    Q_EMIT message->form().state->reloaded();
    save("batch_android_message");

    BatchFrame *tiktok = fromJobList(QStringLiteral("DEZE_TIKTOK_MESSAGE"), S::betchTaskAdd());
    ASSERT_NE(tiktok, nullptr);
    fill(tiktok, QStringLiteral("https://www.tiktok.com/@candle.studio\nhttps://www.tiktok.com/@soap.lab"), QStringLiteral("TikTok DMs"));
    tiktok->form().state->setValue(QStringLiteral("message"), QStringLiteral("Love your candles! Can we collaborate?"));
    tiktok->form().state->setValue(QStringLiteral("comment"), QStringLiteral("Beautiful work"));
    tiktok->form().state->setValue(QStringLiteral("follow"), true);
    Q_EMIT tiktok->form().state->reloaded();
    save("batch_android_message_single");

    BatchFrame *group = fromJobList(QStringLiteral("DEZE_FACEBOOK_GROUP_POST"), S::betchTaskAddPhone());
    ASSERT_NE(group, nullptr);
    fill(group, QStringLiteral("https://www.facebook.com/groups/klbakers\nhttps://www.facebook.com/groups/klfoodies"),
         QStringLiteral("Weekend bread"));
    group->form().state->setValue(QStringLiteral("content"), QStringLiteral("Fresh sourdough every Saturday==sep==Order by Friday"));
    group->form().state->setValue(QStringLiteral("position"), QStringLiteral("Bangsar, Kuala Lumpur"));
    Q_EMIT group->form().state->reloaded();
    save("batch_android_group_post");

    BatchFrame *card = fromJobList(QStringLiteral("DEZE_TIKTOK_CARD"), S::betchTaskAdd());
    ASSERT_NE(card, nullptr);
    fill(card, QStringLiteral("https://www.tiktok.com/@candle.studio\nhttps://www.tiktok.com/@soap.lab\nhttps://www.tiktok.com/@tea.corner"),
         QStringLiteral("Cards to new fans"));
    card->setTicked(951, true);
    save("batch_android_card");

    // The other screens once each, as the phone dashboard's first card of each opens them.
    QSet<QString> taken{QStringLiteral("AndroidBetchMessagePage"), QStringLiteral("AndroidBetchMessageSinglePage"),
                        QStringLiteral("AndroidBetchGroupPostPositionPage"), QStringLiteral("AndroidBetchTikTokCardPage")};
    for (const AndroidFeatureCards::Platform &platform : AndroidFeatureCards::platforms())
        for (const AndroidFeatureCard &one : AndroidFeatureCards::cards(QLatin1String(platform.value))) {
            const QString screen = QLatin1String(one.screen);
            if (one.kind != AndroidFeatureCard::Batch || taken.contains(screen) || !screen.startsWith(QLatin1String("AndroidBetch")))
                continue;
            taken << screen;
            Navigation::go(QStringLiteral("/android/951"));
            AndroidInfoPage *dashboard = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (dashboard = view->findChild<AndroidInfoPage *>()) && dashboard->isVisible(); }));
            dashboard->features()->run(one);
            BatchFrame *frame = shownFrame();
            ASSERT_NE(frame, nullptr);
            if (auto *editor = frame->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor")); editor && editor->isVisible())
                editor->setPlainText(QStringLiteral("https://www.instagram.com/candle.studio\nhttps://www.instagram.com/soap.lab"));
            frame->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Spring campaign"));
            if (frame->form().value().contains(QStringLiteral("content")))
                frame->form().state->setValue(QStringLiteral("content"), QStringLiteral("New spring candles are in==sep==Come and see us"));
            Q_EMIT frame->form().state->reloaded();
            const QByteArray name = QStringLiteral("batch_android_%1").arg(screen.mid(12)).toLatin1();
            save(name.constData());
            Tools::closePageRoute(frame);
            MvTest::spin(std::chrono::milliseconds(200));
        }

    // The lead lists: the users a phone found (data, export with its batch buttons) and the
    // store links of a phone, with the question of "Data clear".
    QList<QJsonObject> &rows = server.state().tables[QStringLiteral("collected_rows")];
    const char *accounts[] = {"candle.studio", "soap.lab", "tea.corner"};
    for (int i = 0; i < 3; ++i)
        rows << QJsonObject{{QStringLiteral("id"), 9100 + i},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("kind"), QStringLiteral("tiktok_sendable_user")},
                            {QStringLiteral("device_id"), 951},
                            {QStringLiteral("at"), 1766100000 + i * 600},
                            {QStringLiteral("create_at"), 1766100000 + i * 600},
                            {QStringLiteral("account"), QLatin1String(accounts[i])},
                            {QStringLiteral("search"), QStringLiteral("/@") + QLatin1String(accounts[i])},
                            {QStringLiteral("website"), i == 1 ? QStringLiteral("no") : QStringLiteral("yes")}};
    const char *keywords[] = {"scented candle", "soy wax", "gift box"};
    for (int i = 0; i < 3; ++i)
        rows << QJsonObject{{QStringLiteral("id"), 9200 + i},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("kind"), QStringLiteral("android_shopee_store_link")},
                            {QStringLiteral("device_id"), 951},
                            {QStringLiteral("at"), 1766100000 + i * 600},
                            {QStringLiteral("create_at"), 1766100000 + i * 600},
                            {QStringLiteral("search"), QLatin1String(keywords[i])},
                            {QStringLiteral("website"), QStringLiteral("https://shopee.com.my/shop/%1").arg(88001 + i)}};
    const auto jobOf = [&]() -> CollectJobPage * {
        CollectShellPage *shell = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            return (shell = view->findChild<CollectShellPage *>()) && shell->isVisible() && shell->job() && shell->job()->loaded();
        }));
        return shell ? shell->job() : nullptr;
    };
    Navigation::go(QStringLiteral("/android/951/tiktok_sendable_user"));
    CollectJobPage *users = jobOf();
    ASSERT_NE(users, nullptr);
    MvTest::spin(std::chrono::milliseconds(700));
    save("batch_android_sendable_users");
    users->selectTab(3);
    users->startField()->setText(QStringLiteral("2025-12-01 00:00:00"));
    users->endField()->setText(QStringLiteral("2025-12-31 00:00:00"));
    save("batch_android_sendable_users_export");
    // The users handed to the browser message screen.
    for (QPushButton *button : users->findChildren<QPushButton *>())
        if (button->isVisible() && button->text() == QStringLiteral("✉ ") + S::betchMessage())
            button->click();
    EXPECT_NE(leadFrame(), nullptr);
    save("batch_android_sendable_users_message");

    Navigation::go(QStringLiteral("/android/951/shopee_store_link"));
    CollectJobPage *stores = jobOf();
    ASSERT_NE(stores, nullptr);
    MvTest::spin(std::chrono::milliseconds(700));
    save("batch_android_store_links");
    auto *shell = view->findChild<CollectShellPage *>();
    shell->clearButton()->click();
    ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(shell) != nullptr; }));
    save("batch_android_store_links_clear");
    ConfirmDialog::current(shell)->cancelButton()->click();

    Navigation::go(QStringLiteral("/android/951/tk_maintain"));
    save("batch_android_maintain");
    Navigation::go(QStringLiteral("/android/951/fb_lite_maintain"));
    save("batch_android_maintain_fb_lite");
}

} // namespace
