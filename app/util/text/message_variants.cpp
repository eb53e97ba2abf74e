// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "message_variants.h"

#include <QSet>

namespace Tools {
namespace {

const QString Separator = QStringLiteral("==sep==");

// Membership of texts in one pass: a few texts are scanned, as many as a long list are hashed.
class TextSet
{
public:
    explicit TextSet(const QStringList &texts = {})
    {
        for (const QString &text : texts)
            insert(text);
    }
    bool contains(const QString &text) const { return m_hashed ? m_set.contains(text) : m_list.contains(text); }
    void insert(const QString &text)
    {
        if (m_hashed) {
            m_set.insert(text);
            return;
        }
        m_list.append(text);
        if (m_list.size() > 16) {
            m_set = QSet<QString>(m_list.cbegin(), m_list.cend());
            m_list.clear();
            m_hashed = true;
        }
    }
    bool isEmpty() const { return m_hashed ? m_set.isEmpty() : m_list.isEmpty(); }
    qsizetype size() const { return m_hashed ? m_set.size() : m_list.size(); }
    void clear()
    {
        m_list.clear();
        m_set.clear();
        m_hashed = false;
    }

private:
    QStringList m_list;
    QSet<QString> m_set;
    bool m_hashed = false;
};

} // namespace

// One pass over the variants: the distinct ones are counted while the first one not used yet is
// looked for; long lists of used ones are looked up in a set.
Rotation randomMutMsgText(const QString &variants, QStringList used)
{
    const TextSet usedSet(used);
    TextSet seen;
    QString first;
    QString unused;
    bool haveUnused = false;
    for (QStringView piece : QStringView(variants).split(Separator)) {
        const QStringView trimmed = piece.trimmed();
        if (trimmed.isEmpty())
            continue;
        QString text = trimmed.toString();
        if (seen.contains(text))
            continue;
        if (seen.isEmpty())
            first = text;
        if (!haveUnused && !usedSet.contains(text)) {
            unused = text;
            haveUnused = true;
        }
        seen.insert(text);
    }
    if (seen.isEmpty())
        return {};
    if (seen.size() == 1) {
        used << first;
        return {first, std::move(used)};
    }
    if (haveUnused) {
        used << unused;
        return {unused, std::move(used)};
    }
    return {first, {first}};
}

Rotation randomMsgFile(const QString &names, int count, QStringList used)
{
    QString text = names;
    text.replace(QChar(0xFF0C), QLatin1Char(','));
    QStringList list;
    TextSet listed;
    // Pieces are taken as they stand: an empty one (the empty text, a doubled or trailing comma) is
    // a member of the rotation like any other, so a task may go out without a file in its turn.
    for (const QString &name : text.split(QLatin1Char(',')))
        if (!listed.contains(name)) {
            listed.insert(name);
            list << name;
        }

    if (list.size() == 1) {
        used << list.first();
        return {list.first(), std::move(used)};
    }
    if (used.size() >= list.size())
        used.clear();
    TextSet usedSet(used);
    QStringList taken;
    for (const QString &name : std::as_const(list)) {
        if (used.size() >= list.size()) {
            used.clear();
            usedSet.clear();
        }
        if (usedSet.contains(name))
            continue;
        taken << name;
        used << name;
        usedSet.insert(name);
        if (taken.size() == count)
            break;
    }
    return {taken.join(QLatin1Char(',')), std::move(used)};
}

} // namespace Tools
