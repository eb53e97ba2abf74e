// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_proxy_betch_set.h"

#include "api/browser_api.h"
#include "browser_batch_form.h"
#include "generated/l10n.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

BrowserProxyBetchSet::BrowserProxyBetchSet(QWidget *parent)
    : QWidget(parent)
    , m_state(new BrowserProxyBetchState(this))
{
    // The devices of the signed-in company, of every platform; proxies of its pool.
    const BrowserBatchForm form = BrowserBatchForm::build(
        this, [] { return QStringLiteral("Browser ") + S::proxyBetchSet(); }, 0, [this] { submit(); },
        [this](const QList<BrowserModel> &chosen) { m_state->devices = chosen; });
    submitButton = form.submitButton;
    deviceField = form.deviceField;
    const qint64 owner = Settings::userId();
    targetField = PickerFields::proxies(m_state->targets, S::allowEmpty(), S::targetProxy(), owner, 120,
                                        [this](const QList<ProxyModel> &chosen) { m_state->targets = chosen; },
                                        form.column);
    targetField->setObjectName(QStringLiteral("targetProxies"));
    targetField->bindTexts(&S::targetProxy, &S::allowEmpty);
    preField = PickerFields::proxies(m_state->pre, S::allowEmpty(), S::presetProxy(), owner, 80,
                                     [this](const QList<ProxyModel> &chosen) { m_state->pre = chosen; }, form.column);
    preField->setObjectName(QStringLiteral("presetProxies"));
    preField->bindTexts(&S::presetProxy, &S::allowEmpty);
    for (PickerField *field : {deviceField, targetField, preField})
        form.fields->addWidget(field);
}

QCoro::Task<> BrowserProxyBetchSet::submit()
{
    if (m_state->devices.isEmpty()) {
        Tools::showInfoToast(S::selDevice(), {.context = this});
        co_return;
    }
    QPointer<BrowserProxyBetchSet> self(this);
    Tools::showLoading({.context = this});
    const BrowserProxyBetchState::Outcome out = co_await m_state->run();
    Tools::dismissLoading();
    if (!self)
        co_return;
    const QString text = S::success() + QStringLiteral(" (") + S::batchResult(out.ok, out.failed) + QLatin1Char(')');
    if (out.failed == 0)
        Tools::showOkToast(text, {.context = self});
    else
        Tools::showWarnToast(S::batchResult(out.ok, out.failed), {.context = self});
}
