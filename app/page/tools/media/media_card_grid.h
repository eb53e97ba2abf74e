// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "model/media_models.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class FilePictures;

namespace MediaCards {

// One file of a card grid: a card (its picture on black, the name and, when it has a length, the
// length under it) or a sound row (a voice icon, the name and the length under it).
struct GridItem
{
    enum class Kind {
        Card,
        Sound
    };
    Kind kind = Kind::Card;
    QString name;
    QString path;
    QString picture;              // the file a card shows; empty: the black box alone
    std::optional<double> during; // seconds

    // "duration 12.50 seconds"; empty without a length.
    QString lengthText() const;
    bool operator==(const GridItem &) const = default;

    // Cards of picked files, each showing the file named by picture.
    static QList<GridItem> cardsOf(const QList<AudioSel> &files, QString AudioSel::*picture);
};

// Where the parts of an item lie: a card's picture on black (a sound row's voice icon), the name,
// the length and the close cross; a click within `opens` opens the file.
struct GridCardLayout
{
    static constexpr QSize Box{220, 124};
    static constexpr int Gap = 4;
    static constexpr int LineHeight = 24;
    static constexpr int LengthHeight = 18;
    static constexpr int SoundHeight = 44;

    QRect picture;
    QRect name;
    QRect length;
    QRect close;
    QRect opens;

    static GridCardLayout of(const QRect &item, QSize box, const GridItem &shown);
    static QSize sizeOf(QSize box, const GridItem &item);
};

// The files as painted cards that wrap into rows, no widget per card: the picture (read and fitted
// into box off the window's thread; a view narrower than box narrows the cards), the name cut with an ellipsis (the
// whole name in its tip), the length and the close cross; the leaf and "No content yet" while there are none. The grid
// scrolls itself. A click on a card's picture or on a sound row calls open, on a cross remove.
class CardGrid : public CardList<GridItem>
{
    Q_OBJECT
public:
    using Action = std::function<void(const GridItem &)>;

    CardGrid(Action open, Action remove, QWidget *parent = nullptr, QSize box = GridCardLayout::Box);

    FilePictures *pictures() const { return m_pictures; }
    // The card of row as laid out in the view's viewport; empty for a row that is not there.
    GridCardLayout cardAt(int row) const;
    void setItems(const QList<GridItem> &items);

private:
    void tap(const QModelIndex &index, const QPoint &pos);

    FilePictures *m_pictures;
    Action m_open;
    Action m_remove;
};

} // namespace MediaCards
