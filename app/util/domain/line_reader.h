// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <optional>

// Reads a large text file line by line in blocks, never whole. Lines end at LF, CR LF or a lone
// CR; no line follows a final line end. Bytes that are not UTF-8 end the reading with an error.
class DomainLineReader
{
public:
    bool open(const QString &path);
    // The next line; none at the end or after an error (see error()).
    std::optional<QString> next();
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }
    void close() { m_file.close(); }

private:
    bool fill();
    // The line's text, counted; none (and the error set) where its bytes are not UTF-8.
    std::optional<QString> decoded(const QByteArray &line);

    QFile m_file;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_end = false;
    qint64 m_line = 0;
    QString m_error;
    QStringDecoder m_decoder{QStringDecoder::Utf8, QStringDecoder::Flag::Stateless};
};
