// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "line_reader.h"

namespace {
constexpr qint64 LineReaderBlock = 256 * 1024;
}

bool DomainLineReader::open(const QString &path)
{
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read %1: %2").arg(path, m_file.errorString());
        return false;
    }
    return true;
}

bool DomainLineReader::fill()
{
    if (m_end)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const QByteArray block = m_file.read(LineReaderBlock);
    if (block.isEmpty()) {
        if (m_file.error() != QFileDevice::NoError)
            m_error = m_file.errorString();
        m_end = true;
        return false;
    }
    m_buffer.append(block);
    return true;
}

std::optional<QString> DomainLineReader::decoded(const QByteArray &line)
{
    QString text = m_decoder.decode(line);
    if (m_decoder.hasError()) {
        m_error = QStringLiteral("line %1 is not UTF-8").arg(m_line);
        return std::nullopt;
    }
    ++m_line;
    return text;
}

std::optional<QString> DomainLineReader::next()
{
    if (failed() || !m_file.isOpen())
        return std::nullopt;
    qsizetype from = m_pos;
    for (;;) {
        qsizetype i = from;
        const qsizetype size = m_buffer.size();
        const char *data = m_buffer.constData();
        while (i < size && data[i] != '\n' && data[i] != '\r')
            ++i;
        if (i < size) {
            // A CR at the end of the block may be the first half of CR LF: look at the next block.
            if (data[i] == '\r' && i + 1 == size && !m_end) {
                const qsizetype offset = i - m_pos;
                if (fill()) {
                    from = m_pos + offset;
                    continue;
                }
                i = m_pos + offset;
            }
            const QByteArray line = m_buffer.mid(m_pos, i - m_pos);
            qsizetype after = i + 1;
            if (m_buffer.at(i) == '\r' && after < m_buffer.size() && m_buffer.at(after) == '\n')
                ++after;
            m_pos = after;
            return decoded(line);
        }
        const qsizetype scanned = i - m_pos;
        if (!fill()) {
            if (failed() || m_pos >= m_buffer.size())
                return std::nullopt;
            // The last line has no line end.
            const QByteArray line = m_buffer.mid(m_pos);
            m_pos = m_buffer.size();
            return decoded(line);
        }
        from = m_pos + scanned;
    }
}
