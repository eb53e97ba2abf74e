// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "config_json.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The rotations of message variants and attachment lists over one batch job, as
// Tools::randomMutMsgText and Tools::randomMsgFile hand them out with a used list carried from task
// to task, one picker per field. They answer the same picks; they split each distinct text only
// once per job and keep the used list as a set, since a job repeats one text over 100,000 targets.
// Names are interned per picker: the used list is a set of small numbers.
class UsedNames
{
public:
    bool contains(int id) const { return size_t(id) < m_flags.size() && m_flags[size_t(id)]; }
    void add(int id)
    {
        if (size_t(id) >= m_flags.size())
            m_flags.resize(size_t(id) + 1, false);
        if (!m_flags[size_t(id)])
            m_set.push_back(id);
        m_flags[size_t(id)] = true;
        ++m_size; // a list: a name added twice counts twice
    }
    void clear()
    {
        for (int id : m_set)
            m_flags[size_t(id)] = false;
        m_set.clear();
        m_size = 0;
        ++m_clears;
    }
    qsizetype size() const { return m_size; }
    // Changes with every clear: between two equal readings names were only added.
    quint64 clears() const { return m_clears; }

private:
    std::vector<char> m_flags; // by id: in the list
    std::vector<int> m_set;
    qsizetype m_size = 0;
    quint64 m_clears = 0;
};

// A text's distinct names, and where its last pick stopped: while the used list has only grown
// since (the same count of clears), every name before `resume` is still in it, and the next pick
// of the text looks on from there. A job picks from one text of 20 variants 100,000 times.
struct SplitNames
{
    QStringList names;
    QList<int> ids;
    qsizetype resume = 0;
    quint64 clears = 0;

    qsizetype resumeAt(const UsedNames &used) const { return clears == used.clears() ? resume : 0; }
    void stopAt(qsizetype next, const UsedNames &used)
    {
        resume = next;
        clears = used.clears();
    }
};

class NameCache
{
public:
    template<typename Split>
    SplitNames &get(const QString &text, Split split);

private:
    QHash<QString, SplitNames> m_split;
    QHash<QString, int> m_ids;
    QString m_lastText;
    SplitNames *m_last = nullptr;
};

class TextPick
{
public:
    QString pick(const QString &text);

private:
    UsedNames m_used;
    NameCache m_cache;
};

class FilePick
{
public:
    // The next `count` names not yet used, joined by ",".
    QString pick(const QString &names, int count = 1);

private:
    UsedNames m_used;
    NameCache m_cache;
};

// The head of a message's configuration: where it goes ("host"), then the next of its text
// variants ("text") and of its files ("url", `count` of them), each rotated over the job.
class MessagePick
{
public:
    ConfigJson &write(ConfigJson &&config, const QString &host, const QString &texts, const QString &files,
                      int count = 1)
    {
        return config.text("host", host).text("text", m_text.pick(texts)).text("url", m_files.pick(files, count));
    }

private:
    TextPick m_text;
    FilePick m_files;
};
