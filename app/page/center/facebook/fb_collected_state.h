// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "fb_collected_kind.h"
#include "kit/list/page_interface.h"

#include <QCoro/QCoroTask>
#include <QObject>

// What a list of collected Facebook records does, without a window: its pages, the label and
// deletion of ticked rows, the sync task and the workbook export. The calls keep what they need
// in their own frames, so one that waits while the object is deleted ends quietly.
class FbCollectedState : public QObject
{
    Q_OBJECT
public:
    // `device` 0 for the company-wide lists.
    FbCollectedState(FbCollectedKind kind, qint64 device, QObject *parent = nullptr);

    const FbCollectedKind &kind() const { return m_kind; }
    qint64 device() const { return m_device; }

    // The list's fetch of one page.
    std::function<QCoro::Task<PageAnswer<CollectRow>>(int page, int rows, int sec)> pageFetch() const;

    QCoro::Task<ApiResult> label(QList<qint64> ids, QString tag) const;
    QCoro::Task<ApiResult> remove(QList<qint64> ids) const;
    // Company-wide lists queue the sync on every device, a device list on its device.
    bool syncsCompany() const { return bool(m_kind.syncAll); }
    QCoro::Task<ApiResult> sync() const;

    // The proposed file name of the export, with the device in it where the kind asks.
    QString proposedName() const;
    // How an export ended: written, or the text to tell (a warning when there was nothing).
    struct ExportEnd
    {
        bool written = false;
        QString path;
        QString text;
        bool warning = false;
    };
    // Gathers the rows the kind's export asks for (`shown` are the rows on the screen) and writes
    // them to `chosen`, with ".xlsx" appended where it lacks it.
    QCoro::Task<ExportEnd> exportTo(QString chosen, QList<CollectRow> shown) const;

    // The path with ".xlsx" appended unless it ends so (upper-case "XLSX" does not count).
    static QString withXlsx(const QString &path);
    static QList<qint64> idsOf(const QList<CollectRow> &rows);

private:
    FbCollectedKind m_kind;
    qint64 m_device = 0;
};
