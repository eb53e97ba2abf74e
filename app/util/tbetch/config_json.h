// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

// Writes one compact JSON object with its keys in the order they are added (the robots read task
// configurations key by key; a JSON object type would sort them).
class ConfigJson
{
public:
    ConfigJson();
    ~ConfigJson();
    ConfigJson(const ConfigJson &) = delete;
    ConfigJson &operator=(const ConfigJson &) = delete;

    ConfigJson &text(const char *key, const QString &value);
    ConfigJson &number(const char *key, qint64 value);
    ConfigJson &flag(const char *key, bool value);
    ConfigJson &null(const char *key);
    // `json` is already a JSON value (a nested object).
    ConfigJson &raw(const char *key, const QString &json);
    // The text, in a string of its own exact size (a job keeps 100,000 of them).
    QString done();

    static void appendString(QString &out, const QString &value);

private:
    void appendKey(const char *key);

    QString m_out;
    bool m_first = true;
};
