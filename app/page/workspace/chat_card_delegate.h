// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStyledItemDelegate>

// Paints the cards of the chat and contact lists from the stored records, one row per chat key
// (no widget per row): avatar, names, marks, the time of the last message, the pin ribbon, the
// selection tick and the open chat's bar.
class ChatCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum class Kind {
        Person,
        Group,
        Contact
    };

    ChatCardDelegate(Kind kind, qint64 device, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    // The contact card's chat button (shown for numbers on WhatsApp).
    static QRect chatButton(const QRect &row);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    void paintPerson(QPainter *p, const QRect &rect, const QString &key) const;
    void paintGroup(QPainter *p, const QRect &rect, const QString &key) const;
    void paintContact(QPainter *p, const QRect &rect, const QString &key) const;
    void paintFrame(QPainter *p, const QRect &rect, const QString &key) const;

    Kind m_kind;
    qint64 m_device;
};
