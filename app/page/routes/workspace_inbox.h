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
