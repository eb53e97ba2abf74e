// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

#include <QWidget>

// Stands in for a screen that is not built yet: names it and the arguments it was opened with.
class PlaceholderPage : public QWidget
{
    Q_OBJECT
public:
    PlaceholderPage(const QString &screen, const RouteState &state, QWidget *parent = nullptr);
    QString screen() const { return m_screen; }

private:
    QString m_screen;
};
