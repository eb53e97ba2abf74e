// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

class QLabel;
class QToolButton;
class QWidget;

// The bar over a form screen: the page title at its start and the form's one action, a title-bar
// button with its glyph (its text is the screen's to set), at its end.
struct FormHeadBar
{
    QWidget *bar = nullptr;
    QLabel *title = nullptr;
    QToolButton *action = nullptr;
};
FormHeadBar formHeadBar(char32_t glyph, QWidget *parent);
