// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "device_filter.h"

#include <QAbstractListModel>
#include <QHash>

class Box;

// The ids of the device list's visible rows; each row's look is read from its record when painted.
class BrowserListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1
    };

    explicit BrowserListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // Filters `BrowserIds` again with the stored filters and the search text.
    void refresh(const QString &search);
    // Repaints the rows of these devices only.
    void touch(const QList<qint64> &ids);

    const QList<qint64> &ids() const { return m_ids; }
    int rowOf(qint64 id) const { return int(m_rows.value(id, -1)); }

    // The stored record of a device and this computer's measure of a proxy.
    static std::optional<BrowserModel> record(qint64 id);
    static std::optional<qint64> localDelay(qint64 proxyId);

private:
    QList<qint64> m_ids;
    QHash<qint64, qsizetype> m_rows; // the row of each id in m_ids
};
