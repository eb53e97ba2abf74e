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

namespace {

// The inboxes of the workspace, one row each: the platform as "imPlatform" names it, its chat
// pane, the column of its conversations beside the pane and the column of its devices before that
// (none where the inbox brings its own).
struct InboxRow
{
    QString platform;
    QString chatPane;
    QString column;
    QString devices;
};

const QList<InboxRow> &inboxRows()
{
    static const QList<InboxRow> rows = {
        {QStringLiteral("whatsapp"), QStringLiteral("ChatBox"), {}, {}},
        {QStringLiteral("instagram"), QStringLiteral("InsChatBox"), QStringLiteral("InsContactHomeBoxPage"),
         QStringLiteral("InsHostBox")},
        {QStringLiteral("facebook"), QStringLiteral("FBChatBox"), QStringLiteral("FbContactHomeBoxPage"),
         QStringLiteral("FbHostBox")},
        {QStringLiteral("tiktok"), QStringLiteral("TkChatBox"), QStringLiteral("TkContactHomeBoxPage"),
         QStringLiteral("TkHostBox")},
        {QStringLiteral("vk"), QStringLiteral("VkChatBox"), QStringLiteral("VkContactHomeBoxPage"),
         QStringLiteral("VkHostBox")},
        {QStringLiteral("twitter"), QStringLiteral("TwitterChatBox"), QStringLiteral("TwitterContactHomeBoxPage"),
         QStringLiteral("TwitterHostBox")},
        {QStringLiteral("website"), QStringLiteral("WebsiteChatBox"), QStringLiteral("WebsiteContactHomeBoxPage"),
         QStringLiteral("WebsiteHostBox")},
        {QStringLiteral("waapi"), QStringLiteral("WaapiChatBox"), QStringLiteral("WaapiHomeBoxPage"),
         QStringLiteral("WaapiHostBox")},
    };
    return rows;
}

} // namespace

QString WorkspaceInbox::inboxFor(const QString &platform)
{
    for (const InboxRow &row : inboxRows())
        if (row.platform == platform)
            return row.chatPane;
    return {};
}

QString WorkspaceInbox::columnFor(const QString &platform)
{
    for (const InboxRow &row : inboxRows())
        if (row.platform == platform)
            return row.column;
    return {};
}

QString WorkspaceInbox::devicesFor(const QString &platform)
{
    for (const InboxRow &row : inboxRows())
        if (row.platform == platform)
            return row.devices;
    return {};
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
