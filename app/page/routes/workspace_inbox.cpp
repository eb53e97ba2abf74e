// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "workspace_inbox.h"
#include "kit/widgets/box_layouts.h"

#include "screen_registry.h"
#include "util/store/settings.h"

#include <QVBoxLayout>

WorkspaceInbox::WorkspaceInbox(const RouteState &state, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
{
    BoxLayout::column(this, {});
    // Without the settings box (a screen looked at on its own) the inbox stays at the default.
    if (Settings::isOpen())
        Settings::imPlatform.listen(this, [this] { refresh(); });
    refresh();
}

namespace {

// The inboxes of the workspace, one row each. The members that are rows of a table of their own
// (the direct-message inboxes) add theirs as they register their screens.
QList<WorkspaceInbox::Row> &inboxRows()
{
    static QList<WorkspaceInbox::Row> rows = {
        {QStringLiteral("whatsapp"), QStringLiteral("ChatBox"), {}, {}},
        {QStringLiteral("website"), QStringLiteral("WebsiteChatBox"), QStringLiteral("WebsiteContactHomeBoxPage"),
         QStringLiteral("WebsiteHostBox")},
        {QStringLiteral("waapi"), QStringLiteral("WaapiChatBox"), QStringLiteral("WaapiHomeBoxPage"),
         QStringLiteral("WaapiHostBox")},
    };
    return rows;
}

const WorkspaceInbox::Row *rowOf(const QString &platform)
{
    for (const WorkspaceInbox::Row &row : inboxRows())
        if (row.platform == platform)
            return &row;
    return nullptr;
}

} // namespace

void WorkspaceInbox::addInbox(Row row)
{
    for (Row &known : inboxRows())
        if (known.platform == row.platform) {
            known = std::move(row);
            return;
        }
    inboxRows().append(std::move(row));
}

QString WorkspaceInbox::inboxFor(const QString &platform)
{
    const Row *row = rowOf(platform);
    return row ? row->chatPane : QString();
}

QString WorkspaceInbox::columnFor(const QString &platform)
{
    const Row *row = rowOf(platform);
    return row ? row->column : QString();
}

QString WorkspaceInbox::devicesFor(const QString &platform)
{
    const Row *row = rowOf(platform);
    return row ? row->devices : QString();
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
