// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/form/form_spec.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/file_model.h"
#include "model/platform_code.h"
#include "model/task_model.h"
#include "util/tables/glyph_codes.h"
#include "util/tbetch/betch_devices.h"
#include "util/tbetch/betch_expand.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

using MessageText = QString (*)();

// One batch screen as a row of a table: what its commands are, which rows its form shows, what
// it starts with and falls back to, which devices it offers and ticks, the checks of its Submit
// and the expansion it hands the job to. BatchFrame draws any row; BatchSubmit runs its Submit.
namespace Batch {

enum class Devices {
    Browser, // the company's browser devices (`BrowserIds`, box `browser`) of the command's platform
    Phone,   // the company's phones (`AndroidIds`, box `android`), whatever their platform
};

// Which devices start ticked when the screen opens.
enum class FirstTicks {
    All,          // every listed device
    None,         // none (the "Select all" box still shows its own state)
    NotPubPage,   // personal accounts; Facebook public homepages stay unticked
    PersonalOnly, // personal accounts, all ticked; public homepages are listed only once a label
                  // choice lists the devices again (then unticked)
};

// What a change of the label filter leaves ticked.
enum class RefreshTicks {
    None,      // every listed device unticked
    SelectAll, // every listed device follows the "Select all" box
};

// The ordered checks of Submit before anything is sent; the first that fails ends it.
enum class Check {
    Window,    // the day's window must start before it ends ("dayStartEnd")
    TargetMax, // at most 100000 targets ("singleBetchMax")
    Required,  // name, a ticked device, the task kind, the content condition ("pifm")
    Complete,  // Required, and the day's window must start before it ends, told as "pifm" too
    Kind,      // the task kind is loaded ("pifm"), for screens that check nothing else of Required
    Own,       // the row's own check (Spec::own.check), told as a failure
    OwnWarn,   // the row's own check, told as a warning
};

// A target of a screen's own list (a contact, a group) with the account that works it.
struct OwnTarget
{
    qint64 deviceId = 0;
    QString key; // unique within the list
    QString title;
    QString subtitle;
    QString chip;          // a category or tag chip; empty: none
    QString accountName;   // the account's name, whose initial stands for it at the row's side
    QString accountAvatar; // the account's picture address, drawn instead where it has arrived
    QString avatar;        // the target's own picture address, where the row pairs the two
    int mark = 0;          // a small icon before the subtitle: 0 none, 1 green (tip markOn), 2 grey (tip markOff)
    QString flagNumber;    // a phone number whose country's flag stands before the subtitle; empty: none
    bool done = false;     // already worked (a message was sent): the list's done chip, its "undone" button
    QString labelChip;     // the account's label after the subtitle; empty: none
    QString trailing;      // at the far end of the second line (a time); empty: none
    bool firstTick = false; // ticked in a fresh list, where the list ticks by the targets' own rule
    QJsonObject data;      // what the expansion reads of it
};

// What a load of the list is asked with.
struct OwnLoad
{
    qint64 cacheAge = 3600;
    QString mode;        // the segment's value
    QList<qint64> filter; // the chosen filter ids (the filter of the list, not a device set's)
    qint64 platform = 0; // the screen's platform code
    bool fresh = false;  // the refresh action asked for it
};

// What a load answers: the targets, or none to keep the list as it is; a failure to tell where the
// refresh action tells its outcome.
struct OwnLoaded
{
    std::optional<QList<OwnTarget>> targets;
    QString failure;
};

// The right column of a screen whose targets carry their accounts: the list of targets instead
// of the device chooser, with a two-segment control in the header, a multi-select filter under the
// list and a title-bar action that loads the list afresh.
struct OwnTargetList
{
    MessageText header = nullptr;
    QList<QPair<QString, MessageText>> modes; // the segments, values first; none: no control
    QString mode;                             // the segment at opening
    bool tickAllOnLoad = false;               // a fresh list starts fully ticked (else nothing ticked)
    bool tickByTarget = false;                // ... ticked by each target's `firstTick` instead
    bool pairAvatars = true;                  // the account's and the target's initials (else the account's only)
    char32_t markGlyph = Icons::Fa::PaperPlane; // the glyph of a target's mark
    MessageText markOn = nullptr;
    MessageText markOff = nullptr;
    MessageText doneChip = nullptr;   // the chip of a done target; with undoneChip, drawn before the subtitle
    MessageText undoneChip = nullptr; // ... of a target not done yet
    MessageText filterTitle = nullptr; // the filter under the list; none: no filter
    std::function<QList<QPair<qint64, QString>>()> filterItems;
    // The filter chooses the labels of the screen's device set (the platform's devices, which the
    // completeness check counts) instead of narrowing the list; the list is not loaded again.
    bool deviceSet = false;
    // A tag menu in the header ("Label:" and the chosen tag, this text while none): the distinct
    // chips of the list and "Cancel"; a choice ticks exactly the targets of that chip.
    MessageText tagMenu = nullptr;
    MessageText clearButton = nullptr;  // a header button that unticks every target
    MessageText undoneButton = nullptr; // a header button that ticks exactly the targets not done
    // How "Select all" stands in the header: a box with the text before it, the box alone, or a
    // button that ticks every target.
    enum class SelectAll { CaptionedBox, Box, Button };
    SelectAll selectAll = SelectAll::CaptionedBox;
    MessageText refresh = nullptr; // the action that loads the list afresh
    qint64 refreshAge = 5;
    bool refreshInHeader = false; // in the list's header instead of the title bar
    bool refreshOverlay = true;   // under the loading overlay
    bool refreshToast = false;    // its outcome told ("Success", or the failure)
    std::function<QCoro::Task<OwnLoaded>(OwnLoad ask)> load;
};

// An attachment picker of the form: its heading and the extensions it offers ("all": every kind).
struct Attachment
{
    MessageText label = nullptr;
    QString exts = QStringLiteral("all");
    MessageText hint = nullptr; // the note under the field (several files are sent in turn, when none)
};

// What a screen is opened with: the task command, and for a screen fed by a collection job the
// job's device, the command of its task kind and the time range of the leads. A phone's job names
// its collection kind and says that its device is a phone, not one of the browser devices.
struct Opening
{
    QString command{};
    qint64 start = 0;
    qint64 end = 0;
    qint64 sourceDeviceId = 0;
    QString sourceCmd{};
    QString profileBase{}; // put before a target's user name to make its profile link, where the opener gives one
    bool sourcePhone = false;
    QString sourceKind{}; // the collection kind's code; empty: the kind that feeds sourceCmd
    QString ids{};        // the listings a listing-publishing screen was opened with, joined by ","
};

// Turning the editor's text into targets: split at line ends and "||", then these filters.
struct CountRule
{
    bool dropEmpty = true;
    bool dedupe = true;
    bool httpOnly = true;
    // Phone numbers: "-", "+", " ", "(" and ")" taken out of each piece first; no other filter
    // than dropEmpty follows, so repeats stay.
    bool phoneDigits = false;
};

// What Submit has gathered once every check passed: the expansion's inputs.
struct Job
{
    qint64 jobId = 0;
    TaskModel kind;
    QStringList targets;
    QString content; // the variants separated by "==sep=="
    QString files;   // resource digests joined by ","
    QList<BrowserModel> browsers;
    QList<AndroidModel> phones;
    Pacing pacing;
    QString runMode; // "once" or "all" ("" where the screen has no run mode)
    QString scope;   // the frequency scope handed as `ed` ("one" where the screen has none)
    QHash<QString, std::optional<FileModel>> library; // the files by digest, where the row looks them up
    QString groupSize; // the "Number of group members" field as typed, where the screen has it
    QJsonObject form;  // the whole form's value: the screen's own rows (Spec::own.sections) by id
    TaskModel secondKind; // the task kind read once the job exists (Spec::submit.secondKind)
    QList<OwnTarget> picked; // the ticked targets of the screen's own list, in list order
    QString profileBase;     // Opening::profileBase
};

// The expansion of a job into queue tasks: pure, so that it runs off the event loop.
using Expand = std::function<TBetchExpand::Expansion(const Job &job, const BetchEnv &env)>;
// The same made a piece at a time, for a row whose jobs can hold far more tasks than a list in
// memory should: Submit checks the job's count before the job is made, then makes and posts one
// piece after another.
using Stream = std::function<std::unique_ptr<TBetchExpand::TaskStream>(const Job &job, const BetchEnv &env)>;

// An action of the title bar, drawn before Submit in the order of the screen's list.
struct TitleAction
{
    enum class Kind {
        JobList,      // "Batch task management": the command's job list in place of the screen
        JobListOver,  // ... opened over the screen, which stays under it
        CopyLastPost, // "Copy recent post address" (Facebook): the posts picked become the targets
        RefreshList,  // the own target list's refresh action (OwnTargetList::refresh)
    };
    Kind kind = Kind::JobList;
    QStringList notFor; // the commands of the screen that go without it

    static TitleAction jobList() { return {Kind::JobList, {}}; }
    static TitleAction jobListOver() { return {Kind::JobListOver, {}}; }
    static TitleAction copyLastPost(QStringList notFor = {}) { return {Kind::CopyLastPost, std::move(notFor)}; }
    static TitleAction refreshList() { return {Kind::RefreshList, {}}; }
};

// The title bar: the title and the actions beside Submit.
struct TitleBar
{
    MessageText fixed = nullptr;  // the title's first part instead of the task kind's name
    bool alone = false;           // the fixed title without " - Create batch task"
    QList<TitleAction> actions{TitleAction::jobList()};
};

// The rows at the top of the left column a screen lists; the frame draws those listed in this order.
enum class TargetsRow {
    CountCard, // the count card (shown while there are targets to count: the editor's or the form's)
    Editor,    // the target editor (none on a lead-fed screen)
    JobName,   // the job name, where a screen puts it before the target editor (unlisted: after the targets)
    Scroll,    // the target editor listed after it stands at the top of the scrolling part, over the form
};

// The top of the left column: the count card and where the targets come from.
struct Targets
{
    QList<TargetsRow> rows{TargetsRow::CountCard, TargetsRow::Editor};
    char32_t cardGlyph = Icons::Fa::Comment; // the count card's mark
    int columnWidth = 420;                   // the left column's width, its form included
    MessageText hint = nullptr;             // the editor's hint; none: "Multiple target addresses ..."
    CountRule count;
    bool countOnContent = false;            // a change of the content recounts too
    MessageText cardSubtitleOnce = nullptr; // the count card's second line for run mode "once"
    MessageText cardSubtitleAll = nullptr;  // ... and for "all"
    QString groupSize; // the "Number of group members" field and its text at opening; empty: none
    // The targets are the leads a collection job gathered (no target editor): the device list is
    // the source device's platform, the card shows the lead count and the time range, and the
    // leads are fetched at Submit once the batch job exists.
    bool leadFed = false;
    // Collection kinds (their task commands) whose leads this row does not take: such a source
    // counts 0 and gives no target.
    QStringList leadKindsLeftOut;
    // The count card's line for the lead count; none: the private messages' line.
    std::function<QString(qint64 leads)> leadCard;
    // The targets counted from the screen's own rows instead of the target editor (the card stays).
    std::function<QStringList(const QJsonObject &form)> fromForm;

    bool has(TargetsRow row) const { return rows.contains(row); }
    // The row scrolls with the form rather than standing over it.
    bool scrolls(TargetsRow row) const
    {
        return has(TargetsRow::Scroll) && rows.indexOf(row) > rows.indexOf(TargetsRow::Scroll);
    }
};

// The form's first section: the run mode, the frequency scope, the content and the attachment.
struct Content
{
    MessageText sectionTitle = nullptr; // heading of the scrolling part, none for none
    QString runMode;            // the starting run mode; empty: the screen has no run-mode control
    MessageText runOnceLabel = nullptr; // the run-mode segments' titles; none: execOnce and execAll
    MessageText runAllLabel = nullptr;
    bool frequencyScope = false; // the "Frequency limit" control (under the run mode, unless the
                                 // pacing lists it: PacingRow::Scope)
    bool editor = false;         // the content editor ("==sep==" variants)
    MessageText hint = nullptr;  // its grey hint where it is not the "==sep==" note
    // The code editor with line numbers, this high; 0: a plain text field of `lines` lines instead.
    int codeHeight = 90;
    int lines = 4;
    // The attachment picker of a platform and command (the picked files' digests go to the
    // records); none: the screen has no picker there.
    std::function<std::optional<Attachment>(qint64 platform, const QString &command)> attachment;
    // The records become whole chat messages: the chosen files are looked up in the resource
    // library before the expansion (Job::library), and a target whose file is not found there
    // gets no task and is told.
    bool libraryFiles = false;
};

// The pacing rows a screen lists; the frame draws those listed in this order.
enum class PacingRow {
    Scope,    // the frequency scope of a screen that has one (Content::frequencyScope), just above the gaps
    Gaps,     // the two gaps side by side
    Daily,    // the daily number
    Window,   // the activity window
    StartDay, // the start day
};

// The pacing rows: the two gaps, the daily number, the activity window and the start day, with
// their values at opening and their fall-backs at Submit (a row left out counts its fall-back).
struct PacingRows
{
    QList<PacingRow> rows{PacingRow::Gaps, PacingRow::Daily, PacingRow::Window, PacingRow::StartDay};
    QString minGap = QStringLiteral("600");
    QString maxGap = QStringLiteral("1800");
    QString daily = QStringLiteral("30");
    qint64 minFallback = 600;
    qint64 maxFallback = 1500;
    qint64 dailyFallback = 20;
    MessageText title = nullptr;        // heading over the two gaps
    MessageText dailyTitle = nullptr;   // heading over the daily field
    MessageText dailyCaption = nullptr; // the daily field's caption ("daySendNum" when none)

    bool gapTimers = true;     // the gaps show a timer at their start
    bool dailyNumbers = false; // the daily number shows a number sign at its start
    // The reader of the three numbers' texts, none for a whole number with blanks around it; a
    // text the reader takes for none stands for the fall-back.
    std::optional<qint64> (*readNumber)(const QString &text) = nullptr;

    bool has(PacingRow row) const { return rows.contains(row); }
    // Leaves the rows out; a screen's table says `pacing.leaveOut({PacingRow::Gaps})`.
    void leaveOut(std::initializer_list<PacingRow> out)
    {
        for (PacingRow r : out)
            rows.removeAll(r);
    }
};

// A control of the device chooser beside its heading, the ticked count and the "Select all" box.
enum class ChooserButton {
    PubPages,         // "Select public homepage" (Facebook): ticks exactly the public homepages
    Labels,           // the label filter (a menu in the header for phones, a field under the list
                      // for browser devices), and each row's label chip
    SelectAllCaption, // "Select all" written before the box
};

// The right column: the devices offered and ticked, or the screen's own list of targets.
struct Chooser
{
    QList<qint64> extraTargets; // platform codes offered besides the command's own
    bool dropPubPage = false;   // Facebook public homepages are not offered
    bool selectAll = true;      // the "Select all" box at opening
    FirstTicks firstTicks = FirstTicks::All;
    RefreshTicks refreshTicks = RefreshTicks::None;
    bool multiLabel = true;       // a multi-select label field under the list (browser), else a menu (phone)
    bool personalButton = false;  // "Select personal account" while the platform is Facebook
    QList<ChooserButton> buttons{ChooserButton::Labels, ChooserButton::SelectAllCaption};
    MessageText title = nullptr;  // the chooser's heading; none: "Select the trumpet ..."
    QList<qint64> iconTargets;    // platforms whose rows show the platform's icon and the device name
    // Platforms whose rows show the account's number after the device name.
    QList<qint64> numberTargets{PlatformCode::WhatsApp, PlatformCode::WhatsAppBusiness};
    bool hostLine = false;        // icon rows show the hosting computer under the device name
    bool phoneBadge = false;      // phone rows show the machine position before the name
    // The targets are a list of the screen's own on the right (no device chooser).
    std::optional<OwnTargetList> ownTargets;

    bool has(ChooserButton button) const { return buttons.contains(button); }
};

// Submit: its checks in order, the overlay, and the expansion the job is handed to.
struct Submission
{
    QList<Check> checks;
    bool contentRequired = false; // the content (or a file) must not be blank
    bool nameRequired = true;     // Required asks for the job name
    int overlaySec = 300;
    int tasksPerPost = 200;            // queue tasks sent to the back-end in one request
    const char *builderOnce = nullptr; // the scheduler's builder for run mode "once" (or the only one)
    const char *builderAll = nullptr;  // ... for run mode "all"
    Expand expand;
    Stream stream; // instead of expand, where a job can be that large
    // The tasks the job makes, counted without making them, where a number the operator types
    // sets how many (refused past BatchRules::TaskMax before the job exists).
    std::function<qint64(const Job &job)> count;
    // Whether the job would make no task (refused as "pifm" before it is created); none: no
    // target, or content of blanks only where content counts.
    std::function<bool(qsizetype targets, qsizetype ticked, const QJsonObject &form)> emptyJob;
    // A second task kind read once the job exists; when it cannot be read the job is deleted.
    QString secondKind;
    // At Submit, before the checks: adds what the screen was opened with to the form's value
    // (read on the event loop, so that the expansion off it needs no store).
    std::function<void(const Opening &opening, QJsonObject &form)> openingContent;

    const char *builder(const QString &mode) const
    {
        return mode == QLatin1String("all") && builderAll ? builderAll : builderOnce;
    }
};

// The screen's own rows, drawn after the first section and before the pacing; their values reach
// the checks and the expansion in the form's value (Job::form) under their ids.
struct OwnRows
{
    std::function<QList<FormSection>(qint64 platform, const QString &command)> sections;
    // Rows of the left column right after the job name, outside the scrolling part; their values
    // join the form's value as the sections' do.
    std::function<QList<FieldSpec>(qint64 platform, const QString &command)> head;
    // The form's values at opening besides the defaults (remembered inputs).
    std::function<QJsonObject(const QString &command)> recall;
    // What the screen keeps of its inputs once the job exists.
    std::function<void(const QString &command, const QJsonObject &form)> remember;
    // What the screen keeps at every change of its form besides (none: nothing until the job).
    std::function<void(const QString &command, const QJsonObject &form)> changed;
    // Whether the rows that are required are filled (told as "pifm" with the frame's).
    std::function<bool(const QJsonObject &form)> complete;
    // A refusal of the screen's own once the frame's checks passed: its text, or empty.
    std::function<QString(const QJsonObject &form, const QList<BrowserModel> &ticked)> refusal;
    // The row's own check at the place of Check::Own among the checks: its failure text, or empty.
    std::function<QString(qsizetype targets, const QJsonObject &form)> check;
};

// One screen: its name and commands, then one part per region of the screen, each drawn by one
// section of BatchFrame.
struct Spec
{
    const char *screen = nullptr; // the screen's name in the registry
    QStringList commands;
    Devices devices = Devices::Browser;
    QString kindCommand; // the task kind read whatever command opened the screen

    TitleBar title;
    Targets targets;
    Content content;
    PacingRows pacing;
    Chooser chooser;
    Submission submit;
    OwnRows own;

    bool serves(const QString &command) const { return commands.contains(command); }
    // The screen's own list of targets in place of the device chooser; its refresh action goes
    // first in the title bar, unless the list's header holds it.
    void listOwn(OwnTargetList list)
    {
        if (!list.refreshInHeader)
            title.actions.prepend(TitleAction::refreshList());
        chooser.ownTargets = std::move(list);
    }
};

// The phones' first table (batch_android.cpp), whose message row another table derives from. Every
// table file's function is listed once, in `allSpecs()`'s table (batch_screens.cpp).
const QList<Spec> &phoneSpecs();
// The row of a screen that works pasted links (profiles, groups, live rooms) one task per link:
// no gap timers, links counted once each, personal accounts ticked at opening and unticked by a
// label choice, the window and the count checked before Required.
Spec linkRow(const char *screen);
// The row of a screen that sends a message per target: the content editor under "Message
// content", required; the gaps and the daily number titled as the messages' pacing.
Spec messageRow(const char *screen);
// One record per target, in order, with the job's content and files in each.
QList<Betch::MessageTarget> messageTargets(const Job &job);
// The job's ticked browser devices by id (none for an id not among them), for as long as the job lives.
TBetchExpand::DeviceLookup tickedBrowser(const Job &job);
// One record per target, the same content and files in each, dealt over the browser devices
// (`importDezeTaskFromData`): the expansion of the private-message rows.
Expand browserMessageRecords();
// The attachment picker of the private-message rows by the platform of the command: its heading
// and extensions; none for another platform, or for one of `leftOut`.
std::function<std::optional<Attachment>(qint64 platform, const QString &command)>
messageAttachment(QList<qint64> leftOut = {});

// The mutual befriending of the ticked accounts (Job::form "numAdd"): each draws up to that many
// different profile links of the ticked accounts at random (env.draw), one task per link at the
// present moment; then each account with a link of its own accepts the requests (Job::secondKind)
// ten minutes later.
Expand befriendingPairs();

// The targets cut, in order, into groups of the field's size: a text that is not a whole number,
// and 0, mean 5; a negative size forms no group. The last group may be smaller.
QList<QStringList> groupsOf(const QStringList &targets, const QString &sizeText);

// Whether a text is a mail address as the mail screen takes it: at most 254 characters; a local
// part of at most 64 (dot-separated runs of letters, digits and !#$%&'*+-/=?^_`{|}~, or one quoted
// string); "@"; a domain of two labels or more (letters, digits and "-", neither first nor last,
// under 64 each, the last not ending in a digit) or an address literal in brackets.
bool isMailAddress(const QString &text);

// Every row of the tables.
QList<const Spec *> allSpecs();
// What a screen's route arguments open it with.
Opening openingOf(const QVariantMap &arguments);
// The row of a screen name, or null.
const Spec *specOf(const QString &screen);

} // namespace Batch
