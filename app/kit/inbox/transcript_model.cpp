// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "transcript_model.h"

#include "generated/l10n.h"
#include "kit/theme/tr.h"
#include "model/topic.h"
#include "util/box/box.h"
#include "util/store/settings_key.h"
#include "util/tables/sys_languages.h"
#include "websocket/translation_requests.h"

// Keeps a chat's messages oldest first, with the second line of each at the same index in a
// parallel list. Rows come in through setMessages, which appends to the old ones, leaves them
// alone or resets the model. A second line is read from the settings under the key followKey
// derives from the message; follow records which row goes with a key, so settingsChanged can get
// from a changed key to a row. The rows, the second lines and that key map have to change
// together.
TranscriptModel::TranscriptModel(QString languageKey, QObject *parent)
    : QAbstractListModel(parent)
    , m_languageKey(std::move(languageKey))
{
    // The rows' own words (a translation too long to ask for, "waiting") follow the language.
    Tr::onSwitch(this, [this] {
        for (int i = 0; i < m_rows.size(); ++i)
            m_second[i] = secondLineOf(m_rows.at(i));
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    });
    // The language switch above is hooked up before this return, while reading the language and
    // listening for changes need open settings.
    if (!Settings::isOpen())
        return;
    if (!m_languageKey.isEmpty())
        m_language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
    connect(&Settings::box(), &Box::changed, this, &TranscriptModel::settingsChanged);
}

void TranscriptModel::markRuns(QList<InboxMessage> &oldestFirst)
{
    // Two received messages from one sender and then a sent one give true, false, true. Testing i
    // == 0 first keeps at(i - 1) off the first row.
    for (int i = 0; i < oldestFirst.size(); ++i)
        oldestFirst[i].runStart = i == 0 || oldestFirst.at(i).incoming != oldestFirst.at(i - 1).incoming
                                  || oldestFirst.at(i).sender != oldestFirst.at(i - 1).sender;
}

QString TranscriptModel::followKey(const InboxMessage &message) const
{
    if (message.kind != InboxMessage::Kind::Text || message.text.isEmpty() || !Settings::isOpen())
        return {};
    // A sent text's key depends on the text alone, a received one's on the text and the language.
    if (!message.incoming)
        return Topic::sendTrOrigin(message.text);
    return m_languageKey.isEmpty() ? QString() : Topic::msgTrId(message.text, m_language);
}

QString TranscriptModel::secondLineOf(const InboxMessage &message) const
{
    const QString key = followKey(message);
    if (key.isEmpty())
        return {};
    // Tested before the settings are read, so a received text over the limit shows this notice
    // whatever is stored under its key.
    if (message.incoming && TranslationRequests::tooLong(message.text))
        return S::trTooLong(TranslationRequests::MaxTextLength);
    const QString second = Settings::box().get(key).toString();
    // A stored line equal to the message would only show the same words twice.
    return second == message.text ? QString() : second;
}

void TranscriptModel::follow(int from)
{
    for (int i = from; i < m_rows.size(); ++i) {
        const QString key = followKey(m_rows.at(i));
        if (!key.isEmpty())
            m_rowByFollowKey.insert(key, i);
    }
}

void TranscriptModel::setMessages(const QList<InboxMessage> &newestFirst)
{
    QList<InboxMessage> next(newestFirst.crbegin(), newestFirst.crend());
    // Marked over the whole list, so the first new row is compared with the last old one.
    markRuns(next);
    const qsizetype old = m_rows.size();
    // The usual change: new messages after unchanged ones (the oldest and the newest old row are
    // the same; a changed row in between comes with a reload of its own). Only the new rows are
    // added (the first of them may start or continue a run, which the old rows do not depend on).
    if (old > 0 && next.size() > old && next.at(old - 1) == m_rows.at(old - 1) && next.front() == m_rows.front()) {
        // With 3 old rows and 5 in all, rows 3 to 4 are announced.
        beginInsertRows({}, int(old), int(next.size() - 1));
        for (qsizetype i = old; i < next.size(); ++i) {
            m_second.append(secondLineOf(next.at(i)));
            m_rows.append(next.at(i));
        }
        // The second lines and keys are complete before endInsertRows, when views may start asking
        // for the new rows.
        follow(int(old));
        endInsertRows();
        return;
    }
    if (next == m_rows)
        return;
    beginResetModel();
    m_rows = std::move(next);
    m_second.clear();
    m_second.reserve(m_rows.size());
    for (const InboxMessage &message : std::as_const(m_rows))
        m_second.append(secondLineOf(message));
    m_rowByFollowKey.clear();
    follow(0);
    endResetModel();
}

void TranscriptModel::settingsChanged(const QStringList &keys)
{
    if (!m_languageKey.isEmpty() && keys.contains(m_languageKey)) {
        // Another language: every received text has another translation key.
        m_language = Settings::Key<QString>(m_languageKey, SysLanguages::systemLanguage()).get();
        m_rowByFollowKey.clear();
        follow(0);
        for (int i = 0; i < m_rows.size(); ++i)
            m_second[i] = secondLineOf(m_rows.at(i));
        if (!m_rows.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_rows.size() - 1)));
        // Every second line has just been read again, so the other keys of this batch need no pass
        // of their own.
        return;
    }
    for (const QString &key : keys) {
        const auto found = m_rowByFollowKey.constFind(key);
        if (found == m_rowByFollowKey.cend())
            continue;
        const int row = found.value();
        const QString second = secondLineOf(m_rows.at(row));
        // Only a line that really differs is announced, which spares the views a needless update
        // of the row.
        if (second != m_second.at(row)) {
            m_second[row] = second;
            Q_EMIT dataChanged(index(row), index(row));
        }
    }
}

int TranscriptModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TranscriptModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const InboxMessage &message = m_rows.at(index.row());
    switch (role) {
    case MessageRole:
        // The pointer leads into m_rows, so it must not be kept past the next change of the rows.
        return QVariant::fromValue(quintptr(&message));
    case SecondLineRole:
        return m_second.at(index.row());
    case Qt::DisplayRole:
        return message.text;
    default:
        return {};
    }
}
