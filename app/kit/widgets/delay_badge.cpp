// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "delay_badge.h"

#include "kit/theme/theme.h"
#include "util/tables/material_colors.h"

#include <QFontMetrics>
#include <QPainter>

// Chooses a device's badge and paints it. delayBadge() settles kind, text and tone in a fixed
// order of precedence: no proxy, preset proxy, local measure, back-end delay. place() then sizes a
// pill for the text and paint() fills it; both take their font from badgeFont(), so the text fits
// the width measured for it.
DelayBadge delayBadge(const BrowserModel &d, std::optional<qint64> local)
{
    using Tone = DelayBadge::Tone;
    if (d.proxyId == 0)
        return {};
    if (!d.preProxyId.isEmpty())
        return {DelayBadge::Kind::Preset, QStringLiteral("PRESET"), Tone::Green};
    if (local) {
        const qint64 v = *local;
        // A local 0 is red, while a back-end 0 below is grey. Otherwise the limits agree: 1000 is
        // green, 1001 and 2000 are orange, 2001 is red.
        const Tone tone = (v == 0 || v > 2000) ? Tone::Red : v > 1000 ? Tone::Orange : Tone::Green;
        return {DelayBadge::Kind::Delay, QString::number(v) + QStringLiteral("ms"), tone};
    }
    const qint64 v = d.proxyDelay;
    const Tone tone = v == 0 ? Tone::Grey : v <= 1000 ? Tone::Green : v <= 2000 ? Tone::Orange : Tone::Red;
    return {DelayBadge::Kind::Delay, QString::number(v) + QStringLiteral("ms"), tone};
}

namespace DelayBadgeView {
namespace {

QFont badgeFont()
{
    QFont f;
    f.setPixelSize(Theme::Px::Chip);
    f.setBold(true);
    return f;
}

QColor toneColor(DelayBadge::Tone tone)
{
    switch (tone) {
    case DelayBadge::Tone::Green:
        return Theme::Online;
    case DelayBadge::Tone::Orange:
        return Theme::Warning;
    case DelayBadge::Tone::Red:
        return Theme::Danger;
    case DelayBadge::Tone::Grey:
        // Grey shares the return after the switch, as would a tone without a case of its own.
        break;
    }
    return Theme::Offline;
}

} // namespace

QRect place(const QRect &card, int top, const QString &text)
{
    if (text.isEmpty())
        return {};
    // The 12 leaves 6 on either side of the text, which paint() centres.
    const int width = QFontMetrics(badgeFont()).horizontalAdvance(text) + 12;
    // For a card from x 0, 300 wide, right() is 299; a text 38 wide gives width 50 and a left edge
    // of 299 - 8 - 50 = 241.
    return QRect(card.right() - 8 - width, top, width, Height);
}

void paint(QPainter *p, const QRect &place, const DelayBadge &badge)
{
    if (badge.kind == DelayBadge::Kind::None)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(toneColor(badge.tone));
    p->drawRoundedRect(place, Height / 2, Height / 2);
    p->setPen(Theme::OnDark);
    p->setFont(badgeFont());
    p->drawText(place, Qt::AlignCenter, badge.text);
    p->restore();
}

} // namespace DelayBadgeView
