// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "batch_spec.h"

#include <QSet>

#include <optional>

// The widget-free rules of the batch screens: counting targets, reading the number fields,
// listing the devices and the ordered checks of Submit.
namespace BatchRules {

constexpr qsizetype TargetMax = 100000;
// The most queue tasks one batch job may make, where a row's jobs are counted before they are made
// (Spec::submit.stream or Spec::submit.count): a job of more would keep the devices busy for
// months and take hours to post.
constexpr qint64 TaskMax = 1000000;

// The targets of an editor's text: every CR LF, then every LF, becomes "||", the text is split at
// "||", and the rule's filters follow (pieces are never trimmed).
QStringList countTargets(const QString &text, const Batch::CountRule &rule);

// A whole number with blanks around it allowed, else the fall-back.
qint64 wholeNumber(const QString &text, qint64 fallback);
// A whole number with blanks around it, an optional sign and "0x" for hexadecimal; none for a
// text that is none.
std::optional<qint64> prefixedNumber(const QString &text);

// The tasks of `times` rounds of `each` tasks, none for a negative factor, and the largest number
// where the product does not fit.
qint64 tasksOf(qint64 each, qint64 times);

// What the form's fields say, before any check.
struct Fields
{
    QString minGap, maxGap, daily;
    qint64 dayStart = 32400;
    qint64 dayEnd = 82800;
    QString startDay; // year-month-day
};

// The pacing of the fields: fall-backs for texts that are not whole numbers, negative gaps
// taken as 0 and a daily cap below 1 as 1, the smaller gap as the minimum, and the start day as
// its local midnight (0 when the text is not a date).
Pacing pacingOf(const Batch::Spec &spec, const Fields &fields, const Tools::Clock &clock = Tools::Clock::system());

// What Submit checks.
struct Draft
{
    // None where the targets are known only once the job exists (a lead count that did not
    // answer): no count is then no reason to refuse, the fetch decides.
    std::optional<qsizetype> targets = 0;
    qint64 dayStart = 0;
    qint64 dayEnd = 0;
    QString jobName;
    qsizetype ticked = 0;
    bool kindLoaded = false;
    QString content;
    QString files;
    QJsonObject form;              // the screen's own rows
    QList<BrowserModel> browsers; // the ticked browser devices
};

struct Refusal
{
    enum Kind { Fail, Warn } kind = Warn;
    QString text;
};

// The first of the screen's checks that fails, in the screen's order; then the checks that keep
// an empty job from being created: no target, or content of blanks only where content counts.
std::optional<Refusal> firstRefusal(const Batch::Spec &spec, const Draft &draft);

// The platform whose browser devices a command's screen offers.
qint64 platformOf(const Batch::Spec &spec, const QString &command);
// ... and of a screen as opened: a lead-fed screen offers the platform of the source device (0,
// so no device, when the device is not known here).
qint64 platformOf(const Batch::Spec &spec, const Batch::Opening &opening);

// The devices a screen lists, in the stored order of ids; ids without a record are left out.
QList<BrowserModel> listBrowsers(const Batch::Spec &spec, qint64 platform, const QList<qint64> &labelIds);
// ... the list at opening: without the public homepages where the row lists personal accounts only.
QList<BrowserModel> openingBrowsers(const Batch::Spec &spec, qint64 platform, const QList<qint64> &labelIds);
// labelId 0: every label.
QList<AndroidModel> listPhones(qint64 labelId);

// The name an account goes by: its nickname, else its name (empty for no device).
QString accountName(const BrowserModel &device);
QString accountName(const std::optional<BrowserModel> &device);
// A target of an account's own list: the record `id` of the device, keyed by that id and listed
// under the device's name and account (both empty for a device the box does not hold).
Batch::OwnTarget accountTarget(qint64 deviceId, qint64 id, const std::optional<BrowserModel> &device);

// The stored labels as a filter lists them: id and name, in the box's order.
QList<QPair<qint64, QString>> labelItems();
// A label's name; empty for 0 and for a label that is not stored.
QString labelName(qint64 id);

// The ids that start ticked.
QSet<qint64> firstTicks(const Batch::Spec &spec, const QList<BrowserModel> &devices);
QSet<qint64> firstTicks(const Batch::Spec &spec, const QList<AndroidModel> &phones);

} // namespace BatchRules
