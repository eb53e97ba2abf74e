// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "topic.h"

#include <QCryptographicHash>

namespace Topic {
namespace {

QString md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString prefixed(const char *prefix, const Id &id)
{
    return QLatin1String(prefix) + id.text();
}

} // namespace

QString conversation(const QString &chatKey) { return QStringLiteral("msg_") + chatKey; }
QString currentChatSending(const QString &chatKey) { return QStringLiteral("current_chat_sending_") + chatKey; }
QString chatLast(const QString &chatKey) { return chatKey + QStringLiteral(":last"); }
QString hostWsChatContact(const Id &deviceId) { return prefixed("chats:", deviceId); }
QString hostWsChatGroup(const Id &deviceId) { return prefixed("wsChatGroup:", deviceId); }
QString hostAllContact(const Id &deviceId) { return prefixed("allContact:", deviceId); }
QString hostWsContact(const Id &deviceId) { return prefixed("wsContact:", deviceId); }
QString hostNotWsContact(const Id &deviceId) { return prefixed("nWsContact:", deviceId); }
QString chatsPersonOperate(const Id &deviceId) { return prefixed("chats_operate_", deviceId); }
QString chatsGroupOperate(const Id &deviceId) { return prefixed("chat_group_operate_", deviceId); }

QString imUser(const Id &deviceId) { return prefixed("imUser:", deviceId); }
QString imRecord(const Id &conversationId) { return prefixed("imRecord:", conversationId); }
QString imTarget(const Id &platformCode) { return prefixed("im_all_", platformCode); }

QString hostWaChatContact(const Id &numberId) { return prefixed("wachats:", numberId); }
QString waConversation(const Id &contactId) { return prefixed("wa_msg_", contactId); }
QString waBusinessApiContacts(const Id &numberId) { return prefixed("waBusinessApiContacts:", numberId); }
QString waChatsPersonOperate(const Id &numberId) { return prefixed("wa_chats_operate_", numberId); }

QString websiteUser(const Id &siteId) { return prefixed("webUser:", siteId); }
QString websiteVisitor(const Id &siteId) { return prefixed("webVisitor:", siteId); }
QString websiteVisitorMessage(const Id &visitorId) { return prefixed("webVisitorMessage:", visitorId); }
QString websiteVistorCount(const Id &siteId) { return prefixed("websiteVistorCount:", siteId); }

QString chatLang(const QString &chatKey) { return chatKey + QStringLiteral(":lang"); }
QString chatMeSendLang(const QString &chatKey) { return chatKey + QStringLiteral(":lang_send"); }
QString imLang(const Id &conversationId) { return prefixed("imLang:", conversationId); }
QString wslang(const Id &contactId) { return prefixed("waapi:", contactId); }
QString sitelang(const Id &visitorId) { return prefixed("site:", visitorId); }

QString msgTrId(const QString &text, const QString &language)
{
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QStringLiteral("<->"));
    return md5(language + QLatin1Char(':') + flat);
}

QString sendTrOrigin(const QString &text) { return md5(text + QStringLiteral(":send")); }

QString autoFile(const QString &folder, const QString &nameOrUrl) { return md5(folder + nameOrUrl); }
QString photoChange(const QString &address) { return md5(QStringLiteral("photoChange:") + address); }
QString downloadAttempt(const QString &fileMd5) { return QStringLiteral("df_") + fileMd5; }

QString browserFrame(const Id &deviceId) { return prefixed("browserFrame:", deviceId); }
QString androidFrame(const Id &deviceId) { return prefixed("androidFrame:", deviceId); }
QString browserWatting(const Id &deviceId) { return prefixed("browser_watting_", deviceId); }
QString androidWatting(const Id &deviceId) { return prefixed("android_watting_", deviceId); }
QString browserBlock(const Id &deviceId) { return prefixed("browser_block_", deviceId); }
QString proxyDelay(const Id &proxyId) { return prefixed("proxy:", proxyId); }
QString fbAccountProductsPublicsh(const Id &deviceId) { return prefixed("fbProductsPublish:", deviceId); }

QString helpContent(const Id &noticeId) { return prefixed("help_content_", noticeId); }
QString colorByName(const QString &name) { return QStringLiteral("cf_") + name; }
QString robotSetting(const Id &taskId) { return prefixed("m_", taskId); }
QString robotAccountSetting(const Id &taskId) { return prefixed("ma_", taskId); }
QString pubpageDir(const Id &pageId) { return prefixed("pubpage_dir_", pageId); }
QString rpaSteps(const Id &command) { return prefixed("rpa_", command); }
QString rpaSearch(const Id &command) { return prefixed("rpa_search_", command); }
QString rpaSubmit(const Id &command) { return prefixed("rpa_submit_", command); }
QString rpaNetChange(const Id &command) { return prefixed("rpa_net_change_", command); }
QString rpaHardChange(const Id &command) { return prefixed("rpa_hard_change_", command); }
QString prompt(const Id &workflowId) { return prefixed("prompt_", workflowId); }
QString promptSel(const Id &workflowId) { return prefixed("prompt_sel_", workflowId); }
QString comfyuiNode(const Id &workflowId, const Id &node)
{
    return QStringLiteral("cd_") + workflowId.text() + QLatin1Char('_') + node.text();
}

} // namespace Topic
