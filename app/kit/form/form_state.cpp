// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "form_state.h"

#include <QJsonArray>

namespace {

// The value of a field whose table gives no default: the empty value of its kind, so that text
// fields hold text and lists hold lists. A choice or a moment not yet made stays null.
QJsonValue emptyValue(const FieldSpec &field)
{
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::MultilineText:
    case FieldKind::File:
        return QString();
    case FieldKind::Number:
        return field.decimals > 0 ? QJsonValue(qBound(field.min, 0.0, field.max))
                                  : QJsonValue(qint64(qBound(field.min, 0.0, field.max)));
    case FieldKind::Switch:
        return false;
    case FieldKind::MultipleChoice:
        return QJsonArray();
    case FieldKind::TimeRange:
        return QJsonArray{QStringLiteral("00:00"), QStringLiteral("00:00")};
    case FieldKind::SingleChoice:
    case FieldKind::DateTime:
        break;
    }
    return {};
}

} // namespace

FormState::FormState(QList<FieldSpec> fields, const QJsonObject &applied, QObject *parent)
    : QObject(parent)
    , m_fields(std::move(fields))
    , m_applied(applied)
{
    for (const FieldSpec &field : std::as_const(m_fields))
        if (!m_applied.contains(field.id))
            m_applied.insert(field.id, field.def.isUndefined() || field.def.isNull() ? emptyValue(field) : field.def);
    m_buffer = m_applied;
}

void FormState::setValue(const QString &id, const QJsonValue &value)
{
    const bool hadError = m_errors.remove(id) > 0;
    if (hadError)
        Q_EMIT errorsChanged();
    if (m_buffer.value(id) == value && m_buffer.contains(id))
        return;
    m_buffer.insert(id, value);
    Q_EMIT changed();
}

void FormState::apply()
{
    m_applied = m_buffer;
}

void FormState::reset()
{
    const bool hadErrors = !m_errors.isEmpty();
    m_errors.clear();
    const bool edited = isDirty();
    m_buffer = m_applied;
    Q_EMIT reloaded();
    if (hadErrors)
        Q_EMIT errorsChanged();
    if (edited)
        Q_EMIT changed();
}

bool FormState::validate()
{
    m_errors.clear();
    for (const FieldSpec &field : std::as_const(m_fields)) {
        if (!field.check)
            continue;
        const QString error = field.check(m_buffer.value(field.id));
        if (!error.isEmpty()) {
            m_errors.insert(field.id, error);
            break;
        }
    }
    Q_EMIT errorsChanged();
    return m_errors.isEmpty();
}
