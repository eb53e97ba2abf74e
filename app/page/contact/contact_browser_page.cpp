// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_browser_page.h"
#include "browser_contact_book.h"

#include "contact_import_page.h"
#include "contact_form.h"
#include "contact_list_actions.h"
#include "contact_texts.h"

#include "api/contact_calls.h"
#include "model/browser_model.h"
#include "model/contact_group_model.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "kit/theme/tr.h"
#include "kit/pick/picker_dialog.h"
#include "kit/pick/picker_kinds.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/tool_buttons.h"
#include "generated/l10n.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using BrowserContact = ContactModel;

QList<Column<BrowserContact>> browserContactColumns()
{
    Column<BrowserContact> wa;
    wa.label = &S::wacontact;
    wa.value = [](const BrowserContact &c) { return QVariant(c.wa); };
    wa.kind = CellKind::Icon;
    wa.width = ColumnWidth::fixedAt(110);
    wa.look = [](const BrowserContact &c, int role) -> QVariant {
        if (role == Qt::DecorationRole)
            return c.wa ? Icons::faIcon(0xF058, 16, Theme::Online) : Icons::faIcon(0xF00D, 16, Theme::Muted);
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    };
    return {
        Cols::text(&S::name, &BrowserContact::name),
        ContactTexts::phoneColumn(220),
        wa,
        ContactTexts::categoryColumn(110),
        Cols::time(&S::createAt, &BrowserContact::createAt, 170),
    };
}

QList<qint64> browserContactIds(const QList<BrowserContact> &rows)
{
    QList<qint64> ids;
    for (const BrowserContact &c : rows)
        ids << c.id;
    return ids;
}

} // namespace

ContactBrowserListPage::ContactBrowserListPage(qint64 browserId, QWidget *parent)
    : SubScreenStack(parent)
    , m_book(browserId)
{
    setObjectName(QStringLiteral("ContactBrowserListPage"));
    ListPage<BrowserContact>::Spec spec;
    spec.title = &S::contact;
    spec.columns = browserContactColumns();
    spec.fetch = [this](int page, int, int) -> QCoro::Task<PageAnswer<BrowserContact>> {
        Tools::showLoading({.context = this});
        const ApiPage<BrowserContact> answer = co_await m_book.page(page);
        Tools::dismissLoading();
        co_return PageAnswer<BrowserContact>{answer.ok, answer.msg, answer.list, int(answer.total)};
    };
    spec.actions = {
        {&S::changeCategory, 0xF02B, [this] { changeCategory(); }},
        {&S::add, 0xF067, [this] { add(); }},
        {&S::importContact, 0xF093, [this] { import(); }},
        {&S::settingFresh, 0xF021, [this] { load(CacheAge::Refresh); }},
        {&S::delete_, 0xF1F8, [this] { removeTicked(); }},
    };
    m_list = new ListPage<BrowserContact>(std::move(spec), this);
    m_list->state().pageSize = int(ContactApi::ContactPageSize);
    m_list->pager()->setOnRefresh({});
    ToolButtons::paintDanger(m_list->actionButtons().value(4));
    const std::optional<BrowserModel> device = Boxes::browsers().find(browserId);
    const QString deviceName = device ? device->name : QStringLiteral("#%1").arg(browserId);
    Tr::text(m_list->title(), [deviceName] { return deviceName + QLatin1Char(' ') + S::contact(); });

    m_categoryButton = new QToolButton(m_list);
    m_categoryButton->setObjectName(QStringLiteral("categoryFilter"));
    m_categoryButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_categoryButton->setIcon(Icons::faIcon(0xF0D7, 12, Theme::Icon));
    m_categoryButton->setLayoutDirection(Qt::RightToLeft);
    Tr::text(m_categoryButton, [this] { return categoryText(); });
    connect(m_categoryButton, &QToolButton::clicked, this, [this] { chooseCategoryFilter(); });
    m_list->addTrailing(m_categoryButton);

    addWidget(m_list);
    setReload([this] { load(CacheAge::OwnChange); });
    m_list->state().openLater();
}

QString ContactBrowserListPage::categoryText() const
{
    const qint64 category = m_book.category();
    const QString name = category == BrowserContactBook::Any ? QString() : ContactTexts::categoryName(category);
    return name.isEmpty() ? S::anyCategory() : name;
}

QCoro::Task<> ContactBrowserListPage::load(int cacheAge)
{
    m_categoryButton->setText(categoryText());
    co_await m_list->state().loadData(cacheAge);
}

QCoro::Task<> ContactBrowserListPage::chooseCategoryFilter()
{
    if (co_await ContactListActions::chooseCategoryFilter(this, m_book))
        co_await load();
}

QCoro::Task<> ContactBrowserListPage::changeCategory()
{
    const std::optional<QList<BrowserContact>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    if (co_await ContactListActions::moveToChosenCategory<BrowserContactBook>(this, browserContactIds(*ticked)))
        co_await load(CacheAge::OwnChange);
}

QCoro::Task<> ContactBrowserListPage::removeTicked()
{
    const std::optional<QList<BrowserContact>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    const QList<qint64> ids = browserContactIds(*ticked);
    const std::weak_ptr<int> alive = m_alive;
    const auto call = [ids] { return BrowserContactBook::remove(ids); };
    const bool done = co_await CallToast::run(this, call);
    if (done && !alive.expired())
        co_await load(CacheAge::OwnChange);
}

void ContactBrowserListPage::add()
{
    push(new ContactBrowserChangePage(m_book.browserId()), [this] { load(CacheAge::OwnChange); });
}

void ContactBrowserListPage::import()
{
    QVariantList devices;
    if (const std::optional<BrowserModel> device = Boxes::browsers().find(m_book.browserId()))
        devices << QVariant::fromValue(*device);
    push(new ContactImportPage(ContactImport::Kind::Browser, devices), [this] { load(CacheAge::OwnChange); });
}

ContactBrowserChangePage::ContactBrowserChangePage(qint64 browserId, QWidget *parent)
    : QWidget(parent)
    , m_book(browserId)
{
    setObjectName(QStringLiteral("ContactBrowserChangePage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto *bar = new QHBoxLayout;
    auto *title = new QLabel(this);
    Tr::text(title, &S::contact);
    title->setObjectName(QStringLiteral("PageTitle"));
    auto *submitButton = new QPushButton(Icons::faIcon(0xF00C, 14, Qt::white), QString(), this);
    Tr::text(submitButton, &S::submit);
    submitButton->setObjectName(QStringLiteral("Primary"));
    connect(submitButton, &QPushButton::clicked, this, [this] { submit(); });
    bar->addWidget(title);
    bar->addStretch();
    bar->addWidget(submitButton);
    column->addLayout(bar);
    const ContactForm::Fields fields = ContactForm::addNameAndNumber(this, column);
    m_name = fields.name;
    m_number = fields.number;
}

QCoro::Task<> ContactBrowserChangePage::submit()
{
    if (m_sending)
        co_return;
    const std::optional<ContactModel> record = m_book.record(m_name->text(), m_number->text());
    if (!record) {
        Tools::showWarnToast(S::pifm(), {.context = this});
        co_return;
    }
    const ContactModel sent = *record;
    m_sending = true;
    const QPointer<ContactBrowserChangePage> self(this);
    const auto call = [sent] { return BrowserContactBook::add(sent); };
    const auto outcome = co_await CallToast::answer(this, call);
    if (self && outcome.screenAlive)
        m_sending = false;
}
