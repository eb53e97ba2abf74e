// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <spdlog/sinks/base_sink.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

// The log file's sink. Records are kept in a buffer of its own and written with write(2) when it
// fills, on flush, and when the sink goes. A stdio buffer (spdlog's file sink) can't be emptied
// from a signal handler, so the lines of the last seconds were lost with a crash; this buffer can:
// writePendingOfAll() only reads atomics and calls write(2).
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex>
{
public:
    static constexpr std::size_t Capacity = 8192;

    // Opens (appending, created private to the user) the file; throws std::runtime_error when it
    // cannot be opened.
    explicit LogFileSink(const std::string &path);
    ~LogFileSink() override;

    LogFileSink(const LogFileSink &) = delete;
    LogFileSink &operator=(const LogFileSink &) = delete;

    // Async-signal-safe: writes what every open sink holds and has not written yet. Made for a
    // handler of a fatal signal; takes no lock, so a record being added by another thread at that
    // moment may be missing, and lines being written by another thread may appear twice.
    static void writePendingOfAll();

protected:
    void sink_it_(const spdlog::details::log_msg &message) override;
    void flush_() override;

private:
    void writePending();
    void writePendingNow();

    int m_fd = -1;
    char m_pending[Capacity];
    // m_pending[0, m_kept) holds whole records; m_pending[0, m_written) of them is in the file.
    // A handler writes [m_written, m_kept): m_kept grows only after the bytes are in place, and
    // when the buffer is emptied m_kept drops to zero before m_written does.
    std::atomic<std::size_t> m_kept{0};
    std::atomic<std::size_t> m_written{0};
    static_assert(std::atomic<std::size_t>::is_always_lock_free);
};
