// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_from_page.h"

#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/tool_buttons.h"
#include "util/log/logger.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

StepsPage::StepsPage(int count, std::function<void(int)> onTap, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(80);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 0, 12, 0);
    row->addStretch();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            auto *line = new QFrame(this);
            line->setFixedSize(30, 2);
            line->setStyleSheet(QStringLiteral("background: %1;").arg(Theme::css(Theme::Line)));
            row->addWidget(line);
        }
        auto *step = new QPushButton(QString::number(i + 1), this);
        step->setFixedSize(32, 32);
        step->setStyleSheet(QStringLiteral("QPushButton { border-radius: 16px; color: white; background: %1; }")
                                .arg(Theme::css(i == 0 ? Theme::Primary : Theme::Muted)));
        connect(step, &QPushButton::clicked, this, [onTap, i] {
            if (onTap)
                onTap(i);
        });
        row->addWidget(step);
        m_steps.append(step);
    }
    row->addStretch();
}

AiFromPage::AiFromPage(QList<QList<TaskForm>> forms, QWidget *parent)
    : QWidget(parent)
    , m_forms(std::move(forms))
{
    setObjectName(QStringLiteral("AiFromPage"));
    setMinimumSize(420, 220);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    auto *bar = new QWidget(this);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 10, 10, 10);
    auto *title = new QLabel(QStringLiteral("modelName"), bar);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    barRow->addWidget(title, 1);
    QToolButton *clear = ToolButtons::titleBar(S::cleanTalk(), 0xF1F8, bar);
    connect(clear, &QToolButton::clicked, this, [] { Settings::aiAssient.set({}); });
    barRow->addWidget(clear);
    column->addWidget(bar);
    column->addWidget(new StepsPage(0, [this](int index) {
        logger().info(QStringLiteral("step %1").arg(index));
        m_current = index;
    }, this));
    column->addStretch();
    logger().info(QStringLiteral("getForm============="));
    if (!m_forms.isEmpty())
        logger().info(QStringLiteral("first step: %1 fields").arg(m_forms.first().size()));
}
