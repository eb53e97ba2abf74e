// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_from_page.h"

#include "ai_widgets.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "util/log/logger.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QJsonArray>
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
    auto *row = BoxLayout::row(this, {12, 0, 12, 0});
    row->addStretch();
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            auto *line = new QFrame(this);
            line->setFixedSize(30, 2);
            Theme::setLook(line, Theme::Look::LineFill);
            row->addWidget(line);
        }
        auto *step = new QPushButton(QString::number(i + 1), this);
        step->setFixedSize(32, 32);
        Theme::setLook(step, i == 0 ? Theme::Look::AiStepOn : Theme::Look::AiStepOff);
        connect(step, &QPushButton::clicked, this, [onTap, i] {
            if (onTap)
                onTap(i);
        });
        row->addWidget(step);
        m_steps.append(step);
    }
    row->addStretch();
}

namespace {

AiFromPage::StepForm &stepFormMaker()
{
    static AiFromPage::StepForm maker;
    return maker;
}

} // namespace

void AiFromPage::setStepForm(StepForm maker)
{
    stepFormMaker() = std::move(maker);
}

bool AiFromPage::stepFormInstalled()
{
    return bool(stepFormMaker());
}

AiFromPage::AiFromPage(QList<QList<TaskForm>> forms, QWidget *parent)
    : QWidget(parent)
    , m_forms(std::move(forms))
{
    setObjectName(QStringLiteral("AiFromPage"));
    setMinimumSize(420, 220);
    auto *column = BoxLayout::column(this, {0, 0, 0, 12});
    auto *bar = new QWidget(this);
    auto *barRow = BoxLayout::row(bar, {16, 10, 10, 10});
    auto *title = new QLabel(QStringLiteral("modelName"), bar);
    title->setObjectName(QStringLiteral("formTitle"));
    AiWidgets::makeBold(title);
    barRow->addWidget(title, 1);
    QToolButton *clear = ToolButtons::titleBar(S::cleanTalk(), 0, bar);
    clear->setIcon(AiGlyphs::icon(AiGlyphs::Sweep, 14, Theme::Primary));
    Tr::text(clear, &S::cleanTalk);
    clear->setObjectName(QStringLiteral("cleanTalk"));
    connect(clear, &QToolButton::clicked, this, [] { Settings::aiAssient.set({}); });
    barRow->addWidget(clear);
    column->addWidget(bar);
    m_steps = new StepsPage(int(m_forms.size()), [this](int index) {
        logger().info(QStringLiteral("step %1").arg(index));
        setCurrentStep(index);
    }, this);
    column->addWidget(m_steps);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("stepForms"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumWidth(400);
    auto *inner = new QWidget(scroll);
    auto *formColumn = BoxLayout::column(inner, {12, 0, 12, 0});
    for (const QList<TaskForm> &fields : std::as_const(m_forms)) {
        // The forms report their values, which nothing here keeps.
        QWidget *form = stepFormMaker() ? stepFormMaker()(fields, 1, inner) : new QWidget(inner);
        formColumn->addWidget(form);
        m_stepForms.append(form);
    }
    formColumn->addStretch();
    scroll->setWidget(inner);
    column->addWidget(scroll, 1, Qt::AlignHCenter);
    setCurrentStep(0);

    logger().info(QStringLiteral("getForm============="));
    if (!m_forms.isEmpty()) {
        QJsonArray first;
        for (const TaskForm &field : std::as_const(m_forms.first()))
            first.append(Record::toJson(field));
        logger().info(QString::fromUtf8(QJsonDocument(first).toJson(QJsonDocument::Compact)));
    }
}

void AiFromPage::setCurrentStep(int index)
{
    m_current = index;
    for (int i = 0; i < m_stepForms.size(); ++i)
        m_stepForms.at(i)->setVisible(i == index);
    const QList<QPushButton *> buttons = m_steps->steps();
    for (int i = 0; i < buttons.size(); ++i)
        Theme::setLook(buttons.at(i), i == index ? Theme::Look::AiStepOn : Theme::Look::AiStepOff);
}
