// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

class QHBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;

// The bar over a proxy form: the way back, the page title and, at its end, the form's one action
// (a primary button with its glyph). The screen connects both buttons.
struct ProxyFormBar
{
    QHBoxLayout *bar = nullptr;
    QToolButton *back = nullptr;
    QPushButton *action = nullptr;
};
ProxyFormBar proxyFormBar(QWidget *owner, Tr::Make title, char32_t glyph, Tr::Make action);
