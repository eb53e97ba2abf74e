// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "section_placeholder.h"
#include "kit/widgets/box_layouts.h"

#include "kit/theme/looks.h"

#include <QLabel>
#include <QVBoxLayout>

SectionPlaceholder::SectionPlaceholder(const QString &frame, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_content(content)
{
    setObjectName(frame);
    auto *header = new QLabel(frame, this);
    Theme::setLook(header, Theme::Look::SectionHeader);
    auto *layout = BoxLayout::column(this, {}, 0);
    layout->addWidget(header);
    layout->addWidget(content, 1);
}
