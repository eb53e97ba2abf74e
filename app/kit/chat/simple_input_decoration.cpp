// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "simple_input_decoration.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <QAction>
#include <QLineEdit>

void SimpleInputDecoration::applyTo(QLineEdit *field) const
{
    field->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none;"
                                        " border-bottom: 1px solid transparent; padding: 8px 12px 8px 8px; }"
                                        "QLineEdit:hover { background: white; }"
                                        "QLineEdit:focus { border-bottom: 2px solid %1; }")
                             .arg(Theme::css(Theme::Primary)));
    QPalette grey = field->palette();
    grey.setColor(QPalette::PlaceholderText, Theme::Muted);
    field->setPalette(grey);
    field->setPlaceholderText(hint);
    if (prefixIcon != 0)
        field->addAction(Icons::faIcon(prefixIcon, 14, Theme::Icon), QLineEdit::LeadingPosition);
}
