// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fb_live_check.h"

#include "api/browser_api.h"
#include "api/bus_api_facebook.h"
#include "browser_batch_form.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/platform_widgets.h"
#include "service/launcher/browser_device_sync.h"
#include "service/proxy_core.h"
#include "util/config/tools_paths.h"
#include "util/store/settings.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

BrowserFbLiveCheck::BrowserFbLiveCheck(QWidget *parent)
    : QWidget(parent)
    , m_state(new BrowserFbLiveState(this))
{
    // The Facebook devices of the signed-in company; the check may go through one proxy.
    const BrowserBatchForm form = BrowserBatchForm::build(
        this, &S::checkFbLive, 2, [this] { submit(); },
        [this](const QList<BrowserModel> &chosen) { m_state->devices = chosen; });
    submitButton = form.submitButton;
    deviceField = form.deviceField;
    QWidget *column = form.column;
    proxyField = PickerFields::proxy(m_state->proxy, S::allowEmpty(), S::targetProxy(), Settings::userId(),
                                     [this](const std::optional<ProxyModel> &chosen) { m_state->proxy = chosen; }, column);
    proxyField->setObjectName(QStringLiteral("targetProxy"));
    proxyField->bindTexts(&S::targetProxy, &S::allowEmpty);
    form.fields->addWidget(deviceField);
    form.fields->addWidget(proxyField);
    auto *result = new QWidget(column);
    auto *line = BoxLayout::row(result, {0, 0, 0, 0});
    line->addStretch();
    aliveCount = new PlatformWidgets::Chip(QString(), Theme::OnDark, Theme::Online, result);
    deadCount = new PlatformWidgets::Chip(QString(), Theme::OnDark, Theme::Danger, result);
    for (PlatformWidgets::Chip *count : {aliveCount, deadCount}) {
        QFont bold = count->font();
        bold.setBold(true);
        count->setFont(bold);
    }
    line->addWidget(aliveCount);
    line->addWidget(new QLabel(QStringLiteral("/"), result));
    line->addWidget(deadCount);
    line->addStretch();
    form.fields->addWidget(result);
    connect(m_state, &BrowserFbLiveState::countsChanged, this, &BrowserFbLiveCheck::redraw);
    redraw();
}

void BrowserFbLiveCheck::redraw()
{
    aliveCount->setText(QString::number(m_state->alive));
    deadCount->setText(QString::number(m_state->dead));
}

QCoro::Task<> BrowserFbLiveCheck::submit()
{
    QPointer<BrowserFbLiveCheck> self(this);
    Tools::showLoading({.context = this});
    const BrowserFbLiveState::Outcome out = co_await m_state->run();
    Tools::dismissLoading();
    if (!self)
        co_return;
    if (out.proxyFailed) {
        Tools::showInfoToast(QStringLiteral("Proxy launch failed"), {.context = self});
        co_return;
    }
    // Devices that could not be checked are counted, not hidden behind "Success".
    const QString counts = S::batchResult(out.alive + out.dead, out.skipped);
    if (out.skipped == 0)
        Tools::showOkToast(S::success() + QStringLiteral(" (") + counts + QLatin1Char(')'), {.context = self});
    else
        Tools::showWarnToast(counts, {.context = self});
}
