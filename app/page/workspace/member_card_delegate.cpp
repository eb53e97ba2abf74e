// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "member_card_delegate.h"

#include "generated/l10n.h"
#include "kit/chat/card_paint.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "util/helpers/chat_avatar.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>

#include <algorithm>

namespace {

using namespace CardPaint;

constexpr int MemberMarkSide = 20;

QRect memberAvatar(const QRect &row)
{
    return QRect(row.left() + 4, row.top() + (row.height() - MemberCardDelegate::AvatarSide) / 2,
                 MemberCardDelegate::AvatarSide, MemberCardDelegate::AvatarSide);
}

// The first line: one line high, centred in the row when no status goes under it.
QRect memberNameLine(const QRect &row, const ChatGroupMemberModel &member)
{
    const int left = memberAvatar(row).right() + 11;
    const int top = member.status.isEmpty() ? row.top() + (row.height() - 20) / 2 : row.top() + 12;
    const int right = row.right() - 6 - (member.isAdmin ? MemberMarkSide + 6 : 0);
    return QRect(left, top, std::max(0, right - left), 20);
}

QString memberNumber(const ChatGroupMemberModel &member)
{
    return QLatin1Char('+') + QString::number(member.number);
}

} // namespace

MemberCardDelegate::MemberCardDelegate(QObject *parent)
    : CardDelegate<ChatGroupMemberModel>(RowHeight, parent)
{
}

QString MemberCardDelegate::avatarAddress(const ChatGroupMemberModel &member)
{
    return ChatGroupMemberModelExt::wsAvatarUrl(member);
}

QRect MemberCardDelegate::numberRect(const QRect &row, const ChatGroupMemberModel &member)
{
    const QRect line = memberNameLine(row, member);
    const int w = QFontMetrics(font(Theme::Px::CardTitle, true)).horizontalAdvance(memberNumber(member));
    return QRect(line.left(), line.top(), std::min(w, line.width()), line.height());
}

QRect MemberCardDelegate::adminRect(const QRect &row, const ChatGroupMemberModel &member)
{
    if (!member.isAdmin)
        return {};
    return QRect(row.right() - 6 - MemberMarkSide, row.top() + (row.height() - MemberMarkSide) / 2, MemberMarkSide,
                 MemberMarkSide);
}

void MemberCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                   const ChatGroupMemberModel &member) const
{
    const QRect &row = option.rect;
    avatar(p, memberAvatar(row), member.name, false, avatarAddress(member));
    const QRect line = memberNameLine(row, member);
    const int number = text(p, line, memberNumber(member), font(Theme::Px::CardTitle, true), Theme::Primary);
    if (!member.name.isEmpty())
        text(p, line.adjusted(number, 0, 0, 0), QStringLiteral(" - ") + member.name, font(Theme::Px::Body), Theme::Ink);
    if (!member.status.isEmpty())
        text(p, QRect(line.left(), line.bottom() + 3, line.width(), 18), member.status, font(Theme::Px::Caption),
             Theme::Muted);
    if (member.isAdmin)
        glyph(p, adminRect(row, member), Icons::Fa::Shield, Theme::Primary, 14);
    p->setPen(Theme::Line);
    p->drawLine(line.left(), row.bottom(), row.right(), row.bottom());
}

bool MemberCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const ChatGroupMemberModel *member = recordOf(index);
    if (!member || !adminRect(option.rect, *member).contains(event->pos()))
        return false;
    PlainTip::show(event->globalPos(), S::admin(), view);
    return true;
}
