// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "login_box_page.h"

#include "feature_carousel.h"
#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/widgets/box_layouts.h"
#include "login_form_page.h"
#include "model/manager_model.h"
#include "util/config/core_lib.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/sync.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QCoro::Task<> openLater(QPointer<LoginBoxPage> page)
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(300));
    if (!page)
        co_return;
    co_await Sync::syncAllManagerDevice();
    if (page)
        page->updateDeviceId();
}

} // namespace

LoginBoxPage::LoginBoxPage(QWidget *parent)
    : QWidget(parent)
    , m_left(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("LoginBoxPage"));
    setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(this, Theme::Look::LoginBoxPage);

    m_update = buildUpdatePanel();
    m_manager = buildManagerPanel();
    m_carousel = new FeatureCarousel(m_left);
    m_left->addWidget(m_update);
    m_left->addWidget(m_manager);
    m_left->addWidget(m_carousel);

    auto *divider = new QFrame(this);
    divider->setFixedWidth(1);
    Theme::setLook(divider, Theme::Look::GreyDivider);
    m_form = new LoginFormPage(this);

    auto *layout = BoxLayout::row(this, {0, 0, 20, 0}, 0);
    layout->addWidget(m_left, 1);
    auto *dividerColumn = new QVBoxLayout;
    dividerColumn->setContentsMargins(0, 38, 0, 38);
    dividerColumn->addWidget(divider);
    layout->addLayout(dividerColumn);
    layout->addSpacing(15);
    layout->addWidget(m_form);

    Settings::libUpdate.listen(this, [this] { showPanel(); });
    Settings::libProcess.listen(this, [this] { showPanel(); });
    Settings::libTarget.listen(this, [this] { showPanel(); });
    Settings::libUpdateErr.listen(this, [this] { showPanel(); });
    Boxes::managers().listen({}, this, [this] { showPanel(); });
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &LoginBoxPage::showPanel);
    showPanel();
    openLater(this);
}

QWidget *LoginBoxPage::buildUpdatePanel()
{
    auto *panel = new QWidget(m_left);
    m_updateTitle = new QLabel(panel);
    Theme::setLook(m_updateTitle, Theme::Look::UpdateTitle);
    m_updateTitle->setAlignment(Qt::AlignCenter);
    m_updateTitle->setWordWrap(true);
    m_progress = new QProgressBar(panel);
    m_progress->setRange(0, 1000);
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    Theme::setLook(m_progress, Theme::Look::UpdateProgress);
    // What the update works on and its error may carry outside text (an archive's name, a server's
    // answer): shown as plain text, as the manager's host name below.
    m_target = new QLabel(panel);
    m_target->setTextFormat(Qt::PlainText);
    m_target->setAlignment(Qt::AlignCenter);
    Theme::setLook(m_target, Theme::Look::UpdateTarget);
    m_error = new QLabel(panel);
    m_error->setTextFormat(Qt::PlainText);
    m_error->setAlignment(Qt::AlignCenter);
    m_error->setWordWrap(true);
    Theme::setTextStyle(m_error, Theme::TextStyle::Danger);
    auto *layout = BoxLayout::column(panel, {30, 0, 30, 0}, 12);
    layout->addStretch();
    layout->addWidget(m_updateTitle);
    layout->addWidget(m_progress);
    layout->addWidget(m_target);
    layout->addWidget(m_error);
    layout->addStretch();
    return panel;
}

QWidget *LoginBoxPage::buildManagerPanel()
{
    auto *panel = new QWidget(m_left);
    auto *cloud = new QLabel(panel);
    cloud->setAlignment(Qt::AlignCenter);
    cloud->setPixmap(Icons::glyphPixmap(Icons::fontAwesome(100), Icons::Fa::Cloud, 100, Theme::Online, 2.0));
    m_host = new QLabel(panel);
    m_host->setTextFormat(Qt::PlainText);
    m_host->setAlignment(Qt::AlignCenter);
    Theme::setLook(m_host, Theme::Look::ManagerHost);
    m_running = new QLabel(panel);
    m_running->setAlignment(Qt::AlignCenter);
    Theme::setLook(m_running, Theme::Look::ManagerRunning);
    m_runningDesc = new QLabel(panel);
    m_runningDesc->setWordWrap(true);
    m_runningDesc->setAlignment(Qt::AlignCenter);
    m_runningDesc->setFixedWidth(350);
    Theme::setLook(m_runningDesc, Theme::Look::ManagerNote);
    auto *layout = new QVBoxLayout(panel);
    layout->setSpacing(10);
    layout->addStretch();
    layout->addWidget(cloud);
    layout->addWidget(m_host);
    layout->addWidget(m_running);
    layout->addWidget(m_runningDesc, 0, Qt::AlignHCenter);
    layout->addStretch();
    // Waving dots after the running line.
    auto *dots = new QTimer(panel);
    dots->setInterval(400);
    connect(dots, &QTimer::timeout, panel, [this, step = 0]() mutable {
        step = (step + 1) % 4;
        m_running->setText(S::deviceManagerRun() + QString(step, QLatin1Char('.')));
    });
    dots->start();
    return panel;
}

void LoginBoxPage::updateDeviceId()
{
    m_deviceId = Tools::getDeviceId();
    showPanel();
}

LoginBoxPage::Panel LoginBoxPage::panel() const
{
    if (m_left->currentWidget() == m_update)
        return Panel::Update;
    return m_left->currentWidget() == m_manager ? Panel::Manager : Panel::Carousel;
}

void LoginBoxPage::showPanel()
{
    if (Settings::libUpdate.get()) {
        m_updateTitle->setText(S::libUpdate());
        m_progress->setValue(int(1000 * Settings::libProcess.get() / Config::coreLib().size()));
        m_target->setText(Settings::libTarget.get());
        m_error->setText(Settings::libUpdateErr.get());
        m_error->setVisible(!m_error->text().isEmpty());
        m_left->setCurrentWidget(m_update);
        return;
    }
    const qint64 uid = Settings::uid.get();
    std::optional<ManagerModel> running;
    if (!m_deviceId.isEmpty())
        for (const ManagerModel &m : Boxes::managers().all())
            if (m.uid == uid && m.uuid == m_deviceId && m.isOnline) {
                running = m;
                break;
            }
    if (running) {
        m_host->setText(running->host);
        m_running->setText(S::deviceManagerRun());
        m_runningDesc->setText(S::deviceManagerRunDesc());
        m_left->setCurrentWidget(m_manager);
    } else {
        m_left->setCurrentWidget(m_carousel);
    }
}
