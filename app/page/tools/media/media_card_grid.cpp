// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_card_grid.h"

#include "kit/list/file_pictures.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/plain_tip.h"
#include "media_cards.h"

#include <generated/l10n.h>

#include <QHelpEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>

#include <algorithm>

namespace MediaCards {
namespace {

// Paints a picked file's card; the pointer over its picture or cross shows a hand and raises the
// cross.
class GridCardDelegate : public CardDelegate<AudioSel>
{
public:
    explicit GridCardDelegate(CardGrid::Picture picture)
        : CardDelegate<AudioSel>(GridCardLayout::Height)
        , m_pictures(new FilePictures(QSize(GridCardLayout::Width, GridCardLayout::PictureHeight), 48 * 1024, this))
        , m_picture(std::move(picture))
    {
    }

    FilePictures *pictures() const { return m_pictures; }

    QPoint hover{-1, -1};

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {GridCardLayout::Width, GridCardLayout::Height};
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        const AudioSel *item = recordOf(index);
        if (!item)
            return false;
        const GridCardLayout layout = GridCardLayout::of(option.rect);
        if (layout.name.contains(event->pos()))
            PlainTip::show(event->globalPos(), item->name, view);
        else if (layout.close.contains(event->pos()))
            QToolTip::showText(event->globalPos(), S::delete_(), view);
        else
            QToolTip::hideText();
        return true;
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const AudioSel &item) const override
    {
        const GridCardLayout layout = GridCardLayout::of(option.rect);
        p->fillRect(layout.picture, Theme::ScreenGround);
        const QPixmap picture = m_pictures->picture(m_picture ? m_picture(item) : QString());
        if (!picture.isNull()) {
            const QSize side = picture.size().scaled(layout.picture.size(), Qt::KeepAspectRatio);
            p->drawPixmap(
                QRect(layout.picture.center() - QPoint(side.width() / 2, side.height() / 2) + QPoint(1, 1), side),
                picture);
        }
        QFont font = option.font;
        p->setFont(font);
        p->setPen(Theme::Text);
        p->drawText(layout.name, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(font).elidedText(item.name, Qt::ElideRight, layout.name.width()));
        if (layout.close.contains(hover)) {
            p->setPen(Qt::NoPen);
            p->setBrush(Theme::Chosen);
            p->drawRoundedRect(layout.close, 4, 4);
        }
        const QPixmap cross = Icons::glyphPixmap(Icons::fontAwesome(12), Icons::Fa::Xmark, 12, Theme::Danger,
                                                 p->device()->devicePixelRatioF());
        const QSizeF side = QSizeF(cross.size()) / cross.devicePixelRatio();
        p->drawPixmap(QPointF(layout.close.center().x() + 1 - side.width() / 2,
                              layout.close.center().y() + 1 - side.height() / 2),
                      cross);
    }

private:
    FilePictures *m_pictures;
    CardGrid::Picture m_picture;
};

// The hand over what a click on a card does, and the raised cross under the pointer.
class GridPointer : public QObject
{
public:
    GridPointer(QListView *view, GridCardDelegate *delegate)
        : QObject(delegate)
        , m_viewport(view->viewport())
        , m_delegate(delegate)
    {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view itself, found again at each event: while it is being destroyed its viewport still
        // gets events, and the view is no list view any more.
        if (watched != m_viewport)
            return false;
        auto *view = qobject_cast<QListView *>(m_viewport->parentWidget());
        if (!view)
            return false;
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::Leave)
            return false;
        const QPoint before = m_delegate->hover;
        const QPoint pos = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->position().toPoint()
                                                              : QPoint(-1, -1);
        m_delegate->hover = pos;
        const QModelIndex index = view->indexAt(pos);
        const GridCardLayout layout = GridCardLayout::of(view->visualRect(index));
        if (index.isValid() && (layout.picture.contains(pos) || layout.close.contains(pos)))
            view->viewport()->setCursor(Qt::PointingHandCursor);
        else
            view->viewport()->unsetCursor();
        for (const QPoint &at : {before, pos})
            if (const QModelIndex shown = view->indexAt(at); shown.isValid())
                view->viewport()->update(view->visualRect(shown));
        return false;
    }

private:
    QPointer<QWidget> m_viewport;
    GridCardDelegate *m_delegate;
};

} // namespace

GridCardLayout GridCardLayout::of(const QRect &item)
{
    GridCardLayout out;
    out.picture = QRect(item.left(), item.top(), Width, PictureHeight);
    const int below = out.picture.bottom() + 3;
    out.close = QRect(item.left() + Width - 24, below, 24, 24);
    out.name = QRect(item.left() + 2, below, Width - 30, 24);
    return out;
}

CardGrid::CardGrid(Picture picture, Action open, Action remove, QWidget *parent)
    : CardList<AudioSel>([](const AudioSel &item) { return item.path + QLatin1Char('\n') + item.thumb; },
                         new GridCardDelegate(std::move(picture)), parent)
    , m_open(std::move(open))
    , m_remove(std::move(remove))
{
    setObjectName(QStringLiteral("mediaCards"));
    auto *cards = static_cast<GridCardDelegate *>(delegate());
    m_pictures = cards->pictures();
    QListView *list = view();
    list->setViewMode(QListView::IconMode);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(GridCardLayout::Gap / 2);
    list->setUniformItemSizes(true);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->viewport()->setAutoFillBackground(false);
    new GridPointer(list, cards);
    // A picture read off the window's thread: the cards in view paint again.
    connect(m_pictures, &FilePictures::arrived, list->viewport(), [list] { list->viewport()->update(); });
    setEmptyState(emptyState(nullptr));
    connect(this, &CardListBase::tapped, this, &CardGrid::tap);
}

GridCardLayout CardGrid::cardAt(int row) const
{
    if (row < 0 || row >= model()->rowCount())
        return {};
    return GridCardLayout::of(view()->visualRect(model()->index(row)));
}

void CardGrid::setItems(const QList<AudioSel> &items)
{
    setRows(items);
}

void CardGrid::tap(const QModelIndex &index, const QPoint &pos)
{
    const AudioSel *shown = recordAt(index);
    if (!shown)
        return;
    const AudioSel item = *shown;
    const GridCardLayout layout = GridCardLayout::of(view()->visualRect(index));
    if (layout.close.contains(pos)) {
        if (m_remove)
            m_remove(item);
    } else if (layout.picture.contains(pos)) {
        if (m_open)
            m_open(item);
    }
}

} // namespace MediaCards
