// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPixmap>
#include <QWidget>

// Two widgets of one parent trading places in 300 ms: the one leaving shrinks to its centre while
// the one coming grows from its centre to its full size over it. Pictures of both are drawn over
// the place, letting clicks through to the widget coming, and go once the switch ends. Made on the
// widget leaving before the swap, started on the widget coming after it; it deletes itself at the
// end.
class ScaleIn : public QWidget
{
public:
    explicit ScaleIn(QWidget *leaving);

    void start(QWidget *coming);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_leaving;
    QPixmap m_coming;
    qreal m_progress = 0;
};
