// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_api.h"

#include "api_box.h"
#include "api_path.h"
#include "api_read.h"

#include <QJsonObject>

namespace TaskApi {

QCoro::Task<ApiResult> apiDelAllWattingTask()
{
    co_return Api::plain(co_await ApiBox::instance().post(QStringLiteral("/task/delall/watting")));
}

QCoro::Task<ApiResult> apiDezeTaskQuickAddAllBrowser(qint64 target, QString command, QString title)
{
    const QJsonObject body{
        {QStringLiteral("target"), target},
        {QStringLiteral("task_name"), command},
        {QStringLiteral("config"), QStringLiteral("{}")},
        {QStringLiteral("title"), title},
        {QStringLiteral("allow_same"), false},
        {QStringLiteral("sgid"), 0},
        {QStringLiteral("next"), 0},
    };
    co_return Api::plain(co_await ApiBox::instance().post(QStringLiteral("/task/deze/browser_add_all"), body));
}

QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> apiTimerTaskFreshDetail(qint64 jobId)
{
    const Api::Reply reply = co_await ApiBox::instance().post(Api::path("/task/time_task/fresh", jobId));
    co_return Api::readValue(reply, [](const QJsonValue &data) {
        return std::optional<TimerTaskModel>(Api::record<TimerTaskModel>(data));
    });
}

} // namespace TaskApi
