// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_proxy_page.h"

#include "android_batch.h"
#include "android_ext.h"
#include "android_views.h"
#include "api/android_sync.h"
#include "generated/l10n.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/picker_fields.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/toggle_switch.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

namespace {

// The columns of the phone's apps: the package with its copy button, the name with the grant of
// all permissions, and the version.
QList<Column<AndroidAppModel>> phoneAppColumns(std::function<void(const AndroidAppModel &)> grant)
{
    using AppColumn = Column<AndroidAppModel>;
    return {
        {.label = [] { return QStringLiteral("ID"); },
         .value = [](const AndroidAppModel &app) { return QVariant(app.packageName); },
         .width = ColumnWidth::fixedAt(250),
         .copy = AppColumn::Copy{.text = [](const AndroidAppModel &app) { return app.packageName; }},
         .oneLine = true},
        {.label = &S::name,
         .value = [](const AndroidAppModel &app) { return QVariant(app.name); },
         .width = ColumnWidth::fixedAt(300),
         .buttons = {AppColumn::Button{.press = std::move(grant), .label = &S::grantPri}},
         .oneLine = true},
        {.label = [] { return QStringLiteral("Version"); },
         .value = [](const AndroidAppModel &app) { return QVariant(app.version); },
         .width = ColumnWidth::stretch()},
    };
}

} // namespace

AndroidProxyPage::AndroidProxyPage(qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_work(new AndroidProxyWork(phoneId, this))
{
    setObjectName(QStringLiteral("AndroidProxyPage"));
    auto *column = BoxLayout::column(this, {});
    const auto phone = AndroidSync::phone(phoneId);
    m_known = phone.has_value();
    if (!m_known)
        return;
    m_work->state().phone = *phone;
    auto *title = new TitleBar(&S::proxy, this);
    title->addAction(&S::saveProxyConfig, Icons::Fa::FloppyDisk, [this] { save(); });
    title->addAction(&S::syncApp, Icons::Fa::RotateRight, [this] { syncApps(); });
    title->addAction(&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { refresh(); });
    column->addWidget(title);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 8, 16, 8);
    auto *left = new QWidget(this);
    left->setFixedWidth(320);
    auto *form = new QVBoxLayout(left);
    // "Keep On": its title and the switch of the phone's proxy.
    auto *keepRow = new QHBoxLayout;
    auto *keepTitle = new QLabel(left);
    Tr::text(keepTitle, &S::stayOpen);
    m_keepOn = new ToggleSwitch(left);
    m_keepOn->setObjectName(QStringLiteral("AndroidKeepOn"));
    Tr::toolTip(m_keepOn, &S::stayOpen);
    connect(m_keepOn, &QCheckBox::toggled, this, [this](bool on) { m_work->state().phone.proxyEnable = on; });
    keepRow->addWidget(keepTitle);
    keepRow->addStretch();
    keepRow->addWidget(m_keepOn);
    form->addLayout(keepRow);
    m_fields = form;
    showProxyFields();
    form->addStretch();
    row->addWidget(left);
    // A tap on a row turns its app's switch over; the row shows ticked while the switch is on.
    m_table = new SysDataTable(this);
    m_table->setObjectName(QStringLiteral("AndroidApps"));
    m_apps = new SysRowsModel<AndroidAppModel>(
        &m_work->state().apps, phoneAppColumns([this](const AndroidAppModel &app) { grant(app.packageName); }), false,
        this);
    m_apps->setOnSelect([this](int r, bool on) { m_work->state().setProxied(r, on); });
    m_table->setModel(m_apps);
    row->addWidget(m_table, 1);
    column->addLayout(row, 1);
    rebuild();
    loadApps(604800);
    // The timer's slot goes once it has run: the coroutine keeps a guard of its own, not the slot's.
    QTimer::singleShot(1000, this, [this] {
        [](QPointer<AndroidProxyPage> self) -> QCoro::Task<> {
            co_await self->lookUpProxies(60);
            if (self)
                co_await self->loadApps(1200);
        }(this);
    });
}

void AndroidProxyPage::rebuild()
{
    if (!m_known)
        return;
    m_keepOn->setChecked(m_work->state().phone.proxyEnable);
    m_apps->reload();
}

void AndroidProxyPage::showProxyFields()
{
    QWidget *column = m_fields->parentWidget();
    auto place = [this](PickerField *&slot, PickerField *fresh, int at) {
        if (slot) {
            m_fields->replaceWidget(slot, fresh);
            delete slot;
        } else {
            m_fields->insertWidget(at, fresh);
        }
        slot = fresh;
    };
    // A target the pool has not named yet shows by its number.
    std::optional<ProxyModel> target = m_work->state().target;
    if (!target && m_work->state().phone.proxyId != 0) {
        target = ProxyModel{};
        target->id = m_work->state().phone.proxyId;
    }
    // A proxy added from here belongs to the phone's company.
    place(m_target,
          PickerFields::proxy(target, S::allowEmpty(), S::targetProxy(), m_work->state().phone.uid,
                              [this](const std::optional<ProxyModel> &chosen) { m_work->state().setTarget(chosen); }, column),
          1);
    place(m_pres,
          PickerFields::proxies(m_work->state().pres, S::allowEmpty(), S::presetProxy(), Settings::userId(), 80,
                                [this](const QList<ProxyModel> &chosen) { m_work->state().setPres(chosen); }, column),
          2);
    m_target->setObjectName(QStringLiteral("targetProxy"));
    m_pres->setObjectName(QStringLiteral("presetProxy"));
    m_target->bindTexts(&S::targetProxy, &S::allowEmpty);
    m_pres->bindTexts(&S::presetProxy, &S::allowEmpty);
}

QCoro::Task<> AndroidProxyPage::loadApps(qint64 cTime)
{
    QPointer<AndroidProxyPage> self(this);
    const ApiResult answer = co_await m_work->loadApps(cTime);
    if (!self)
        co_return;
    if (!answer.ok)
        AndroidNotice{AndroidNotice::Fail, answer.msg}.show(this);
    rebuild();
}

QCoro::Task<> AndroidProxyPage::lookUpProxies(qint64 cTime)
{
    QPointer<AndroidProxyPage> self(this);
    co_await m_work->lookUpProxies(cTime);
    if (!self)
        co_return;
    showProxyFields();
    rebuild();
}

QCoro::Task<> AndroidProxyPage::save()
{
    const auto save = [work = m_work] { return work->save(); };
    co_await CallToast::run(this, save);
}

QCoro::Task<> AndroidProxyPage::refresh()
{
    QPointer<AndroidProxyPage> self(this);
    co_await lookUpProxies(0);
    if (!self)
        co_return;
    co_await loadApps(5);
    if (!self)
        co_return;
    co_await m_work->rereadPhone();
    if (!self)
        co_return;
    showProxyFields();
    rebuild();
}

QCoro::Task<> AndroidProxyPage::syncApps()
{
    QPointer<AndroidProxyPage> self(this);
    const ApiResult answer = co_await m_work->syncApps();
    if (!self)
        co_return;
    if (!answer.ok) {
        AndroidNotice{AndroidNotice::Fail, answer.msg}.show(this);
        co_return;
    }
    co_await loadApps(0);
}

QCoro::Task<> AndroidProxyPage::grant(QString package)
{
    QPointer<AndroidProxyPage> self(this);
    const ApiResult result = co_await m_work->grant(package);
    if (self)
        AndroidNotice{result.ok ? AndroidNotice::Ok : AndroidNotice::Fail, result.msg}.show(self);
}

AndroidProxyBetchSet::AndroidProxyBetchSet(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AndroidProxyBetchSet"));
    auto *column = BoxLayout::column(this, {});
    auto *title = new TitleBar([] { return QStringLiteral("Android ") + S::proxyBetchSet(); }, this);
    title->addAction(&S::submit, Icons::Fa::FloppyDisk, [this] { submit(); });
    column->addWidget(title);
    auto *centre = new QHBoxLayout;
    auto *form = new QWidget(this);
    form->setFixedWidth(400);
    auto *fields = new QVBoxLayout(form);
    fields->setSpacing(12);
    // The signed-in company's phones, and proxies of its pool dealt out to them.
    const qint64 owner = Settings::userId();
    m_phones = PickerFields::phones(owner, phones, S::device(), S::sOneOrMore(),
                                    [this](const QList<AndroidModel> &chosen) { phones = chosen; }, form);
    m_phones->setObjectName(QStringLiteral("devices"));
    m_phones->bindTexts(&S::device, &S::sOneOrMore);
    m_targets = PickerFields::proxies(targets, S::allowEmpty(), S::targetProxy(), owner, 120,
                                      [this](const QList<ProxyModel> &chosen) { targets = chosen; }, form);
    m_targets->setObjectName(QStringLiteral("targetProxies"));
    m_targets->bindTexts(&S::targetProxy, &S::allowEmpty);
    m_pres = PickerFields::proxies(pres, S::allowEmpty(), S::presetProxy(), owner, 80,
                                   [this](const QList<ProxyModel> &chosen) { pres = chosen; }, form);
    m_pres->setObjectName(QStringLiteral("presetProxies"));
    m_pres->bindTexts(&S::presetProxy, &S::allowEmpty);
    for (PickerField *field : {m_phones, m_targets, m_pres})
        fields->addWidget(field);
    fields->addStretch();
    centre->addStretch();
    centre->addWidget(form);
    centre->addStretch();
    column->addLayout(centre, 1);
}

QCoro::Task<> AndroidProxyBetchSet::submit()
{
    if (phones.isEmpty()) {
        Tools::showInfoToast(S::selDevice(), {.context = this});
        co_return;
    }
    QList<qint64> phoneIds;
    for (const AndroidModel &p : std::as_const(phones))
        phoneIds << p.id;
    QList<qint64> targetIds;
    for (const ProxyModel &p : std::as_const(targets))
        targetIds << p.id;
    QList<qint64> preIds;
    for (const ProxyModel &p : std::as_const(pres))
        preIds << p.id;
    co_await AndroidNotice::tellAfterLoading(this, [&]() -> QCoro::Task<AndroidNotice> {
        co_return (co_await AndroidBatch::assignProxies(phoneIds, targetIds, preIds)).notice();
    });
}
