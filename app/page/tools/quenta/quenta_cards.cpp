// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_cards.h"

#include "kit/list/file_pictures.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace {

class QuentaPointerFilter : public ViewportPointer
{
public:
    QuentaPointerFilter(QListView *view, QObject *delegate, QuentaCardPointer *pointer)
        : ViewportPointer(view, delegate)
        , m_pointer(pointer)
    {
    }

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
            follow(view, static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::Leave:
            follow(view, std::nullopt);
            break;
        case QEvent::Wheel: {
            auto *wheel = static_cast<QWheelEvent *>(event);
            const QPoint pos = wheel->position().toPoint();
            const QModelIndex index = view->indexAt(pos);
            if (!index.isValid())
                return false;
            const QPoint angle = wheelTurn(wheel);
            const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
            const QRect row = view->visualRect(index);
            if (!m_pointer->wheel(index, row, pos, angle, sideways))
                return false;
            view->viewport()->update(row);
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    void follow(QListView *view, std::optional<QPoint> pos)
    {
        const QString before = m_pointer->hoverKey();
        QModelIndex index;
        if (pos)
            index = view->indexAt(*pos);
        const QString key = index.isValid() ? index.data(CardListModelBase::KeyRole).toString() : QString();
        m_pointer->setHover(key, pos.value_or(QPoint()));
        if (index.isValid() && m_pointer->clickable(index, view->visualRect(index), *pos))
            view->viewport()->setCursor(Qt::PointingHandCursor);
        else
            view->viewport()->unsetCursor();
        // The card left and the card under the pointer paint again; the others stay as drawn.
        if (const auto *model = qobject_cast<const CardListModelBase *>(view->model())) {
            if (!before.isEmpty() && before != key)
                view->viewport()->update(view->visualRect(model->index(model->rowOf(before))));
        }
        if (index.isValid())
            view->viewport()->update(view->visualRect(index));
    }

    QuentaCardPointer *m_pointer;
};

QString quentaKeyOf(const QModelIndex &index)
{
    return index.data(CardListModelBase::KeyRole).toString();
}

} // namespace

namespace QuentaPaint {

QFont font(bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(Theme::Px::Body);
    font.setBold(bold);
    return font;
}

int wheelStep(int angle)
{
    // A wheel's notch moves a strip 48 pixels.
    return -angle * 48 / 120;
}

void pairs(QPainter *p, const QRect &rect, const QList<QPair<QString, QString>> &pairs, int gap)
{
    const QFont plain = font();
    const QFont bold = font(true);
    p->save();
    p->setClipRect(rect);
    p->setPen(Theme::Text);
    int x = rect.left();
    for (const auto &[label, value] : pairs) {
        for (const bool strong : {false, true}) {
            const QFont &used = strong ? bold : plain;
            const QString &text = strong ? value : label;
            const QFontMetrics fm(used);
            const int room = rect.right() - x + 1;
            if (room <= 0)
                break;
            const QString shown = fm.elidedText(text, Qt::ElideRight, room);
            p->setFont(used);
            p->drawText(QRect(x, rect.top(), room, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
            x += fm.horizontalAdvance(shown);
        }
        x += gap;
    }
    p->restore();
}

void scrollMark(QPainter *p, const QRect &track, int offset, int content, bool sideways)
{
    const int shown = sideways ? track.width() : track.height();
    if (content <= shown || shown <= 0)
        return;
    const int length = std::max(16, shown * shown / content);
    const int at = (shown - length) * offset / std::max(1, content - shown);
    QColor mark = Theme::Muted;
    mark.setAlpha(160);
    p->setPen(Qt::NoPen);
    p->setBrush(mark);
    const QRect bar = sideways ? QRect(track.left() + at, track.bottom() - 2, length, 3)
                               : QRect(track.right() - 2, track.top() + at, 3, length);
    p->drawRoundedRect(bar, 1.5, 1.5);
}

void hover(QPainter *p, const QRect &rect)
{
    p->setPen(Qt::NoPen);
    p->setBrush(Theme::Chosen);
    p->drawRoundedRect(rect, 4, 4);
}

void glyph(QPainter *p, const QRect &rect, char32_t glyph, int size, const QColor &colour)
{
    const QPixmap pixmap =
        Icons::glyphPixmap(Icons::fontAwesome(size), glyph, size, colour, p->device()->devicePixelRatioF());
    const QSizeF side = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    p->drawPixmap(QPointF(rect.center().x() + 1 - side.width() / 2, rect.center().y() + 1 - side.height() / 2), pixmap);
}

} // namespace QuentaPaint

void QuentaCardPointer::setHover(const QString &key, const QPoint &pos)
{
    m_hoverKey = key;
    m_hoverPos = pos;
}

bool QuentaCardPointer::hovered(const QString &key, const QRect &rect) const
{
    return !key.isEmpty() && key == m_hoverKey && rect.contains(m_hoverPos);
}

bool QuentaCardPointer::scrollBy(const QString &key, int strip, int delta, int most)
{
    const int before = offset(key, strip);
    const int after = std::clamp(before + delta, 0, std::max(0, most));
    if (after == before)
        return false;
    if (after == 0)
        m_offsets.remove(stripKey(key, strip));
    else
        m_offsets.insert(stripKey(key, strip), after);
    return true;
}

void followCardPointer(QListView *view, QObject *delegate, QuentaCardPointer *pointer)
{
    new QuentaPointerFilter(view, delegate, pointer);
}

QString listingCardText(const QString &text)
{
    QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    if (lines.size() <= 30)
        return lines.join(QLatin1Char('\n'));
    lines = lines.mid(0, 30);
    lines.last() += QStringLiteral("…");
    return lines.join(QLatin1Char('\n'));
}

QFont ListingCardLayout::font(bool bold)
{
    return QuentaPaint::font(bold);
}

ListingCardLayout ListingCardLayout::of(const QRect &row, const QuentaDataModel &listing, int offset)
{
    ListingCardLayout out;
    out.card = row.adjusted(12, 4, -12, -4);
    const QRect inner = out.card.adjusted(10, 8, -10, -8);
    const QRect left(inner.left(), inner.top(), std::min(LeftWidth, inner.width()), inner.height());
    const QRect top(left.left(), left.top(), left.width(), 22);
    out.tick = QRect(top.left(), top.center().y() - 8, 18, 18);
    out.remove = QRect(top.right() - 21, top.top(), 22, 22);
    const int timeWidth = QFontMetrics(font()).horizontalAdvance(Tools::timestampToStr(listing.updateAt)) + 4;
    out.time = QRect(out.remove.left() - 6 - timeWidth, top.top(), timeWidth, top.height());
    const int textLeft = out.tick.right() + 9;
    out.heading = QRect(textLeft, top.top(), std::max(0, out.time.left() - 10 - textLeft), top.height());
    const int below = top.bottom() + 10;
    out.info = QRect(left.left(), below, left.width(), std::max(0, inner.bottom() - below + 1));
    const int stripLeft = left.right() + 14;
    out.strip = QRect(stripLeft, inner.top(), std::max(0, inner.right() - stripLeft + 1), inner.height());
    int x = out.strip.left() - offset;
    const int y = out.strip.center().y() - Tile / 2;
    for (qsizetype i = 0; i < listing.imageListPath.size(); ++i, x += Tile + TileGap)
        out.pictures << QRect(x, y, Tile, Tile);
    for (qsizetype i = 0; i < listing.videoListPath.size(); ++i, x += Tile + TileGap)
        out.videos << QRect(x, y, Tile, Tile);
    const qsizetype tiles = out.pictures.size() + out.videos.size();
    out.stripWidth = tiles == 0 ? 0 : int(tiles) * (Tile + TileGap) - TileGap;
    return out;
}

ListingCardLayout::Hit ListingCardLayout::at(const QPoint &pos) const
{
    if (remove.contains(pos))
        return {Part::Delete};
    if (tick.adjusted(-3, -3, 3, 3).contains(pos))
        return {Part::Tick};
    if (time.contains(pos))
        return {Part::Time};
    if (info.contains(pos))
        return {Part::Info};
    if (!strip.contains(pos))
        return {};
    for (int i = 0; i < pictures.size(); ++i)
        if (pictures.at(i).contains(pos))
            return {Part::Picture, i};
    for (int i = 0; i < videos.size(); ++i)
        if (videos.at(i).contains(pos))
            return {Part::Video, i};
    return {};
}

ListingCardDelegate::ListingCardDelegate(FilePictures *pictures, std::function<bool(qint64)> ticked, QObject *parent)
    : CardDelegate<QuentaDataModel>(ListingCardLayout::RowHeight, parent)
    , m_pictures(pictures)
    , m_ticked(std::move(ticked))
{
}

ListingCardLayout ListingCardDelegate::layoutOf(const QRect &row, const QuentaDataModel &listing) const
{
    return ListingCardLayout::of(row, listing, offset(QString::number(listing.id), Media));
}

bool ListingCardDelegate::clickable(const QModelIndex &index, const QRect &row, const QPoint &pos) const
{
    const QuentaDataModel *listing = recordOf(index);
    if (!listing)
        return false;
    const ListingCardLayout::Part part = layoutOf(row, *listing).at(pos).part;
    return part != ListingCardLayout::Part::None && part != ListingCardLayout::Part::Time;
}

int ListingCardDelegate::textHeight(const QuentaDataModel &listing, int width) const
{
    const QFontMetrics fm(ListingCardLayout::font());
    return fm
        .boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      listingCardText(listing.quentaInfo))
        .height();
}

bool ListingCardDelegate::wheel(const QModelIndex &index, const QRect &row, const QPoint &pos, const QPoint &angle,
                                bool sideways)
{
    const QuentaDataModel *listing = recordOf(index);
    if (!listing)
        return false;
    const QString key = quentaKeyOf(index);
    const ListingCardLayout layout = layoutOf(row, *listing);
    if (sideways && layout.strip.contains(pos))
        return scrollBy(key, Media, QuentaPaint::wheelStep(angle.x()), layout.stripWidth - layout.strip.width());
    if (!sideways && layout.info.contains(pos)) {
        const int most = textHeight(*listing, layout.info.width() - 6) - layout.info.height();
        return scrollBy(key, Text, QuentaPaint::wheelStep(angle.y()) / 2, most);
    }
    return false;
}

void ListingCardDelegate::paintCard(QPainter *p, const QStyleOptionViewItem &option,
                                    const QuentaDataModel &listing) const
{
    const QString key = QString::number(listing.id);
    const ListingCardLayout layout = layoutOf(option.rect, listing);
    p->setPen(QPen(Theme::Line, 1));
    p->setBrush(Theme::Surface);
    p->drawRoundedRect(QRectF(layout.card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    QStyleOptionButton box;
    box.rect = layout.tick;
    box.state = QStyle::State_Enabled | (m_ticked && m_ticked(listing.id) ? QStyle::State_On : QStyle::State_Off);
    if (hovered(key, layout.tick.adjusted(-3, -3, 3, 3)))
        box.state |= QStyle::State_MouseOver;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, p, option.widget);

    const QFont plain = ListingCardLayout::font();
    QuentaPaint::pairs(p, layout.heading,
                       {{QStringLiteral("ID : "), QString::number(listing.id)},
                        {QStringLiteral("PropertyId : "), listing.propertyId},
                        {QStringLiteral("Label : "), listing.propertyLabel}},
                       10);
    p->setFont(plain);
    p->setPen(Theme::Subtle);
    p->drawText(layout.time, Qt::AlignRight | Qt::AlignVCenter, Tools::timestampToStr(listing.updateAt));
    if (hovered(key, layout.remove))
        QuentaPaint::hover(p, layout.remove);
    QuentaPaint::glyph(p, layout.remove, Icons::Fa::Trash, 13, Theme::Danger);

    p->setPen(QPen(Theme::Line, 1));
    const int rule = layout.tick.bottom() + 6;
    p->drawLine(layout.info.left(), rule, layout.info.right(), rule);
    const int divider = layout.strip.left() - 7;
    p->drawLine(divider, layout.card.top() + 8, divider, layout.card.bottom() - 8);

    // The text, scrolled within its room.
    const QString text = listingCardText(listing.quentaInfo);
    const int textOffset = offset(key, Text);
    p->save();
    p->setClipRect(layout.info);
    p->setFont(plain);
    p->setPen(Theme::Text);
    const QRect textRect(layout.info.left(), layout.info.top() - textOffset, layout.info.width() - 6, 1 << 20);
    p->drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    p->restore();
    QuentaPaint::scrollMark(p, layout.info, textOffset, textHeight(listing, layout.info.width() - 6), false);

    // The pictures and the videos, scrolled sideways within the strip.
    p->save();
    p->setClipRect(layout.strip);
    for (int i = 0; i < layout.pictures.size(); ++i) {
        const QRect tile = layout.pictures.at(i);
        if (!tile.intersects(layout.strip))
            continue;
        if (hovered(key, tile.intersected(layout.strip)))
            QuentaPaint::hover(p, tile);
        const QRect inside = tile.adjusted(3, 3, -3, -3);
        const QPixmap picture = m_pictures ? m_pictures->picture(listing.imageListPath.at(i)) : QPixmap();
        if (picture.isNull()) {
            p->setPen(Qt::NoPen);
            p->setBrush(Theme::ChatPlaceholder);
            p->drawRoundedRect(inside, 4, 4);
            QuentaPaint::glyph(p, inside, Icons::Fa::Image, 24, Theme::PreviewMedia);
            continue;
        }
        const QSize side = picture.size().scaled(inside.size(), Qt::KeepAspectRatio);
        p->drawPixmap(QRect(inside.center() - QPoint(side.width() / 2, side.height() / 2) + QPoint(1, 1), side),
                      picture);
    }
    for (int i = 0; i < layout.videos.size(); ++i) {
        const QRect tile = layout.videos.at(i);
        if (!tile.intersects(layout.strip))
            continue;
        if (hovered(key, tile.intersected(layout.strip)))
            QuentaPaint::hover(p, tile);
        QuentaPaint::glyph(p, tile, Icons::Fa::Film, 40, Theme::Primary);
    }
    p->restore();
    QuentaPaint::scrollMark(p, layout.strip, offset(key, Media), layout.stripWidth, true);
}

bool ListingCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    const QuentaDataModel *listing = recordOf(index);
    if (!listing)
        return false;
    const ListingCardLayout::Hit hit = layoutOf(option.rect, *listing).at(event->pos());
    if (hit.part == ListingCardLayout::Part::Time) {
        QToolTip::showText(event->globalPos(), S::updateTime(), view);
        return true;
    }
    if (hit.part == ListingCardLayout::Part::Video) {
        PlainTip::show(event->globalPos(), listing->videoListPath.at(hit.index), view);
        return true;
    }
    QToolTip::hideText();
    return true;
}
