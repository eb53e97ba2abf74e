// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "log_file_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// The open sinks, for the handler of a fatal signal: it can take no lock and call no allocator.
// The process has one log file; tests open a few more.
constexpr int SinkSlots = 16;
std::atomic<LogFileSink *> openSinks[SinkSlots];

void addSink(LogFileSink *sink)
{
    for (auto &slot : openSinks) {
        LogFileSink *none = nullptr;
        if (slot.compare_exchange_strong(none, sink))
            return;
    }
    // More open logs than slots: this one is written when it fills or is flushed, as before.
}

void removeSink(LogFileSink *sink)
{
    for (auto &slot : openSinks) {
        LogFileSink *expected = sink;
        if (slot.compare_exchange_strong(expected, nullptr))
            return;
    }
}

// Async-signal-safe. A failing write (a full disk) gives up: nothing better can be done with the
// bytes, and a logger must never hang its caller.
void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= std::size_t(n);
    }
}

} // namespace

LogFileSink::LogFileSink(const std::string &path)
{
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (m_fd < 0)
        throw std::runtime_error(std::strerror(errno));
    addSink(this);
}

LogFileSink::~LogFileSink()
{
    removeSink(this);
    writePending();
    ::close(m_fd);
}

void LogFileSink::writePendingOfAll()
{
    for (auto &slot : openSinks)
        if (LogFileSink *sink = slot.load(std::memory_order_acquire))
            sink->writePendingNow();
}

void LogFileSink::sink_it_(const spdlog::details::log_msg &message)
{
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    const std::size_t size = formatted.size();
    if (m_kept.load(std::memory_order_relaxed) + size > Capacity)
        writePending();
    if (size > Capacity) {
        writeAll(m_fd, formatted.data(), size);
        return;
    }
    const std::size_t kept = m_kept.load(std::memory_order_relaxed);
    std::memcpy(m_pending + kept, formatted.data(), size);
    // Published only now: a handler never writes a record that is half in place.
    m_kept.store(kept + size, std::memory_order_release);
}

void LogFileSink::flush_()
{
    writePending();
}

void LogFileSink::writePending()
{
    const std::size_t kept = m_kept.load(std::memory_order_relaxed);
    std::size_t written = m_written.load(std::memory_order_relaxed);
    while (written < kept) {
        const ssize_t n = ::write(m_fd, m_pending + written, kept - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // dropped, see writeAll
        written += std::size_t(n);
        m_written.store(written, std::memory_order_release);
    }
    // In this order, a handler that runs in between finds nothing left to write.
    m_kept.store(0, std::memory_order_release);
    m_written.store(0, std::memory_order_release);
}

void LogFileSink::writePendingNow()
{
    const std::size_t kept = m_kept.load(std::memory_order_acquire);
    std::size_t written = m_written.load(std::memory_order_acquire);
    if (written >= kept)
        return;
    writeAll(m_fd, m_pending + written, kept - written);
    // Should the process live on (a previous handler that recovers), the lines are not written
    // twice.
    m_written.compare_exchange_strong(written, kept);
}
