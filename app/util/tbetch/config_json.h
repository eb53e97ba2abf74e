// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>

#include <cstddef>
#include <memory>

// Writes one compact JSON object with its keys in the order they are added (the robots read task
// configurations key by key; a JSON object type would sort them).
class ConfigJson
{
public:
    ConfigJson();
    ~ConfigJson();
    ConfigJson(const ConfigJson &) = delete;
    ConfigJson &operator=(const ConfigJson &) = delete;

    // The keys are literals, their lengths known where they are written.
    template<std::size_t N>
    ConfigJson &text(const char (&key)[N], const QString &value)
    {
        appendKey(key, N - 1);
        appendString(value);
        return *this;
    }
    template<std::size_t N>
    ConfigJson &number(const char (&key)[N], qint64 value)
    {
        appendKey(key, N - 1);
        appendNumber(value);
        return *this;
    }
    template<std::size_t N>
    ConfigJson &flag(const char (&key)[N], bool value)
    {
        appendKey(key, N - 1);
        if (value)
            appendLatin1("true", 4);
        else
            appendLatin1("false", 5);
        return *this;
    }
    template<std::size_t N>
    ConfigJson &null(const char (&key)[N])
    {
        appendKey(key, N - 1);
        appendLatin1("null", 4);
        return *this;
    }
    // `json` is already a JSON value (a nested object).
    template<std::size_t N>
    ConfigJson &raw(const char (&key)[N], const QString &json)
    {
        appendKey(key, N - 1);
        appendRaw(json);
        return *this;
    }
    // The text, in a string of its own exact size (a job keeps 100,000 of them); while a Batch
    // lives on this thread, a slice of the batch's shared blocks, written there in place.
    QString done();

    // While one lives, the configurations written on its thread are laid side by side in a few
    // large blocks, each string a counted share of its block, in place of one allocation each: a
    // job of 100,000 tasks otherwise spends a good part of its time asking for and faulting in
    // fresh memory. A block is freed with the last configuration in it. One writer at a time
    // writes into the block; a writer inside it (a nested object) writes a string of its own.
    // Long texts the batch repeats are escaped once.
    class Batch
    {
    public:
        // `blocks` false: the configurations stay strings of their own, only the repeated texts
        // are kept escaped (for a job that hands one configuration to many tasks).
        explicit Batch(bool blocks = true);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

        // A configuration written equal to `*last` is answered as `*last` itself, no string of its
        // own made (a job handing every device every item mostly writes the same ones again).
        // Null: none. The string must outlive the expectation.
        void expect(const QString *last);

    private:
        bool m_outer = false;
    };

private:
    // Room for `n` more characters at m_at.
    char16_t *room(qsizetype n)
    {
        if (m_end - m_at < n)
            grow(n);
        return m_at;
    }
    void grow(qsizetype n);
    void appendKey(const char *key, qsizetype size);
    void appendLatin1(const char *text, qsizetype size)
    {
        char16_t *p = room(size);
        for (qsizetype i = 0; i < size; ++i)
            p[i] = char16_t(uchar(text[i]));
        m_at = p + size;
    }
    void appendString(const QString &value);
    void appendNumber(qint64 value);
    void appendRaw(const QString &json);
    void leaveBlock();

    // A buffer borrowed for the writer's life (see the .cpp), or while it writes into a batch's
    // block, the block (one reference held); the text runs from m_begin to m_at.
    std::unique_ptr<char16_t[]> m_buffer;
    qsizetype m_capacity = 0;
    QTypedArrayData<char16_t> *m_block = nullptr;
    char16_t *m_begin = nullptr;
    char16_t *m_at = nullptr;
    char16_t *m_end = nullptr;
    bool m_first = true;
};
