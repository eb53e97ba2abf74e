// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

// Lays its direct children out left to right, each at its own size (a fixed width holds), and
// wraps them into rows at its width: cards that stand side by side in a wide window go under each
// other in a narrow one.
class CardFlow : public QWidget
{
public:
    struct Shape
    {
        int gap = 16;          // between two children, across and down
        int hintWidth = 400;   // the width its size hint is given for
        int minimumWidth = -1; // the least width it takes; -1: no least width of its own
    };

    explicit CardFlow(Shape shape, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return place(width, false); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The height the children take at `width`; moves them there when `move` is set.
    int place(int width, bool move) const;

    Shape m_shape;
};
