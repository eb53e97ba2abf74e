// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/browser_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the device list's batch menu does to the devices the operator picked, without a window:
// one device after another, each counted. The menu asks its questions and shows the end message;
// this class makes the calls. A state deleted while a call waits makes no further call and
// answers what it counted so far.
class BrowserBatchState : public QObject
{
    Q_OBJECT
public:
    explicit BrowserBatchState(QObject *parent = nullptr);
    ~BrowserBatchState() override;

    struct Outcome
    {
        bool ran = false; // false: dismissed, refused or only opened another screen
        int ok = 0;
        int failed = 0;
        int skipped = 0; // chosen devices the entry does not apply to (hosted elsewhere, no login, ...)
    };

    // Entries that stop at the next device once this object is gone (the device list, for the
    // entries that act on what the operator still sees); without one the run goes to its end.
    void stopWith(QObject *owner);

    // The entries that make one queue call per device (cookie and account synchronisations); the
    // account synchronisations stop at the next device once the owner is gone.
    static bool isPerDevice(const QString &value);
    QCoro::Task<Outcome> perDevice(QString value, QList<BrowserModel> devices);
    // Re-login of the devices with a login line on a platform that has one; clean wipes the
    // stored login state first.
    QCoro::Task<Outcome> relogin(QList<BrowserModel> devices, bool clean);
    // Moves the devices hosted elsewhere to this computer: their cookies are read, a local
    // profile and a device record made, the old device deleted, and the cookies set again on the
    // new ones. Nothing (no result) when this computer has no manager record.
    QCoro::Task<std::optional<Outcome>> copyLocal(QList<BrowserModel> devices);
    // The window mode (window: shown when answer) or the resource block of the local profiles.
    Outcome setLocalFlag(const QList<BrowserModel> &devices, bool window, bool answer);
    QCoro::Task<Outcome> label(QList<BrowserModel> devices, qint64 labelId);
    QCoro::Task<Outcome> launch(QList<BrowserModel> devices);
    QCoro::Task<Outcome> remove(QList<BrowserModel> devices);

private:
    using DeviceCall = std::function<QCoro::Task<ApiResult>(BrowserModel)>;
    using Applies = std::function<bool(const BrowserModel &)>; // empty: every device
    // One call per device the entry applies to, one after another, each counted; the others
    // are counted as skipped. A stoppable run ends before the next device once its owner is gone.
    QCoro::Task<Outcome> eachDevice(QList<BrowserModel> devices, DeviceCall call, Applies applies, bool stoppable);
    bool stopped() const { return m_bound && !m_owner; }

    QPointer<QObject> m_owner;
    bool m_bound = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
