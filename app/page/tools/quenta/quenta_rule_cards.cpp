// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_rule_cards.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

// Works out where the parts of a rule's card lie and uses that one geometry for painting, clicks,
// the wheel and tips. RuleCardLayout::of turns a row, a rule and a scroll offset into rectangles,
// and the delegate's layoutOf supplies the offset kept under the rule's key. A wheel changes only
// that offset; since layouts are built anew on each call, the next paint and the next hit test
// both follow it. The link rectangles match the rule's links by index, which painting and tips
// rely on.
QFont RuleCardLayout::font(bool bold)
{
    return ListingCardLayout::font(bold);
}

// For a row from x 0, 600 wide, the inner area spans 15 to 584: the button takes 15 to 58, the
// texts start at 72, the delete icon takes 561 to 584 and the top line ends at 552. The widths are
// held at 0 or more for rows too narrow.
RuleCardLayout RuleCardLayout::of(const QRect &row, const QuentaRuleRow &rule, int offset)
{
    RuleCardLayout out;
    out.card = row.adjusted(5, 3, -5, -3);
    const QRect inner = out.card.adjusted(10, 8, -10, -8);
    out.run = QRect(inner.left(), inner.center().y() - 22, 44, 44);
    const int left = out.run.right() + 14;
    out.remove = QRect(inner.right() - 23, inner.top(), 24, 24);
    out.first = QRect(left, inner.top(), std::max(0, out.remove.left() - 8 - left), 24);
    const int below = out.first.bottom() + 10;
    out.line = QRect(left, below, std::max(0, inner.right() - left + 1), std::max(0, inner.bottom() - below + 1));
    const QFontMetrics fm(font());
    int x = out.line.left() - offset;
    for (const QuentaRuleRow::Link &link : rule.links) {
        // 6 pixels on each side of the text and 20 for a group's glyph, the same numbers paintCard
        // uses: a text 50 wide gives 62, or 82 for a group.
        const int width = fm.horizontalAdvance(link.text) + 12 + (link.group ? 20 : 0);
        out.links << QRect(x, out.line.center().y() - 13, width, 26);
        x += width + 4 + (link.divider ? 5 : 0);
    }
    // Takes out the scroll offset and the gap after the last link: links of 62 and 82 without
    // dividers advance 66 + 86 = 152 and give 148. With no links the result would be -4, hence the
    // floor of 0.
    out.lineWidth = std::max(0, x - (out.line.left() - offset) - 4);
    return out;
}

RuleCardLayout::Hit RuleCardLayout::at(const QPoint &pos) const
{
    // The button is round.
    const QPointF fromCentre = QPointF(pos) - QRectF(run).center();
    // Squared lengths are compared, 22 being half the button's 44. A corner of its square lies at
    // 968 against 484 and misses.
    if (QPointF::dotProduct(fromCentre, fromCentre) <= 22.0 * 22.0)
        return {Part::Run};
    if (remove.contains(pos))
        return {Part::Delete};
    // Scrolled links keep rectangles outside the strip, so the strip is tested first; otherwise a
    // click beside it could open a link that is not visible.
    if (!line.contains(pos))
        return {};
    for (int i = 0; i < links.size(); ++i)
        if (links.at(i).contains(pos))
            return {Part::Link, i};
    return {};
}

RuleCardDelegate::RuleCardDelegate(QObject *parent)
    : CardDelegate<QuentaRuleRow>(RuleCardLayout::RowHeight, parent)
{
}

// A rule has one strip, number 0. The wheel and the scroll mark must use the same number, or they
// would work on another offset.
RuleCardLayout RuleCardDelegate::layoutOf(const QRect &row, const QuentaRuleRow &rule) const
{
    return RuleCardLayout::of(row, rule, offset(rule.key, 0));
}

bool RuleCardDelegate::clickable(const QModelIndex &index, const QRect &row, const QPoint &pos) const
{
    const QuentaRuleRow *rule = recordOf(index);
    return rule && layoutOf(row, *rule).at(pos).part != RuleCardLayout::Part::None;
}

// False leaves the wheel to the caller: for an upright wheel, a point off the strip, or a strip
// that cannot move further.
bool RuleCardDelegate::wheel(const QModelIndex &index, const QRect &row, const QPoint &pos, const QPoint &angle,
                             bool sideways)
{
    const QuentaRuleRow *rule = recordOf(index);
    if (!rule || !sideways)
        return false;
    const RuleCardLayout layout = layoutOf(row, *rule);
    if (!layout.line.contains(pos))
        return false;
    // The furthest offset is the content less the visible width: 700 in a strip of 513 can move
    // 187.
    return scrollBy(rule->key, 0, QuentaPaint::wheelStep(angle.x()), layout.lineWidth - layout.line.width());
}

void RuleCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const QuentaRuleRow &row) const
{
    const RuleCardLayout layout = layoutOf(option.rect, row);
    const QuentaTaskModel &rule = row.rule;
    p->setPen(QPen(Theme::Line, 1));
    p->setBrush(Theme::Surface);
    p->drawRoundedRect(QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // The round button on its soft shadow: stop while the rule runs, play while it is off.
    p->setPen(Qt::NoPen);
    // The widest ring comes first and the faintest, at a quarter of the shadow's alpha, then a
    // third and a half, so the shade deepens towards the button. The extra 1 moves it down a
    // pixel.
    for (int spread = 3; spread >= 1; --spread) {
        QColor shade = Theme::Shadow;
        shade.setAlpha(Theme::Shadow.alpha() / (spread + 1));
        p->setBrush(shade);
        p->drawEllipse(QRectF(layout.run).adjusted(-spread, -spread + 1, spread, spread + 1));
    }
    p->setPen(QPen(Theme::Line, 1));
    p->setBrush(hovered(row.key, layout.run) ? Theme::Row : Theme::Surface);
    p->drawEllipse(QRectF(layout.run).adjusted(0.5, 0.5, -0.5, -0.5));
    QuentaPaint::glyph(p, layout.run, rule.run ? Icons::Fa::Stop : Icons::Fa::Play, 20,
                       rule.run ? Theme::Danger : Theme::Go);

    const QFont plain = RuleCardLayout::font();
    // The room is cut at its end, so the last pair is lost first. A min of 30 and a max of 60 read
    // "30s ~ 60s".
    QuentaPaint::pairs(p, layout.first,
                       {{QStringLiteral("Name : "), rule.name},
                        {QStringLiteral("Location : "), rule.position},
                        {QStringLiteral("Label : "), rule.propertyLabel},
                        {QStringLiteral("During : "), QStringLiteral("%1s ~ %2s").arg(rule.min).arg(rule.max)}},
                       12);
    if (hovered(row.key, layout.remove))
        QuentaPaint::hover(p, layout.remove);
    QuentaPaint::glyph(p, layout.remove, Icons::Fa::Trash, 13, Theme::Danger);

    p->setPen(QPen(Theme::Line, 1));
    const int rulerY = layout.first.bottom() + 5;
    p->drawLine(layout.first.left(), rulerY, layout.remove.right(), rulerY);

    // The clip must end before the scroll mark and the next card are painted with this painter.
    p->save();
    p->setClipRect(layout.line);
    p->setFont(plain);
    for (int i = 0; i < layout.links.size(); ++i) {
        const QRect button = layout.links.at(i);
        const QuentaRuleRow::Link &link = row.links.at(i);
        if (!button.intersects(layout.line))
            continue;
        // Only the visible part of a link counts, in step with the hit test.
        if (hovered(row.key, button.intersected(layout.line)))
            QuentaPaint::hover(p, button);
        QRect text = button.adjusted(6, 0, -6, 0);
        if (link.group) {
            QuentaPaint::glyph(p, QRect(text.left(), text.top(), 16, text.height()), Icons::Fa::Users, 14, Theme::Icon);
            text.setLeft(text.left() + 20);
        }
        // Set for each link, because a divider changes the pen.
        p->setPen(Theme::Primary);
        p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, link.text);
        if (link.divider) {
            p->setPen(QPen(Theme::Line, 1));
            const int x = button.right() + 4;
            p->drawLine(x, layout.line.center().y() - 10, x, layout.line.center().y() + 10);
        }
    }
    p->restore();
    QuentaPaint::scrollMark(p, layout.line, offset(row.key, 0), layout.lineWidth, true);
}

bool RuleCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                 const QModelIndex &index)
{
    const QuentaRuleRow *rule = recordOf(index);
    if (!rule)
        return false;
    const RuleCardLayout::Hit hit = layoutOf(option.rect, *rule).at(event->pos());
    // The index is valid for this rule's links because the layout was built from them just above.
    if (hit.part == RuleCardLayout::Part::Link && !rule->links.at(hit.index).url.isEmpty()) {
        PlainTip::show(event->globalPos(), rule->links.at(hit.index).url, view);
        return true;
    }
    // Away from a link with an address, a tip still showing from before is taken down.
    QToolTip::hideText();
    return true;
}
