// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/task_form.h"

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A task's configuration: a JSON object whose keys keep their order. Keys read from the stored
// text keep theirs, keys written for the first time are appended, so a configuration the form
// reported encodes to the same text when read back unchanged.
class TaskConfig
{
public:
    // Anything that is not a JSON object gives an empty configuration.
    explicit TaskConfig(const QString &text = {});

    bool contains(const QString &key) const;
    QJsonValue value(const QString &key) const;
    void set(const QString &key, const QJsonValue &value);
    QStringList keys() const;
    // Compact JSON text, keys in order.
    QString encode() const;

    // The item's current value: the stored one when its key is present (null included), else def.
    QJsonValue configKey(const TaskForm &item) const;

private:
    QList<QPair<QString, QJsonValue>> m_entries;
};

// The rules of the settings form that do not need a widget.
namespace TaskFormRules {

// Kinds the form draws; any other draws nothing.
bool isKnownKind(const QString &uiType);
// Kinds whose value names records picked from a list.
bool isSelection(const QString &uiType);
// Selection kinds that store texts (file digests) instead of integers.
bool storesText(const QString &uiType);
// The slot group of a selection kind: country, sms_country and proxy share one.
QString slotGroup(const QString &uiType);

// An input item's value for the typed text: a whole or real number when def is one (def when the
// text does not parse), the text as typed otherwise.
QJsonValue inputValue(const TaskForm &item, const QString &text);
// The text an input editor starts with for a stored value.
QString inputText(const QJsonValue &value);

// A single `file` item whose value holds two or more comma-separated digests is drawn as a
// multiple picker and written back as one joined text.
bool isCommaFile(const TaskForm &item, const QJsonValue &value);

// The ids or digests a selection value names, in order: a single value gives at most one (0 and
// "" name nothing), a list gives its members of the kind's type; a comma text gives its parts.
QList<QJsonValue> named(const TaskForm &item, const QJsonValue &value);

// What a selection item writes for the chosen ids or digests (in picker order).
QJsonValue selectionValue(const TaskForm &item, const QList<QJsonValue> &chosen, bool commaFile);

} // namespace TaskFormRules
