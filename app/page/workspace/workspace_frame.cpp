// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "workspace_frame.h"

#include "page/routes/screen_registry.h"
#include "page/routes/workspace_inbox.h"
#include "util/store/settings.h"
#include "ws_host_home.h"
#include "ws_hosts_box.h"

#include <QFrame>
#include <QHBoxLayout>

#include <utility>

WorkspaceFrame::WorkspaceFrame(QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    m_row->addWidget(content, 1);
    Settings::imPlatform.listen(this, [this] { refresh(); });
    refresh();
}

QList<QWidget *> WorkspaceFrame::columns() const
{
    QList<QWidget *> shown;
    for (const QPointer<QWidget> &column : m_columns)
        if (column)
            shown.append(column);
    return shown;
}

void WorkspaceFrame::refresh()
{
    const QString platform = Settings::imPlatform.get();
    if (platform == m_shown && !m_columns.isEmpty())
        return;
    m_shown = platform;
    for (const QPointer<QWidget> &column : std::as_const(m_columns))
        delete column;
    m_columns.clear();
    if (platform != QLatin1String("whatsapp")) {
        // The other inboxes bring their device and conversation columns as screens of their own.
        int at = 0;
        for (const QString &name : {WorkspaceInbox::devicesFor(platform), WorkspaceInbox::columnFor(platform)}) {
            if (name.isEmpty() || !ScreenRegistry::instance().contains(name))
                continue;
            QWidget *column = ScreenRegistry::instance().build(name, RouteState());
            column->setParent(this);
            auto *edge = new QFrame(this);
            edge->setFrameShape(QFrame::VLine);
            m_row->insertWidget(at++, column);
            m_row->insertWidget(at++, edge);
            m_columns << column << edge;
        }
        return;
    }
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setObjectName(QStringLiteral("Separator"));
    const QList<QWidget *> columns = {new WsHostsBox(this), line, new WsHostAccountBoxPage(this)};
    for (int i = 0; i < columns.size(); ++i) {
        m_row->insertWidget(i, columns.at(i));
        m_columns.append(columns.at(i));
    }
    auto *right = new QFrame(this);
    right->setFrameShape(QFrame::VLine);
    m_row->insertWidget(int(columns.size()), right);
    m_columns.append(right);
}
