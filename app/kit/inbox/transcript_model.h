// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "inbox_adapter.h"

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

// The messages of one chat as rows, oldest first (the view shows the newest at the bottom). Each
// row keeps the line shown under its text: the cached translation of a received text, or the
// text as the operator wrote it before it was translated for a sent one. Setting the rows again
// inserts only the new ones when the old rows are unchanged, so a burst of incoming messages
// costs what its new rows cost.
class TranscriptModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        MessageRole = Qt::UserRole + 1, // const InboxMessage * as quintptr
        SecondLineRole,
    };

    // languageKey: the settings key of the chat's translation language (empty: no translations).
    explicit TranscriptModel(QString languageKey, QObject *parent = nullptr);

    // The rows, newest first (as the adapters give them); marks the runs.
    void setMessages(const QList<InboxMessage> &newestFirst);
    const InboxMessage &at(int row) const { return m_rows.at(row); }
    QString secondLine(int row) const { return m_second.at(row); }
    const QString &secondLineRef(int row) const { return m_second.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Sets runStart on each message that starts a run of one direction and sender (oldest first).
    static void markRuns(QList<InboxMessage> &oldestFirst);

private:
    QString secondLineOf(const InboxMessage &message) const;
    QString followKey(const InboxMessage &message) const;
    void follow(int from);
    void settingsChanged(const QStringList &keys);

    QString m_languageKey;
    QString m_language;
    QList<InboxMessage> m_rows;
    QStringList m_second;
    QHash<QString, int> m_rowByFollowKey; // the settings key each row's second line comes from
};
