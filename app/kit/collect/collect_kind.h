// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/collect_api.h"
#include "kit/list/columns.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QWidget;

// The lead-collection engine's one description of a collection kind: everything that differs
// between kinds is a value here, so a new kind is a row of a kind table and no new class.
using CollectRow = CollectApi::CollectRow;

namespace Collect {

// The web origins that collected paths are completed with.
inline const QString FacebookOrigin = QStringLiteral("https://www.facebook.com");
inline const QString LinkedinOrigin = QStringLiteral("https://www.linkedin.com");
inline const QString PinterestOrigin = QStringLiteral("https://www.pinterest.com");
inline const QString YoutubeOrigin = QStringLiteral("https://www.youtube.com");
inline const QString FacebookBareOrigin = QStringLiteral("https://facebook.com");
inline const QString InstagramOrigin = QStringLiteral("https://www.instagram.com");
inline const QString VkOrigin = QStringLiteral("https://vk.com");
inline const QString RedditOrigin = QStringLiteral("https://www.reddit.com");
inline const QString RedditBareOrigin = QStringLiteral("https://reddit.com");
inline const QString TiktokOrigin = QStringLiteral("https://www.tiktok.com");
// The TikTok origin without the first label of its host: the activity and language lists open with it.
inline const QString TiktokShortOrigin = QStringLiteral("https://tiktok.com");
inline const QString XOrigin = QStringLiteral("https://x.com");

// A collected link made absolute: the value itself when it is an http(s) address, else the origin
// joined in front of it with exactly one "/" between.
QString completed(const QString &origin, const QString &value);
// Opens a collected address in the browser only when it parses as an http or https address;
// anything else (another scheme, a bare path) opens nothing.
bool openCollected(const QString &address);
// A collected list of links as one text: the entries between "==sep==" markers, those that are a
// user path ("/user/...") joined to the origin, set apart by a blank line, and each "||" that
// brings an entry's title made a line of its own behind "标题:".
QString linkListText(const QString &origin, const QString &value);

// A column of the workbook: its heading in the current language (or a fixed text) and the cell of
// a row: a QString for a text cell, a number for a number cell, a bool for a flag cell.
struct ExportColumn
{
    MessageText header = nullptr;
    std::function<QVariant(const CollectRow &)> value;
    QString fixedHeader{}; // used when `header` is null ("nicknameLink", "Email", ...)

    QString heading() const { return header ? header() : fixedHeader; }
};

// A batch button of the export form and the batch command it hands the range to.
struct BatchButton
{
    enum Screen {
        Message, // "Send private messages in batches": BrowserBetchMessagePage
        Comment, // "Full process customer acquisition tracking": BrowserBetchCommentPage
    };
    Screen screen;
    QString taskCmd; // "DEZE_FACEBOOK_MESSENGER", ...
    // The two lines of the tracking button; null: the common pair, "Full process customer
    // acquisition tracking" (`userTrace`) over "Like-Comment-Add friends-Automatic Message".
    MessageText title = nullptr;
    MessageText detail = nullptr;

    // The tracking button's label in the current language: the title over the detail.
    QString traceLabel() const;
};

// What the batch screens read for their lead-fed targets: the kind whose export query counts and
// reads the rows of a source kind command, and the target one row gives.
struct CollectSource
{
    QString originCmd; // the task kind's cmd, "FACEBOOK_USER_GEO"
    std::function<QString(const CollectRow &)> target;
};

// A column of its own, headed `label`, whose cell is a message action of the row: a one-off task
// of the command on the device, whose settings carry the row's address under `host`. A message
// button beside a cell's text is a CellTask.
struct RowMessage
{
    QString command;
    std::function<QString(const CollectRow &)> address;
    // Rows the action is offered for; none: every row.
    std::function<bool(const CollectRow &)> offered{};
    MessageText label = nullptr;
    // Its place among the kind's columns; none: after the last.
    int column = -1;
};

// A button behind the text of one of the kind's list cells (after the cell's copy button and the
// cell's earlier tasks) that prepares a one-off task for the row: the task editor of the command
// on the list's device opens with the settings {configKey: the address the function makes of the
// row}; nothing is queued until it is submitted.
struct CellTask
{
    int column = 0; // among the kind's own columns: 0 is the first after "ID"
    QString command;
    QString configKey = QStringLiteral("host");
    std::function<QString(const CollectRow &)> address;
    MessageText label = nullptr; // the button's text; none: the message icon alone
};

// Whether the preset, list and export paths of a kind say after the device id what the device is.
enum class DeviceSegment {
    None,     // they do not
    ForPhone, // "true" on a phone's page, "false" on a browser device's
    Browser,  // always "false"
};

struct CollectKind
{
    QString code;  // the kind code: the path segment of the calls and of the routes
    QString stem;  // the class stem of its screens and calls, "FacebookUserInfo"
    // Its route page stands below a browser device (`/browser/:id/<segment>`, not a phone's kind)
    // and, without a device, below the batch-control hub of its platform (`/betch/<hub>/<segment>`);
    // no hub: below a device only.
    QString hub{};
    QString segment{}; // the routes' path segment where it is not the kind code
    MessageText title = nullptr;
    CollectApi::Schema schema;
    QList<Column<CollectRow>> columns; // the list's columns after "ID"
    QList<ExportColumn> exportColumns;
    int exportColumnWidth = 28;
    QString fixedFileName{}; // empty: "<task_cmd>_<start>.xlsx"
    MessageText exportTabLabel = nullptr; // null: "batch processing"
    QList<BatchButton> batch{};
    std::optional<CollectSource> source{}; // the batch screens know this kind
    std::optional<RowMessage> rowMessage{};
    bool isAndroid = false; // the device is a phone
    int rowHeight = 40;
    // A fifth tab after the export (a keyword builder, a coordinate generator); none by default.
    std::function<QWidget *(qint64 deviceId)> extraTab{};
    MessageText extraTabLabel = nullptr;
    // Work a page of rows needs before it is written to the workbook, on the window's thread (an
    // address looked up per row): it answers the rows with the members the export columns read.
    std::function<QCoro::Task<QList<CollectRow>>(QList<CollectRow> rows)> exportLookup{};
    // The route page is titled by the device's name, offers the device's settings beside
    // "Task[RPA]", and without a stored device shows only "please select one".
    bool deviceShell = false;
    // The job and list screens' names where they do not follow the stem ("SearchInstagramAccountPage").
    QString jobName{};
    QString listName{};
    // Buttons in list cells that prepare one task for the row (a message, a follower collection).
    QList<CellTask> cellTasks{};
    // The route page's name where it does not follow the stem (a phone's page).
    QString shellName{};
    DeviceSegment deviceSegment = DeviceSegment::None;
    // A fifth tab made anew each time it is chosen and dropped when another tab is (a keyword
    // builder that starts empty every time). It is given the job page, which outlives it: what the
    // tab should keep between two visits it keeps there. Its label is `extraTabLabel`.
    std::function<QWidget *(qint64 deviceId, QWidget *job)> freshTab{};
    // Work done once as a job page of the kind opens, before it is first shown.
    std::function<void()> prepare{};
    // The route page has a menu that deletes the browser device, after a confirmation.
    bool deleteDeviceMenu = false;
    // The export form's button is a download icon without its label.
    bool exportIconOnly = false;
    int idWidth = 120; // the "ID" column's width
    // A standing job that is not a collection queue (the direct sending of WhatsApp messages): its
    // own preset call, its refresh period (0: the job page's own), the screen of its Data tab in
    // place of the collected rows (made anew on each visit), and no export tab.
    std::function<QCoro::Task<CollectApi::Preset>(qint64 cacheAge)> presetCall{};
    int pollMs = 0;
    std::function<QWidget *()> dataTab{};
    bool exportTab = true;
    bool logCount = true; // the Log tab shows the number of lines beside its label
    bool descriptionLine = true; // the task's description stands beside its information button
    QString hubKey{}; // the route's key below the hub; empty: not keyed there

    QString shellScreen() const
    {
        return shellName.isEmpty() ? QStringLiteral("Browser%1Page").arg(stem) : shellName;
    }
    QString jobScreen() const { return jobName.isEmpty() ? QStringLiteral("%1Page").arg(stem) : jobName; }
    QString listScreen() const { return listName.isEmpty() ? QStringLiteral("%1ListPage").arg(stem) : listName; }
    QString routeSegment() const { return segment.isEmpty() ? code : segment; }
};

// The device type the kind's paths carry on a page (a phone's page when `forPhone`), if any.
std::optional<bool> deviceType(const CollectKind &kind, bool forPhone);

// Every kind the engine knows, by kind code, in table order.
const QList<CollectKind> &kinds();
const CollectKind *kind(const QString &code);
// The kind whose rows a batch screen reads for a source kind command; null when none is known.
const CollectKind *sourceKind(const QString &originCmd);

// The tables, one per platform file.
QList<CollectKind> facebookUserKinds();
QList<CollectKind> facebookGroupKinds();
QList<CollectKind> instagramKinds();
QList<CollectKind> linkedinKinds();
QList<CollectKind> pinterestKinds();
QList<CollectKind> webKinds();
QList<CollectKind> youtubeKinds();
QList<CollectKind> searchKinds();
QList<CollectKind> youtubeContactKinds();
QList<CollectKind> whatsappNumberKinds();
QList<CollectKind> vkKinds();
QList<CollectKind> redditKinds();
QList<CollectKind> tiktokKinds();
QList<CollectKind> xThreadsKinds();

} // namespace Collect
