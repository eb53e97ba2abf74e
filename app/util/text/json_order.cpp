// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_order.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cstring>

namespace JsonOrder {

namespace {

// A forward walk over JSON text that checks only what it needs: the walk stops at the first
// thing it cannot read.
class Walk
{
public:
    explicit Walk(const QByteArray &text)
        : m_text(text)
    {
    }

    // At a value: reads the object at path below it, or skips the value.
    bool value(const QStringList &path, int depth, QStringList *out)
    {
        space();
        if (m_at >= m_text.size())
            return false;
        const char c = m_text.at(m_at);
        if (c == '{')
            return object(path, depth, out);
        if (c == '[')
            return array();
        if (c == '"')
            return string(nullptr);
        while (m_at < m_text.size() && !strchr(",]} \t\r\n", m_text.at(m_at)))
            ++m_at;
        return true;
    }

private:
    void space()
    {
        while (m_at < m_text.size() && strchr(" \t\r\n", m_text.at(m_at)))
            ++m_at;
    }

    bool string(QString *out)
    {
        const qsizetype start = m_at++;
        while (m_at < m_text.size() && m_text.at(m_at) != '"')
            m_at += m_text.at(m_at) == '\\' ? 2 : 1;
        if (m_at >= m_text.size())
            return false;
        ++m_at;
        if (out) {
            // The toolkit decodes the escapes.
            const QJsonDocument one = QJsonDocument::fromJson('[' + m_text.mid(start, m_at - start) + ']');
            *out = one.array().at(0).toString();
        }
        return true;
    }

    bool array()
    {
        ++m_at;
        space();
        if (m_at < m_text.size() && m_text.at(m_at) == ']') {
            ++m_at;
            return true;
        }
        for (;;) {
            if (!value({}, 1, nullptr))
                return false;
            space();
            if (m_at >= m_text.size())
                return false;
            const char c = m_text.at(m_at++);
            if (c == ']')
                return true;
            if (c != ',')
                return false;
        }
    }

    bool object(const QStringList &path, int depth, QStringList *out)
    {
        ++m_at;
        const bool target = out && depth == path.size();
        space();
        if (m_at < m_text.size() && m_text.at(m_at) == '}') {
            ++m_at;
            return true;
        }
        for (;;) {
            space();
            QString name;
            if (m_at >= m_text.size() || m_text.at(m_at) != '"' || !string(&name))
                return false;
            space();
            if (m_at >= m_text.size() || m_text.at(m_at++) != ':')
                return false;
            if (target && !out->contains(name))
                out->append(name);
            const bool below = out && depth < path.size() && path.at(depth) == name;
            if (!value(path, depth + 1, below ? out : nullptr))
                return false;
            space();
            if (m_at >= m_text.size())
                return false;
            const char c = m_text.at(m_at++);
            if (c == '}')
                return true;
            if (c != ',')
                return false;
        }
    }

    const QByteArray &m_text;
    qsizetype m_at = 0;
};

} // namespace

QStringList memberNames(const QByteArray &json, const QStringList &path)
{
    QJsonParseError error{};
    if (!QJsonDocument::fromJson(json, &error).isObject())
        return {};
    QStringList names;
    Walk(json).value(path, 0, &names);
    return names;
}

} // namespace JsonOrder
