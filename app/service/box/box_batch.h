// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The box manager's actions on every ticked container. A selection entry is the container's box
// address, "||" and its full name (prefix_position_shortname). The grouped actions (bind, install,
// reset) run one job per box and machine position side by side, the containers of one group one
// after another, and count every handled container in task_over.
namespace BoxBatch {

struct Entry
{
    QString box;
    QString fullName;
    QString position;  // second "_" part
    QString shortName; // third "_" part ("" when missing)
    QString key() const { return box + QLatin1Char('-') + position; }
};

// An entry with "||" and a full name of at least two "_" parts; nothing otherwise.
std::optional<Entry> parse(const QString &selectionEntry);

struct Group
{
    QString key;
    QList<Entry> entries; // in selection order
};
// The groups in the order of their first entry.
QList<Group> groups(const QStringList &selection);

// Runs work for each entry: groups side by side, entries of a group in turn. work answers whether
// the entry counts as handled (task_over grows by one for each). Completes when every job ended.
QCoro::Task<> runGrouped(QStringList selection, std::function<QCoro::Task<bool>(Entry)> work);

// The first step of every grouped action: the Start line, the start by origin, the End line.
QCoro::Task<ApiResult> launchStep(Entry entry);

// How a removal of the ticked containers went: every entry counts in exactly one of the three.
struct RemoveCount
{
    int removed = 0;
    int refused = 0; // sent, and the box answered a failure (or none)
    int notSent = 0; // no "||", or no box address or container name to send to
};
// Removes the containers one after another.
QCoro::Task<RemoveCount> removeAll(QStringList selection);

// Sets the companion app up in a container and binds it to a phone of this computer.
QCoro::Task<> autoLogin(QString box, QString fullName);

// The per-container work of the three grouped actions.
QCoro::Task<bool> bindOne(Entry entry);
QCoro::Task<bool> installOne(Entry entry, QStringList fileNames);
QCoro::Task<bool> resetOne(Entry entry, std::function<QCoro::Task<ApiValue<QString>>(qint64 phoneId)> publicAddress);

// Copies the picked files under their own (checked) names into a folder of their own inside the
// served folder, off the window's thread; answers the names copied. The served folder is served
// to every box of the network: each staged name is held until unstageFiles gives it back, and its
// copy is removed once no install under way holds it any more. Nothing else the folder serves is
// ever written or removed by the staging, whatever a picked file is named.
QCoro::Task<QStringList> stageFiles(QStringList paths);
void unstageFiles(const QStringList &names);
// The staging folder's name inside the served folder, and where a staged name lies.
inline constexpr const char *StagingFolder = "apk";
QString stagedPath(const QString &name);

} // namespace BoxBatch
