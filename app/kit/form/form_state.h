// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "form_spec.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>

// The state behind a built form: the applied value (what the owner holds), the edited buffer,
// the fields' errors and which rows are hidden. Both values are keyed by field id; a field missing
// from the applied value takes its default, and keys no field knows are carried along unchanged.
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

    // An edit of one field (from its editor or from the owner): the buffer takes it and the
    // field's error goes.
    void setValue(const QString &id, const QJsonValue &value);
    // The owner has saved the buffer: it becomes the applied value.
    void apply();
    // Drops the edits (a Cancel): the buffer and the editors go back to the applied value.
    void reset();
    // Every field goes back to its default (a Reset); the applied value stays, so the form is
    // dirty when the defaults differ from it. Keys no field knows are kept.
    void restoreDefaults();

    // A hidden row keeps its value but is neither shown nor checked.
    void setHidden(const QString &id, bool hidden);
    bool isHidden(const QString &id) const { return m_hidden.contains(id); }

    // Runs the check of every shown field in field order and keeps the first error only, so that
    // the form shows one message at a time. True when no field has an error.
    bool validate();
    QString error(const QString &id) const { return m_errors.value(id); }
    // Makes the errors shown again from their fields' checks, in the language of the moment (a
    // language switch), without checking the fields that show none.
    void remakeErrors();

    // Editors that report a long text once its typing rests report what waits now, before the
    // owner reads the value (a Submit).
    void settle() { Q_EMIT settling(); }

    // The value of a field whose table gives no default: the empty value of its kind.
    static QJsonValue defaultOf(const FieldSpec &field);

Q_SIGNALS:
    void changed();
    // One field's value changed, whoever changed it.
    void fieldChanged(const QString &id);
    // The buffer was replaced as a whole; editors show it again.
    void reloaded();
    void errorsChanged();
    void hiddenChanged(const QString &id);
    void settling();

private:
    void replaceBuffer(const QJsonObject &buffer);

    QList<FieldSpec> m_fields;
    QJsonObject m_applied;
    QJsonObject m_buffer;
    QHash<QString, QString> m_errors;
    QSet<QString> m_hidden;
};
