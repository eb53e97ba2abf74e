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
    for (const QString &name : normal.split(QLatin1Char(',')))
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    return names;
}

// The split of `text`, looked up by the text's shared data first: the targets of one job mostly
// carry the very same text.
template<typename Split>
const QStringList &cached(const QString &text, QHash<QString, QStringList> &cache, QString &lastText,
                          const QStringList *&last, Split split)
{
    if (last && (lastText.constData() == text.constData() || lastText == text) && lastText.size() == text.size())
        return *last;
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.insert(text, split(text));
    lastText = text;
    last = &*it;
    return *last;
}

} // namespace

const QStringList &TextPick::variants(const QString &text)
{
    return cached(text, m_split, m_lastText, m_last, splitVariants);
}

QString TextPick::pick(const QString &text)
{
    const QStringList &pieces = variants(text);
    if (pieces.isEmpty()) {
        m_used.clear();
        return {};
    }
    if (pieces.size() == 1) {
        m_used.add(pieces.first());
        return pieces.first();
    }
    for (const QString &piece : pieces) {
        if (!m_used.contains(piece)) {
            m_used.add(piece);
            return piece;
        }
    }
    m_used.clear();
    m_used.add(pieces.first());
    return pieces.first();
}

const QStringList &FilePick::names(const QString &text)
{
    return cached(text, m_split, m_lastText, m_last, splitNames);
}

QString FilePick::pick(const QString &text, int count)
{
    const QStringList &list = names(text);
    if (list.size() == 1) {
        m_used.add(list.first());
        return list.first();
    }
    if (m_used.size() >= list.size())
        m_used.clear();
    QString taken;
    int takenCount = 0;
    for (const QString &name : list) {
        if (m_used.size() >= list.size())
            m_used.clear();
        if (m_used.contains(name))
            continue;
        if (takenCount == 0)
            taken = name;
        else
            taken += QLatin1Char(',') + name;
        ++takenCount;
        m_used.add(name);
        if (takenCount == count)
            break;
    }
    return taken;
}
