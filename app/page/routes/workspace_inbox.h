// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

#include <QPointer>
#include <QWidget>

// The screen of `/workspace`: the inbox of the chat platform chosen in the head bar (settings key
// `imPlatform`). It follows the key, so switching the platform swaps the inbox without a
// navigation.
class WorkspaceInbox : public QWidget
{
    Q_OBJECT
public:
    explicit WorkspaceInbox(const RouteState &state, QWidget *parent = nullptr);

    // An inbox of the workspace: the platform as "imPlatform" names it, its chat pane, the column
    // of its conversations beside the pane and the column of its devices before that (none where
    // the inbox brings its own).
    struct Row
    {
        QString platform;
        QString chatPane;
        QString column;
        QString devices;
    };
    // Adds a platform's inbox (or replaces the one it had), as the platform registers its screens.
    static void addInbox(Row row);

    // The inbox screen of a platform; empty for a platform without one.
    static QString inboxFor(const QString &platform);
    // The screen of the platform's conversation column beside the pane; empty for none.
    static QString columnFor(const QString &platform);
    // The screen of the platform's device column before the conversations; empty for none.
    static QString devicesFor(const QString &platform);
    QString shown() const { return m_shown; }
    QWidget *inbox() const { return m_inbox; }

private:
    void refresh();

    RouteState m_state;
    QString m_shown;
    QPointer<QWidget> m_inbox;
};
