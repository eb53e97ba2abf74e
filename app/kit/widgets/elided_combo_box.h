// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QComboBox>

// A drop-down whose closed box shows the chosen row's text whole, or cut with an ellipsis where
// the box has no room for it, never clipped by the box's edge or its arrow. Its list shows the
// rows as they are.
class ElidedComboBox : public QComboBox
{
public:
    using QComboBox::QComboBox;

    // The chosen row's text as the closed box shows it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
