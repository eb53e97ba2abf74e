// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/myt_sim_model.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <memory>

// The box manager's state: which boxes answer, the containers of the chosen box on the chosen
// positions, the ticked containers (box "||" full name, in ticking order).
class BoxManagerState : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    std::shared_ptr<QHash<QString, bool>> online = std::make_shared<QHash<QString, bool>>();
    QList<MytSimModel> containers;
    QStringList selection;
    bool selectAll = false;
    QString localAddress;
    QStringList addresses;

    static QString entry(const MytSimModel &sim);
    static QStringList positions(); // mip_indexs split at ","
    static void togglePosition(int position);

    bool ticked(const MytSimModel &sim) const { return selection.contains(entry(sim)); }
    void tick(const MytSimModel &sim, bool on);
    void tickAll(bool on);
    // The running ticked containers, in list order.
    QList<MytSimModel> previews() const;

    QCoro::Task<> checkOnline();
    QCoro::Task<> refreshDevice();
    QCoro::Task<> getLocals();
    // A start or stop of one container: the Start line, the call, the End line (both under
    // localAddress), then a reload.
    QCoro::Task<ApiResult> start(MytSimModel sim);
    QCoro::Task<ApiResult> stop(MytSimModel sim);
    // The new short name follows the creation rule; a bound phone is renamed on the back-end too.
    QCoro::Task<ApiResult> rename(MytSimModel sim, QString name);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<ApiResult> launch(MytSimModel sim, bool starting);
};
