// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>
#include <QWidget>

// The notice tool's icon: a bell with a small red badge at its top right counting the notices on
// offer that were not opened yet. It follows `help_ids` and `help_read`.
class NoticeIcon : public QWidget
{
    Q_OBJECT
public:
    explicit NoticeIcon(QWidget *parent = nullptr);

    // The distinct offered ids that are not among the read ones; read ids no longer offered do
    // not lower it.
    static int unreadCount(const QStringList &offered, const QStringList &read);

    int count() const { return m_count; }
    bool badgeShown() const { return m_count > 0; }
    // Where the badge is drawn: at the bell's top right, kept inside the icon.
    QRect badgeRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QRect bellRect();
    void refresh();

    int m_count = 0;
};
