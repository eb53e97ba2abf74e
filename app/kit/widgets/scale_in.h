// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QPixmap>
#include <QWidget>

// A widget that has just taken the place of another, growing from its centre to its full size in
// 300 ms: a picture of it drawn over it, letting clicks through to it, gone once grown. Made over
// the widget after the swap, it deletes itself at the end.
class ScaleIn : public QWidget
{
public:
    explicit ScaleIn(QWidget *target);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_picture;
    qreal m_scale = 0;
};
