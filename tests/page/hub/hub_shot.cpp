// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the batch area's hubs and the WhatsApp tools in the application's window
// against the stand-in and saves a picture of each into the folder in MV_SHOT_DIR (default: the
// working folder). MV_SHOT_LANG picks the language.
#include "hall_shot.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_pill.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "page/collect/direct_send_page.h"
#include "page/hub/hub_pages.h"
#include "page/hub/ws_template_editor.h"
#include "page/hub/ws_tools.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

using HubShot = HallTest::HallShot;

TEST_F(HubShot, Save)
{
    openHall();
    const QString suffix = MvShot::lang();
    auto hub = [&] { return shown<HubPage>(); };
    if (qEnvironmentVariableIsSet("MV_SHOT_SWITCH")) {
        // Opened in English with the collection segment chosen, then switched to MV_SHOT_LANG.
        Settings::lang.set(QStringLiteral("en"));
        AppRoot::applyLanguage();
        router->go(QStringLiteral("/betch/facebook"));
        ASSERT_NE(hub(), nullptr);
        hub()->choose(HubPage::Fetch);
        MvTest::spin(std::chrono::milliseconds(400));
        Settings::lang.set(suffix);
        AppRoot::applyLanguage();
        save(QStringLiteral("hub_facebook_switched"), std::chrono::milliseconds(500));
        return;
    }
    router->go(QStringLiteral("/betch/facebook"));
    ASSERT_NE(hub(), nullptr);
    save(QStringLiteral("hub_facebook"), std::chrono::milliseconds(500));
    // The TikTok hub's title bar leads to the Douyin hub, which has no rail row.
    router->go(QStringLiteral("/betch/tiktok"));
    ASSERT_NE(hub(), nullptr);
    save(QStringLiteral("hub_tiktok"), std::chrono::milliseconds(500));
    router->go(QStringLiteral("/betch/browser"));
    hub()->choose(HubPage::Fetch);
    save(QStringLiteral("hub_browser_fetch"), std::chrono::milliseconds(500));
    router->go(QStringLiteral("/betch/whatsapp"));
    hub()->choose(HubPage::Filter);
    save(QStringLiteral("hub_whatsapp_filter"), std::chrono::milliseconds(500));
    hub()->choose(HubPage::Batch);
    save(QStringLiteral("hub_whatsapp"), std::chrono::milliseconds(500));

    // Direct sending with a few messages sent, then the template list over it.
    QList<QJsonObject> &sent = server->state().tables[QStringLiteral("message_out")];
    for (qint64 i = 1; i <= 3; ++i)
        sent << QJsonObject{{QStringLiteral("id"), i},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("host_number"), 15555550177LL},
                            {QStringLiteral("target"), 15555550187LL + i},
                            {QStringLiteral("is_group"), false},
                            {QStringLiteral("content"), QStringLiteral("{}")},
                            {QStringLiteral("at"), 1767312000 + i * 300},
                            {QStringLiteral("md5"), QString()},
                            {QStringLiteral("inout"), false},
                            {QStringLiteral("mtype"), i == 2 ? 5 : 0},
                            {QStringLiteral("create_at"), 1767312000 + i * 300}};
    router->go(QStringLiteral("/betch/whatsapp/direct"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<AdvDirectPage *>();
        return page && page->job()->loaded();
    }));
    save(QStringLiteral("direct"), std::chrono::milliseconds(500));
    CollectJobPage *job = view->findChild<AdvDirectPage *>()->job();
    job->selectTab(0);
    save(QStringLiteral("direct_setting"), std::chrono::milliseconds(500));
    // Running, each load writes a log line.
    run(job->startStop());
    for (int look = 0; look < 4; ++look)
        run(job->loadQueueData(0));
    job->selectTab(2);
    save(QStringLiteral("direct_log"), std::chrono::milliseconds(500));
    run(job->startStop());
    // The start and stop toasts are not part of the pictures after this one.
    for (QWidget *widget : QApplication::allWidgets())
        if (dynamic_cast<ToastPill *>(widget))
            widget->hide();
    router->push(QStringLiteral("/betch/whatsapp/template"));
    ASSERT_TRUE(waitUntil([&] {
        auto *page = view->findChild<AdvTemplatePage *>();
        return page && page->model()->rowCount() > 0;
    }));
    save(QStringLiteral("templates"), std::chrono::milliseconds(500));
    // The editor of a new template: a text, then a contact card.
    view->findChild<AdvTemplatePage *>()->actionButtons().at(0)->click();
    ASSERT_TRUE(waitUntil([&] { return view->findChild<AdvAddPage *>() != nullptr; }));
    auto *editor = view->findChild<AdvAddPage *>();
    QTest::keyClicks(editor->findChild<QLineEdit *>(QStringLiteral("title")), QStringLiteral("Spring offer"));
    QTest::keyClicks(editor->partEditor()->findChild<QPlainTextEdit *>(QStringLiteral("text")),
                     QStringLiteral("Hello! Our spring prices are in."));
    save(QStringLiteral("template_add"), std::chrono::milliseconds(500));
    editor->toggle(2)->click();
    auto *contacts = qobject_cast<WsMessageContactsPage *>(editor->partEditor());
    const QList<std::pair<const char *, const char *>> typed = {
        {"nickname", "Ana"}, {"lname", "Silva"}, {"fname", "Ana"}, {"cname", "Morvane Shop"}, {"number", "15555550188"}};
    for (const auto &[field, text] : typed)
        QTest::keyClicks(contacts->findChild<QLineEdit *>(QString::fromLatin1(field)), QString::fromLatin1(text));
    contacts->findChild<QAbstractButton *>(QStringLiteral("addContact"))->click();
    save(QStringLiteral("template_contacts"), std::chrono::milliseconds(500));
    router->go(QStringLiteral("/betch/whatsapp/call_config"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<CallSettingPage *>() != nullptr; }));
    save(QStringLiteral("call_settings"), std::chrono::milliseconds(500));
}

} // namespace
