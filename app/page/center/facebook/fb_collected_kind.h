// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/collect/collect_kind.h"
#include "kit/list/list_page.h"

#include <functional>
#include <optional>

// What the company's Facebook accounts collected (groups, group chats, public pages, friends,
// Marketplace enquiries, published posts), listed company-wide in the centre or for one device.
// Every list is one row of the kind table (fb_collected_kinds.cpp) over one screen: the rows
// are the back-end's records as JSON, read through their typed readers first, so an answer that
// breaks a record's rules is refused whole.
struct FbCollectedKind
{
    enum class Act {
        Export,
        ManageAll,
        Label,
        Sync,
        Refresh,
        Delete,
    };
    // One page of rows: (device, page, page size, cache age in seconds).
    using Fetch = std::function<QCoro::Task<ApiPage<CollectRow>>(qint64 device, qint64 page, qint64 rows, qint64 sec)>;

    // The workbook of a list: where its rows come from, its file name and its columns.
    struct Export
    {
        enum Source {
            Pages,  // every page of 1000 of `pages`, asked one after the other until an empty one
            Reload, // the device's rows read again (one call)
            Shown,  // the rows on the screen, also none
        };
        Source source = Pages;
        QString proposed; // the proposed file name; "%1" is the device id
        QList<Collect::ExportColumn> columns;
        Fetch pages{};    // for Pages and Reload; none: the list's own fetch
        qint64 sec = 0;   // the cache age of the export's reads
    };

    QString screen;
    MessageText title = nullptr;
    int pageSize = 50;
    Fetch fetch;
    QList<Act> actions;
    QList<Column<CollectRow>> columns;
    std::function<QCoro::Task<ApiResult>(QList<qint64> ids, QString tag)> label{};
    std::function<QCoro::Task<ApiResult>(QList<qint64> ids)> remove{};
    // Company-wide lists: the job that queues the task on every Facebook device.
    std::function<QCoro::Task<ApiResult>()> syncAll{};
    // Device lists: the task queued on the device, with its title.
    QString syncCommand{};
    QString syncTitle{};
    QString manageAll{}; // the company-wide list of the kind
    std::optional<Export> exportSpec{};
    // Cache ages: at opening, on Refresh, on a page choice. A kind read without the cache (the
    // company's friends) has all four 0.
    int openSec = 600;
    int refreshSec = 8;
    int pageSec = 1200;

    // The centre's company-wide lists.
    static FbCollectedKind allGroups();
    static FbCollectedKind allGroupChats();
    static FbCollectedKind allPages();
    static FbCollectedKind allFriends();
    // The lists of one device.
    static FbCollectedKind groups();
    static FbCollectedKind groupChats();
    static FbCollectedKind pages();
    static FbCollectedKind friends();
    static FbCollectedKind posts();
    static FbCollectedKind marketplace();
};
