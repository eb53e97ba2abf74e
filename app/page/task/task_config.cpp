// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_config.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

namespace {

// The keys of the top level of a JSON object text, in the order they stand there. The text is
// known to be a valid object.
QStringList topLevelKeys(const QString &text)
{
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"')) {
            const qsizetype start = i;
            for (++i; i < text.size() && text.at(i) != QLatin1Char('"'); ++i)
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            if (depth == 1 && expectKey) {
                // Decode the key through the JSON reader so escapes come out as they are stored.
                const QString quoted = text.mid(start, i - start + 1);
                keys << QJsonDocument::fromJson(QStringLiteral("[%1]").arg(quoted).toUtf8()).array().at(0).toString();
                expectKey = false;
            }
        } else if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
            expectKey = depth == 1 && c == QLatin1Char('{');
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

QString encodeValue(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

} // namespace

TaskConfig::TaskConfig(const QString &text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return;
    const QJsonObject object = doc.object();
    for (const QString &key : topLevelKeys(text)) {
        if (!contains(key))
            m_entries << qMakePair(key, object.value(key));
        else
            set(key, object.value(key)); // a repeated key: the reader keeps the last value
    }
}

bool TaskConfig::contains(const QString &key) const
{
    for (const auto &entry : m_entries)
        if (entry.first == key)
            return true;
    return false;
}

QJsonValue TaskConfig::value(const QString &key) const
{
    for (const auto &entry : m_entries)
        if (entry.first == key)
            return entry.second;
    return QJsonValue(QJsonValue::Undefined);
}

void TaskConfig::set(const QString &key, const QJsonValue &value)
{
    for (auto &entry : m_entries)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    m_entries << qMakePair(key, value);
}

QStringList TaskConfig::keys() const
{
    QStringList out;
    for (const auto &entry : m_entries)
        out << entry.first;
    return out;
}

QString TaskConfig::encode() const
{
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        out += encodeValue(m_entries.at(i).first) + QLatin1Char(':') + encodeValue(m_entries.at(i).second);
    }
    return out + QLatin1Char('}');
}

QJsonValue TaskConfig::configKey(const TaskForm &item) const
{
    return contains(item.name) ? value(item.name) : item.def;
}

namespace TaskFormRules {

namespace {
const QStringList Selections{
    QStringLiteral("country"),       QStringLiteral("sms_country"), QStringLiteral("proxy"),   QStringLiteral("fbsku"),
    QStringLiteral("contact_group"), QStringLiteral("ws_ad"),       QStringLiteral("file"),    QStringLiteral("img"),
    QStringLiteral("video"),         QStringLiteral("android"),     QStringLiteral("browser"),
};
} // namespace

bool isSelection(const QString &uiType)
{
    return Selections.contains(uiType);
}

bool isKnownKind(const QString &uiType)
{
    static const QStringList own{QStringLiteral("input"), QStringLiteral("radio"), QStringLiteral("devider"),
                                 QStringLiteral("blank")};
    return own.contains(uiType) || isSelection(uiType);
}

bool storesText(const QString &uiType)
{
    return uiType == QLatin1String("file") || uiType == QLatin1String("img") || uiType == QLatin1String("video");
}

QString slotGroup(const QString &uiType)
{
    if (uiType == QLatin1String("sms_country") || uiType == QLatin1String("proxy"))
        return QStringLiteral("country");
    return uiType;
}

QJsonValue inputValue(const TaskForm &item, const QString &text)
{
    if (!item.def.isDouble())
        return text;
    const bool real = item.def.toVariant().typeId() == QMetaType::Double;
    bool ok = false;
    if (real) {
        const double number = text.trimmed().toDouble(&ok);
        return ok ? QJsonValue(number) : item.def;
    }
    const qint64 number = text.trimmed().toLongLong(&ok);
    return ok ? QJsonValue(number) : item.def;
}

QString inputText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return value.toDouble() == double(value.toInteger()) ? QString::number(value.toInteger())
                                                             : QString::number(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    default:
        return encodeValue(value);
    }
}

bool isCommaFile(const TaskForm &item, const QJsonValue &value)
{
    return item.uiType == QLatin1String("file") && item.selectSingle
           && inputText(value).split(QLatin1Char(',')).size() >= 2;
}

QList<QJsonValue> named(const TaskForm &item, const QJsonValue &value)
{
    const bool text = storesText(item.uiType);
    auto one = [text](const QJsonValue &v) -> std::optional<QJsonValue> {
        if (text && v.isString() && !v.toString().isEmpty())
            return v;
        if (!text && v.isDouble() && v.toInteger() != 0)
            return QJsonValue(v.toInteger());
        return std::nullopt;
    };
    QList<QJsonValue> out;
    if (isCommaFile(item, value)) {
        for (const QString &part : inputText(value).split(QLatin1Char(',')))
            if (!part.isEmpty())
                out << part;
        return out;
    }
    if (item.selectSingle) {
        if (const auto v = one(value))
            out << *v;
        return out;
    }
    for (const QJsonValue &v : value.toArray())
        if (const auto member = one(v))
            out << *member;
    return out;
}

QJsonValue selectionValue(const TaskForm &item, const QList<QJsonValue> &chosen, bool commaFile)
{
    if (commaFile) {
        QStringList parts;
        for (const QJsonValue &v : chosen)
            parts << v.toString();
        return parts.join(QLatin1Char(','));
    }
    if (item.selectSingle)
        return chosen.isEmpty() ? item.def : chosen.first();
    QJsonArray list;
    for (const QJsonValue &v : chosen)
        list.append(v);
    return list;
}

} // namespace TaskFormRules
