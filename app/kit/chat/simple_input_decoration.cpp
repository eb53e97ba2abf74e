// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "simple_input_decoration.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"

#include <QAction>
#include <QLineEdit>

void SimpleInputDecoration::applyTo(QLineEdit *field) const
{
    Theme::setLook(field, Theme::Look::SearchField);
    QPalette grey = field->palette();
    grey.setColor(QPalette::PlaceholderText, Theme::Muted);
    field->setPalette(grey);
    field->setPlaceholderText(hint);
    if (prefixIcon != 0)
        field->addAction(Icons::faIcon(prefixIcon, 14, Theme::Icon), QLineEdit::LeadingPosition);
}
