// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>

namespace spdlog {
class logger;
}

// The one logger of the process: a daily text file in the cache folder, records of level info and
// above. Every record passes through the secret mask first, so a session token, a password digest
// or an upload credential that a caller forgot to mask never reaches the file. Information records
// are written in batches, warnings and errors at once; a fatal signal writes the batch first.
class Logger
{
public:
    // "log_2024_05_09.txt" for 9 May 2024.
    static QString fileNameFor(const QDate &date);

    // Opens (appending) the file; throws std::runtime_error when it cannot be written. Installs the
    // handler of fatal signals (FatalSignals) the first time.
    void open(const QString &path);
    bool isOpen() const { return bool(m_sink); }
    QString path() const { return m_path; }

    void info(const QVariant &message);
    void warning(const QVariant &message);
    void error(const QVariant &message);
    void flush();

private:
    void write(int level, const QVariant &message);

    std::shared_ptr<spdlog::logger> m_sink;
    QString m_path;
};

Logger &logger();
