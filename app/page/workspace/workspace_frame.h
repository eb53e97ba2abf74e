// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPointer>
#include <QWidget>

class QHBoxLayout;

// The frame of every workspace path: the columns of the chosen inbox (`imPlatform`) on the left
// and the routed screen over the remaining width. An inbox without columns here shows the routed
// screen alone.
class WorkspaceFrame : public QWidget
{
    Q_OBJECT
public:
    explicit WorkspaceFrame(QWidget *content, QWidget *parent = nullptr);

    // The inbox columns shown, left to right (none for an inbox without columns).
    QList<QWidget *> columns() const;

private:
    void refresh();

    QHBoxLayout *m_row;
    QString m_shown;
    QList<QPointer<QWidget>> m_columns;
};
