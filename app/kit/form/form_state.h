// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "form_spec.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>

// The state behind a built form: the applied value (what the owner holds), the edited buffer and
// the fields' errors. Both values are keyed by field id; a field missing from the applied value
// takes its default, and keys no field knows are carried along unchanged.
class FormState : public QObject
{
    Q_OBJECT
public:
    FormState(QList<FieldSpec> fields, const QJsonObject &applied, QObject *parent = nullptr);

    const QList<FieldSpec> &fields() const { return m_fields; }
    const QJsonObject &value() const { return m_buffer; }
    QJsonValue value(const QString &id) const { return m_buffer.value(id); }
    const QJsonObject &applied() const { return m_applied; }
    bool isDirty() const { return m_buffer != m_applied; }

    // An edit of one field: the buffer takes it and the field's error goes.
    void setValue(const QString &id, const QJsonValue &value);
    // The owner has saved the buffer: it becomes the applied value.
    void apply();
    // Drops the edits: the buffer and the editors go back to the applied value.
    void reset();

    // Runs every field's check in field order and keeps the first error only, so that the form
    // shows one message at a time. True when no field has an error.
    bool validate();
    QString error(const QString &id) const { return m_errors.value(id); }

Q_SIGNALS:
    void changed();
    // The buffer was replaced as a whole; editors show it again.
    void reloaded();
    void errorsChanged();

private:
    QList<FieldSpec> m_fields;
    QJsonObject m_applied;
    QJsonObject m_buffer;
    QHash<QString, QString> m_errors;
};
