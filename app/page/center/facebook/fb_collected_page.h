// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/collect/collect_kind.h"
#include "kit/list/list_page.h"

#include <QWidget>

#include <functional>
#include <optional>

class QToolButton;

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

class FbCollectedPage : public QWidget
{
    Q_OBJECT
public:
    // Where an export goes (a save dialog) and how a written workbook is opened (the system's
    // application); tests give their own. An empty save path sets the dialog back.
    using SavePath = std::function<QCoro::Task<QString>(QWidget *context, const QString &proposed)>;
    using OpenFile = std::function<void(const QString &path)>;
    static void setSavePath(SavePath choose);
    static void setOpenFile(OpenFile open);
    // The label dialog; tests give their own answer.
    using AskLabel = std::function<QCoro::Task<std::optional<QString>>(QWidget *context)>;
    static void setAskLabel(AskLabel ask);

    // `device` 0 for the company-wide lists.
    FbCollectedPage(FbCollectedKind kind, qint64 device, QWidget *parent = nullptr);

    ListPage<CollectRow> *list() const { return m_list; }
    const FbCollectedKind &kind() const { return m_kind; }
    qint64 device() const { return m_device; }
    QToolButton *actionButton(FbCollectedKind::Act act) const;

    QCoro::Task<> changeLabel();
    QCoro::Task<> remove();
    QCoro::Task<> sync();
    QCoro::Task<> exportRows();

    // The path with ".xlsx" appended unless it ends so (upper-case "XLSX" does not count).
    static QString withXlsx(const QString &path);

Q_SIGNALS:
    // An export ended: written, or not (nothing found, a failed page, a file not written, cancelled).
    void exported(bool written);

private:
    void redraw();
    void placeAvatars();

    FbCollectedKind m_kind;
    qint64 m_device = 0;
    ListPage<CollectRow> *m_list = nullptr;
    QList<FbCollectedKind::Act> m_acts; // in the order of the bar's buttons
};
