// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_avatar.h"

#include "model/browser_model.h"
#include "model/chat_key.h"
#include "model/contact_model.h"
#include "model/whatsapp_model.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"
#include "util/store/boxes.h"

namespace Tools {

QString wsAvatarUrl(const QString &chatKey)
{
    if (chatKey.isEmpty())
        return {};
    try {
        if (ChatKey::parse(chatKey).isGroup()) {
            const auto group = Boxes::chatGroups().find(chatKey);
            return group ? wsNumberAvatarUrl(QString::number(group->id)) : QString();
        }
        // None while a long-used installation's contacts are still being read: what shows it is
        // drawn again once they are in.
        const auto contacts = Boxes::contacts();
        const auto contact = contacts.isOpen() ? contacts.find(chatKey) : std::nullopt;
        return contact ? wsNumberAvatarUrl(QString::number(contact->number)) : QString();
    } catch (const std::exception &e) {
        // A record that cannot be read has no avatar to show; the list goes on.
        logger().warning(QStringLiteral("avatar of %1: %2").arg(chatKey.left(80), QString::fromUtf8(e.what())));
        return {};
    }
}

} // namespace Tools

namespace ChatGroupModelExt {
namespace {

std::optional<BrowserModel> device(qint64 id)
{
    try {
        return Boxes::browsers().find(id);
    } catch (const std::exception &e) {
        logger().warning(QStringLiteral("device %1 of a group: %2").arg(id).arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

} // namespace

QString wsAvatarUrl(const ChatGroupModel &group)
{
    return Tools::wsNumberAvatarUrl(QString::number(group.id));
}

QString wsHostAvatarUrl(const ChatGroupModel &group)
{
    const std::optional<BrowserModel> host = device(group.browserId);
    if (!host || host->account.isEmpty())
        return {};
    return Tools::wsNumberAvatarUrl(host->account);
}

QString wsHostName(const ChatGroupModel &group)
{
    const std::optional<BrowserModel> host = device(group.browserId);
    return host ? host->nick : QString();
}

} // namespace ChatGroupModelExt

namespace ChatGroupMemberModelExt {

QString wsAvatarUrl(const ChatGroupMemberModel &member)
{
    return Tools::wsNumberAvatarUrl(QString::number(member.number));
}

} // namespace ChatGroupMemberModelExt
