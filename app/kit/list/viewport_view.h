// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QEvent>
#include <QListView>
#include <QPointer>
#include <QWidget>

// The list view whose viewport this is, while it is one. An event filter on a list's viewport asks
// for its view here at each event rather than keep it: while a view is being destroyed its
// viewport still gets events, and by then the view is no list view any more (none is answered).
inline QListView *listViewOf(const QWidget *viewport)
{
    return viewport ? qobject_cast<QListView *>(viewport->parentWidget()) : nullptr;
}

// What a painted list does as the pointer moves over it (the hand over what a click does, a part
// raised under the pointer): it follows the view's viewport, with mouse tracking on, and is handed
// each event the viewport gets together with the view, while there is one (listViewOf).
class ViewportPointer : public QObject
{
public:
    ViewportPointer(QListView *view, QObject *parent)
        : QObject(parent)
        , m_viewport(view->viewport())
    {
        view->viewport()->setMouseTracking(true);
        view->viewport()->installEventFilter(this);
    }

protected:
    // An event of the viewport; true takes it.
    virtual bool viewportEvent(QListView *view, QEvent *event) = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QListView *view = watched == m_viewport ? listViewOf(m_viewport) : nullptr;
        return view && viewportEvent(view, event);
    }

private:
    QPointer<QWidget> m_viewport;
};
