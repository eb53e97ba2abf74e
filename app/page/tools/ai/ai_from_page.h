// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/task_form.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;

// A row of numbered circular steps joined by short lines; a tap reports the step's index.
class StepsPage : public QWidget
{
    Q_OBJECT
public:
    StepsPage(int count, std::function<void(int)> onTap, QWidget *parent = nullptr);
    QList<QPushButton *> steps() const { return m_steps; }

private:
    QList<QPushButton *> m_steps;
};

// The form dialog of the assistant's comment tool: a title bar with "Clear the conversation",
// the step indicator and one form per step (only the current one shown).
class AiFromPage : public QWidget
{
    Q_OBJECT
public:
    explicit AiFromPage(QList<QList<TaskForm>> forms, QWidget *parent = nullptr);
    int currentStep() const { return m_current; }

private:
    QList<QList<TaskForm>> m_forms;
    int m_current = 0;
};
