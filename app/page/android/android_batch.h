// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_ext.h"
#include "model/android_model.h"
#include "model/manager_model.h"

#include <QCoro/QCoroTask>

// The batch entries of the phone list and the batch proxy assignment. Each sends one update per
// phone and counts what the back-end refused: a batch with failures is reported as such, with the
// count and the first refusal, never as "Success".
namespace AndroidBatch {

struct Count
{
    int sent = 0;    // updates the back-end took
    int failed = 0;  // updates it refused or that did not arrive
    int skipped = 0; // phones the entry does not apply to
    QString firstError;

    bool operator==(const Count &) const = default;
    // "Success" when nothing failed, else the failure count over the updates tried.
    AndroidNotice notice() const;
};

// This computer's manager record for the signed-in company; none when there is none.
std::optional<ManagerModel> hereManager(const QList<ManagerModel> &managers, const QString &hereUuid, qint64 uid);

// Gives every chosen phone in a box (manager_id not 0) this computer's manager; phones outside a
// box are skipped. Then the fleet is synchronised (cache age 5 s).
QCoro::Task<Count> resetManager(QList<AndroidModel> chosen, ManagerModel here);
// Sets the label of every chosen phone, in box `android` at once and at the back-end.
QCoro::Task<Count> setLabel(QList<AndroidModel> chosen, qint64 labelId);
// Deletes the chosen phones in one call; the fleet is synchronised after (cache age 1 s).
QCoro::Task<AndroidNotice> deletePhones(QList<AndroidModel> chosen);

// The batch proxy assignment: phone i gets target i mod |targets| (0 without targets) and the one
// pre-proxy i mod |pre-proxies|; a phone missing from box `android` uses up its turn and is
// skipped. Each phone keeps its own per-app choice: the apps whose proxy is on are sent again (a
// phone whose app list cannot be read is counted as failed, not sent an empty list).
QCoro::Task<Count> assignProxies(QList<qint64> phoneIds, QList<qint64> targetIds, QList<qint64> preIds);

} // namespace AndroidBatch
