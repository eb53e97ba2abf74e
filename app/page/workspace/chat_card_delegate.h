// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

// Paints the cards of the chat and contact lists from the stored records, one row per chat key
// (no widget per row): avatar, names, marks, the time of the last message, the pin ribbon, the
// selection tick and the open chat's bar.
class ChatCardDelegate : public CardDelegate<QString>
{
    Q_OBJECT
public:
    enum class Kind {
        Person,
        Group,
        Contact
    };

    ChatCardDelegate(Kind kind, qint64 device, QObject *parent = nullptr);

    static constexpr int ChatHeight = 57;
    static constexpr int ContactHeight = 56;

    Kind kind() const { return m_kind; }
    // Persons and groups share the chats tab and the height of their cards.
    void setKind(Kind kind) { m_kind = kind; }
    // The contact card's chat button (shown for numbers on WhatsApp).
    static QRect chatButton(const QRect &row);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const QString &key) const override;

private:
    void paintPerson(QPainter *p, const QRect &rect, const QString &key) const;
    void paintGroup(QPainter *p, const QRect &rect, const QString &key) const;
    void paintContact(QPainter *p, const QRect &rect, const QString &key) const;
    void paintFrame(QPainter *p, const QRect &rect, const QString &key) const;

    Kind m_kind;
    qint64 m_device;
};
