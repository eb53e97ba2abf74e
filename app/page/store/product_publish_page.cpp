// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_publish_page.h"

#include "api/task_api.h"
#include "model/browser_model.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "util/view/icon_fonts.h"
#include "util/view/picker_dialog.h"
#include "util/view/theme.h"
#include "util/view/toasts.h"

#include <generated/l10n.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString PublishCommand = QStringLiteral("DEZE_FACEBOOK_STORE_PUBLISH");

qint64 systemNow()
{
    return qint64(std::ceil(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
}

std::function<qint64()> &nowClock()
{
    static std::function<qint64()> now = systemNow;
    return now;
}

QList<FbSkuModel> catalogue()
{
    QList<FbSkuModel> out;
    for (const QVariant &v : Settings::fbProducts.get())
        if (v.canConvert<FbSkuModel>())
            out << v.value<FbSkuModel>();
    return out;
}

std::optional<BrowserModel> browserRecord(qint64 id)
{
    DBUtil *db = DBUtil::instance;
    return db && db->browser ? db->browser->record<BrowserModel>(QString::number(id)) : std::nullopt;
}

MarketAccount account(const BrowserModel &b)
{
    MarketAccount a;
    a.id = b.id;
    a.nick = b.nick;
    a.name = b.name;
    a.location = b.location;
    return a;
}

QPushButton *fieldButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedWidth(380);
    return button;
}

} // namespace

namespace PublishPlan {

qint64 intervalSeconds(const QString &text)
{
    bool ok = false;
    const qint64 minutes = text.trimmed().toLongLong(&ok);
    return (ok ? std::max<qint64>(minutes, 0) : 10) * 60;
}

QList<Call> calls(const QList<qint64> &accounts, const QList<FbSkuModel> &products, qint64 interval,
                  const std::function<qint64()> &now)
{
    QList<Call> out;
    for (qint64 account : accounts) {
        const qint64 t0 = now();
        for (qsizetype k = 0; k < products.size(); ++k) {
            const FbSkuModel &p = products.at(k);
            out << Call{account, QStringLiteral("{\"pid\":%1}").arg(p.id), QStringLiteral("上架产品:") + p.title,
                        t0 + qint64(k) * interval};
        }
    }
    return out;
}

} // namespace PublishPlan

void ProductPublishPage::setClock(std::function<qint64()> now)
{
    nowClock() = now ? std::move(now) : systemNow;
}

ProductPublishPage::Setup ProductPublishPage::batch(const QList<qint64> &productIds)
{
    Setup setup;
    if (!productIds.isEmpty())
        for (const FbSkuModel &p : catalogue())
            if (productIds.contains(p.id))
                setup.products << p;
    return setup;
}

ProductPublishPage::Setup ProductPublishPage::singleAccount(qint64 deviceId)
{
    Setup setup;
    setup.single = true;
    if (const std::optional<BrowserModel> record = browserRecord(deviceId))
        setup.accounts << account(*record);
    return setup;
}

ProductPublishPage::ProductPublishPage(Setup setup, QWidget *parent)
    : QWidget(parent)
    , m_single(setup.single)
    , m_accounts(std::move(setup.accounts))
    , m_products(std::move(setup.products))
{
    setObjectName(m_single ? QStringLiteral("FbProductPublishSingleArea") : QStringLiteral("FbProductPublish"));
    auto *column = new QVBoxLayout(this);
    m_submit = new QPushButton(Icons::faIcon(0xF00C, 14, Theme::Primary), S::submit(), this);
    m_submit->setObjectName(QStringLiteral("publishSubmit"));
    connect(m_submit, &QPushButton::clicked, this, [this] { publish(); });
    if (!m_single) {
        auto *bar = new QHBoxLayout;
        auto *title = new QLabel(S::productList(), this);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPixelSize(16);
        title->setFont(bold);
        bar->addWidget(title);
        bar->addStretch();
        bar->addWidget(m_submit);
        column->addLayout(bar);
    }
    auto *fields = new QVBoxLayout;
    fields->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (!m_single) {
        QPushButton *accounts = fieldButton(S::account(), this);
        connect(accounts, &QPushButton::clicked, this, [this] { chooseAccounts(); });
        m_accountText = new QLabel(this);
        m_accountText->setWordWrap(true);
        m_accountText->setFixedWidth(380);
        fields->addWidget(accounts);
        fields->addWidget(m_accountText);
    }
    QPushButton *products = fieldButton(S::productList(), this);
    connect(products, &QPushButton::clicked, this, [this] { chooseProducts(); });
    m_productText = new QLabel(this);
    m_productText->setWordWrap(true);
    m_productText->setFixedWidth(380);
    fields->addWidget(products);
    fields->addWidget(m_productText);
    fields->addWidget(new QLabel(S::productDuring(), this));
    m_interval = new QLineEdit(QStringLiteral("10"), this);
    m_interval->setObjectName(QStringLiteral("publishInterval"));
    m_interval->setFixedWidth(380);
    fields->addWidget(m_interval);
    if (m_single) {
        m_submit->setFixedWidth(380);
        fields->addSpacing(10);
        fields->addWidget(m_submit);
    }
    column->addLayout(fields);
    column->addStretch();
    redraw();
}

void ProductPublishPage::setAccounts(QList<MarketAccount> accounts)
{
    m_accounts = std::move(accounts);
    redraw();
}

void ProductPublishPage::setProducts(QList<FbSkuModel> products)
{
    m_products = std::move(products);
    redraw();
}

void ProductPublishPage::redraw()
{
    if (m_accountText) {
        QStringList names;
        for (const MarketAccount &a : std::as_const(m_accounts))
            names << (a.nick.isEmpty() ? a.name : a.nick);
        m_accountText->setText(names.join(QStringLiteral(", ")));
    }
    QStringList titles;
    for (const FbSkuModel &p : std::as_const(m_products))
        titles << p.title + QStringLiteral(" (") + p.sku + QLatin1Char(')');
    m_productText->setText(titles.join(QStringLiteral(", ")));
}

QCoro::Task<> ProductPublishPage::chooseAccounts()
{
    const std::weak_ptr<int> alive = m_alive;
    PickerSpec<MarketAccount> spec;
    spec.title = &S::account;
    spec.fetch = [](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<MarketAccount>> {
        QList<MarketAccount> all;
        for (qint64 id : Settings::browserIds.get()) {
            const std::optional<BrowserModel> b = browserRecord(id);
            if (!b || b->target != 2 || !b->market || b->location.isEmpty())
                continue;
            if (!search.isEmpty() && !b->nick.contains(search, Qt::CaseInsensitive)
                && !b->name.contains(search, Qt::CaseInsensitive))
                continue;
            all << account(*b);
        }
        co_return PageAnswer<MarketAccount>{true, {}, all.mid((page - 1) * pageSize, pageSize), int(all.size())};
    };
    spec.columns = {{&S::name, [](const MarketAccount &a) { return a.nick.isEmpty() ? a.name : a.nick; }},
                    {&S::productLocation, [](const MarketAccount &a) { return a.location; }}};
    spec.id = [](const MarketAccount &a) { return QVariant(a.id); };
    for (const MarketAccount &a : std::as_const(m_accounts))
        spec.preselected << a.id;
    const std::optional<QList<MarketAccount>> picked = co_await pick<MarketAccount>(this, spec);
    if (!alive.expired() && picked)
        setAccounts(*picked);
}

QCoro::Task<> ProductPublishPage::chooseProducts()
{
    const std::weak_ptr<int> alive = m_alive;
    PickerSpec<FbSkuModel> spec;
    spec.title = &S::productList;
    spec.fetch = [](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<FbSkuModel>> {
        QList<FbSkuModel> all;
        for (const FbSkuModel &p : catalogue())
            if (search.isEmpty() || p.title.contains(search, Qt::CaseInsensitive)
                || p.sku.contains(search, Qt::CaseInsensitive))
                all << p;
        co_return PageAnswer<FbSkuModel>{true, {}, all.mid((page - 1) * pageSize, pageSize), int(all.size())};
    };
    spec.columns = {{&S::title, [](const FbSkuModel &p) { return p.title; }},
                    {[] { return QStringLiteral("SKU"); }, [](const FbSkuModel &p) { return p.sku; }}};
    spec.id = [](const FbSkuModel &p) { return QVariant(p.id); };
    for (const FbSkuModel &p : std::as_const(m_products))
        spec.preselected << p.id;
    const std::optional<QList<FbSkuModel>> picked = co_await pick<FbSkuModel>(this, spec);
    if (!alive.expired() && picked)
        setProducts(*picked);
}

QCoro::Task<> ProductPublishPage::publish()
{
    QPointer<QWidget> where = this;
    QList<qint64> accounts;
    for (const MarketAccount &a : std::as_const(m_accounts))
        accounts << a.id;
    if (accounts.isEmpty() || m_products.isEmpty()) {
        Tools::showFailToast(S::pifm(), {.context = where});
        co_return;
    }
    const QList<PublishPlan::Call> calls =
        PublishPlan::calls(accounts, m_products, PublishPlan::intervalSeconds(m_interval->text()), nowClock());
    const std::weak_ptr<int> alive = m_alive;
    // A second press while this run queues its tasks would queue every task again.
    m_submit->setEnabled(false);
    Tools::showLoading({.context = where});
    int added = 0;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const PublishPlan::Call &call = calls.at(i);
        const ApiValue<qint64> answer =
            co_await TaskApi::apiDezeTaskQuickAddBrowser(call.account, call.config, PublishCommand, call.title, call.next);
        if (answer.ok)
            ++added;
        if (i + 1 == calls.size() || calls.at(i + 1).account != call.account)
            TaskApi::apiDezeTaskFbProductPublishList(call.account, 0);
    }
    Tools::dismissLoading();
    if (alive.expired())
        co_return;
    m_submit->setEnabled(true);
    Tools::showInfoToast(S::succAddTask(added), {.context = where});
}
