// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_change_state.h"

#include "model/proxy_entry.h"
#include "model/record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The members of a JSON object text as (key text, value text) in the order they are written.
// The text is known to be a valid object.
QList<QPair<QString, QString>> members(const QString &text)
{
    QList<QPair<QString, QString>> out;
    int depth = 0;
    bool inString = false;
    qsizetype keyStart = -1;
    qsizetype valueStart = -1;
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            inString = true;
            if (depth == 1 && valueStart < 0 && keyStart < 0)
                keyStart = i;
            continue;
        }
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
            continue;
        }
        if (depth == 1 && c == QLatin1Char(':') && valueStart < 0) {
            key = text.mid(keyStart, i - keyStart).trimmed();
            valueStart = i + 1;
            continue;
        }
        const bool closes = c == QLatin1Char('}') || c == QLatin1Char(']');
        if ((depth == 1 && (c == QLatin1Char(',') || closes)) && valueStart >= 0) {
            out.append({key, text.mid(valueStart, i - valueStart).trimmed()});
            keyStart = valueStart = -1;
        }
        if (closes)
            --depth;
    }
    return out;
}

// The entry text with its "type" set to word, in its place, or added last when it has none.
QString withType(const QString &entry, const QString &word)
{
    const QString typeKey = QStringLiteral("\"type\"");
    const QString value = ProxyEntry::valueText(QJsonValue(word));
    QStringList parts;
    bool found = false;
    for (const auto &[key, raw] : members(entry)) {
        const bool isType = QJsonDocument::fromJson(QStringLiteral("[%1]").arg(key).toUtf8()).array().at(0)
                            == QJsonValue(QStringLiteral("type"));
        found = found || isType;
        parts << key + QLatin1Char(':') + (isType ? value : raw);
    }
    if (!found)
        parts << typeKey + QLatin1Char(':') + value;
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

} // namespace

ProxyChangeState::ProxyChangeState(bool isNew, const std::optional<ProxyModel> &proxy, qint64 ownerId)
    : m_new(isNew || !proxy)
{
    if (m_new) {
        m_working.uid = ownerId;
        return;
    }
    // Through JSON and back, so that nothing done here reaches the caller's record.
    try {
        m_working = Record::fromJson<ProxyModel>(Record::toJson(*proxy));
    } catch (const Record::RecordError &) {
        m_working = *proxy;
    }
    m_working.selected = false;
}

void ProxyChangeState::formChanged(qint64 kind, const QString &name, const QString &entryText)
{
    m_working.ptype = kind;
    m_working.name = name;
    m_working.content = entryText;
}

void ProxyChangeState::kindChanged(qint64 kind)
{
    m_working.ptype = kind;
}

std::optional<ProxyModel> ProxyChangeState::prepared(Refusal &why) const
{
    why = Refusal::None;
    if (m_working.ptype < 0 || m_working.ptype >= ProxyExt::KindCount) {
        why = Refusal::UnknownKind;
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(m_working.content.toUtf8());
    if (!doc.isObject()) {
        why = Refusal::NoEntry;
        return std::nullopt;
    }
    // "type" keeps its place in the entry; an entry without one gets it at the end.
    ProxyModel out = m_working;
    out.content = withType(m_working.content, ProxyExt::getTypeReal(m_working.ptype));
    return out;
}
