// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "host_card_delegate.h"

#include "generated/l10n.h"
#include "kit/chat/card_paint.h"
#include "kit/list/device_card_tap.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/delay_badge.h"
#include "kit/widgets/plain_tip.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "util/text/time_format.h"
#include "websocket/ws_chat.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

using namespace CardPaint;

// The delay badge of the column: the device's own measure, red for 0 (no answer) and above 2000.
DelayBadge badgeOf(const BrowserModel &d)
{
    return delayBadge(d, d.proxyDelay);
}

constexpr int Step = 22;

} // namespace

HostCardDelegate::Geometry HostCardDelegate::geometry(const QRect &row, const QString &badgeText)
{
    Geometry g;
    g.card = row.adjusted(6, 3, -6, -3);
    g.avatar = QRect(g.card.left() + 10, g.card.top() + 9, 40, 40);
    g.settings = QRect(g.card.right() - 32, g.card.top() + 14, 26, 26);
    const int statusTop = g.card.top() + 64;
    g.badge = DelayBadgeView::place(g.card, statusTop, badgeText);
    g.proxy = QRect((g.badge.isEmpty() ? g.card.right() - 8 : g.badge.left() - 4) - Step, statusTop, Step, 18);
    return g;
}

HostCardDelegate::Part HostCardDelegate::hit(const BrowserModel &device, const QRect &rect, const QPoint &pos)
{
    const DelayBadge badge = badgeOf(device);
    const Geometry g = geometry(rect, badge.text);
    if (g.settings.contains(pos))
        return Part::Settings;
    if (g.proxy.contains(pos))
        return Part::Proxy;
    if (badge.kind == DelayBadge::Kind::Delay && g.badge.contains(pos))
        return Part::Badge;
    return Part::Card;
}

HostCardDelegate::HostCardDelegate(QObject *parent)
    : CardDelegate<BrowserModel>(RowHeight, parent)
{
}

void HostCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const BrowserModel &d) const
{
    const DelayBadge badge = badgeOf(d);
    const Geometry g = geometry(option.rect, badge.text);
    const bool chosen = WsChat::currentHostWsId.get() == d.id;
    p->setPen(chosen ? QPen(Theme::Primary, 1.5) : QPen(Theme::Line));
    p->setBrush(chosen ? Theme::Chosen : Theme::Surface);
    p->drawRoundedRect(g.card, 8, 8);

    avatar(p, g.avatar, d.nick, false, BrowserExt::wsAvatarUrl(d));
    if (d.target == 1 || d.target == 14) {
        const QRect mark(g.avatar.right() - 12, g.avatar.bottom() - 12, 16, 16);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Surface);
        p->drawEllipse(mark);
        glyph(p, mark, d.target == 1 ? Icons::Brand::WhatsApp : Icons::Fa::Briefcase,
              d.target == 1 ? WaGreen : Theme::Business, d.target == 1 ? 13 : 9, d.target == 1);
    }

    const int left = g.avatar.right() + 10;
    const int width = g.settings.left() - 6 - left;
    if (d.nick.isEmpty())
        text(p, QRect(left, g.card.top() + 9, width, 20), S::noNickName(), font(Theme::Px::Caption, false, true),
             Theme::Muted);
    else
        text(p, QRect(left, g.card.top() + 9, width, 20), d.nick, font(Theme::Px::CardTitle, true), Theme::Ink);
    glyph(p, QRect(left - 3, g.card.top() + 31, 18, 18), BrowserExt::isLocal(d) ? Icons::Fa::Laptop : Icons::Fa::Cloud,
          Theme::Muted, 11);
    text(p, QRect(left + 16, g.card.top() + 31, width - 16, 18), d.nick.isEmpty() ? d.host : d.name,
         font(Theme::Px::Caption), Theme::Muted);
    glyph(p, g.settings, Icons::Fa::Gear, Theme::Icon, 14);

    p->setPen(Theme::Line);
    p->drawLine(g.card.left() + 10, g.card.top() + 58, g.card.right() - 10, g.card.top() + 58);
    const QColor &green = Theme::Online;
    QRect at(g.card.left() + 8, g.card.top() + 64, Step, 18);
    glyph(p, at, Icons::Fa::Wifi, d.isOnline ? green : Theme::Offline, 12);
    at.translate(Step, 0);
    glyph(p, at, Icons::Fa::ListCheck, d.taskRun ? green : Theme::Offline, 12);
    at.translate(Step + 2, 0);
    text(p, QRect(at.topLeft(), QPoint(g.proxy.left() - 4, at.bottom())), lastStart(d), font(Theme::Px::Note),
         Theme::Muted);
    glyph(p, g.proxy, Icons::Fa::Lock, d.proxyId ? green : Theme::Plain, 12);
    DelayBadgeView::paint(p, g.badge, badge);
}

QString HostCardDelegate::lastStart(const BrowserModel &device, const Tools::Clock &clock)
{
    Tools::TimeText format;
    format.showTodayYear = false;
    return Tools::timestampToStr(device.connectAt, format, clock);
}

bool HostCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const BrowserModel *d = recordOf(index);
    if (!d)
        return false;
    const Geometry g = geometry(option.rect, badgeOf(*d).text);
    QString tip;
    const QPoint pos = event->pos();
    const int statusTop = g.card.top() + 64;
    if (const QString part = DeviceColumn::partTip(g, pos); !part.isEmpty())
        tip = part;
    else if (QRect(g.card.left() + 8, statusTop, Step, 18).contains(pos))
        tip = d->isOnline ? S::online() : S::disonline();
    else if (QRect(g.card.left() + 8 + Step, statusTop, Step, 18).contains(pos))
        tip = d->taskRun ? S::taskOpen() : S::taskClose();
    else if (QRect(g.card.left() + 10 + 2 * Step, statusTop, g.proxy.left() - g.card.left() - 2 * Step, 18).contains(pos))
        tip = S::lastLaunchAt();
    else if (QRect(g.avatar.right() + 7, g.card.top() + 31, 18, 18).contains(pos))
        tip = d->host;
    if (tip.isEmpty())
        return false;
    PlainTip::show(event->globalPos(), tip, view);
    return true;
}
