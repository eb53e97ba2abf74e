// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

// The list view whose viewport this is, while it is one. An event filter on a list's viewport asks
// for its view here at each event rather than keep it: while a view is being destroyed its
// viewport still gets events, and by then the view is no list view any more (none is answered).
inline QListView *listViewOf(const QWidget *viewport)
{
    return viewport ? qobject_cast<QListView *>(viewport->parentWidget()) : nullptr;
}

// A wheel's turn as a painted list reads it: an upright turn with Shift held turns sideways.
inline QPoint wheelTurn(const QWheelEvent *wheel)
{
    const QPoint angle = wheel->angleDelta();
    if (wheel->modifiers() & Qt::ShiftModifier && angle.x() == 0)
        return QPoint(angle.y(), 0);
    return angle;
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
    // At a move or a leave of the pointer: its new place in `hover` ((-1, -1) once it left), the
    // hand over the viewport where `clickable` says a click does something there, and the cards
    // under the old and the new place painted again. False for other events.
    template<typename Clickable>
    static bool followPointer(QListView *view, QEvent *event, QPoint &hover, Clickable clickable)
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::Leave)
            return false;
        const QPoint before = hover;
        hover = event->type() == QEvent::MouseMove ? static_cast<QMouseEvent *>(event)->position().toPoint()
                                                   : QPoint(-1, -1);
        if (clickable(hover))
            view->viewport()->setCursor(Qt::PointingHandCursor);
        else
            view->viewport()->unsetCursor();
        for (const QPoint &at : {before, hover})
            if (const QModelIndex shown = view->indexAt(at); shown.isValid())
                view->viewport()->update(view->visualRect(shown));
        return true;
    }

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

// A ViewportPointer that serves one object (a list's delegate, the cards whose rows it scrolls):
// it goes with that object and keeps it, as `owner()`.
template<typename Owner>
class ViewportPointerOf : public ViewportPointer
{
public:
    ViewportPointerOf(QListView *view, Owner *owner)
        : ViewportPointer(view, owner)
        , m_owner(owner)
    {
    }

protected:
    Owner *owner() const { return m_owner; }

private:
    Owner *m_owner;
};
