// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/theme/tr.h"

#include <functional>

class QPushButton;
class QVBoxLayout;
class QWidget;

// Adds the bar over a proxy form to the column: the way back (calling back), the page title and,
// at its end, the form's one action, a primary button with its glyph. Answers the action.
QPushButton *addProxyFormBar(QWidget *owner, QVBoxLayout *column, Tr::Make title, char32_t glyph, Tr::Make action,
                             std::function<void()> back);
