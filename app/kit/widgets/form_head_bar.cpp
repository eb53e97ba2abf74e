// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "form_head_bar.h"

#include "kit/widgets/box_layouts.h"
#include "tool_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidget>

FormHeadBar formHeadBar(char32_t glyph, QWidget *parent)
{
    FormHeadBar made;
    made.bar = new QWidget(parent);
    auto *row = BoxLayout::row(made.bar, {16, 8, 16, 8});
    made.title = new QLabel(made.bar);
    made.title->setObjectName(QStringLiteral("PageTitle"));
    row->addWidget(made.title);
    row->addStretch();
    made.action = ToolButtons::titleBar(QString(), glyph, made.bar);
    row->addWidget(made.action);
    return made;
}
