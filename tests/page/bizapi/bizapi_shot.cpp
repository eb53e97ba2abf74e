// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in, opens the Business API inbox of the
// workspace on a conversation and the screens of the Business API area, and saves their pictures
// into the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the language.
#include "app_fixture.h"

#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "main/app_root.h"
#include "model/record_json_text.h"
#include "model/topic.h"
#include "model/wa_message_send.h"
#include "page/bizapi/wa_accounts.h"
#include "page/bizapi/waapi_columns.h"
#include "page/bizapi/waapi_contacts.h"
#include "page/bizapi/waapi_inbox.h"
#include "page/bizapi/waapi_numbers.h"
#include "page/routes/navigation.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/sync.h"
#include "websocket/ws_chat.h"

#include <QDir>
#include <QJsonObject>

namespace {

class BizApiShot : public AppTest::AppFixture
{
protected:
    void save(const QString &name)
    {
        MvTest::spin(std::chrono::milliseconds(900));
        const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
        const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
        ASSERT_TRUE(view->grab().save(dir.filePath(QStringLiteral("bizapi_%1_%2.png").arg(name, lang))));
    }

    void addMessage(qint64 id, bool in, const WaMessageSend &body, qint64 at)
    {
        server.state().tables[QStringLiteral("wa_messages")].append(QJsonObject{
            {QStringLiteral("id"), id}, {QStringLiteral("uid"), 1001}, {QStringLiteral("wa_id"), 1},
            {QStringLiteral("phone_id"), 11}, {QStringLiteral("contact_id"), 61}, {QStringLiteral("message_id"), QString()},
            {QStringLiteral("message_type"), body.type}, {QStringLiteral("inout"), in},
            {QStringLiteral("message_status"), in ? QString() : QStringLiteral("read")},
            {QStringLiteral("country_code"), QString()}, {QStringLiteral("error_message"), QString()},
            {QStringLiteral("content"), QString::fromUtf8(Record::toJsonText(body))},
            {QStringLiteral("statue_content"), QString()}, {QStringLiteral("loss_content"), QString()},
            {QStringLiteral("update_at"), at}, {QStringLiteral("send_at"), at}, {QStringLiteral("create_at"), at}});
    }
};

TEST_F(BizApiShot, Save)
{
    const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    addMessage(3, true, WaMessageSend::ofText(QStringLiteral("Do you have the red helmet in size M?")), 1767225700);
    addMessage(4, false, WaMessageSend::ofText(QStringLiteral("Yes, we have it in stock.")), 1767225760);
    WaMessageSend templ;
    templ.type = QStringLiteral("template");
    templ.templ = WaMessageSendTemplate{QStringLiteral("spring_sale"), QStringLiteral("en"), {}};
    addMessage(5, false, templ, 1767225800);
    for (QJsonObject &t : server.state().tables[QStringLiteral("wa_templates")])
        if (t.value(QStringLiteral("wa_id")).toInteger() == 1)
            t.insert(QStringLiteral("components"),
                     QStringLiteral(R"([{"type":"HEADER","format":"text","text":"Spring sale"},)"
                                    R"({"type":"BODY","text":"Hello {{1}}, all helmets are {{2}} off this week.",)"
                                    R"("example":{"body_text":[["Dana","20%"]]}},{"type":"FOOTER","text":"Morvane Shop"},)"
                                    R"({"type":"BUTTONS","buttons":[{"type":"QUICK_REPLY","text":"Show me"}]}])"));
    signIn();
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(1500, 900);
    MvTest::waitTask(Sync::syncWsBusinessApiData(0));
    Settings::box().put(Topic::wslang(61), QStringLiteral("zh"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Do you have the red helmet in size M?"), QStringLiteral("zh")),
                        QStringLiteral("红色头盔有M码吗？"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Hi"), QStringLiteral("zh")), QStringLiteral("你好"));
    WsChat::trSend.set(true);
    Settings::imPlatform.set(WaapiInbox::Platform);
    WaapiInbox::numberSel.set(11);
    WaapiInbox::hostHomeTab.set(1);
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] {
        auto *home = view->findChild<WaapiHomeBoxPage *>();
        return home && home->contacts() && !home->contacts()->shownContacts().isEmpty();
    }));
    view->findChild<WaapiHomeBoxPage *>()->contacts()->startChat(61);
    MvTest::waitTask(Sync::refreshWaChatHistory(61, false, 0));
    ASSERT_TRUE(waitUntil([&] {
        auto *pane = view->findChild<InboxShell *>();
        return pane && pane->transcript() && pane->transcript()->model()->rowCount() == 5;
    }));
    save(QStringLiteral("inbox"));

    Settings::menu.set(1);
    Navigation::go(QStringLiteral("/wa/info"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaInfo *>() != nullptr; }));
    save(QStringLiteral("accounts_info"));
    Navigation::go(QStringLiteral("/wa/account_reg"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaAccountForm *>() != nullptr; }));
    save(QStringLiteral("accounts_register"));

    Navigation::go(QStringLiteral("/wa/account/1/phone_manager"));
    WaNumberListPage *numbers = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        numbers = view->findChild<WaNumberListPage *>();
        return numbers && !numbers->list()->state().items.isEmpty();
    }));
    save(QStringLiteral("numbers"));
    numbers->add();
    save(QStringLiteral("number_add"));
    Navigation::go(QStringLiteral("/wa/account/1/phone_manager/contact_manager/11"));
    WaContactListPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        contacts = view->findChild<WaContactListPage *>();
        return contacts && !contacts->list()->state().items.isEmpty();
    }));
    save(QStringLiteral("contacts"));
    contacts->list()->state().items[0].selected = true;
    contacts->change();
    save(QStringLiteral("contact_edit"));
    WaapiInbox::currentChat.set(61);
    WaapiContacts::openEditor(61);
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaContactChangePage *>() != nullptr; }));
    save(QStringLiteral("contact_edit_workspace"));
}

} // namespace
