// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_chip.h"
#include "model/android_model.h"
#include "model/label_model.h"
#include "model/manager_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// What an action on a phone tells the operator: a toast of a kind with its text, or nothing.
struct AndroidNotice
{
    enum Kind {
        None,
        Ok,
        Fail,
        Info,
        Warn
    };
    Kind kind = None;
    QString text;

    bool operator==(const AndroidNotice &) const = default;
    // Shows the toast over context's window; nothing when context is gone (android_ext_views.cpp).
    void show(QWidget *context) const;
    // Runs step under the loading overlay, then shows its notice over the screen while the screen
    // is still there.
    static QCoro::Task<> tellAfterLoading(QWidget *screen, std::function<QCoro::Task<AndroidNotice>()> step);
};

// The behaviour that belongs to one phone, without a window: its chips' rules, its label, the
// look-up of its proxy, and its start and stop by hand. Its views are in android_ext_views.h.
namespace AndroidExt {

// The delay chip of the phone list: 0 grey (not measured), up to 1000 ms (or below 0) green.
Chip listDelayChip(qint64 delay);
// The delay chip of the dashboard: 0 red.
Chip dashboardDelayChip(qint64 delay);

// The kind text; every `target` gives the same.
QString kindText(const AndroidModel &phone);
// The computer that hosts the phone's container, from box `manager`; none for a plain phone.
std::optional<ManagerModel> manager(const AndroidModel &phone);

// The phone's label from box `label`; none for label 0 or a label the box does not hold.
std::optional<LabelModel> label(const AndroidModel &phone);
// The labels of box `label` in id order.
QList<LabelModel> labels();

// The company proxy the phone uses (pool cached 600 s); none when the pool cannot be read.
QCoro::Task<std::optional<ProxyModel>> getProxy(AndroidModel phone);

// Start by hand: refused while task running is on; on success the record is read again (cache
// age 0). The caller shows the loading overlay around it.
QCoro::Task<AndroidNotice> launchAndroid(AndroidModel phone);
QCoro::Task<AndroidNotice> stopAndroid(AndroidModel phone);

// The delay test of a chip: robot command 76 for an online phone (not awaited); fromList also
// refuses a phone without a proxy.
AndroidNotice delayRequest(const AndroidModel &phone, bool fromList);
// Robot command 63, not awaited.
AndroidNotice syncRequest(const AndroidModel &phone);

} // namespace AndroidExt
