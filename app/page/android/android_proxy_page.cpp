// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_proxy_page.h"

#include "android_batch.h"
#include "android_views.h"

#include "service/box/myt_api.h"
#include "api/android_sync.h"
#include "api/proxy_api.h"
#include "util/store/settings.h"
#include "kit/pick/picker_fields.h"
#include "kit/widgets/empty_state.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "generated/l10n.h"

#include <generated/l10n.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace AndroidViews;

namespace {

} // namespace

AndroidProxyPage::AndroidProxyPage(qint64 phoneId, QWidget *parent)
    : QWidget(parent)
    , m_id(phoneId)
{
    setObjectName(QStringLiteral("AndroidProxyPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const auto phone = AndroidSync::phone(phoneId);
    m_known = phone.has_value();
    if (!m_known)
        return;
    m_state.phone = *phone;
    auto *title = new TitleBar(&S::proxy, this);
    title->addAction(&S::saveProxyConfig, 0xF0C7, [this] { save(); });
    title->addAction(&S::syncApp, 0xF01E, [this] { syncApps(); });
    title->addAction(&S::settingFresh, 0xF021, [this] { refresh(); });
    column->addWidget(title);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 8, 16, 8);
    auto *left = new QWidget(this);
    left->setFixedWidth(320);
    auto *form = new QVBoxLayout(left);
    m_keepOn = new QCheckBox(left);
    Tr::text(m_keepOn, &S::stayOpen);
    connect(m_keepOn, &QCheckBox::toggled, this, [this](bool on) { m_state.phone.proxyEnable = on; });
    form->addWidget(m_keepOn);
    m_fields = form;
    showProxyFields();
    form->addStretch();
    row->addWidget(left);
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("AndroidApps"));
    m_table->setColumnCount(3);
    Tr::bind(m_table, "headings", [table = m_table] {
        table->setHorizontalHeaderLabels({QStringLiteral("ID"), S::name(), QStringLiteral("Version")});
    });
    m_table->setColumnWidth(0, 250);
    m_table->setColumnWidth(1, 300);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_table, &QTableWidget::cellClicked, this, [this](int r, int) {
        m_state.toggle(r);
        rebuild();
    });
    m_empty = new EmptyState(m_table->viewport());
    auto *emptyLayout = new QVBoxLayout(m_table->viewport());
    emptyLayout->addWidget(m_empty);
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
    m_keepOn->setChecked(m_state.phone.proxyEnable);
    m_table->setRowCount(int(m_state.apps.size()));
    m_empty->setVisible(m_state.apps.isEmpty());
    for (int r = 0; r < m_state.apps.size(); ++r) {
        const AndroidAppModel &app = m_state.apps.at(r);
        const QColor back = app.proxy ? Theme::Row : QColor(Qt::white);
        auto *package = new QWidget(m_table);
        auto *pl = new QHBoxLayout(package);
        pl->setContentsMargins(6, 0, 6, 0);
        pl->addWidget(new QLabel(package->fontMetrics().elidedText(app.packageName, Qt::ElideRight, 200), package), 1);
        const QString name = app.packageName;
        pl->addWidget(iconButton(
            0xF0C5, Theme::Primary, &S::copySuccess, package,
            [this, name] {
                QGuiApplication::clipboard()->setText(name);
                Tools::showOkToast(S::copySuccess(), {.context = this});
            },
            13));
        m_table->setCellWidget(r, 0, package);
        auto *nameCell = new QWidget(m_table);
        auto *nl = new QHBoxLayout(nameCell);
        nl->setContentsMargins(6, 0, 6, 0);
        nl->addWidget(new QLabel(app.name, nameCell), 1);
        auto *grantButton = new QPushButton(nameCell);
        Tr::text(grantButton, &S::grantPri);
        grantButton->setObjectName(QStringLiteral("Link"));
        connect(grantButton, &QPushButton::clicked, this, [this, name] { grant(name); });
        nl->addWidget(grantButton);
        m_table->setCellWidget(r, 1, nameCell);
        auto *version = new QTableWidgetItem(app.version);
        m_table->setItem(r, 2, version);
        for (int c = 0; c < 3; ++c) {
            if (!m_table->item(r, c))
                m_table->setItem(r, c, new QTableWidgetItem);
            m_table->item(r, c)->setBackground(back);
        }
    }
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
    std::optional<ProxyModel> target = m_state.target;
    if (!target && m_state.phone.proxyId != 0) {
        target = ProxyModel{};
        target->id = m_state.phone.proxyId;
    }
    // A proxy added from here belongs to the phone's company.
    place(m_target,
          PickerFields::proxy(target, S::allowEmpty(), S::targetProxy(), m_state.phone.uid,
                              [this](const std::optional<ProxyModel> &chosen) { m_state.setTarget(chosen); }, column),
          1);
    place(m_pres,
          PickerFields::proxies(m_state.pres, S::allowEmpty(), S::presetProxy(), Settings::userId(), 80,
                                [this](const QList<ProxyModel> &chosen) { m_state.setPres(chosen); }, column),
          2);
    m_target->setObjectName(QStringLiteral("targetProxy"));
    m_pres->setObjectName(QStringLiteral("presetProxy"));
}

QCoro::Task<> AndroidProxyPage::loadApps(qint64 cTime)
{
    QPointer<AndroidProxyPage> self(this);
    const ApiPage<AndroidAppModel> answer = co_await DeviceApi::apiAppList(m_id, cTime);
    if (!self)
        co_return;
    if (answer.ok)
        m_state.setApps(answer.list);
    else
        AndroidNotice{AndroidNotice::Fail, answer.msg}.show(this);
    rebuild();
}

QCoro::Task<> AndroidProxyPage::lookUpProxies(qint64 cTime)
{
    QPointer<AndroidProxyPage> self(this);
    const ApiPage<ProxyModel> pool = co_await ProxyApi::apiProxyList(1, 10000, cTime);
    if (!self)
        co_return;
    if (pool.ok)
        m_state.applyPool(pool.list);
    showProxyFields();
    rebuild();
}

QCoro::Task<> AndroidProxyPage::save()
{
    const qint64 id = m_id;
    const DeviceApi::ProxyApps body = m_state.body();
    const auto save = [id, body] { return DeviceApi::apiAndroidModProxyApps(id, body); };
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
    co_await AndroidSync::androidChange(m_id, 0);
    if (!self)
        co_return;
    if (const auto phone = AndroidSync::phone(m_id))
        m_state.phone = *phone;
    showProxyFields();
    rebuild();
}

QCoro::Task<> AndroidProxyPage::syncApps()
{
    QPointer<AndroidProxyPage> self(this);
    const ApiPage<AndroidAppModel> answer = co_await DeviceApi::apiFreshAppList(m_id);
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
    const AndroidModel phone = m_state.phone;
    const ApiValue<QList<MytSimModel>> listed = co_await MytApi::apiMytList(phone.mip);
    std::optional<MytSimModel> container;
    if (listed.ok)
        for (const MytSimModel &c : listed.value)
            if (c.name == phone.name && c.number == QString::number(phone.mnum)) {
                container = c;
                break;
            }
    if (!container) {
        AndroidNotice{AndroidNotice::Fail, S::noDevice()}.show(self);
        co_return;
    }
    const ApiResult result = co_await MytApi::apiMytGrantAll(container->ip, container->fname, package);
    if (self)
        AndroidNotice{result.ok ? AndroidNotice::Ok : AndroidNotice::Fail, result.ok ? S::success() : result.msg}.show(
            self);
}

AndroidProxyBetchSet::AndroidProxyBetchSet(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AndroidProxyBetchSet"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new TitleBar([] { return QStringLiteral("Android ") + S::proxyBetchSet(); }, this);
    title->addAction(&S::submit, 0xF0C7, [this] { submit(); });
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
    m_targets = PickerFields::proxies(targets, S::allowEmpty(), S::targetProxy(), owner, 120,
                                      [this](const QList<ProxyModel> &chosen) { targets = chosen; }, form);
    m_targets->setObjectName(QStringLiteral("targetProxies"));
    m_pres = PickerFields::proxies(pres, S::allowEmpty(), S::presetProxy(), owner, 80,
                                   [this](const QList<ProxyModel> &chosen) { pres = chosen; }, form);
    m_pres->setObjectName(QStringLiteral("presetProxies"));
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
    QPointer<AndroidProxyBetchSet> self(this);
    Tools::showLoading({.context = this});
    const AndroidBatch::Count count = co_await AndroidBatch::assignProxies(phoneIds, targetIds, preIds);
    Tools::dismissLoading();
    if (self)
        count.notice().show(self);
}
