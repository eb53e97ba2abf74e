// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_phone_card.h"

#include "android_ext.h"
#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "page/routes/navigation.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int Margin = 10;
constexpr int BadgeSize = 38;
constexpr int IconSize = 17;
constexpr int IconBox = 24; // an icon with the room a flat tool button gives it

QFont pixelFont(const QFont &base, int pixels, bool bold = false)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont pointFont(const QFont &base, int points)
{
    QFont font = base;
    font.setPointSize(points);
    return font;
}

// The list's small label chip: 10-pt white text on the primary colour, 15 high.
QFont labelFont(const QFont &base)
{
    return pointFont(base, Theme::Pt::LabelChip);
}

// The delay chip: white 12-pixel text on the delay's colour, 22 high, as the last start beside it.
QFont delayFont(const QFont &base)
{
    return pixelFont(base, Theme::Px::Caption);
}

void paintRoundChip(QPainter *p, const QRect &rect, const QString &text, const QFont &font, const QColor &colour)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawRoundedRect(rect, rect.height() / 2.0, rect.height() / 2.0);
    p->setPen(Theme::OnDark);
    p->setFont(font);
    p->drawText(rect, Qt::AlignCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width() - 8));
    p->restore();
}

void paintIcon(QPainter *p, const QRect &box, char32_t glyph, const QColor &colour, qreal ratio)
{
    const QPixmap icon = Icons::faIcon(glyph, IconSize, colour).pixmap(QSize(IconSize, IconSize), ratio);
    p->drawPixmap(box.left() + (box.width() - IconSize) / 2, box.top() + (box.height() - IconSize) / 2, icon);
}

QString lastStart(const AndroidModel &phone)
{
    return Tools::timestampToStr(phone.connectAt, {.showSec = false, .showTodayYear = false});
}

} // namespace

AndroidPhoneCardDelegate::AndroidPhoneCardDelegate(QObject *parent)
    : CardDelegate<AndroidPhoneSlot>(CardHeight, parent)
{
}

std::optional<QString> AndroidPhoneCardDelegate::delayText(const AndroidModel &phone)
{
    if (!phone.proxyEnable || phone.proxyId == 0)
        return std::nullopt;
    return QStringLiteral("%1ms").arg(phone.proxyDelay);
}

QString AndroidPhoneCardDelegate::labelText(const AndroidModel &phone)
{
    const std::optional<LabelModel> label = AndroidExt::label(phone);
    return label ? label->name : QString();
}

AndroidPhoneCardDelegate::Layout AndroidPhoneCardDelegate::layout(const QRect &card, const AndroidModel &phone,
                                                                  const QFont &font)
{
    Layout out;
    const int left = card.left() + Margin;
    const int right = card.right() - Margin;
    const int top = card.top() + 8;
    out.badge = QRect(left, top, BadgeSize, BadgeSize);
    const int textLeft = out.badge.right() + 1 + 8;
    const QFontMetrics nameMetrics(pixelFont(font, Theme::Px::Body, true));
    out.name = QRect(textLeft, top, std::max(0, right - textLeft), nameMetrics.height());
    const int subTop = out.name.bottom() + 6;
    int x = textLeft;
    const QString label = labelText(phone);
    if (!label.isEmpty()) {
        const int width = std::min(QFontMetrics(labelFont(font)).horizontalAdvance(label) + 12, std::max(0, right - x) / 2);
        out.label = QRect(x, subTop, width, 15);
        x = out.label.right() + 1 + 6;
    }
    out.uuid = QRect(x, subTop, std::max(0, std::min(200, right - x)), 15);
    out.divider = top + BadgeSize + 14;

    const int rowMiddle = (out.divider + card.bottom() - 2) / 2 + 1;
    const int iconTop = rowMiddle - IconBox / 2;
    // The online icon takes no tap, so it needs no button's room: the width it leaves goes to the
    // last start, which reads whole beside a delay chip.
    out.online = QRect(left, iconTop, IconSize, IconBox);
    out.accessibility = QRect(out.online.right() + 1, iconTop, IconBox, IconBox);
    int end = right + 1;
    if (const std::optional<QString> delay = delayText(phone)) {
        const int width = QFontMetrics(delayFont(font)).horizontalAdvance(*delay) + 12;
        out.delay = QRect(end - width, rowMiddle - 11, width, 22);
        end = out.delay.left() - 2;
    }
    out.proxy = QRect(end - IconBox, iconTop, IconBox, IconBox);
    const int startLeft = out.accessibility.right() + 5;
    // The proxy icon's box already keeps its glyph clear of the time.
    out.lastStart = QRect(startLeft, iconTop, std::max(0, out.proxy.left() - 2 - startLeft), IconBox);
    return out;
}

QRect AndroidPhoneCardDelegate::firstRow(const QRect &card, const Layout &at)
{
    return QRect(card.left(), card.top(), card.width(), std::max(0, at.divider - card.top()));
}

AndroidPhoneCardDelegate::Part AndroidPhoneCardDelegate::partAt(const QRect &card, const AndroidModel &phone,
                                                                const QFont &font, const QPoint &pos)
{
    if (!card.contains(pos))
        return Part::None;
    const Layout at = layout(card, phone, font);
    const QList<std::pair<QRect, Part>> parts = {
        {at.label, Part::Label},   {at.online, Part::Online}, {at.accessibility, Part::Accessibility},
        {at.proxy, Part::Proxy},   {at.delay, Part::Delay},   {at.lastStart, Part::LastStart},
    };
    for (const auto &[rect, part] : parts)
        if (!rect.isEmpty() && rect.contains(pos))
            return part;
    return Part::Card;
}

void AndroidPhoneCardDelegate::press(const AndroidModel &phone, Part part, QWidget *context)
{
    switch (part) {
    case Part::Label:
        Navigation::go(QStringLiteral("/android/%1/setting").arg(phone.id));
        return;
    case Part::Accessibility:
        AndroidExt::syncRequest(phone).show(context);
        return;
    case Part::Proxy:
        Navigation::go(QStringLiteral("/android/%1/proxy").arg(phone.id));
        return;
    case Part::Delay:
        AndroidExt::delayRequest(phone, true).show(context);
        return;
    case Part::None:
        return;
    case Part::Card:
    case Part::Online:
    case Part::LastStart:
        Navigation::go(QStringLiteral("/android/%1").arg(phone.id));
        return;
    }
}

void AndroidPhoneCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                         const AndroidPhoneSlot &slot) const
{
    const std::optional<AndroidModel> phone = AndroidSync::phone(slot.id);
    if (!phone)
        return; // an empty slot
    const QRect r = option.rect;
    const qreal ratio = option.widget ? option.widget->devicePixelRatioF() : 1.0;
    const Layout at = layout(r, *phone, option.font);
    // The chosen phone's first row is drawn on the primary colour, its texts in white.
    const bool chosen = slot.selected;
    if (chosen)
        p->fillRect(firstRow(r, at), Theme::Primary);

    // The badge: the machine position, or the kind's icon.
    p->setPen(Qt::NoPen);
    p->setBrush(slot.selected ? Theme::DarkFill : Theme::Primary);
    p->drawEllipse(at.badge);
    if (phone->mnum != 0) {
        p->setFont(pixelFont(option.font, Theme::Px::DiscFigure, true));
        p->setPen(Theme::OnDark);
        p->drawText(at.badge, Qt::AlignCenter, QString::number(phone->mnum));
    } else {
        const char32_t kind = phone->managerId == 0 ? Icons::Fa::MobileScreen : Icons::Fa::Server;
        const QPixmap icon = Icons::faIcon(kind, 18, Theme::OnDark).pixmap(QSize(18, 18), ratio);
        p->drawPixmap(at.badge.left() + (BadgeSize - 18) / 2, at.badge.top() + (BadgeSize - 18) / 2, icon);
    }

    // The name, the label chip and the uuid: the phone's own texts, drawn as plain text.
    const QFont nameFont = pixelFont(option.font, Theme::Px::Body, true);
    p->setFont(nameFont);
    p->setPen(chosen ? Theme::OnDark : Theme::Ink);
    p->drawText(at.name, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(nameFont).elidedText(phone->name, Qt::ElideRight, at.name.width()));
    if (!at.label.isEmpty())
        paintRoundChip(p, at.label, labelText(*phone), labelFont(option.font),
                       chosen ? Theme::OnPrimaryDisc : Theme::Primary);
    const QFont plain = pixelFont(option.font, Theme::Px::Body);
    p->setFont(plain);
    p->setPen(chosen ? Theme::OnDark : Theme::Muted);
    p->drawText(at.uuid, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(plain).elidedText(phone->uuid, Qt::ElideRight, at.uuid.width()));

    p->setPen(Theme::Line);
    p->drawLine(r.left() + Margin, at.divider, r.right() - Margin, at.divider);

    // The state icons, the last start, the proxy and its delay.
    paintIcon(p, at.online, Icons::Fa::Wifi, phone->isOnline ? Theme::Online : Theme::Offline, ratio);
    paintIcon(p, at.accessibility, Icons::Fa::UniversalAccess, phone->serviceIsRun ? Theme::Online : Theme::Offline,
              ratio);
    const QFont small = pixelFont(option.font, Theme::Px::Caption);
    p->setFont(small);
    p->setPen(Theme::Ink);
    p->drawText(at.lastStart, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(small).elidedText(lastStart(*phone), Qt::ElideRight, at.lastStart.width()));
    paintIcon(p, at.proxy, Icons::Fa::Globe, phone->proxyIsRun ? Theme::Online : Theme::Ink, ratio);
    if (const std::optional<QString> delay = delayText(*phone))
        paintRoundChip(p, at.delay, *delay, delayFont(option.font),
                       AndroidViews::chipColour(AndroidExt::listDelayChip(phone->proxyDelay)));
}

bool AndroidPhoneCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                         const QModelIndex &index)
{
    const AndroidPhoneSlot *slot = recordOf(index);
    const std::optional<AndroidModel> phone = slot ? AndroidSync::phone(slot->id) : std::nullopt;
    if (event->type() != QEvent::ToolTip || !phone)
        return CardDelegate<AndroidPhoneSlot>::helpEvent(event, view, option, index);
    // The tips are read now, in the language of the moment.
    QString tip;
    switch (partAt(option.rect, *phone, option.font, event->pos())) {
    case Part::Label:
        tip = S::label();
        break;
    case Part::Online:
        tip = phone->isOnline ? S::online() : S::disonline();
        break;
    case Part::Accessibility:
        tip = S::accessibility();
        break;
    case Part::LastStart:
        tip = S::lastLaunchAt();
        break;
    case Part::Proxy:
        tip = S::proxy();
        break;
    case Part::Delay:
        tip = S::freshDelay();
        break;
    case Part::None:
    case Part::Card:
        break;
    }
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    return true;
}
