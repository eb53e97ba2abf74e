// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/page_interface.h"
#include "model/browser_risk_model.h"
#include "risk_rules.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>

#include <memory>

// What the risk screens of one browser device do, without a window: the pages of what its rules
// stopped and the deletion of entries; its rules as the stored record reads them, the values of
// the kinds its platform shows, the record the typed values make (the kinds not shown keep their
// values) and its save. Every call that waits finds the object gone when it was deleted
// meanwhile and changes nothing.
class BrowserRiskState : public QObject
{
    Q_OBJECT
public:
    explicit BrowserRiskState(qint64 deviceId, QObject *parent = nullptr);
    ~BrowserRiskState() override;

    qint64 deviceId() const { return m_device; }

    // One page of 50 stopped actions.
    static QCoro::Task<PageAnswer<BrowserRiskBlockModel>> fetch(qint64 deviceId, int page, int cacheAge);
    static QCoro::Task<ApiResult> remove(QList<qint64> ids);

    // Reads the device's stored rules: a device with none stored starts from the defaults, or
    // keeps the rules it has when `keepWhenEmpty`.
    void readStored(bool keepWhenEmpty);
    // Whether the device is stored; its platform code.
    bool present() const { return m_present; }
    qint64 target() const { return m_target; }
    const BrowserRiskConfigModel &config() const { return m_config; }
    // The kinds the platform shows, in display order; none for a device not stored.
    QList<const RiskRules::Kind *> shownKinds() const;
    // The shown kinds' count (under its key) and interval (under key + "_during").
    QJsonObject values() const;
    // The record with the typed values of `values()`'s keys over the rules read.
    BrowserRiskConfigModel with(const QJsonObject &typed) const;
    // Keeps the typed values as the rules the screen starts from.
    void keep(const QJsonObject &typed) { m_config = with(typed); }

    // Sends the whole record, every kind.
    static QCoro::Task<ApiResult> save(qint64 deviceId, BrowserRiskConfigModel rules);
    // Reads the device again from the back-end and then its rules; a device that has none keeps
    // what it had. False when the object went meanwhile.
    QCoro::Task<bool> refresh();

private:
    qint64 m_device;
    qint64 m_target = 0;
    bool m_present = false;
    BrowserRiskConfigModel m_config;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
