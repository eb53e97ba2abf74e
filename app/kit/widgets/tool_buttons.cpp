// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tool_buttons.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QToolButton>

namespace ToolButtons {

// Creates flat title bar buttons and gives existing tool buttons the look of a delete action. A
// button made here belongs to the parent passed in.
QToolButton *titleBar(const QString &text, char32_t glyph, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    if (glyph)
        button->setIcon(Icons::faIcon(glyph, 14, Theme::Primary));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

void paintDanger(QToolButton *button)
{
    if (!button)
        return;
    button->setObjectName(QStringLiteral("danger"));
    // Replaces whatever icon the button had; the wording of its text stays as the caller set it.
    button->setIcon(Icons::faIcon(Icons::Fa::Trash, 14, Theme::Danger));
    Theme::setTextStyle(button, Theme::TextStyle::Danger);
}

} // namespace ToolButtons
