// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

// The first view of the window while the shell is not there yet: brand colours, the product name
// and the folders the start found.
class PlaceholderView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderView(QWidget *parent = nullptr);
};
