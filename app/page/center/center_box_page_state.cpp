// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_box_page_state.h"

#include "api/bus_api_company.h"
#include "service/session.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QTimer>

CenterBoxPageState::CenterBoxPageState(QObject *parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(RefreshSeconds * 1000);
    connect(m_timer, &QTimer::timeout, this, [this] { initCompanyData(); });
}

CenterBoxPageState::~CenterBoxPageState() = default;

void CenterBoxPageState::start()
{
    m_timer->start();
    initCompanyData();
}

QCoro::Task<> CenterBoxPageState::initCompanyData()
{
    // The balance line follows the stored key, whichever screen wrote it last.
    co_await BusApi::apiCompanyInfo();
}

std::optional<CenterBoxPageState::Column> CenterBoxPageState::column()
{
    const std::optional<LoginModel> user = Settings::user.find();
    if (!user)
        return std::nullopt;
    return Column{QString::number(user->phone), CenterMenu::entries(user->isProxy)};
}

bool CenterBoxPageState::highlighted(const CenterMenu::Entry &entry)
{
    return entry.select == Settings::centerTabSel.get();
}

QCoro::Task<bool> CenterBoxPageState::signOut()
{
    const std::weak_ptr<int> alive = m_alive;
    co_await Session::instance().signOut();
    co_return !alive.expired();
}
