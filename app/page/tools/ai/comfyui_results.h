// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"

#include <QRect>
#include <QString>

#include <functional>

class AiImagePreviews;

// Where the parts of an output's tile lie: the tile on black, its preview over a foot that holds
// the tick at the left and the download mark at the right.
struct ComfyuiTileLayout
{
    static constexpr int Gap = 20; // between tiles
    static constexpr int Foot = 36;
    static constexpr int MinPreview = 180;
    static constexpr int MaxPreview = 360;

    QRect tile;
    QRect preview;
    QRect tick;
    QRect save;

    static ComfyuiTileLayout of(const QRect &item);
    // One column for a single output, two for more; a tile's size in a viewport of that width.
    static int columnsFor(int outputs) { return outputs <= 1 ? 1 : 2; }
    static QSize tileSize(int viewportWidth, int outputs);
};

// One output of a finished task as its tile shows it.
struct ComfyuiOutputTile
{
    QString address; // the view address
    bool ticked = false;
    friend bool operator==(const ComfyuiOutputTile &, const ComfyuiOutputTile &) = default;
};

// The outputs of the selected task as painted tiles in one column, or two once there are more
// than one, no widget per output: videos and sounds a large play or voice mark, anything else the
// picture from the view address (fetched once, decoded off the window's thread). A click on a
// preview calls open, on a tick toggle, on the download mark save.
class ComfyuiResultGrid : public CardList<ComfyuiOutputTile>
{
    Q_OBJECT
public:
    using Action = std::function<void(const ComfyuiOutputTile &)>;
    enum class Preview {
        Picture,
        Video,
        Sound
    };

    ComfyuiResultGrid(Action open, Action toggle, Action save, QWidget *parent = nullptr);

    // What an output's preview shows: by the text after the last "." of its file name, as written.
    static Preview previewOf(const QString &address);
    AiImagePreviews *previews() const { return m_previews; }
    // The tile of row as laid out in the view's viewport; empty for a row that is not there.
    ComfyuiTileLayout tileAt(int row) const;

private:
    void tap(const QModelIndex &index, const QPoint &pos);

    AiImagePreviews *m_previews;
    Action m_open;
    Action m_toggle;
    Action m_save;
};
