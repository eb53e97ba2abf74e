// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "video_card_delegate.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"

#include <generated/l10n.h>

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int CardPad = 16;
constexpr int TopRow = 44;
constexpr int OpenSide = 28;
constexpr int BoxGap = 12;
constexpr int BoxPad = 12;

QFont videoFont(bool bold = false)
{
    return Theme::pixelFont(Theme::Px::Body, bold);
}

struct BoxLine
{
    QString (*label)();
    QString value;
};

// The two lines of each box: the account and its plays, the likes and comments, the saves.
void boxLines(const TiktokAccountVideoInfoModel &v, BoxLine (&lines)[3][2])
{
    lines[0][0] = {&S::account, v.name};
    lines[0][1] = {&S::playNum, QString::number(v.plays)};
    lines[1][0] = {&S::likeNum, QString::number(v.like)};
    lines[1][1] = {&S::comment, QString::number(v.comment)};
    lines[2][0] = {&S::collectNum, QString::number(v.collect)};
    lines[2][1] = {nullptr, {}};
}

QRect lineRect(const QRect &box, int line)
{
    const QRect inner = box.adjusted(BoxPad, 10, -BoxPad, -10);
    const int half = inner.height() / 2;
    return line == 0 ? QRect(inner.left(), inner.top(), inner.width(), half)
                     : QRect(inner.left(), inner.top() + half, inner.width(), inner.height() - half);
}

} // namespace

VideoCardLayout VideoCardLayout::of(const QRect &row, const TiktokAccountVideoInfoModel &video)
{
    VideoCardLayout out;
    out.card = row.adjusted(0, 6, 0, -6);
    const QRect inner = out.card.adjusted(CardPad, 0, -CardPad, -CardPad);
    out.open = QRect(inner.right() - OpenSide + 1, inner.top() + (TopRow - OpenSide) / 2, OpenSide, OpenSide);
    out.address = QRect(inner.left(), inner.top(), std::max(0, out.open.left() - 8 - inner.left()), TopRow);
    out.rule = inner.top() + TopRow;
    const int top = out.rule + 12;
    const int width = std::max(0, (inner.width() - 2 * BoxGap) / 3);
    for (int i = 0; i < 3; ++i)
        out.boxes[i] = QRect(inner.left() + i * (width + BoxGap), top, width, std::max(0, inner.bottom() - top + 1));
    // The name stands after its label, as wide as it reads (cut where the box runs short).
    const QRect line = lineRect(out.boxes[0], 0);
    const QFontMetrics plain(videoFont());
    const QFontMetrics bold(videoFont(true));
    const int labelWidth = plain.horizontalAdvance(S::account()) + 12;
    const int nameWidth = std::min(bold.horizontalAdvance(video.name) + 2, std::max(0, line.width() - labelWidth));
    out.account = QRect(line.right() - nameWidth + 1, line.top(), nameWidth, line.height());
    return out;
}

VideoCardPart VideoCardLayout::at(const QPoint &point) const
{
    if (open.contains(point))
        return VideoCardPart::Open;
    if (account.contains(point))
        return VideoCardPart::Account;
    return VideoCardPart::None;
}

VideoCardDelegate::VideoCardDelegate(QObject *parent)
    : CardDelegate<TiktokAccountVideoInfoModel>(CardHeight, parent)
{
}

void VideoCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                  const TiktokAccountVideoInfoModel &video) const
{
    const VideoCardLayout layout = VideoCardLayout::of(option.rect, video);
    p->setPen(QPen(Theme::Line, 1));
    p->setBrush(Theme::Surface);
    p->drawRoundedRect(QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    p->setFont(videoFont());
    p->setPen(Theme::Text);
    p->drawText(layout.address, Qt::AlignLeft | Qt::AlignVCenter,
                QFontMetrics(p->font()).elidedText(video.url, Qt::ElideRight, layout.address.width()));
    p->drawPixmap(layout.open.center().x() - 7, layout.open.center().y() - 7,
                  Icons::glyphPixmap(Icons::fontAwesome(14), Icons::Fa::ArrowUpRightFromSquare, 14, Theme::Primary));
    p->setPen(QPen(Theme::Line, 1));
    p->drawLine(layout.card.left() + 1, layout.rule, layout.card.right() - 1, layout.rule);

    BoxLine lines[3][2];
    boxLines(video, lines);
    for (int i = 0; i < 3; ++i) {
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::Row);
        p->drawRoundedRect(layout.boxes[i], 6, 6);
        for (int line = 0; line < 2; ++line) {
            if (!lines[i][line].label)
                continue;
            const QRect r = lineRect(layout.boxes[i], line);
            const bool account = i == 0 && line == 0;
            const QRect valueRect = account ? layout.account : r;
            p->setFont(videoFont());
            p->setPen(Theme::Text);
            const int labelRoom = std::max(0, (account ? layout.account.left() - 12 : r.right()) - r.left());
            p->drawText(QRect(r.left(), r.top(), labelRoom, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(p->font()).elidedText(lines[i][line].label(), Qt::ElideRight, labelRoom));
            p->setFont(videoFont(true));
            p->setPen(account ? Theme::Primary : Theme::Ink);
            p->drawText(valueRect, Qt::AlignRight | Qt::AlignVCenter,
                        QFontMetrics(p->font()).elidedText(lines[i][line].value, Qt::ElideRight, valueRect.width()));
        }
    }
}

bool VideoCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                  const QModelIndex &index)
{
    const TiktokAccountVideoInfoModel *video = recordOf(index);
    if (!video)
        return false;
    const VideoCardLayout layout = VideoCardLayout::of(option.rect, *video);
    QString tip;
    if (layout.address.contains(event->pos()) || layout.open.contains(event->pos()))
        tip = video->url;
    else if (layout.account.contains(event->pos()))
        tip = video->name;
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), PlainTip::of(tip), view->viewport(), option.rect);
    return true;
}

DayButtonDelegate::DayButtonDelegate(std::function<qint64()> chosen, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_chosen(std::move(chosen))
{
}

QSize DayButtonDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(option);
    Q_UNUSED(index);
    return {0, 40};
}

void DayButtonDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool chosen = index.data(Qt::UserRole).toLongLong() == m_chosen();
    const QRectF button = QRectF(option.rect.adjusted(12, 4, -12, -4)).adjusted(0.5, 0.5, -0.5, -0.5);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(Theme::Primary, 1));
    p->setBrush(chosen ? Theme::Primary : (option.state & QStyle::State_MouseOver ? Theme::Chosen : Theme::Surface));
    p->drawRoundedRect(button, 4, 4);
    p->setPen(chosen ? Theme::OnDark : Theme::Primary);
    p->setFont(videoFont());
    p->drawText(button, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    p->restore();
}
