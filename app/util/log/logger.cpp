// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "logger.h"

#include "fatal_signals.h"
#include "log_file_sink.h"
#include "secret_mask.h"

#include <QFile>
#include <QJsonDocument>
#include <spdlog/spdlog.h>

#include <cstdio>

QString Logger::fileNameFor(const QDate &date)
{
    return QStringLiteral("log_") + date.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".txt");
}

void Logger::open(const QString &path)
{
    try {
        auto sink = std::make_shared<LogFileSink>(path.toStdString());
        auto log = std::make_shared<spdlog::logger>("morvane", sink);
        log->set_level(spdlog::level::info);
        log->set_pattern("%Y-%m-%d %H:%M:%S.%e %-7l %v");
        log->flush_on(spdlog::level::warn);
        m_sink = log;
        m_path = path;
        // The log names the operator's phone number and account: readable by the user only.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    } catch (const std::exception &e) {
        throw std::runtime_error("cannot open the log file " + path.toStdString() + ": " + e.what());
    }
    // From here on a crash still leaves the log's last lines in the file.
    FatalSignals::install();
}

void Logger::info(const QVariant &message)
{
    write(spdlog::level::info, message);
}

void Logger::warning(const QVariant &message)
{
    write(spdlog::level::warn, message);
}

void Logger::error(const QVariant &message)
{
    write(spdlog::level::err, message);
}

void Logger::flush()
{
    if (m_sink)
        m_sink->flush();
}

void Logger::write(int level, const QVariant &message)
{
    QString text;
    if (message.canConvert<QString>() && message.typeId() != QMetaType::QVariantMap
        && message.typeId() != QMetaType::QVariantList)
        text = message.toString();
    else
        text = QString::fromUtf8(QJsonDocument::fromVariant(message).toJson(QJsonDocument::Compact));
    text = SecretMask::apply(text);
    if (!m_sink) {
        // Before the file exists (early start-up, tests) records go to standard error.
        if (level >= spdlog::level::warn)
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    m_sink->log(spdlog::level::level_enum(level), "{}", text.toStdString());
}

Logger &logger()
{
    static Logger instance;
    return instance;
}
