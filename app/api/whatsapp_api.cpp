// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "whatsapp_api.h"

#include "api_box.h"
#include "api_calls.h"
#include "api_ids.h"
#include "api_path.h"
#include "api_read.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace WhatsappApi {

QCoro::Task<ApiValue<std::optional<WsConfig>>> apiWsConfig(QString number, qint64 cTime)
{
    co_return Api::readValue(
        co_await ApiBox::instance().get(Api::path("/whatsapp/config", number), cTime),
        [](const QJsonValue &data) { return std::optional<WsConfig>(Api::record<WsConfig>(data)); });
}

QCoro::Task<ApiValue<QList<WsMessage>>> apiWsChatHistory(qint64 browserId, QString chatAddress, qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(Api::path("/whatsapp/chat_record", browserId, chatAddress), cTime);
    // A chat's history may be tens of thousands of messages: they are read into records on a
    // worker, which touches nothing but the reply.
    co_return co_await QtConcurrent::run([reply] { return Api::readValue(reply, Api::records<WsMessage>); });
}

QCoro::Task<ApiPage<WsMessageTemplateModel>> apiWsMessageTemplateList(qint64 page)
{
    return Api::getPage<WsMessageTemplateModel>(Api::path("/whatsapp/message_template/list", page, 50), 0);
}

QCoro::Task<ApiValue<QList<WsMessageTemplateModel>>> apiWsMessageTemplates(QList<qint64> ids)
{
    const QString joined = ids.isEmpty() ? QStringLiteral("0") : Api::idsJoined(ids);
    // Decimal ids and commas only: nothing here needs encoding, and the back-end reads the commas.
    return Api::getList<WsMessageTemplateModel>(QStringLiteral("/whatsapp/message_template/list_query/") + joined, 0);
}

} // namespace WhatsappApi
