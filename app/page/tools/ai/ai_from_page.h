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
// the step indicator and, in a column at most 400 wide, one task settings form per step (only the
// current one shown).
class AiFromPage : public QWidget
{
    Q_OBJECT
public:
    // Makes a step's form from its fields and the owner's id (the task settings form, installed
    // by the start-up; a form belongs to another branch of the screens).
    using StepForm = std::function<QWidget *(const QList<TaskForm> &fields, qint64 id, QWidget *parent)>;
    static void setStepForm(StepForm maker);
    static bool stepFormInstalled();

    explicit AiFromPage(QList<QList<TaskForm>> forms, QWidget *parent = nullptr);
    int currentStep() const { return m_current; }
    void setCurrentStep(int index);
    QList<QWidget *> stepForms() const { return m_stepForms; }
    StepsPage *steps() const { return m_steps; }

private:
    QList<QList<TaskForm>> m_forms;
    QList<QWidget *> m_stepForms;
    StepsPage *m_steps = nullptr;
    int m_current = 0;
};
