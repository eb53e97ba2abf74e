// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waiting_open.h"

#include "api/browser_im.h"
#include "page/routes/navigation.h"
#include "page/workspace/chat_list_ops.h"
#include "page/workspace/workspace_keys.h"
#include "service/launcher/browser_targets.h"
#include "util/store/settings.h"
#include "websocket/translation_requests.h"
#include "websocket/wa_chats.h"
#include "websocket/ws_chat.h"

namespace WaitingOpen {
namespace {

using Settings::Key;

const Key<qint64> showAllContact{QStringLiteral("show_all_contact"), 0};
const Key<qint64> websiteSel{QStringLiteral("browser_website_sel"), 0};
const Key<qint64> websiteVisitorSel{QStringLiteral("browser_website_visitor_sel"), 0};
const Key<qint64> waBusNumberSel{QStringLiteral("waBusNumberSel"), 0};
const Key<qint64> waCurrentChat{QStringLiteral("waCurrentChat"), 0};

// Where each direct-message platform keeps its selected device and conversation.
struct ImSelection
{
    qint64 target;
    const char *device;
    const char *partner;
};
constexpr ImSelection ImSelections[] = {
    {2, "browser_device_fb_save_sel", "browser_fb_contact_sel"},
    {3, "browser_device_ins_save_sel", "browser_ins_contact_sel"},
    {5, "browser_device_tk_save_sel", "browser_tk_contact_sel"},
    {9, "browser_device_twitter_save_sel", "browser_twitter_contact_sel"},
    {12, "browser_device_vk_save_sel", "browser_vk_contact_sel"},
};

void goToWorkspace()
{
    Navigation::go(QStringLiteral("/workspace"));
}

void openWhatsApp(const WaitingQueue::Item &item)
{
    const QString &key = item.entry.text;
    WsChat::currentChat.set(key);
    WorkspaceKeys::hostHomeTab.set(1);
    WsChat::currentHostWsId.set(item.entry.device);
    WsChat::refreshChatHistory(key, true, 300);
    ChatListOps::pushPersonChats(key);
    WorkspaceKeys::chatsCateIndex.set(item.entry.group ? 1 : 0);
    WaitingQueue::popWattingChat(key);
    Settings::imPlatform.set(QStringLiteral("whatsapp"));
    goToWorkspace();
}

void openDirectMessage(const WaitingQueue::Item &item)
{
    Settings::imPlatform.set(imPlatformOf(item.device.target));
    WaitingQueue::popWattingChat(item.entry.text);
    BrowserApi::apiBrowserIMUsers(item.device.id);
    TranslationRequests::reqTranslateImChat(item.partner.id);
    for (const ImSelection &row : ImSelections)
        if (row.target == item.device.target) {
            Settings::box().put(QString::fromLatin1(row.device), item.device.id);
            Settings::box().putRecord(QString::fromLatin1(row.partner), item.partner);
        }
    showAllContact.set(0);
}

void openWebsite(const WaitingQueue::Item &item)
{
    websiteSel.set(item.visitor.webId);
    websiteVisitorSel.set(item.visitor.id);
    Settings::imPlatform.set(QStringLiteral("website"));
    // A visitor whom no seat serves waits until an agent takes him.
    if (item.visitor.userId != 0)
        WaitingQueue::popWattingChat(item.entry.text);
}

void openBusinessApi(const WaitingQueue::Item &item)
{
    waBusNumberSel.set(item.entry.account);
    waCurrentChat.set(item.entry.contact);
    Settings::imPlatform.set(QStringLiteral("waapi"));
    WaitingQueue::popWattingChat(item.entry.text);
    WorkspaceKeys::hostHomeTab.set(1);
    WaChats::pushWaPersonChats(item.entry.account, item.entry.contact);
}

} // namespace

QString imPlatformOf(qint64 target)
{
    return BrowserExt::targetById(target).name.toLower();
}

QCoro::Task<> open(WaitingQueue::Item item, std::function<bool()> shown)
{
    switch (item.entry.kind) {
    case WaitingQueue::Kind::WhatsApp:
        openWhatsApp(item);
        co_return;
    case WaitingQueue::Kind::DirectMessage:
        openDirectMessage(item);
        break;
    case WaitingQueue::Kind::Website:
        openWebsite(item);
        break;
    case WaitingQueue::Kind::BusinessApi:
        openBusinessApi(item);
        break;
    }
    if (shown && shown())
        goToWorkspace();
    co_return;
}

} // namespace WaitingOpen
