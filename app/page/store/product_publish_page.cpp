// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_publish_page.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "model/browser_model.h"
#include "model/platform_code.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/text/time_format.h"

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

MarketAccount account(const BrowserModel &b)
{
    MarketAccount a = b;
    a.selected = false;
    return a;
}

} // namespace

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
    if (const std::optional<BrowserModel> record = Boxes::browsers().find(deviceId))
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
    m_submit = new QPushButton(Icons::faIcon(Icons::Fa::Check, 14, Theme::Primary), QString(), this);
    Tr::text(m_submit, &S::submit);
    m_submit->setObjectName(QStringLiteral("publishSubmit"));
    connect(m_submit, &QPushButton::clicked, this, [this] { publish(); });
    if (!m_single) {
        auto *bar = new QHBoxLayout;
        auto *title = new QLabel(this);
        Tr::text(title, &S::productList);
        title->setObjectName(QStringLiteral("PageTitle"));
        bar->addWidget(title);
        bar->addStretch();
        bar->addWidget(m_submit);
        column->addLayout(bar);
    }
    m_fields = new QVBoxLayout;
    m_fields->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_fields->setSpacing(10);
    auto *interval = new QLabel(this);
    Tr::text(interval, &S::productDuring);
    interval->setWordWrap(true);
    interval->setFixedWidth(380);
    m_fields->addWidget(interval);
    m_interval = new QLineEdit(QStringLiteral("10"), this);
    m_interval->setObjectName(QStringLiteral("publishInterval"));
    m_interval->addAction(Icons::faIcon(Icons::Fa::Clock, 14, Theme::Icon), QLineEdit::LeadingPosition);
    m_interval->setFixedWidth(380);
    m_fields->addWidget(m_interval);
    if (m_single) {
        m_submit->setFixedWidth(380);
        m_fields->addSpacing(10);
        m_fields->addWidget(m_submit);
    }
    if (m_single) {
        // One account: the products on the left half, the interval and Submit on the right.
        auto *row = new QHBoxLayout;
        row->setSpacing(16);
        m_productSlot = new QVBoxLayout;
        m_productSlot->setAlignment(Qt::AlignTop);
        row->addLayout(m_productSlot, 1);
        row->addLayout(m_fields, 1);
        column->addLayout(row);
    } else {
        column->addLayout(m_fields);
    }
    column->addStretch();
    buildFields();
}

void ProductPublishPage::setAccounts(QList<MarketAccount> accounts)
{
    m_accounts = std::move(accounts);
    buildFields();
}

PickerSpec<MarketAccount> ProductPublishPage::accountPicker(const QVariantList &preselected)
{
    PickerSpec<MarketAccount> spec;
    spec.title = &S::account;
    spec.preselected = preselected;
    spec.searchable = false;
    spec.pageSize = 50;
    // Each load (a page, the refresh button) starts the choice again from the pre-selected ids;
    // only those it lists are chosen and counted.
    spec.ticks = PickerTicks::PerLoad;
    spec.countUnlisted = false;
    // The Facebook accounts with a store and a location, in the company's list order; the pager
    // counts the pages while the table holds every one of them.
    spec.fetch = [](int, int, QString) -> QCoro::Task<PageAnswer<MarketAccount>> {
        QList<MarketAccount> all;
        for (qint64 id : Settings::browserIds.get()) {
            const std::optional<BrowserModel> b = Boxes::browsers().find(id);
            if (!b || b->target != PlatformCode::Facebook || !b->market || b->location.isEmpty())
                continue;
            all << account(*b);
        }
        co_return PageAnswer<MarketAccount>{true, {}, all, int(all.size())};
    };
    spec.columns = {
        {[] { return QStringLiteral("ID"); }, [](const MarketAccount &a) { return QString::number(a.id); },
         SysColumn::Size::Small, 80},
        {&S::account, [](const MarketAccount &a) { return a.nick; }},
        {&S::device, [](const MarketAccount &a) { return a.name; }},
        {&S::regAt, [](const MarketAccount &a) { return Tools::timestampToStr(a.createAt); }},
    };
    spec.id = [](const MarketAccount &a) { return QVariant(a.id); };
    return spec;
}

// The fields start from the chosen lists; a list changed from outside builds them anew.
void ProductPublishPage::buildFields()
{
    delete m_accountField;
    delete m_productField;
    const std::weak_ptr<int> alive = m_alive;
    if (!m_single) {
        PickerFieldSpec<MarketAccount> accounts;
        accounts.single = false;
        accounts.emptyHeight = 80; // a taller box than the products' below it
        // Nothing opens before a company is known.
        accounts.ownerId = Settings::userId();
        accounts.initial = m_accounts;
        accounts.id = [](const MarketAccount &a) { return QVariant(a.id); };
        // The account's nickname; one without shows none (the device's name is not the account's).
        accounts.chip = [](const MarketAccount &a) { return a.nick; };
        // Each chip opens with the account's avatar (read off the window's thread the first time).
        accounts.picture = [](const MarketAccount &a) { return AvatarPictures::instance().picture(a.avatar); };
        accounts.picker = [](QVariantList preselected) { return accountPicker(preselected); };
        accounts.changed = [this, alive](const QList<MarketAccount> &chosen) {
            if (!alive.expired())
                m_accounts = chosen;
        };
        m_accountField = pickerField(std::move(accounts), &S::account, &S::c51, this);
        m_accountField->setObjectName(QStringLiteral("publishAccounts"));
        m_accountField->setFixedWidth(380);
        m_fields->insertWidget(0, m_accountField);
        // An avatar that was on its way shows once it has come.
        connect(&AvatarPictures::instance(), &AvatarPictures::arrived, m_accountField,
                [this, field = m_accountField](const QString &address) {
                    if (!field)
                        return;
                    for (const MarketAccount &a : std::as_const(m_accounts))
                        if (a.avatar == address) {
                            field->refreshPictures();
                            return;
                        }
                });
    }
    using Product = Pickable<FbSkuModel>;
    PickerFieldSpec<Product> products;
    products.single = false;
    for (const FbSkuModel &p : std::as_const(m_products)) {
        Product row;
        row.record = p;
        products.initial << row;
    }
    products.id = [](const Product &p) { return QVariant(p.record.id); };
    // A product's chip, as in every product field: its title over its SKU.
    products.chip = [](const Product &p) { return p.record.title; };
    products.line = [](const Product &p) { return p.record.sku; };
    products.picker = [](QVariantList preselected) {
        QList<qint64> ids;
        for (const QVariant &id : std::as_const(preselected))
            ids << id.toLongLong();
        return PickerKinds::get().products(ids, false);
    };
    products.changed = [this, alive](const QList<Product> &chosen) {
        if (alive.expired())
            return;
        m_products.clear();
        for (const Product &p : chosen)
            m_products << p.record;
    };
    // The product field's own texts, as every product field's.
    m_productField = pickerField(std::move(products), &S::product, &S::productSel, this);
    m_productField->setObjectName(QStringLiteral("publishProducts"));
    if (m_single) {
        m_productSlot->insertWidget(0, m_productField);
    } else {
        m_productField->setFixedWidth(380);
        m_fields->insertWidget(1, m_productField);
    }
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
    const qint64 interval = PublishPlan::intervalSeconds(m_interval->text());
    // A second press while this run queues its tasks would queue every task again.
    m_submit->setEnabled(false);
    const auto queue = [accounts, products = m_products, interval, now = nowClock()] {
        return PublishPlan::queue(accounts, products, interval, now);
    };
    const auto queued = co_await CallToast::answer(this, queue, {.onOk = CallToast::Toast::Info});
    if (queued.screenAlive)
        m_submit->setEnabled(true);
}
