// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "form_state.h"

#include <QJsonArray>

// Holds a form's value twice, as the applied object and the edited buffer, with the errors and
// hidden rows beside them. Single edits enter through setValue(); reset() and restoreDefaults()
// build a whole object and hand it to replaceBuffer(). The buffer is changed before the signals go
// out, so a slot that reads value() finds the new state. Errors come from validate() and go with
// an edit, a replacement or the hiding of their row.
QJsonValue FormState::defaultOf(const FieldSpec &field)
{
    // An unset def is a null QJsonValue, so null and undefined both count as no default given.
    if (!field.def.isUndefined() && !field.def.isNull())
        return field.def;
    // The empty value of the kind, so that text fields hold text and lists hold lists. A choice
    // or a moment not yet made stays null.
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::MultilineText:
    case FieldKind::File:
        return QString();
    case FieldKind::Number:
        // Zero is pulled into the range: 0 to 999999 gives 0, 5 to 10 gives 5.
        return field.decimals > 0 ? QJsonValue(qBound(field.min, 0.0, field.max))
                                  : QJsonValue(qint64(qBound(field.min, 0.0, field.max)));
    case FieldKind::Switch:
        return false;
    case FieldKind::MultipleChoice:
        return QJsonArray();
    case FieldKind::TimeRange:
        return QJsonArray{QStringLiteral("00:00"), QStringLiteral("00:00")};
    case FieldKind::SingleChoice:
    case FieldKind::Segments:
    case FieldKind::DateTime:
    case FieldKind::Custom:
        break;
    }
    return {};
}

FormState::FormState(QList<FieldSpec> fields, const QJsonObject &applied, QObject *parent)
    : QObject(parent)
    , m_fields(std::move(fields))
    , m_applied(applied)
{
    for (const FieldSpec &field : std::as_const(m_fields)) {
        // A row without an id would otherwise put an empty key into the value.
        if (field.id.isEmpty())
            continue;
        // The default goes into the applied value too, so a new form is not dirty. A key present
        // with null keeps its null.
        if (!m_applied.contains(field.id))
            m_applied.insert(field.id, defaultOf(field));
        if (field.hidden)
            m_hidden.insert(field.id);
    }
    m_buffer = m_applied;
}

void FormState::setValue(const QString &id, const QJsonValue &value)
{
    // The error goes before the comparison below, so setting the same value again still clears it.
    const bool hadError = m_errors.remove(id) > 0;
    if (hadError)
        Q_EMIT errorsChanged();
    // An equal value ends here, so an editor that echoes what it was shown starts no further round
    // of signals.
    if (m_buffer.value(id) == value && m_buffer.contains(id))
        return;
    m_buffer.insert(id, value);
    Q_EMIT fieldChanged(id);
    Q_EMIT changed();
}

void FormState::apply()
{
    // No signal goes out although isDirty() turns false, so a view of the dirty flag has to read
    // it again after this.
    m_applied = m_buffer;
}

void FormState::replaceBuffer(const QJsonObject &buffer)
{
    const bool hadErrors = !m_errors.isEmpty();
    m_errors.clear();
    const bool differs = buffer != m_buffer;
    m_buffer = buffer;
    // Sent even when nothing differs: an editor may hold back text the buffer never got and must
    // show the buffer's value again. fieldChanged is not sent for a replacement.
    Q_EMIT reloaded();
    if (hadErrors)
        Q_EMIT errorsChanged();
    if (differs)
        Q_EMIT changed();
}

void FormState::reset()
{
    replaceBuffer(m_applied);
}

void FormState::restoreDefaults()
{
    // Starting from the buffer, not from an empty object, is what keeps the keys no field knows.
    QJsonObject buffer = m_buffer;
    for (const FieldSpec &field : std::as_const(m_fields))
        if (!field.id.isEmpty())
            buffer.insert(field.id, defaultOf(field));
    replaceBuffer(buffer);
}

void FormState::setHidden(const QString &id, bool hidden)
{
    if (hidden == m_hidden.contains(id))
        return;
    if (hidden) {
        m_hidden.insert(id);
        // A hidden row is not checked, so its message would linger. Showing the row again does not
        // bring it back before the next validate().
        if (m_errors.remove(id) > 0)
            Q_EMIT errorsChanged();
    } else {
        m_hidden.remove(id);
    }
    Q_EMIT hiddenChanged(id);
}

// Sends no errorsChanged, so the caller shows the new messages itself.
void FormState::remakeErrors()
{
    for (const FieldSpec &field : std::as_const(m_fields)) {
        const auto at = m_errors.find(field.id);
        if (at == m_errors.end() || !field.check)
            continue;
        const QString error = field.check(m_buffer.value(field.id));
        if (error.isEmpty())
            m_errors.erase(at);
        else
            *at = error;
    }
}

bool FormState::validate()
{
    m_errors.clear();
    for (const FieldSpec &field : std::as_const(m_fields)) {
        if (!field.check || field.id.isEmpty() || m_hidden.contains(field.id))
            continue;
        const QString error = field.check(m_buffer.value(field.id));
        if (!error.isEmpty()) {
            m_errors.insert(field.id, error);
            // With a fine and b and c failing, b alone gets a message; c gets its own at a later
            // call, once b passes.
            break;
        }
    }
    // Sent on success as well, so that messages cleared above leave the screen.
    Q_EMIT errorsChanged();
    return m_errors.isEmpty();
}
