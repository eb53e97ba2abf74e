// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTimer>

class QAbstractItemView;

// Tells a click on a row of a list from a long press: a press held for half a second is a long
// press (and its release clicks nothing); a shorter one is a click at the release point; a press
// that moves away is neither.
class PressHold : public QObject
{
    Q_OBJECT
public:
    static constexpr int HoldMs = 500;

    explicit PressHold(QAbstractItemView *view);

Q_SIGNALS:
    void clicked(const QModelIndex &index, const QPoint &pos);
    void held(const QModelIndex &index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractItemView *m_view;
    QTimer m_timer;
    QPersistentModelIndex m_pressed;
    QPoint m_pressedAt;
    bool m_fired = false;
};
