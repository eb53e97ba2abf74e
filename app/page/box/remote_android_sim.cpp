// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "remote_android_sim.h"

#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"
#include "remote_android_state.h"
#include "screen_view.h"
#include "service/box/box_settings.h"
#include "service/box/myt_sim_ext.h"
#include "service/box/screen_poller.h"

#include <QVBoxLayout>

RemoteAndroidSim::RemoteAndroidSim(const MytSimModel &container, QWidget *parent)
    : QWidget(parent)
    , m_container(container)
    , m_view(new ScreenView(this))
{
    auto fetch = [box = container.ip, name = container.fname] { return RemoteAndroidState::screenshotOf(box, name); };
    m_poller = new ScreenPoller(
        fetch, [] { return BoxSettings::vquick.get(); }, this);
    connect(m_poller, &ScreenPoller::pictureChanged, m_view, &ScreenView::setPicture);
    connect(m_view, &ScreenView::clicked, this, [this] {
        if (const qint64 phone = MytSimModelExt::hasBind(m_container))
            Navigation::go(QStringLiteral("/android/%1").arg(phone));
    });
    auto *layout = BoxLayout::column(this, {});
    layout->addWidget(m_view, 0, Qt::AlignCenter);
    m_view->setMaximumWidth(200);
    m_view->setFixedSize(200, 200 * 540 / 313);
}

void RemoteAndroidSim::showEvent(QShowEvent *)
{
    m_poller->fetchNow();
    m_poller->start(std::chrono::seconds(1));
}

void RemoteAndroidSim::hideEvent(QHideEvent *)
{
    m_poller->stop();
}
