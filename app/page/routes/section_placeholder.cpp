// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "section_placeholder.h"

#include <QLabel>
#include <QVBoxLayout>

SectionPlaceholder::SectionPlaceholder(const QString &frame, QWidget *content, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
    , m_content(content)
{
    setObjectName(frame);
    auto *header = new QLabel(frame, this);
    header->setStyleSheet(QStringLiteral("font-size: 12px; color: #6B7A8C; padding: 4px 12px;"
                                         "border-bottom: 1px solid #E4E8EE; background: #F7F9FB;"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(content, 1);
}
