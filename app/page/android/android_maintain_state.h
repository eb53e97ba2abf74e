// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/country_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// One phone's account upkeep page without its window: the robot command of its app, the chosen
// country and the one call that queues the run. A press while a call waits sends none.
class AndroidMaintainState : public QObject
{
    Q_OBJECT
public:
    AndroidMaintainState(QString command, qint64 phoneId, QObject *parent = nullptr);
    ~AndroidMaintainState() override;

    const std::optional<CountryModel> &country() const { return m_country; }
    void setCountry(const std::optional<CountryModel> &country) { m_country = country; }
    bool busy() const { return m_busy; }

    // The days as typed: a whole number, 0 for anything else.
    static qint64 daysOf(const QString &text);
    // Queues the upkeep with the days typed and the country's id (0 without one); none while a
    // call waits.
    QCoro::Task<std::optional<ApiResult>> submit(QString days);

private:
    QString m_command;
    qint64 m_phoneId = 0;
    std::optional<CountryModel> m_country;
    bool m_busy = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
