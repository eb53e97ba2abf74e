// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_screen_state.h"

#include "api/adv_api.h"
#include "api/bus_api_balance.h"
#include "api/bus_api_service.h"
#include "api/file_api.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QDateTime>

#include <algorithm>
#include <utility>

AdvPandState::AdvPandState(QObject *parent)
    : QObject(parent)
{
}

AdvPandState::~AdvPandState() = default;

QCoro::Task<std::optional<ApiPage<AdvChartModel>>> AdvPandState::load(QString start, QString end, Tools::Clock clock,
                                                                      qint64 sec)
{
    const std::weak_ptr<int> alive = m_alive;
    const int ticket = ++m_ticket;
    const qint64 from = Tools::dateToTimestamp(start, clock);
    const qint64 endDay = Tools::dateToTimestamp(end, clock);
    const qint64 to = endDay == 0 ? 0
                                  : Tools::firstMomentOf(QDateTime::fromSecsSinceEpoch(endDay, clock.zone).date().addDays(1),
                                                         clock.zone) - 1;
    ApiPage<AdvChartModel> answer = co_await AdvChartApi::apiAdvChartListDate(from, to, sec);
    // Only the latest load applies: a slow answer for an older range must not replace a newer one.
    if (alive.expired() || ticket != m_ticket || !answer.ok)
        co_return std::nullopt;
    co_return answer;
}

bool AdvPandState::capped(const ApiPage<AdvChartModel> &answer)
{
    return answer.total > answer.list.size() || (answer.total == 0 && answer.list.size() >= 1000);
}

AdvInsState::AdvInsState(QObject *parent)
    : QObject(parent)
{
}

AdvInsState::~AdvInsState() = default;

QCoro::Task<std::optional<QStringList>> AdvInsState::keys(qint64 sec)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiValue<QStringList> got = co_await BusApi::apiAdvInsList(sec);
    if (alive.expired() || !got.ok)
        co_return std::nullopt;
    co_return got.value;
}

AdvAdminState::AdvAdminState(QObject *parent)
    : QObject(parent)
{
}

AdvAdminState::~AdvAdminState() = default;

QCoro::Task<std::optional<QList<CompanyModel>>> AdvAdminState::subs(qint64 sec)
{
    const std::optional<LoginModel> me = Settings::user.find();
    if (!me || !me->isProxy)
        co_return std::nullopt;
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<CompanyModel> got = co_await BusApi::apiSubList(2000, 1, sec);
    if (alive.expired() || !got.ok)
        co_return std::nullopt;
    QList<CompanyModel> subs = got.list;
    std::stable_sort(subs.begin(), subs.end(), [](const CompanyModel &a, const CompanyModel &b) { return a.phone < b.phone; });
    co_return subs;
}

AdvMaterialState::AdvMaterialState(QObject *parent)
    : QObject(parent)
{
}

AdvMaterialState::~AdvMaterialState() = default;

QCoro::Task<std::optional<AdvLabelModel>> AdvMaterialState::label(qint64 id)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<AdvLabelModel> labels = co_await AdvLabelApi::apiAdvLabelList(1000, 1, 600);
    if (alive.expired() || !labels.ok)
        co_return std::nullopt;
    for (const AdvLabelModel &l : labels.list)
        if (l.id == id)
            co_return l;
    co_return std::nullopt;
}

QCoro::Task<std::optional<FileModel>> AdvMaterialState::file(QString md5)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiValue<QList<FileModel>> files = co_await filesOf(std::move(md5));
    if (alive.expired() || !files.ok || files.value.isEmpty())
        co_return std::nullopt;
    co_return files.value.first();
}

QCoro::Task<ApiValue<QList<FileModel>>> AdvMaterialState::filesOf(QString md5)
{
    co_return co_await FileApi::apiFileByMd5s(std::move(md5), 0);
}

AdvChartImportState::AdvChartImportState(QObject *parent)
    : QObject(parent)
{
}

AdvChartImportState::~AdvChartImportState() = default;

QCoro::Task<std::optional<AdvChartImportState::Outcome>>
AdvChartImportState::addRows(QList<AdvChartModel> rows, std::function<bool()> stopAsked, std::function<void(int)> done)
{
    const std::weak_ptr<int> alive = m_alive;
    Outcome outcome;
    for (const AdvChartModel &row : rows) {
        if (stopAsked && stopAsked())
            break;
        const ApiResult got = co_await AdvChartApi::apiAdvChartAdd(row);
        ++outcome.sent;
        if (got.ok)
            ++outcome.added;
        if (done)
            done(outcome.sent);
    }
    if (alive.expired())
        co_return std::nullopt;
    m_imported = outcome.added;
    co_return outcome;
}
