// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "template_send.h"

#include <QByteArrayList>
#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>
#include <variant>

// What the send screen of one Business API account knows and does, without a window: the
// account's sender numbers and approved templates, the check of a batch before it goes, the sends
// under way (the same batch never twice at once), and the account's deletion. Every call that
// waits finds the object gone when it was deleted meanwhile and does nothing more.
class WaHomeState : public QObject
{
    Q_OBJECT
public:
    explicit WaHomeState(qint64 accountId, QObject *parent = nullptr);
    ~WaHomeState() override;

    qint64 accountId() const { return m_id; }
    const QList<WaNumber> &numbers() const { return m_numbers; }
    const QList<WaTemplate> &templates() const { return m_templates; }
    QCoro::Task<> loadNumbers(int cacheAge);
    // Only the approved templates are kept.
    QCoro::Task<> loadTemplates(int cacheAge);

    // A batch that may go: the request, the numbers it reaches and the lines that were no number.
    struct Batch
    {
        WaSendRequest request;
        int count = 0;
        QStringList refused;
    };
    // Why a batch may not go: the text, and whether it is a warning rather than a failure.
    struct Refusal
    {
        QString text;
        bool warning = false;
    };
    std::variant<Batch, Refusal> check(const std::optional<WaNumber> &number, const std::optional<WaTemplate> &templ,
                                       const WaTemplateFill &fill, const QString &typed) const;

    // Sends a checked batch; `sendingChanged` tells when it starts and when it ends.
    QCoro::Task<ApiResult> send(Batch batch);
    int sending() const { return int(m_inflight.size()); }
    int sendingNumbers() const { return m_inflightNumbers; }

    static QCoro::Task<ApiResult> removeAccount(qint64 accountId);

Q_SIGNALS:
    void sendingChanged();

private:
    static QByteArray keyOf(const WaSendRequest &request);

    qint64 m_id;
    QList<WaNumber> m_numbers;
    QList<WaTemplate> m_templates;
    QByteArrayList m_inflight; // the bodies of the sends under way
    int m_inflightNumbers = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
