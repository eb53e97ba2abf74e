// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractItemModel>
#include <QApplication>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>

#include <cstdlib>
#include <functional>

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
