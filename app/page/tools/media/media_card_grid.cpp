// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_card_grid.h"

#include "kit/list/file_pictures.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/plain_tip.h"
#include "media_cards.h"

#include <generated/l10n.h>

#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QToolTip>

#include <algorithm>

namespace MediaCards {
namespace {

// Paints a file's card or sound row; the pointer over what opens it or over its cross shows a
// hand and raises the cross.
class GridCardDelegate : public CardDelegate<GridItem>
{
public:
    // Pictures are read for the full box asked for, even when a narrow view shrinks the cards;
    // paintCard scales them to the space at hand.
    explicit GridCardDelegate(QSize box)
        : CardDelegate<GridItem>(0)
        , m_box(box)
        , m_pictures(new FilePictures(box, 48 * 1024, this))
    {
    }

    FilePictures *pictures() const { return m_pictures; }
    // The box a card takes: as asked, no wider than the view leaves room for.
    QSize box() const { return room > 0 && room < m_box.width() ? QSize(room, m_box.height()) : m_box; }

    int room = 0; // the view's width for a card; 0 before the view is laid out

    // Pointer position in viewport coordinates, handed to followPointer by GridPointer and read by
    // paintCard to raise the cross. It starts outside the viewport.
    QPoint hover{-1, -1};

    // Follows box(), so the hint shrinks with the view. An index without a record gets the size of
    // a default item, a card without a length.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const GridItem *item = recordOf(index);
        return item ? GridCardLayout::sizeOf(box(), *item) : GridCardLayout::sizeOf(box(), {});
    }

    // Finds the part under the pointer with the same layout that paints the card. Parts without a
    // tip hide the current one, so a name's tip does not linger over the picture.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const GridItem *item = recordOf(index);
        if (!item)
            return false;
        const GridCardLayout layout = GridCardLayout::of(option.rect, box(), *item);
        if (layout.name.contains(event->pos()))
            PlainTip::show(event->globalPos(), item->name, view);
        else if (layout.close.contains(event->pos()))
            QToolTip::showText(event->globalPos(), S::delete_(), view);
        else
            QToolTip::hideText();
        return true;
    }

protected:
    int cardHeight(const GridItem &item, int) const override { return GridCardLayout::sizeOf(box(), item).height(); }

    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const GridItem &item) const override
    {
        const GridCardLayout layout = GridCardLayout::of(option.rect, box(), item);
        const qreal ratio = p->device()->devicePixelRatioF();
        const auto drawGlyph = [p](const QPixmap &glyph, const QRect &in) {
            // The pixmap's size is in device pixels; dividing by its ratio gives the painted size,
            // so 32 pixels at ratio 2 take 16.
            const QSizeF side = QSizeF(glyph.size()) / glyph.devicePixelRatio();
            // QRect::center() rounds down for even sides, hence the 1 added. A 24 wide cross box
            // at x 196 has its centre at 207; 207 + 1 - 6 puts a 12 wide glyph at 202, with 6 free
            // on both sides.
            p->drawPixmap(QPointF(in.center().x() + 1 - side.width() / 2, in.center().y() + 1 - side.height() / 2),
                          glyph);
        };
        if (item.kind == GridItem::Kind::Sound) {
            drawGlyph(Icons::glyphPixmap(Icons::fontAwesome(16), Icons::Fa::VolumeHigh, 16, Theme::Primary, ratio),
                      layout.picture);
        } else {
            // Painted before the picture, so it shows as bars beside one of another shape and as
            // the whole box while there is no picture.
            p->fillRect(layout.picture, Theme::ScreenGround);
            // Null while the file has not been read; FilePictures::arrived then repaints the
            // viewport and this line is reached again.
            const QPixmap picture = m_pictures->picture(item.picture);
            if (!picture.isNull()) {
                // Fits the picture whole, scaling up or down: a square one in a 220 x 124 box
                // becomes 124 x 124, with 48 free on the left and right.
                const QSize side = picture.size().scaled(layout.picture.size(), Qt::KeepAspectRatio);
                p->drawPixmap(
                    QRect(layout.picture.center() - QPoint(side.width() / 2, side.height() / 2) + QPoint(1, 1), side),
                    picture);
            }
        }
        const QFont font = option.font;
        p->setFont(font);
        p->setPen(Theme::Text);
        p->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(font).elidedText(item.name, Qt::ElideRight, layout.name.width()));
        // A card without a length has no length rectangle. A sound row has one in either case, and
        // its text is then empty.
        if (!layout.length.isEmpty()) {
            const QFont small = Theme::smaller(font, 11);
            p->setFont(small);
            p->setPen(Theme::Muted);
            p->drawText(layout.length, Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(small).elidedText(item.lengthText(), Qt::ElideRight, layout.length.width()));
        }
        // Filled before the cross is drawn, so the glyph lies on top of the raised ground.
        if (layout.close.contains(hover)) {
            p->setPen(Qt::NoPen);
            p->setBrush(Theme::Chosen);
            p->drawRoundedRect(layout.close, 4, 4);
        }
        drawGlyph(Icons::glyphPixmap(Icons::fontAwesome(12), Icons::Fa::Xmark, 12, Theme::Danger, ratio), layout.close);
    }

private:
    QSize m_box;
    FilePictures *m_pictures;
};

// The hand over what a click on a card does, and the raised cross under the pointer.
class GridPointer : public ViewportPointerOf<GridCardDelegate>
{
public:
    using ViewportPointerOf::ViewportPointerOf;

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        // Keeps the new width for box(): a viewport 200 wide leaves room 196, so cards of 220
        // narrow to 196; from 224 on they have their full width.
        if (event->type() == QEvent::Resize) {
            // Before the view lays its cards out again at the new width.
            owner()->room = static_cast<QResizeEvent *>(event)->size().width() - GridCardLayout::Gap;
            return false;
        }
        // The callback tells whether a click at the point would do something. It must test the
        // same rectangles as CardGrid::tap, or the hand would promise clicks that do nothing.
        followPointer(view, event, owner()->hover, [this, view](QPoint at) {
            const QModelIndex index = view->indexAt(at);
            const GridItem *item = GridCardDelegate::recordOf(index);
            if (!item)
                return false;
            const GridCardLayout layout = GridCardLayout::of(view->visualRect(index), owner()->box(), *item);
            return layout.opens.contains(at) || layout.close.contains(at);
        });
        return false;
    }
};

// The cast holds because CardGrid's constructor installs a GridCardDelegate; a grid given another
// delegate would break it.
QSize gridCardBox(const CardGrid *grid)
{
    return static_cast<const GridCardDelegate *>(grid->delegate())->box();
}

} // namespace

// Tests whether a length is present, not its value, so a length of 0 still gives a text.
QString GridItem::lengthText() const
{
    return during ? S::duringTime(QString::number(*during, 'f', 2)) : QString();
}

// The member pointer selects which field of AudioSel names the shown file, so one function serves
// lists with separate stills and lists of pictures. The cards carry no length.
QList<GridItem> GridItem::cardsOf(const QList<AudioSel> &files, QString AudioSel::*picture)
{
    QList<GridItem> out;
    out.reserve(files.size());
    for (const AudioSel &file : files)
        out.append({Kind::Card, file.name, file.path, file.*picture, std::nullopt});
    return out;
}

// Must agree with of(), which places the parts inside this size. With a 124 high box a card takes
// 124 + 24 + 4 = 152, or 170 with a length; a sound row ignores the box's height.
QSize GridCardLayout::sizeOf(QSize box, const GridItem &item)
{
    if (item.kind == GridItem::Kind::Sound)
        return {box.width(), SoundHeight};
    return {box.width(), box.height() + LineHeight + 4 + (item.during ? LengthHeight : 0)};
}

// Results are in the coordinates of item. Painting, tips, hover and clicks all go through here, so
// a part moved here moves for all of them.
GridCardLayout GridCardLayout::of(const QRect &item, QSize box, const GridItem &shown)
{
    GridCardLayout out;
    const int width = box.width();
    if (shown.kind == GridItem::Kind::Sound) {
        // Centres the two lines in the row: (44 - 24 - 18) / 2 leaves 1 above the name and 1 under
        // the length.
        const int top = item.top() + (SoundHeight - LineHeight - LengthHeight) / 2;
        out.picture = QRect(item.left() + 4, top, 20, LineHeight);
        out.close = QRect(item.left() + width - 24, item.top() + (SoundHeight - 24) / 2, 24, 24);
        out.name = QRect(item.left() + 30, top, width - 58, LineHeight);
        out.length = QRect(out.name.left(), top + LineHeight, out.name.width(), LengthHeight);
        // Ends 2 short of the cross, so a click cannot fall in both. At width 220 it covers 0 to
        // 194 and the cross starts at 196.
        out.opens = QRect(item.left(), item.top(), width - 26, SoundHeight);
        return out;
    }
    out.picture = QRect(item.left(), item.top(), width, box.height());
    // QRect::bottom() is the last row inside, so adding 3 leaves a gap of 2: a picture 124 high
    // from 0 ends at 123 and the name starts at 126.
    const int below = out.picture.bottom() + 3;
    out.close = QRect(item.left() + width - 24, below, 24, 24);
    out.name = QRect(item.left() + 2, below, width - 30, LineHeight);
    if (shown.during)
        out.length = QRect(out.name.left(), below + LineHeight, out.name.width(), LengthHeight);
    // On a card the picture alone opens the file; a click on the name or the length does nothing.
    out.opens = out.picture;
    return out;
}

// An item's key joins path and picture, so the same file with another still counts as a different
// item.
CardGrid::CardGrid(Action open, Action remove, QWidget *parent, QSize box)
    : CardList<GridItem>([](const GridItem &item) { return item.path + QLatin1Char('\n') + item.picture; },
                         new GridCardDelegate(box), parent)
    , m_open(std::move(open))
    , m_remove(std::move(remove))
{
    setObjectName(QStringLiteral("mediaCards"));
    auto *cards = static_cast<GridCardDelegate *>(delegate());
    m_pictures = cards->pictures();
    QListView *list = view();
    wrapIntoRows(GridCardLayout::Gap / 2);
    new GridPointer(list, cards);
    // A picture read off the window's thread: the cards in view paint again.
    connect(m_pictures, &FilePictures::arrived, list->viewport(), [list] { list->viewport()->update(); });
    // The lengths are painted in the language of the moment.
    Tr::onSwitch(this, [list] { list->viewport()->update(); });
    setEmptyState(emptyState(nullptr));
    connect(this, &CardListBase::tapped, this, &CardGrid::tap);
}

GridCardLayout CardGrid::cardAt(int row) const
{
    const GridItem *item = model()->at(row);
    if (!item)
        return {};
    return GridCardLayout::of(view()->visualRect(model()->index(row)), gridCardBox(this), *item);
}

void CardGrid::setItems(const QList<GridItem> &items)
{
    setRows(items);
}

// Works out the card's layout again from the tapped index, in the viewport's coordinates. A click
// outside both the cross and the opening area does nothing, and either action may be empty.
void CardGrid::tap(const QModelIndex &index, const QPoint &pos)
{
    const GridItem *shown = recordAt(index);
    if (!shown)
        return;
    // Copied because the action may change the grid's items, after which the pointer to the record
    // could dangle.
    const GridItem item = *shown;
    const GridCardLayout layout = GridCardLayout::of(view()->visualRect(index), gridCardBox(this), item);
    if (layout.close.contains(pos)) {
        if (m_remove)
            m_remove(item);
    } else if (layout.opens.contains(pos)) {
        if (m_open)
            m_open(item);
    }
}

} // namespace MediaCards
