// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/media_models.h"

#include <QRect>
#include <QString>

#include <functional>

class FilePictures;

namespace MediaCards {

// Where the parts of a picked file's card lie: its picture on black, its name and its close cross.
struct GridCardLayout
{
    static constexpr int Width = 220;
    static constexpr int PictureHeight = 124;
    static constexpr int Height = PictureHeight + 28;
    static constexpr int Gap = 4;

    QRect picture;
    QRect name;
    QRect close;

    static GridCardLayout of(const QRect &item);
};

// The picked files as painted cards that wrap into rows, no widget per card: the picture (read
// and fitted off the window's thread), the name cut with an ellipsis (the whole name in its tip)
// and the close cross; the leaf and "No content yet" while there are none. The grid scrolls
// itself. A click on a picture calls open, on a cross remove.
class CardGrid : public CardList<AudioSel>
{
    Q_OBJECT
public:
    using Picture = std::function<QString(const AudioSel &)>;
    using Action = std::function<void(const AudioSel &)>;

    CardGrid(Picture picture, Action open, Action remove, QWidget *parent = nullptr);

    FilePictures *pictures() const { return m_pictures; }
    // The card of row as laid out in the view's viewport; empty for a row that is not there.
    GridCardLayout cardAt(int row) const;
    void setItems(const QList<AudioSel> &items);

private:
    void tap(const QModelIndex &index, const QPoint &pos);

    FilePictures *m_pictures;
    Action m_open;
    Action m_remove;
};

} // namespace MediaCards
