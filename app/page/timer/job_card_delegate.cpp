// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "job_card_delegate.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "timer_job_rules.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int Pad = 16;
constexpr int RingRadius = 30;
constexpr int RingLine = 6;
constexpr int ButtonSide = 40;
constexpr int ControlGap = 8;

QString controlText(JobControl control)
{
    switch (control) {
    case JobControl::Delete:
        return S::delete_();
    case JobControl::Sync:
        return S::sync();
    case JobControl::Tasks:
        return S::task();
    case JobControl::CopyLinks:
        return S::copyShareLink();
    default:
        return {};
    }
}

QString timeText(qint64 at)
{
    return at == 0 ? QStringLiteral("--") : Tools::timestampToStr(at);
}

} // namespace

JobCardLayout JobCardLayout::of(const QRect &card, const TimerTaskModel &job, bool copyLinks)
{
    JobCardLayout out;
    const QRect inner = card.adjusted(Pad, 8, -Pad, -8);
    out.ring = QRect(inner.left(), inner.center().y() - RingRadius, 2 * RingRadius, 2 * RingRadius);
    int right = inner.right();
    if (TimerJobRules::unfinished(job)) {
        out.startStop = QRect(right - ButtonSide + 1, inner.center().y() - ButtonSide / 2, ButtonSide, ButtonSide);
        right = out.startStop.left() - Pad;
    }
    const int left = out.ring.right() + Pad + 4;
    const int half = inner.height() / 2;
    const QRect first(left, inner.top(), right - left + 1, half);
    const QRect second(left, inner.top() + half, right - left + 1, inner.height() - half);

    const QFontMetrics small(Theme::pixelFont(Theme::Px::Body));
    const int minWidth = small.horizontalAdvance(timeText(job.minStart));
    const int endWidth = small.horizontalAdvance(timeText(job.endStart));
    const int timesWidth = minWidth + small.horizontalAdvance(QStringLiteral(" ~ ")) + endWidth + 4;
    out.times = QRect(first.right() - timesWidth + 1, first.top(), timesWidth, first.height());
    // The texts are drawn right-aligned: the latest start ends the line.
    out.endTime = QRect(first.right() - endWidth + 1, first.top(), endWidth, first.height());
    out.minTime = QRect(out.times.left() + 4, first.top(), minWidth, first.height());
    out.name = QRect(first.left(), first.top(), std::max(0, out.times.left() - first.left() - Pad), first.height());

    QList<JobControl> controls{JobControl::Delete, JobControl::Sync, JobControl::Tasks};
    if (copyLinks)
        controls << JobControl::CopyLinks;
    int x = second.right();
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
        const int width = small.horizontalAdvance(controlText(*it)) + 20;
        const QRect r(x - width + 1, second.center().y() - 13, width, 26);
        out.controls.prepend({*it, r});
        x = r.left() - ControlGap;
    }
    out.counters = QRect(second.left(), second.top(), std::max(0, x - second.left()), second.height());
    const qint64 values[] = {job.succ, job.fail, job.jump};
    int chipX = out.counters.left();
    for (int i = 0; i < 3; ++i) {
        const int width = 28 + small.horizontalAdvance(QString::number(values[i]));
        const QRect r(chipX, out.counters.center().y() - 12, width, 24);
        if (r.right() > out.counters.right())
            break;
        out.chips[size_t(i)] = r;
        chipX = r.right() + 8;
    }
    return out;
}

JobControl JobCardLayout::at(const QPoint &point) const
{
    if (startStop.contains(point))
        return JobControl::StartStop;
    for (const auto &[control, rect] : controls)
        if (rect.contains(point))
            return control;
    return JobControl::None;
}

JobCardDelegate::JobCardDelegate(bool copyLinks, QObject *parent)
    : CardDelegate<TimerTaskModel>(CardHeight, parent)
    , m_copyLinks(copyLinks)
{
}

JobControl JobCardDelegate::controlAt(const QRect &row, const TimerTaskModel &job, const QPoint &pos) const
{
    return JobCardLayout::of(row.adjusted(12, 6, -12, -6), job, m_copyLinks).at(pos);
}

void JobCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option, const TimerTaskModel &job) const
{
    const QRect card = option.rect.adjusted(12, 6, -12, -6);
    const JobCardLayout layout = JobCardLayout::of(card, job, m_copyLinks);
    p->setPen(QPen(Theme::Line, 1));
    p->setBrush(Theme::Surface);
    p->drawRoundedRect(card, 8, 8);

    // The ring: the grey track, the done part from twelve o'clock clockwise, the total inside.
    const QRectF ring = QRectF(layout.ring).adjusted(RingLine / 2.0, RingLine / 2.0, -RingLine / 2.0, -RingLine / 2.0);
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(Theme::Row, RingLine));
    p->drawEllipse(ring);
    const double progress = TimerJobRules::progress(job);
    if (progress > 0) {
        p->setPen(QPen(Theme::Online, RingLine, Qt::SolidLine, Qt::RoundCap));
        p->drawArc(ring, 90 * 16, -int(progress * 360 * 16));
    }
    p->setPen(Theme::Ink);
    p->setFont(Theme::pixelFont(Theme::Px::DiscFigure, true));
    p->drawText(layout.ring, Qt::AlignCenter, QString::number(job.total));

    p->setFont(Theme::pixelFont(Theme::Px::CardHeading));
    p->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p->font()).elidedText(job.name, Qt::ElideRight, layout.name.width()));
    p->setFont(Theme::pixelFont(Theme::Px::Body));
    p->setPen(Theme::Text);
    p->drawText(layout.times, Qt::AlignRight | Qt::AlignVCenter,
                timeText(job.minStart) + QStringLiteral(" ~ ") + timeText(job.endStart));

    // Counters: success, failure, skipped.
    const struct
    {
        char32_t glyph;
        QColor colour;
        qint64 value;
    } chips[] = {{Icons::Fa::Check, Theme::Online, job.succ},
                 {Icons::Fa::Square, Theme::Danger, job.fail},
                 {Icons::Fa::ForwardStep, Theme::Muted, job.jump}};
    for (size_t i = 0; i < layout.chips.size(); ++i) {
        const QRect &r = layout.chips.at(i);
        if (r.isEmpty())
            break;
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Row);
        p->drawRoundedRect(r, 12, 12);
        p->drawPixmap(r.left() + 6, r.top() + 5,
                      Icons::glyphPixmap(Icons::fontAwesome(12), chips[i].glyph, 14, chips[i].colour));
        p->setPen(Theme::Text);
        p->drawText(r.adjusted(22, 0, -6, 0), Qt::AlignCenter, QString::number(chips[i].value));
    }

    for (const auto &[control, rect] : layout.controls) {
        const QColor colour = control == JobControl::Delete ? Theme::Danger : Theme::Primary;
        p->setPen(QPen(colour, 1));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p->drawText(rect, Qt::AlignCenter, controlText(control));
    }

    if (!layout.startStop.isEmpty()) {
        const bool stopped = TimerJobRules::stopped(job);
        p->setPen(Qt::NoPen);
        p->setBrush(stopped ? Theme::Online : Theme::Danger);
        p->drawEllipse(layout.startStop);
        const QPixmap glyph =
            Icons::glyphPixmap(Icons::fontAwesome(16), stopped ? Icons::Fa::Play : Icons::Fa::Stop, 16, Theme::OnDark);
        p->drawPixmap(layout.startStop.center().x() - 7, layout.startStop.center().y() - 7, glyph);
    }
}

QString JobCardDelegate::tipAt(const QRect &row, const TimerTaskModel &job, const QPoint &pos) const
{
    const JobCardLayout layout = JobCardLayout::of(row.adjusted(12, 6, -12, -6), job, m_copyLinks);
    if (layout.startStop.contains(pos))
        return TimerJobRules::stopped(job) ? S::ctst() : S::ctsp();
    if (layout.minTime.contains(pos))
        return S::minStart();
    if (layout.endTime.contains(pos))
        return S::endStart();
    const QString chipTips[] = {S::success(), S::fail(), S::jump()};
    for (size_t i = 0; i < layout.chips.size(); ++i)
        if (layout.chips.at(i).contains(pos))
            return chipTips[i];
    return {};
}

bool JobCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    const TimerTaskModel *shown = recordOf(index);
    if (!shown)
        return false;
    const QString tip = tipAt(option.rect, *shown, event->pos());
    if (tip.isEmpty())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}
