// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_proxy_betch_set.h"

#include "kit/theme/tr.h"

#include "api/browser_api.h"
#include "generated/l10n.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/settings.h"
#include "kit/pick/picker_fields.h"
#include "util/store/boxes.h"
#include "kit/toast/toasts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

BrowserProxyBetchSet::BrowserProxyBetchSet(QWidget *parent)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 12, 24, 12);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, [] { return QStringLiteral("Browser ") + S::proxyBetchSet(); });
    title->setObjectName(QStringLiteral("PageTitle"));
    bar->addWidget(title, 1);
    submitButton = new QToolButton(this);
    Tr::text(submitButton, &S::submit);
    submitButton->setObjectName(QStringLiteral("Link"));
    connect(submitButton, &QToolButton::clicked, this, [this] { submit(); });
    bar->addWidget(submitButton);
    outer->addLayout(bar);
    auto *column = new QWidget(this);
    column->setFixedWidth(400);
    auto *fields = new QVBoxLayout(column);
    fields->setSpacing(12);
    // The devices of the signed-in company, of every platform; proxies of its pool.
    const qint64 owner = Settings::userId();
    deviceField = PickerFields::browsers(owner, devices, S::device(), S::sOneOrMore(), 0,
                                         [this](const QList<BrowserModel> &chosen) { devices = chosen; }, column);
    deviceField->setObjectName(QStringLiteral("devices"));
    deviceField->bindTexts(&S::device, &S::sOneOrMore);
    targetField = PickerFields::proxies(targets, S::allowEmpty(), S::targetProxy(), owner, 120,
                                        [this](const QList<ProxyModel> &chosen) { targets = chosen; }, column);
    targetField->setObjectName(QStringLiteral("targetProxies"));
    targetField->bindTexts(&S::targetProxy, &S::allowEmpty);
    preField = PickerFields::proxies(pre, S::allowEmpty(), S::presetProxy(), owner, 80,
                                     [this](const QList<ProxyModel> &chosen) { pre = chosen; }, column);
    preField->setObjectName(QStringLiteral("presetProxies"));
    preField->bindTexts(&S::presetProxy, &S::allowEmpty);
    for (PickerField *field : {deviceField, targetField, preField})
        fields->addWidget(field);
    outer->addWidget(column, 0, Qt::AlignHCenter);
    outer->addStretch(1);
}

QCoro::Task<BrowserProxyBetchSet::Outcome> BrowserProxyBetchSet::assign(QList<BrowserModel> devices,
                                                                        QList<ProxyModel> targets,
                                                                        QList<ProxyModel> pre)
{
    Outcome out;
    out.ran = true;
    QStringList preIds;
    for (const ProxyModel &p : pre)
        preIds << QString::number(p.id);
    const QString preText = preIds.join(QLatin1Char(','));
    for (qsizetype k = 0; k < devices.size(); ++k) {
        // The turn is used up even by a device that is gone.
        const qint64 proxyId = targets.isEmpty() ? 0 : targets.at(k % targets.size()).id;
        const qint64 id = devices.at(k).id;
        auto stored = Boxes::browsers().find(id);
        if (!stored) {
            ++out.failed;
            continue;
        }
        stored->proxyId = proxyId;
        stored->preProxyId = preText;
        Boxes::browsers().put(id, *stored);
        const BrowserModel changed = *stored;
        const ApiResult saved = co_await BrowserApi::apiBrowserChange(changed);
        ++(saved.ok ? out.ok : out.failed);
    }
    co_await Sync::syncAllBrowserDevice(5);
    co_return out;
}

QCoro::Task<> BrowserProxyBetchSet::submit()
{
    if (devices.isEmpty()) {
        Tools::showInfoToast(S::selDevice(), {.context = this});
        co_return;
    }
    QPointer<BrowserProxyBetchSet> self(this);
    Tools::showLoading({.context = this});
    const Outcome out = co_await assign(devices, targets, pre);
    Tools::dismissLoading();
    if (!self)
        co_return;
    const QString text = S::success() + QStringLiteral(" (") + S::batchResult(out.ok, out.failed) + QLatin1Char(')');
    if (out.failed == 0)
        Tools::showOkToast(text, {.context = self});
    else
        Tools::showWarnToast(S::batchResult(out.ok, out.failed), {.context = self});
}
