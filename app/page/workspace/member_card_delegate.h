// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/whatsapp_model.h"

// Paints the member rows of a group's panel (no widget per row): the member's picture, "+" and
// the number in bold, "-" and the name when there is one, the status under them, and the
// administrator's mark at the row's end.
class MemberCardDelegate : public CardDelegate<ChatGroupMemberModel>
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 64;
    static constexpr int AvatarSide = 52;

    explicit MemberCardDelegate(QObject *parent = nullptr);

    // The picture a row shows.
    static QString avatarAddress(const ChatGroupMemberModel &member);
    // Where the row of rect shows "+" and the number (a tap there copies it).
    static QRect numberRect(const QRect &row, const ChatGroupMemberModel &member);
    // Where it shows the administrator's mark (empty for other members).
    static QRect adminRect(const QRect &row, const ChatGroupMemberModel &member);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const ChatGroupMemberModel &member) const override;
};
