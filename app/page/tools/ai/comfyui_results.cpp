// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "comfyui_results.h"

#include "ai_image_results.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/list/viewport_view.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QListView>
#include <QPainter>
#include <QStyle>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Paints an output's tile: black, its preview (a large mark for a video or a sound, else the
// picture, a ring while it comes), its tick and download mark in the foot.
class ComfyuiTileDelegate : public CardDelegate<ComfyuiOutputTile>
{
public:
    // Previews are asked for in a box of 720 by 360, twice as wide as high, so a wide picture can
    // fill a single-column tile. The object is a child of this delegate and goes with it.
    ComfyuiTileDelegate()
        : CardDelegate<ComfyuiOutputTile>(0)
        , m_previews(new AiImagePreviews(QSize(2 * ComfyuiTileLayout::MaxPreview, ComfyuiTileLayout::MaxPreview), this))
    {
    }

    AiImagePreviews *previews() const { return m_previews; }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Without a view as parent the cast gives null, and the width offered by the option is
        // used.
        const auto *view = qobject_cast<const QAbstractItemView *>(parent());
        // The view wraps as though its scroll bar were there: the tiles leave it room.
        const int width = view ? view->viewport()->width() - view->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                               : option.rect.width();
        // The row count takes part: going from one output to two changes the columns and so the
        // size of the first tile too.
        return ComfyuiTileLayout::tileSize(width, index.model() ? index.model()->rowCount() : 1);
    }

protected:
    void paintCard(QPainter *p, const QStyleOptionViewItem &option, const ComfyuiOutputTile &tile) const override
    {
        // tap() and the pointer test compute their rectangles with the same function, so what is
        // painted is also what reacts. A change to the layout belongs in of(), not here.
        const ComfyuiTileLayout layout = ComfyuiTileLayout::of(option.rect);
        p->setPen(Qt::NoPen);
        p->setBrush(Theme::ScreenGround);
        p->drawRoundedRect(layout.tile, 4, 4);
        switch (ComfyuiResultGrid::previewOf(tile.address)) {
        case ComfyuiResultGrid::Preview::Video:
            paintMark(p, layout.preview, Icons::Fa::CirclePlay);
            break;
        case ComfyuiResultGrid::Preview::Sound:
            paintMark(p, layout.preview, Icons::Fa::VolumeHigh);
            break;
        case ComfyuiResultGrid::Preview::Picture:
            m_previews->paint(p, layout.preview, tile.address);
            break;
        }
        SysRowDelegate::paintCheck(p, layout.tick, tile.ticked, option.widget);
        Icons::faIcon(Icons::Fa::Download, 16, Theme::OnDark).paint(p, layout.save);
    }

private:
    static void paintMark(QPainter *p, const QRect &preview, char32_t glyph)
    {
        // A 48 pixel square about the centre: for a centre of (100, 100) it starts at (76, 76).
        const QRect mark(preview.center() - QPoint(24, 24), QSize(48, 48));
        Icons::faIcon(glyph, 48, Theme::OnDark).paint(p, mark);
    }

    // Owned by the delegate as its child; the grid borrows this pointer through previews().
    AiImagePreviews *m_previews;
};

// The hand over a tile's preview, tick and download mark.
class ComfyuiTilePointer : public ViewportPointer
{
public:
    explicit ComfyuiTilePointer(QListView *view)
        : ViewportPointer(view, view)
    {
    }

protected:
    bool viewportEvent(QListView *view, QEvent *event) override
    {
        // Off the tiles the index is invalid and its visual rectangle empty, yet of() still
        // derives a tick and a save rectangle from it. The validity test keeps those from
        // counting.
        followPointer(view, event, m_hover, [view](const QPoint &at) {
            const QModelIndex index = view->indexAt(at);
            const ComfyuiTileLayout layout = ComfyuiTileLayout::of(view->visualRect(index));
            return index.isValid()
                   && (layout.preview.contains(at) || layout.tick.contains(at) || layout.save.contains(at));
        });
        return false;
    }

private:
    QPoint m_hover{-1, -1};
};

} // namespace

// For an item of 400 by 336 at (0, 0) the preview is 388 by 294 at (6, 6), the foot starts at y
// 300, the tick lies at (8, 308) and the download mark at (368, 306).
ComfyuiTileLayout ComfyuiTileLayout::of(const QRect &item)
{
    ComfyuiTileLayout out;
    out.tile = item;
    // A black frame around the preview.
    out.preview = item.adjusted(6, 6, -6, -Foot);
    // QRect::bottom() is the last row inside the rectangle, hence the 1 to reach the first row of
    // the foot; right() below gets the same correction.
    const int footTop = out.preview.bottom() + 1;
    out.tick = QRect(item.left() + 8, footTop + (Foot - 20) / 2, 20, 20);
    out.save = QRect(item.right() + 1 - 8 - 24, footTop + (Foot - 24) / 2, 24, 24);
    return out;
}

QSize ComfyuiTileLayout::tileSize(int viewportWidth, int outputs)
{
    // One or two, so the division below cannot meet a zero.
    const int columns = columnsFor(outputs);
    // The view keeps a gap before the first tile and after each, and wraps a tile that would end
    // on the last pixel of its row.
    const int width = std::max(MinPreview, (viewportWidth - Gap - 1) / columns - Gap);
    // Three quarters of the width within 180 to 360: a width of 469 gives 351 and a tile 387 high,
    // a width of 959 is held at 360.
    const int preview = std::clamp(width * 3 / 4, MinPreview, MaxPreview);
    return {width, preview + Foot};
}

ComfyuiResultGrid::ComfyuiResultGrid(Action open, Action toggle, Action save, QWidget *parent)
    : CardList<ComfyuiOutputTile>([](const ComfyuiOutputTile &tile) { return tile.address; }, new ComfyuiTileDelegate,
                                  parent)
    , m_open(std::move(open))
    , m_toggle(std::move(toggle))
    , m_save(std::move(save))
{
    setObjectName(QStringLiteral("results"));
    QListView *list = view();
    wrapIntoRows(ComfyuiTileLayout::Gap);
    new ComfyuiTilePointer(list);
    setEmptyState(new QWidget(this));
    connect(this, &CardListBase::tapped, this, &ComfyuiResultGrid::tap);
    // The cast holds because the constructor hands a ComfyuiTileDelegate to the base above;
    // another delegate there needs a change here.
    m_previews = static_cast<ComfyuiTileDelegate *>(delegate())->previews();
    // A share received or a picture decoded: the tiles in view paint again.
    connect(m_previews, &AiImagePreviews::changed, list->viewport(), [list] { list->viewport()->update(); });
}

// "clip.mp4" in the address's filename parameter gives "mp4" and so Video. A name without a dot is
// compared whole, and a missing parameter gives an empty text, which falls through to Picture. The
// comparison heeds case.
ComfyuiResultGrid::Preview ComfyuiResultGrid::previewOf(const QString &address)
{
    const QString name = QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("filename"), QUrl::FullyDecoded);
    const QString type = name.section(QLatin1Char('.'), -1);
    if (type == QLatin1String("mp4") || type == QLatin1String("flv"))
        return Preview::Video;
    if (type == QLatin1String("mp3"))
        return Preview::Sound;
    return Preview::Picture;
}

ComfyuiTileLayout ComfyuiResultGrid::tileAt(int row) const
{
    // The default layout has null rectangles, which contain no point.
    if (row < 0 || row >= model()->rowCount())
        return {};
    return ComfyuiTileLayout::of(view()->visualRect(model()->index(row)));
}

// The position must be in viewport coordinates, as visualRect() is. The three parts do not
// overlap; a click on the frame or elsewhere in the foot does nothing.
void ComfyuiResultGrid::tap(const QModelIndex &index, const QPoint &pos)
{
    const ComfyuiOutputTile *shown = recordAt(index);
    if (!shown)
        return;
    // Copied before an action runs: the action may change the list, and the pointer into its
    // records might not survive that.
    const ComfyuiOutputTile tile = *shown;
    const ComfyuiTileLayout layout = ComfyuiTileLayout::of(view()->visualRect(index));
    if (layout.tick.contains(pos)) {
        // An empty std::function throws when called, so an action left out simply makes its part
        // inert.
        if (m_toggle)
            m_toggle(tile);
    } else if (layout.save.contains(pos)) {
        if (m_save)
            m_save(tile);
    } else if (layout.preview.contains(pos)) {
        if (m_open)
            m_open(tile);
    }
}
