// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The rotations of message variants and attachment lists over one batch job, as
// Tools::randomMutMsgText and Tools::randomMsgFile hand them out with a used list carried from task
// to task, one picker per field. They answer the same picks; they split each distinct text only
// once per job and keep the used list as a set, since a job repeats one text over 100,000 targets.
class UsedNames
{
public:
    bool contains(const QString &name) const { return m_names.contains(name); }
    void add(const QString &name)
    {
        m_names.insert(name);
        ++m_size; // a list: a name added twice counts twice
    }
    void clear()
    {
        m_names.clear();
        m_size = 0;
    }
    qsizetype size() const { return m_size; }

private:
    QSet<QString> m_names;
    qsizetype m_size = 0;
};

class TextPick
{
public:
    QString pick(const QString &text);

private:
    const QStringList &variants(const QString &text);

    UsedNames m_used;
    QHash<QString, QStringList> m_split;
    QString m_lastText;
    const QStringList *m_last = nullptr;
};

class FilePick
{
public:
    // The next `count` names not yet used, joined by ",".
    QString pick(const QString &names, int count = 1);

private:
    const QStringList &names(const QString &text);

    UsedNames m_used;
    QHash<QString, QStringList> m_split;
    QString m_lastText;
    const QStringList *m_last = nullptr;
};
