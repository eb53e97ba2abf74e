// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <type_traits>

// Builders of the per-item keys of the settings box. Every writer and reader of such a key builds
// it here, so the two sides cannot drift apart.
namespace Topic {

// An id as it appears in a key: a number in decimal, or a text as it is.
class Id
{
public:
    template<typename I>
        requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
    Id(I number) : m_text(QString::number(number)) {}
    Id(const QString &text) : m_text(text) {}
    Id(const char *text) : m_text(QString::fromUtf8(text)) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// Chats of the devices (a chat key names a device and a contact or group).
QString conversation(const QString &chatKey);          // "msg_" + chat key: the chat's message keys
QString currentChatSending(const QString &chatKey);    // "current_chat_sending_" + chat key
QString chatLast(const QString &chatKey);              // chat key + ":last"
QString hostWsChatContact(const Id &deviceId);         // "chats:" + device id
QString hostWsChatGroup(const Id &deviceId);           // "wsChatGroup:" + device id
QString hostAllContact(const Id &deviceId);            // "allContact:" + device id
QString hostWsContact(const Id &deviceId);             // "wsContact:" + device id
QString hostNotWsContact(const Id &deviceId);          // "nWsContact:" + device id
QString chatsPersonOperate(const Id &deviceId);        // "chats_operate_" + device id
QString chatsGroupOperate(const Id &deviceId);         // "chat_group_operate_" + device id

// Direct-message inboxes of the browser devices.
QString imUser(const Id &deviceId);                    // "imUser:" + device id
QString imRecord(const Id &conversationId);            // "imRecord:" + conversation id
QString imTarget(const Id &platformCode);              // "im_all_" + platform code

// Business API chats.
QString hostWaChatContact(const Id &numberId);         // "wachats:" + sender number id
QString waConversation(const Id &contactId);           // "wa_msg_" + contact id
QString waBusinessApiContacts(const Id &numberId);     // "waBusinessApiContacts:" + number id
QString waChatsPersonOperate(const Id &numberId);      // "wa_chats_operate_" + number id

// Website chats.
QString websiteUser(const Id &siteId);                 // "webUser:" + site id
QString websiteVisitor(const Id &siteId);              // "webVisitor:" + site id
QString websiteVisitorMessage(const Id &visitorId);    // "webVisitorMessage:" + visitor id
QString websiteVistorCount(const Id &siteId);          // "websiteVistorCount:" + site id

// Translation languages and the translation cache.
QString chatLang(const QString &chatKey);              // chat key + ":lang"
QString chatMeSendLang(const QString &chatKey);        // chat key + ":lang_send"
QString imLang(const Id &conversationId);              // "imLang:" + id
QString wslang(const Id &contactId);                   // "waapi:" + id
QString sitelang(const Id &visitorId);                 // "site:" + id
// MD5 hex of the language, ":" and the text with each line break written "<->".
QString msgTrId(const QString &text, const QString &language);
// MD5 hex of the sent text followed by ":send".
QString sendTrOrigin(const QString &text);

// Files and pictures.
// MD5 hex of the folder word followed by the name or address.
QString autoFile(const QString &folder, const QString &nameOrUrl);
// MD5 hex of "photoChange:" followed by the picture's address.
QString photoChange(const QString &address);
QString downloadAttempt(const QString &fileMd5);       // "df_" + file MD5

// Devices.
QString browserFrame(const Id &deviceId);              // "browserFrame:" + device id
QString androidFrame(const Id &deviceId);              // "androidFrame:" + device id
QString browserWatting(const Id &deviceId);            // "browser_watting_" + device id
QString androidWatting(const Id &deviceId);            // "android_watting_" + device id
QString browserBlock(const Id &deviceId);              // "browser_block_" + device id
QString proxyDelay(const Id &proxyId);                 // "proxy:" + proxy id
QString fbAccountProductsPublicsh(const Id &deviceId); // "fbProductsPublish:" + device id

// Screens and tools.
QString helpContent(const Id &noticeId);               // "help_content_" + notice id
QString colorByName(const QString &name);              // "cf_" + name
QString robotSetting(const Id &taskId);                // "m_" + task id
QString robotAccountSetting(const Id &taskId);         // "ma_" + task id
QString pubpageDir(const Id &pageId);                  // "pubpage_dir_" + page id
QString rpaSteps(const Id &command);                   // "rpa_" + command
QString rpaSearch(const Id &command);                  // "rpa_search_" + command
QString rpaSubmit(const Id &command);                  // "rpa_submit_" + command
QString rpaNetChange(const Id &command);               // "rpa_net_change_" + command
QString rpaHardChange(const Id &command);              // "rpa_hard_change_" + command
QString prompt(const Id &workflowId);                  // "prompt_" + workflow id
QString promptSel(const Id &workflowId);               // "prompt_sel_" + workflow id
QString comfyuiNode(const Id &workflowId, const Id &node); // "cd_" + workflow id + "_" + node

// A fixed key that its owners reach through this namespace.
inline constexpr auto domainSearchExecType = "domainSearchExecType";

} // namespace Topic
