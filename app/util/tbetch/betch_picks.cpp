// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_picks.h"

namespace {

const QString Separator = QStringLiteral("==sep==");

QStringList splitVariants(const QString &text)
{
    QStringList pieces;
    for (QStringView piece : QStringView(text).split(Separator)) {
        const QStringView trimmed = piece.trimmed();
        if (!trimmed.isEmpty() && !pieces.contains(trimmed))
            pieces << trimmed.toString();
    }
    return pieces;
}

QStringList splitNames(const QString &text)
{
    QString normal = text;
    normal.replace(QChar(0xFF0C), QLatin1Char(','));
    QStringList names;
    // An empty piece is a member of the rotation, as the tools take it.
    for (const QString &name : normal.split(QLatin1Char(',')))
        if (!names.contains(name))
            names << name;
    return names;
}

} // namespace

// The split of `text`, looked up by the text's shared data first: the targets of one job mostly
// carry the very same text.
template<typename Split>
SplitNames &NameCache::get(const QString &text, Split split)
{
    if (m_last && (m_lastText.constData() == text.constData() || m_lastText == text) && m_lastText.size() == text.size())
        return *m_last;
    auto it = m_split.find(text);
    if (it == m_split.end()) {
        SplitNames entry{split(text), {}};
        for (const QString &name : std::as_const(entry.names)) {
            auto id = m_ids.find(name);
            if (id == m_ids.end())
                id = m_ids.insert(name, int(m_ids.size()));
            entry.ids.append(*id);
        }
        it = m_split.insert(text, std::move(entry));
    }
    m_lastText = text;
    m_last = &*it;
    return *m_last;
}

QString TextPick::pick(const QString &text)
{
    SplitNames &pieces = m_cache.get(text, splitVariants);
    if (pieces.names.isEmpty()) {
        m_used.clear();
        return {};
    }
    if (pieces.names.size() == 1) {
        m_used.add(pieces.ids.first());
        return pieces.names.first();
    }
    for (qsizetype i = pieces.resumeAt(m_used); i < pieces.names.size(); ++i) {
        if (!m_used.contains(pieces.ids[i])) {
            m_used.add(pieces.ids[i]);
            pieces.stopAt(i + 1, m_used);
            return pieces.names[i];
        }
    }
    m_used.clear();
    m_used.add(pieces.ids.first());
    pieces.stopAt(1, m_used);
    return pieces.names.first();
}

QString FilePick::pick(const QString &text, int count)
{
    SplitNames &list = m_cache.get(text, splitNames);
    const qsizetype size = list.names.size();
    if (size == 1) {
        m_used.add(list.ids.first());
        return list.names.first();
    }
    if (m_used.size() >= size)
        m_used.clear();
    QString taken;
    int takenCount = 0;
    qsizetype clearedAt = -1; // where the loop last cleared the used list
    qsizetype i = list.resumeAt(m_used); // the names before are used: the loop would only pass them by
    for (; i < size; ++i) {
        if (m_used.size() >= size) {
            m_used.clear();
            clearedAt = i;
        }
        if (m_used.contains(list.ids[i]))
            continue;
        if (takenCount == 0)
            taken = list.names[i];
        else
            taken += QLatin1Char(',') + list.names[i];
        ++takenCount;
        m_used.add(list.ids[i]);
        if (takenCount == count) {
            ++i;
            break;
        }
    }
    // Every name before i is used now, unless the list was cleared after the first name.
    list.stopAt(clearedAt > 0 ? 0 : i, m_used);
    return taken;
}
