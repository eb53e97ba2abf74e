// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_form_state.h"

#include "util/log/logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using ProxyForm::Control;
using ProxyForm::Field;

namespace {

bool hasShape(ProxyEntry::Type type, const QJsonValue &v)
{
    const auto allOf = [](const auto &items, auto check) {
        for (const QJsonValue &item : items)
            if (!check(item))
                return false;
        return true;
    };
    const auto isText = [](const QJsonValue &item) { return item.isString(); };
    const auto isTextList = [&](const QJsonValue &item) { return item.isArray() && allOf(item.toArray(), isText); };
    switch (type) {
    case ProxyEntry::Type::TextList:
        return v.isArray() && allOf(v.toArray(), isText);
    case ProxyEntry::Type::TextMap:
        return v.isObject() && allOf(v.toObject(), isText);
    case ProxyEntry::Type::TextListMap:
        return v.isObject() && allOf(v.toObject(), isTextList);
    default:
        return false;
    }
}

// The value as a JSON document of the text, or undefined when the text is not JSON.
QJsonValue parseJson(const QString &text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QJsonValue(QJsonValue::Undefined);
    if (doc.isArray())
        return doc.array();
    if (doc.isObject())
        return doc.object();
    return QJsonValue(QJsonValue::Undefined); // a bare scalar is of no field's shape
}

} // namespace

ProxyFormState::ProxyFormState(qint64 ptype, const QString &content, OnChange onChange)
    : m_kind(ptype)
    , m_fields(&ProxyForm::fieldsOf(ptype))
    , m_schema(ProxyEntry::schemaOf(ptype))
    , m_onChange(std::move(onChange))
{
    if (!m_schema)
        return;
    m_entry = ProxyEntry::fresh(*m_schema);
    // A new proxy's form starts from nothing: that is no fault to log.
    if (content.trimmed().isEmpty())
        return;
    ProxyEntry::ReadResult read = ProxyEntry::readText(*m_schema, content);
    if (read.entry) {
        m_entry = std::move(*read.entry);
        return;
    }
    // The entry holds secrets: only the kind and the failing key go to the log.
    logger().error(QStringLiteral("proxy form: ") + read.error.text());
    m_readFailed = true;
    m_unreadableStored = !content.trimmed().isEmpty();
}

const ProxyEntry::Entry *ProxyFormState::holder(const Field &field) const
{
    return field.option ? m_entry.optionIfAny(field.option) : &m_entry;
}

QJsonValue ProxyFormState::valueOf(const Field &field) const
{
    const ProxyEntry::Entry *entry = holder(field);
    return entry ? entry->value(field.key) : QJsonValue(QJsonValue::Undefined);
}

QJsonValue ProxyFormState::shown(int index) const
{
    const Field &field = fields().at(std::size_t(index));
    QJsonValue v = valueOf(field);
    if (v.isUndefined())
        v = field.shown;
    switch (field.control) {
    case Control::Switch:
        return v.toBool();
    case Control::Integer:
        return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
    case Control::Json: {
        // A map shows its keys in the order they came.
        const ProxyEntry::Entry *entry = holder(field);
        if (entry && entry->has(field.key))
            return entry->valueText(field.key);
        return v.isUndefined() ? QString() : ProxyEntry::valueText(v);
    }
    case Control::Text:
    case Control::ReadOnly:
    case Control::Choice:
        return v.toString();
    }
    return {};
}

void ProxyFormState::edit(int index, const QJsonValue &input)
{
    const Field &field = fields().at(std::size_t(index));
    if (field.control == Control::ReadOnly)
        return;
    // A value of an option record that the entry lacks creates the record with its defaults.
    ProxyEntry::Entry *target = field.option ? m_entry.option(field.option) : &m_entry;
    if (!target)
        return;
    const QString text = input.toString();
    QJsonValue value;
    QStringList order; // a typed map's keys, in the order typed
    switch (field.control) {
    case Control::Text:
        value = (field.emptyIsAbsent && text.isEmpty()) ? QJsonValue(QJsonValue::Undefined) : QJsonValue(text);
        break;
    case Control::Integer: {
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        value = ok ? QJsonValue(n) : field.fallback;
        break;
    }
    case Control::Json: {
        const int slot = target->schema->slot(field.key);
        const QJsonValue parsed = parseJson(text);
        value = slot >= 0 && hasShape(target->schema->keys[std::size_t(slot)].type, parsed) ? parsed : field.fallback;
        if (value == parsed && parsed.isObject())
            order = ProxyEntry::keyOrders(text).value(QString());
        break;
    }
    case Control::Choice:
        value = text.isEmpty() ? field.fallback : QJsonValue(text);
        break;
    case Control::Switch:
        value = input.toBool();
        break;
    case Control::ReadOnly:
        return;
    }
    if (value.isUndefined())
        target->unset(field.key);
    else
        target->set(field.key, value, order);
    m_edited = true;
    if (m_onChange)
        m_onChange(m_entry);
}
