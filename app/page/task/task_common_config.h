// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_builder.h"
#include "task_config.h"
#include "task_form_choices.h"

#include <QHash>
#include <QJsonArray>
#include <QWidget>

#include <memory>
#include <optional>

// The settings form of a task, drawn from the back-end's list of form items. It keeps the task's
// configuration as one JSON object keyed by the items' names and reports it whole, as compact
// JSON text, 1 s after opening and after every accepted change. It never saves anything itself.
class TaskCommonConfig : public QWidget
{
    Q_OBJECT

public:
    // Input editors and selection slots per kind group, by the items' index.
    static constexpr int InputSlots = 8;
    static constexpr int SingleSlots = 9;
    static constexpr int MultipleSlots = 10;

    TaskCommonConfig(QList<TaskForm> items, qint64 uid, const std::optional<QString> &initial,
                     QWidget *parent = nullptr);

    const TaskConfig &config() const { return m_config; }
    // The configuration as the next report would carry it.
    QString currentText();
    // Whether every initial look-up has finished.
    bool lookupsDone() const { return m_pendingLookups == 0; }

Q_SIGNALS:
    void changed(const QString &configuration);

private:
    using Choices = QList<TaskFormChoices::Choice>;
    struct Slot
    {
        Choices choices;
        bool known = false; // looked up or chosen; until then the stored value stays as it is
        bool unnamed = false; // its look-up failed or found nothing: no chip shows, the value stays
        int generation = 0; // a choice made while a look-up runs outranks its answer
    };

    void initFormData();
    // One form for every shown item: inputs, switches, dividers (section headings), gaps and
    // selections, their captions in one column.
    void buildForm();
    FieldSpec inputRow(const TaskForm &item);
    std::optional<FieldSpec> switchRow(const TaskForm &item);
    FieldSpec selectionRow(const TaskForm &item);
    QString rowId(const QString &wanted);
    // An input or a switch was edited.
    void edited(const QString &rowId);
    // What a selection item shows: the names of what its slot holds, or of what the stored value
    // names while its look-up has not answered (nothing once it answered no record).
    QJsonArray shownNames(const TaskForm &item) const;
    // Every selection row shows its slot again (slots are shared, and a choice can move an item
    // to another slot).
    void showSelections();
    // Writes the value of every shown item into the configuration (what a redraw does).
    void writeAll();
    void accept();
    void report();

    bool fits(const TaskForm &item) const;
    Slot &slotOf(const TaskForm &item);
    QString slotKey(const TaskForm &item) const;
    QCoro::Task<> lookup(TaskForm item, QList<QJsonValue> ids);
    QCoro::Task<> choose(TaskForm item);
    // A chip's delete: the record leaves the item's slot and the value is written and reported.
    void removeChoice(const TaskForm &item, int index);
    // The slot's choices written into the configuration (a comma file item's ids), then shown.
    void keepChoices(const TaskForm &item, bool comma);

    QList<TaskForm> m_items;
    qint64 m_uid = 0;
    TaskConfig m_config;
    QHash<int, QString> m_inputText; // by input index
    QHash<QString, Slot> m_slots;    // by kind group, single/multiple/comma and index
    int m_pendingLookups = 0;
    Form m_form;
    QHash<QString, TaskForm> m_rows; // the item of each row, by row id
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
