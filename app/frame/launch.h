// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class BranchContainer;

// The frame of the sign-in pages: the caption, the login bar of tools and the page shown.
class Launch : public QWidget
{
    Q_OBJECT
public:
    explicit Launch(BranchContainer *container, QWidget *parent = nullptr);

    // Told by the router each time the frame is built (the sign-in window rule).
    static void frameBuilt();
};
