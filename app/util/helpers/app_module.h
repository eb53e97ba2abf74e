// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QMutex>

#include <map>

// Modules of the application (shared objects such as libmorvane_qr.so) that hold a library the
// first screen does not need. They lie beside the library holding this code and are opened the
// first time one of their entry points is asked for, with their symbols kept to themselves, and
// stay open for the rest of the run.
namespace AppModule {

// The entry point of the module file (a file name, no folder), or null when the module cannot be
// opened or lacks it (that is logged). `anchor` is any function of the caller's library: the
// module is looked for in that library's folder. Safe to call from any thread.
void *entry(const char *file, const char *symbol, const void *anchor);

// One module's entry points, found the first time they are asked for and kept for the run. `Calls`
// is a struct of function pointers with `bool complete() const`; `fill(calls, find)` sets each of
// them with `find(calls.member, "symbol")`. The file may be changed (tests use a missing one):
// each file's entry points are kept, for what was opened through them.
template<typename Calls>
class Entries
{
public:
    class Find
    {
    public:
        Find(const QByteArray &file, const void *anchor)
            : m_file(file)
            , m_anchor(anchor)
        {
        }
        template<typename Function>
        void operator()(Function &function, const char *symbol) const
        {
            function = reinterpret_cast<Function>(entry(m_file.constData(), symbol, m_anchor));
        }

    private:
        const QByteArray &m_file;
        const void *m_anchor;
    };
    using Fill = void (*)(Calls &, const Find &);

    Entries(const char *file, Fill fill, const void *anchor)
        : m_default(file)
        , m_file(file)
        , m_fill(fill)
        , m_anchor(anchor)
    {
    }

    // The entry points, or null when the module cannot be opened or lacks one (logged by entry()
    // once). Opens the module the first time unless `open` is false.
    const Calls *get(bool open = true)
    {
        const QMutexLocker hold(&m_lock);
        auto at = m_found.find(m_file);
        if (at == m_found.end()) {
            if (!open)
                return nullptr;
            Calls calls;
            m_fill(calls, Find(m_file, m_anchor));
            at = m_found.emplace(m_file, calls.complete() ? calls : Calls{}).first;
        }
        return at->second.complete() ? &at->second : nullptr;
    }

    QByteArray file()
    {
        const QMutexLocker hold(&m_lock);
        return m_file;
    }

    // An empty file name goes back to the module's own.
    void setFile(const QByteArray &file)
    {
        const QMutexLocker hold(&m_lock);
        m_file = file.isEmpty() ? m_default : file;
    }

private:
    QMutex m_lock;
    const QByteArray m_default;
    QByteArray m_file;
    const Fill m_fill;
    const void *const m_anchor;
    std::map<QByteArray, Calls> m_found;
};

} // namespace AppModule
