// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "config_json.h"

ConfigJson::ConfigJson()
{
    m_out.reserve(160);
    m_out += QLatin1Char('{');
}

void ConfigJson::appendKey(const char *key)
{
    if (!m_first)
        m_out += QLatin1Char(',');
    m_first = false;
    m_out += QLatin1Char('"');
    m_out += QLatin1String(key);
    m_out += QLatin1String("\":");
}

void ConfigJson::appendString(QString &out, const QString &value)
{
    static const char hex[] = "0123456789abcdef";
    out += QLatin1Char('"');
    const QChar *data = value.constData();
    const qsizetype size = value.size();
    qsizetype run = 0; // start of the characters not yet copied
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out.append(data + run, i - run);
        run = i + 1;
        switch (c) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            out += QLatin1String("\\u00");
            out += QLatin1Char(hex[c >> 4]);
            out += QLatin1Char(hex[c & 0xF]);
        }
    }
    out.append(data + run, size - run);
    out += QLatin1Char('"');
}

ConfigJson &ConfigJson::text(const char *key, const QString &value)
{
    appendKey(key);
    appendString(m_out, value);
    return *this;
}

ConfigJson &ConfigJson::number(const char *key, qint64 value)
{
    appendKey(key);
    m_out += QString::number(value);
    return *this;
}

ConfigJson &ConfigJson::flag(const char *key, bool value)
{
    appendKey(key);
    m_out += value ? QLatin1String("true") : QLatin1String("false");
    return *this;
}

ConfigJson &ConfigJson::null(const char *key)
{
    appendKey(key);
    m_out += QLatin1String("null");
    return *this;
}

ConfigJson &ConfigJson::raw(const char *key, const QString &json)
{
    appendKey(key);
    m_out += json;
    return *this;
}

QString ConfigJson::done()
{
    m_out += QLatin1Char('}');
    return std::move(m_out);
}
