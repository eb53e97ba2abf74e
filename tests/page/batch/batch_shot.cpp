// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the three batch screens through the real start-up against the stand-in, fills
// them as an operator would and saves a picture of each into the folder in MV_SHOT_DIR (default:
// the working folder), in the language of MV_SHOT_LANG. Run it on a display.
#include "api/android_sync.h"
#include "batch_screen_fixture.h"
#include "kit/pick/choice_popup.h"
#include "kit/pick/picker_field.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rows_text.h"
#include "page/batch/batch_targets.h"
#include "page/batch/facebook_last_post_page.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "page/timer/timer_task_list_page.h"
#include "picker_answers.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include <memory>

namespace {

class BatchShot : public BatchTest::ShotFixture
{
};

TEST_F(BatchShot, Save)
{
    // The accounts live in the stand-in too, so a synchronisation keeps them.
    const std::initializer_list<BatchTest::ShotAccount> accounts = {
        {.id = 901, .target = 2, .name = "FB-1", .nick = "Lina Moreau", .pubPage = false, .label = BatchTest::SpringSale, .uuid = "b-901"},
        {.id = 902, .target = 2, .name = "FB-2", .nick = "Tom's Garden", .pubPage = false, .label = 0, .uuid = "b-902"},
        {.id = 903, .target = 2, .name = "FB-3", .nick = "Bike Corner", .pubPage = true, .label = BatchTest::SpringSale, .uuid = "b-903"},
        {.id = 904, .target = 2, .name = "FB-4", .nick = "", .pubPage = false, .label = BatchTest::SpringSale, .uuid = "b-904"},
        {.id = 911, .target = 3, .name = "IG-1", .nick = "bike.corner", .uuid = "i-911"},
        {.id = 921, .target = 6, .name = "Mail desk", .host = "office-pc", .uuid = "g-921"},
    };
    putAccounts(accounts);
    // Synced WhatsApp contacts and groups of the demo's WhatsApp device.
    const char *people[] = {"Ana Silva", "", "Marc Dupont", "Yuki Tanaka"};
    for (int i = 0; i < 4; ++i)
        server.state().tables[QStringLiteral("device_contacts")] << QJsonObject{
            {QStringLiteral("id"), 9601 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("browser_id"), 302},
            {QStringLiteral("number"), qint64(447700900601 + i)}, {QStringLiteral("name"), QString::fromUtf8(people[i])},
            {QStringLiteral("wa"), i != 1}, {QStringLiteral("ws_reg"), true}};
    const char *teams[] = {"Spring buyers", "Shop news", "Lyon club"};
    for (int i = 0; i < 3; ++i)
        server.state().tables[QStringLiteral("chat_groups")] << QJsonObject{
            {QStringLiteral("id"), 120101 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("name"), QString::fromUtf8(teams[i])},
            {QStringLiteral("oid"), QString::number(120101 + i)}, {QStringLiteral("link"), QString()},
            {QStringLiteral("create_at"), 0}, {QStringLiteral("browser_id"), 302}, {QStringLiteral("only_read"), i == 1}};
    signIn();

    QList<qint64> ids = storeAccounts(accounts);
    if (const std::optional<BrowserModel> ws = Boxes::browsers().find(302))
        ids << 302;
    Settings::browserIds.set(ids);
    QList<qint64> phones;
    for (int i = 0; i < 5; ++i) {
        AndroidModel p;
        p.id = 951 + i;
        p.uuid = QStringLiteral("a-%1").arg(p.id);
        p.name = QStringLiteral("Phone %1").arg(i + 1);
        p.isOnline = i % 2 == 0;
        p.label = i < 2 ? 7001 : 0;
        MvTest::store().android->putRecord(QString::number(p.id), p);
        phones << p.id;
    }
    AndroidKeys::androidIds.set(phones);


    BatchFrame *host = fromJobList(QStringLiteral("DEZE_FACEBOOK_THUMB"), S::betchTaskAdd());
    ASSERT_NE(host, nullptr);
    fill(host, QStringLiteral("https://www.facebook.com/shop/posts/1001\nhttps://www.facebook.com/shop/posts/1002\n"
                              "https://www.facebook.com/shop/posts/1003"),
         QStringLiteral("Spring likes"));
    save("batch_host");

    // The label filter over many labels: a search over a scrolling list, kept on the screen.
    QList<QPair<QString, QVariant>> many{{QStringLiteral("7001"), QVariant::fromValue(springSale())}};
    for (int i = 1; i <= 40; ++i) {
        LabelModel team;
        team.id = 7100 + i;
        team.name = QStringLiteral("Team %1").arg(i);
        many.append({QString::number(team.id), QVariant::fromValue(team)});
    }
    MvTest::store().label->replaceAll(many);
    host->chooser()->openLabelFilter();
    auto *labels = host->findChild<ChoicePopup *>();
    ASSERT_NE(labels, nullptr);
    MvShot::save(labels, QStringLiteral("batch_label_filter"));
    labels->close();
    MvTest::store().label->replaceAll({{QStringLiteral("7001"), QVariant::fromValue(springSale())}});

    // The recent posts, picked into the targets.
    QList<QJsonObject> &posts = server.state().tables[QStringLiteral("posts")];
    posts.clear();
    for (int i = 0; i < 4; ++i)
        posts << QJsonObject{{QStringLiteral("id"), 61 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("browser_id"), 901 + i},
                             {QStringLiteral("caption"), QStringLiteral("Spring sale, day %1").arg(i + 1)},
                             {QStringLiteral("resource"), QStringLiteral("https://www.facebook.com/shop/posts/20%1").arg(i)},
                             {QStringLiteral("create_at"), 1767225600 + i * 3600}, {QStringLiteral("target"), 2}};
    host->findChild<QToolButton *>(QStringLiteral("copyLastPostButton"))->click();
    BrowserFacebookLastPostPage *recent = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (recent = view->window()->findChild<BrowserFacebookLastPostPage *>()) && recent->loaded(); }));
    recent->selectPublicPages();
    recent->setTicked(0, true);
    save("batch_last_post");
    recent->confirm();
    save("batch_host_copied");

    MvTest::PickerAnswers<FileModel> files;
    BatchFrame *message = fromJobList(QStringLiteral("DEZE_FACEBOOK_MESSENGER"), S::betchTaskAdd());
    ASSERT_NE(message, nullptr);
    fill(message, QStringLiteral("https://www.facebook.com/profile.php?id=1001\nhttps://www.facebook.com/anna.k"),
         QStringLiteral("Spring offer"));
    message->form().state->setValue(QStringLiteral("content"),
                                    QStringLiteral("Hello! Our spring sale starts today.==sep==Hi, have a look at our new offers."));
    Q_EMIT message->form().state->reloaded();
    message->setSelectAll(true);
    files.next = QList<FileModel>{libraryFile(3101, QStringLiteral("spring-banner.png"), QStringLiteral("5f1c")),
                                  libraryFile(3102, QStringLiteral("price-list.pdf"), QStringLiteral("7a0d"))};
    static_cast<PickerField *>(message->findChild<QWidget *>(QStringLiteral("attachments")))->addButton()->click();
    save("batch_message");

    BatchFrame *comment = fromJobList(QStringLiteral("DEZE_INSTAGRAM_COMMENT"), S::betchTaskAddPhone());
    ASSERT_NE(comment, nullptr);
    fill(comment, QStringLiteral("https://www.instagram.com/p/C1\nhttps://www.instagram.com/p/C2"),
         QStringLiteral("Comments"));
    comment->form().state->setValue(QStringLiteral("content"), QStringLiteral("Love it!==sep==So nice"));
    Q_EMIT comment->form().state->reloaded();
    save("batch_comment");

    // WhatsApp messages to pasted numbers, from the demo's WhatsApp device.
    BatchFrame *numbers = fromJobList(QStringLiteral("WS_SEND_MESSAGE"), S::betchTaskAddPerson());
    ASSERT_NE(numbers, nullptr);
    fill(numbers, QStringLiteral("+44 (7700) 900-201\n+44 7700 900202\n+33 6 12 34 56 78"), QStringLiteral("Spring numbers"));
    numbers->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello! Our spring sale starts today."));
    Q_EMIT numbers->form().state->reloaded();
    save("batch_ws_numbers");

    // The synced WhatsApp contacts and groups, from the job list shown anew.
    jobList(QStringLiteral("DEZE_FACEBOOK_THUMB"));
    BatchFrame *contacts = fromJobList(QStringLiteral("WS_SEND_MESSAGE"), S::betchWsTask());
    ASSERT_NE(contacts, nullptr);
    ASSERT_TRUE(waitUntil([&] { return contacts->ownList()->loaded(); }));
    MvTest::waitTask(contacts->ownList()->chooseMode(QStringLiteral("0")));
    contacts->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Spring contacts"));
    contacts->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello! Our spring sale starts today."));
    Q_EMIT contacts->form().state->reloaded();
    for (const Batch::OwnTarget &t : contacts->ownList()->targets())
        if (t.key.endsWith(QLatin1String("601")) || t.key.endsWith(QLatin1String("603")))
            contacts->ownList()->setTicked(t.key, true);
    save("batch_ws_contacts");
    jobList(QStringLiteral("DEZE_FACEBOOK_THUMB"));
    BatchFrame *wsGroups = fromJobList(QStringLiteral("WS_SEND_MESSAGE"), S::betchTaskAddGroup());
    ASSERT_NE(wsGroups, nullptr);
    ASSERT_TRUE(waitUntil([&] { return wsGroups->ownList()->loaded(); }));
    wsGroups->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Spring groups"));
    save("batch_ws_groups");

    // Mail from the generic browser devices.
    Navigation::go(QStringLiteral("/browser/921/browser_outlook_send"));
    BatchFrame *mail = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (BatchFrame *f : view->findChildren<BatchFrame *>())
            if (f->isVisible() && f->kindLoaded() && f->command() == QLatin1String("DEZE_OUTLOOK_SEND"))
                mail = f;
        return mail != nullptr;
    }));
    mail->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Spring mail"));
    mail->form().state->setValue(QStringLiteral("sendto"), QStringLiteral("ana@example.com\nmarc@example.org\nnot-an-address"));
    mail->form().state->setValue(QStringLiteral("titles"), QStringLiteral("Our spring sale\nA gift for you"));
    mail->form().state->setValue(QStringLiteral("bodies"), QStringLiteral("Dear customer, our spring sale starts today."));
    Q_EMIT mail->form().state->reloaded();
    save("batch_mail");
    // A long list pasted: the field read-only while the list comes in, its progress under it.
    auto *sendto = mail->findChild<BatchRows::ListTextEdit *>(QStringLiteral("sendto"));
    ASSERT_NE(sendto, nullptr);
    QString longList;
    for (int i = 0; i < 100000; ++i)
        longList += QStringLiteral("buyer%1@shop.example\n").arg(i + 1);
    QApplication::clipboard()->setText(longList);
    sendto->selectAll();
    sendto->paste();
    ASSERT_TRUE(waitUntil([&] { return sendto->blockCount() > 20000; }));
    save("batch_mail_pasting", std::chrono::milliseconds(20));
    ASSERT_TRUE(waitUntil([&] { return !sendto->takingIn(); }));
    save("batch_mail_pasted");

    // Instagram group messages: the links cut into groups of the field's size.
    BatchFrame *group = fromJobList(QStringLiteral("DEZE_INSTAGRAM_MESSAGE_GROUP"), S::betchTaskAdd());
    ASSERT_NE(group, nullptr);
    fill(group, QStringLiteral("https://www.instagram.com/lina.m\nhttps://www.instagram.com/tom.garden\n"
                               "https://www.instagram.com/bike.corner\nhttps://www.instagram.com/anna.k"),
         QStringLiteral("Spring groups"));
    group->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello all! Our spring sale starts today."));
    Q_EMIT group->form().state->reloaded();
    save("batch_ig_group");

    // The targets the accounts know: their group chats, their friends and their chat partners.
    QList<QJsonObject> &chats = server.state().tables[QStringLiteral("fb_group_chats")];
    const char *chatGroups[][3] = {{"100", "Lyon bikers", "hot"}, {"100", "Lyon bikers", ""}, {"200", "Garden lovers", ""},
                                   {"300", "Second-hand Lyon", "news"}, {"400", "Cycling Europe", "hot"}};
    for (int i = 0; i < 5; ++i)
        chats << QJsonObject{{QStringLiteral("id"), 71 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("device_id"), 901 + i % 3},
                             {QStringLiteral("name"), QStringLiteral("Chat %1").arg(i + 1)},
                             {QStringLiteral("group_id"), QString::fromUtf8(chatGroups[i][0])},
                             {QStringLiteral("group_name"), QString::fromUtf8(chatGroups[i][1])},
                             {QStringLiteral("url"), QStringLiteral("/messages/t/%1").arg(71 + i)},
                             {QStringLiteral("at"), 1767225600 + i * 4000}, {QStringLiteral("tag"), QString::fromUtf8(chatGroups[i][2])}};
    BatchFrame *groupChats = fromJobList(QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER"), S::betchTaskAdd());
    ASSERT_NE(groupChats, nullptr);
    ASSERT_TRUE(waitUntil([&] { return groupChats->ownList()->loaded(); }));
    groupChats->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Spring chats"));
    groupChats->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello all! Our spring sale starts today."));
    Q_EMIT groupChats->form().state->reloaded();
    save("batch_group_chats");

    QList<QJsonObject> &friends = server.state().tables[QStringLiteral("fb_friends")];
    const char *friendNames[][2] = {{"Ana Lima", "vip"}, {"Tom Berg", ""}, {"Chloé Martin", "vip"}, {"Yusuf Demir", ""}};
    for (int i = 0; i < 4; ++i)
        friends << QJsonObject{{QStringLiteral("id"), 81 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("device_id"), 901 + i % 2},
                               {QStringLiteral("name"), QString::fromUtf8(friendNames[i][0])}, {QStringLiteral("avatar"), QString()},
                               {QStringLiteral("home"), QStringLiteral("https://www.facebook.com/friend.%1").arg(i)},
                               {QStringLiteral("at"), 1767225600 + i * 5000}, {QStringLiteral("tag"), QString::fromUtf8(friendNames[i][1])}};
    BatchFrame *friendScreen = fromJobList(QStringLiteral("DEZE_FACEBOOK_MESSENGER"), S::friendMessage());
    ASSERT_NE(friendScreen, nullptr);
    ASSERT_TRUE(waitUntil([&] { return friendScreen->ownList()->loaded(); }));
    friendScreen->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Friends"));
    friendScreen->ownList()->chooseTag(QStringLiteral("vip"));
    save("batch_friends");

    const char *partners[][2] = {{"Lina", "0"}, {"Marc Dupont", "1"}, {"Yuki", "0"}};
    for (int i = 0; i < 3; ++i)
        server.state().tables[QStringLiteral("im_users")] << QJsonObject{
            {QStringLiteral("id"), 6001 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("device_id"), 911},
            {QStringLiteral("is_android"), false}, {QStringLiteral("name"), QString::fromUtf8(partners[i][0])},
            {QStringLiteral("platform"), 3}, {QStringLiteral("user"), QStringLiteral("user.%1").arg(i)},
            {QStringLiteral("avatar"), QString()}, {QStringLiteral("extra"), QString()},
            {QStringLiteral("create_at"), 1767225600}, {QStringLiteral("last"), 1767226000 - i},
            {QStringLiteral("open"), true}, {QStringLiteral("has_send"), partners[i][1][0] == '1'}};
    BatchFrame *partnerScreen = fromJobList(QStringLiteral("DEZE_INSTAGRAM_MESSAGE"), S::friendMessage());
    ASSERT_NE(partnerScreen, nullptr);
    ASSERT_TRUE(waitUntil([&] { return partnerScreen->ownList()->loaded(); }));
    MvTest::waitTask(partnerScreen->ownList()->refresh());
    partnerScreen->ownList()->tickUndone();
    partnerScreen->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Partners"));
    save("batch_partners");

    // The private messages to collected leads, as a collection list opens them.
    QList<QJsonObject> &rows = server.state().tables[QStringLiteral("collected_rows")];
    for (int i = 0; i < 42; ++i)
        rows << QJsonObject{{QStringLiteral("id"), 700 + i}, {QStringLiteral("uid"), 1001},
                            {QStringLiteral("kind"), QStringLiteral("facebook_user_geo")}, {QStringLiteral("device_id"), 901},
                            {QStringLiteral("at"), 1767225600 + i}, {QStringLiteral("create_at"), 1767225600 + i},
                            {QStringLiteral("search"), QStringLiteral("s")}, {QStringLiteral("location"), QStringLiteral("Lyon")},
                            {QStringLiteral("website"), QStringLiteral("lead.%1").arg(i)}};
    RouteState state;
    state.arguments = {{QStringLiteral("start"), 1767139200}, {QStringLiteral("end"), 1767312000},
                       {QStringLiteral("deviceId"), 901}, {QStringLiteral("sourceCmd"), QStringLiteral("FACEBOOK_USER_GEO")},
                       {QStringLiteral("taskCmd"), QStringLiteral("DEZE_FACEBOOK_MESSENGER")}};
    std::unique_ptr<QWidget> leadScreen(ScreenRegistry::instance().build(QStringLiteral("BrowserBetchMessagePage"), state));
    auto *leads = qobject_cast<BatchFrame *>(leadScreen.get());
    ASSERT_NE(leads, nullptr);
    leads->resize(view->window()->size());
    leads->show();
    ASSERT_TRUE(waitUntil([&] { return leads->kindLoaded() && leads->leadCountLoaded(); }));
    leads->findChild<QLineEdit *>(QStringLiteral("jobName"))->setText(QStringLiteral("Lyon leads"));
    leads->form().state->setValue(QStringLiteral("content"), QStringLiteral("Hello from our shop!==sep==Hi, a gift awaits you."));
    Q_EMIT leads->form().state->reloaded();
    ASSERT_TRUE(MvShot::save(leads, QStringLiteral("batch_leads")));
}

} // namespace
