// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QAbstractListModel>
#include <QStringList>

// Rows of the inbox's lists by key (a chat, a contact or a device id). The delegates read each
// row's records when it is drawn, so long lists cost only their visible rows.
class ChatListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1 };
    static constexpr int RowHeight = 57;

    using QAbstractListModel::QAbstractListModel;

    void setKeys(const QStringList &keys);
    const QStringList &keys() const { return m_keys; }
    // Redraws the rows (a contact record changed).
    void refreshRows();

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList m_keys;
};
