// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "workspace_inbox.h"

#include "screen_registry.h"

#include "util/store/settings.h"

#include <QVBoxLayout>

WorkspaceInbox::WorkspaceInbox(const RouteState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without the settings box (a screen looked at on its own) the inbox stays at the default.
    if (Settings::isOpen())
        Settings::imPlatform.listen(this, [this] { refresh(); });
    refresh();
}

QString WorkspaceInbox::inboxFor(const QString &platform)
{
    static const QHash<QString, QString> inboxes = {
        {QStringLiteral("whatsapp"), QStringLiteral("ChatBox")},
        {QStringLiteral("instagram"), QStringLiteral("InsChatBox")},
        {QStringLiteral("facebook"), QStringLiteral("FBChatBox")},
        {QStringLiteral("tiktok"), QStringLiteral("TkChatBox")},
        {QStringLiteral("vk"), QStringLiteral("VkChatBox")},
        {QStringLiteral("twitter"), QStringLiteral("TwitterChatBox")},
        {QStringLiteral("website"), QStringLiteral("WebsiteChatBox")},
        {QStringLiteral("waapi"), QStringLiteral("WaapiChatBox")},
    };
    return inboxes.value(platform);
}

void WorkspaceInbox::refresh()
{
    const QString platform = Settings::isOpen() ? Settings::imPlatform.get() : Settings::imPlatform.defaultValue();
    const QString screen = inboxFor(platform);
    if (m_inbox && screen == m_shown)
        return;
    delete m_inbox;
    m_shown = screen;
    m_inbox = screen.isEmpty() ? new QWidget : ScreenRegistry::instance().build(screen, m_state);
    layout()->addWidget(m_inbox);
}
