// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>

#include <cstdlib>
#include <functional>
#include <optional>

// What the cells of a view that scroll inside themselves (a strip of chips, a box of text) share.
namespace CellScroll {

// A press in a cell that may become a drag of its content.
struct Drag
{
    QPersistentModelIndex index;
    QPoint start;
    int startOffset = 0;
    bool moved = false;

    // Whether the pointer, `distance` pixels from the press along the content's axis, drags it:
    // once past the system's drag distance it does until the release.
    bool drags(int distance)
    {
        moved = moved || std::abs(distance) >= QApplication::startDragDistance();
        return moved;
    }
};

// The steps of a drag of a cell's content, the same in every such view. A press of the left button
// begins one at the cell `start` gives for the press's point (an invalid index: none there, or
// its content fits), from the content's offset now.
inline void press(std::optional<Drag> &drag, const QMouseEvent *mouse,
                  const std::function<QModelIndex(const QPoint &)> &start,
                  const std::function<int(const QModelIndex &)> &offset)
{
    drag.reset();
    if (mouse->button() != Qt::LeftButton)
        return;
    const QPoint at = mouse->position().toPoint();
    if (const QModelIndex index = start(at); index.isValid())
        drag = Drag{index, at, offset(index), false};
}

// While the left button drags the content along `axis`: the offset the content moves to, or
// nothing while no drag is under way or the pointer has not gone past the drag distance.
inline std::optional<std::pair<QModelIndex, int>> move(std::optional<Drag> &drag, const QMouseEvent *mouse,
                                                       Qt::Orientation axis)
{
    if (!drag || !(mouse->buttons() & Qt::LeftButton) || !drag->index.isValid())
        return std::nullopt;
    const QPoint moved = mouse->position().toPoint() - drag->start;
    const int distance = axis == Qt::Horizontal ? moved.x() : moved.y();
    if (!drag->drags(distance))
        return std::nullopt;
    return std::pair<QModelIndex, int>{drag->index, drag->startOffset - distance};
}

// A release of the left button ends the drag; whether the content was dragged, so that the
// release is neither a tap nor a tick of the row.
inline bool release(std::optional<Drag> &drag, const QMouseEvent *mouse)
{
    if (mouse->button() != Qt::LeftButton)
        return false;
    const bool dragged = drag && drag->moved;
    drag.reset();
    return dragged;
}

// What a view tells the drag steps: where a drag may begin (`start`, as for press()), its content's
// offset now and how to move it, and the content's axis.
struct Steps
{
    std::function<QModelIndex(const QPoint &)> start;
    std::function<int(const QModelIndex &)> offset;
    std::function<void(const QModelIndex &, int)> scrollTo;
    Qt::Orientation axis = Qt::Horizontal;
};

// The drag's part of a viewport event: a press may begin a drag, a move past the drag distance
// moves the content and a release ends the drag. True when the event was the drag's alone (a move
// that dragged, the release after one), so the view does nothing more with it.
inline bool step(std::optional<Drag> &drag, const QEvent *event, const Steps &steps)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        press(drag, static_cast<const QMouseEvent *>(event), steps.start, steps.offset);
        return false;
    case QEvent::MouseMove:
        if (const auto to = move(drag, static_cast<const QMouseEvent *>(event), steps.axis)) {
            steps.scrollTo(to->first, to->second);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        return release(drag, static_cast<const QMouseEvent *>(event));
    default:
        return false;
    }
}

// `owner` follows `model` in place of the model it followed (`followed`): `forget` runs now and
// whenever the model is reset, laid out again, or gains or loses rows or columns.
inline void follow(QObject *owner, QPointer<QAbstractItemModel> &followed, QAbstractItemModel *model,
                   const std::function<void()> &forget)
{
    if (followed)
        followed->disconnect(owner);
    followed = model;
    forget();
    if (!model)
        return;
    QObject::connect(model, &QAbstractItemModel::modelReset, owner, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, owner, forget);
    for (auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        QObject::connect(model, change, owner, forget);
}

} // namespace CellScroll
