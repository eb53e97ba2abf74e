// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sub_company_pages.h"

#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/form_builder.h"
#include "kit/list/list_bar.h"
#include "kit/list/list_fetch.h"
#include "kit/list/list_warnings.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "model/company_ext.h"

#include <generated/l10n.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A one-line field across the form's width, with its mark at its start and its suffix at its end
// (the same in every language); a hidden one shows its characters as dots.
FieldSpec subField(const char *id, const char *suffix, char32_t mark, FieldText hint, bool hidden = false)
{
    FieldSpec field{.id = QString::fromLatin1(id), .span = true};
    field.placeholder = std::move(hint);
    field.decorate = [id, suffix, mark, hidden](const FormRow &row) {
        auto *edit = qobject_cast<QLineEdit *>(row.editor);
        if (!edit)
            return;
        edit->addAction(Icons::faIcon(mark, 14, Theme::QuietGlyph), QLineEdit::LeadingPosition);
        if (hidden)
            edit->setEchoMode(QLineEdit::Password);
        // The suffix stands inside the field at its end, where typing never reaches.
        auto *after = new QLabel(QString::fromLatin1(suffix), edit);
        after->setObjectName(QString::fromLatin1(id) + QStringLiteral("_suffix"));
        after->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *inside = BoxLayout::row(edit, {0, 0, 4, 0});
        inside->addStretch();
        inside->addWidget(after);
        edit->setTextMargins(0, 0, after->sizeHint().width() + 8, 0);
    };
    return field;
}

// A form page: a title bar with "Submit" over the form, centred and at most 400 wide.
Form *buildSubForm(QWidget *page, MessageText title, FormSpec spec, const QJsonObject &start, std::function<void()> submit)
{
    auto *column = BoxLayout::column(page, {});
    auto *bar = new ListBar(page);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(title);
    bar->setActions({{&S::submit, Icons::Fa::Check, std::move(submit)}});
    bar->actionButtons().first()->setObjectName(QStringLiteral("submit"));
    column->addWidget(bar);
    auto *form = new Form(FormBuilder::build(std::move(spec), start, page));
    form->widget->setMaximumWidth(400);
    column->addSpacing(24);
    column->addLayout(BoxLayout::centred(form->widget, 1));
    column->addStretch();
    return form;
}

QJsonObject emptyRegistration()
{
    QJsonObject out;
    for (const char *id : {"company", "email", "phone", "account", "password"})
        out.insert(QLatin1String(id), QString());
    return out;
}

using Company = CompanyModel;

QList<Column<Company>> subColumns()
{
    return {
        Cols::id(&Company::id),
        Cols::text<Company>(&S::phone, [](const Company &c) { return QString::number(c.phone); }, 160),
        Cols::text<Company>(&S::balance, [](const Company &c) { return QString::number(c.balance, 'f', 2); }, 160),
        Cols::status<Company>(&S::statue, [](const Company &c) { return CompanyExt::getStatue(c); }),
    };
}

} // namespace

SubAddPage::SubAddPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SubAddPage"));
    FormSpec spec{{{{},
                    {subField("company", "Company", Icons::Fa::Building, &S::companyNameMust),
                     subField("email", "Email", Icons::Fa::Envelope, &S::companyEmailMust),
                     subField("phone", "Phone", Icons::Fa::Phone, &S::phone)}},
                   {{},
                    {subField("account", "Admin Account", Icons::Fa::User, &S::accountName),
                     subField("password", "Password", Icons::Fa::Lock, &S::password, true)}}}};
    m_form.reset(buildSubForm(this, &S::companyReg, std::move(spec), emptyRegistration(), [this] { submit(); }));
}

SubAddPage::~SubAddPage() = default;

QCoro::Task<> SubAddPage::submit()
{
    const QJsonObject typed = m_form->value();
    const QString problem = SubCompanies::registrationProblem(typed);
    if (!problem.isEmpty()) {
        Tools::showWarnToast(problem, {.context = this});
        co_return;
    }
    const auto reg = [typed] { return SubCompanies::registerCompany(typed); };
    if (co_await CallToast::run(this, reg))
        m_form->state->reset(); // ready for the next one
}

SubBalanceChargePage::SubBalanceChargePage(CompanyModel sub, QWidget *parent)
    : QWidget(parent)
    , m_sub(std::move(sub))
{
    setObjectName(QStringLiteral("SubBalanceChargePage"));
    FormSpec spec{{{{}, {subField("money", "Money", Icons::Fa::DollarSign, {})}}}};
    m_form.reset(buildSubForm(this, &S::charge, std::move(spec), {{QStringLiteral("money"), QStringLiteral("100.00")}},
                              [this] { submit(); }));
}

SubBalanceChargePage::~SubBalanceChargePage() = default;

QCoro::Task<> SubBalanceChargePage::submit()
{
    const auto amount = SubCompanies::amountOf(m_form->value().value(QStringLiteral("money")).toString());
    if (const auto *warning = std::get_if<QString>(&amount)) {
        Tools::showWarnToast(*warning, {.context = this});
        co_return;
    }
    const double *money = std::get_if<double>(&amount);
    if (!money)
        co_return;
    const auto charge = [sub = m_sub, money = *money] { return SubCompanies::transfer(sub, money); };
    if (co_await CallToast::run(this, charge))
        Q_EMIT transferred();
}

SubListPage::SubListPage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("SubListPage"));
    if (!SubCompanies::mayManage()) {
        // The menu offers this page only to such a company; a location typed or kept elsewhere
        // shows no sub-company either.
        auto *refused = new QLabel(this);
        Tr::text(refused, &S::noAdmin);
        refused->setObjectName(QStringLiteral("refused"));
        refused->setAlignment(Qt::AlignCenter);
        addWidget(refused);
        return;
    }
    ListPage<Company>::Spec spec;
    spec.title = &S::proxyManager;
    spec.columns = subColumns();
    spec.fetch = ListFetch::of(
        [](ListFetch::Page p) { return SubCompanies::fetch(p.pageSize, p.page, p.cacheAge); }, this);
    spec.actions = {
        {&S::regAccount, Icons::Fa::UserPlus, [this] { openRegistration(); }},
        {&S::charge, Icons::Fa::DollarSign, [this] { openTransfer(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(CacheAge::OwnChange); }},
        {&S::delete_, Icons::Fa::Trash, [this] { deleteItem(); }},
    };
    m_list = new ListPage<Company>(std::move(spec), this);
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) { m_list->state().changePage(page); });
    ToolButtons::paintDanger(m_list->actionButtons().value(3));
    addWidget(m_list);
    // After a transfer the balances are read afresh, not from an answer cached before it.
    setReload([this] { m_list->state().loadData(CacheAge::OwnChange); });
    m_list->state().openLater();
}

void SubListPage::openRegistration()
{
    push(new SubAddPage);
}

std::optional<CompanyModel> SubListPage::tickedOne()
{
    std::optional<Company> one;
    int ticked = 0;
    for (const Company &c : std::as_const(m_list->state().items))
        if (c.selected && ++ticked == 1)
            one = c;
    if (ticked == 1)
        return one;
    // The same warning for none and for several.
    ListWarnings::pickOne(this);
    return std::nullopt;
}

void SubListPage::openTransfer()
{
    const std::optional<Company> one = tickedOne();
    if (!one)
        return;
    auto *page = new SubBalanceChargePage(*one);
    push(page);
    connect(page, &SubBalanceChargePage::transferred, this, [this, page] { close(page, true); });
}

QCoro::Task<> SubListPage::deleteItem()
{
    const std::optional<Company> one = tickedOne();
    if (!one)
        co_return;
    const std::weak_ptr<int> alive = m_alive;
    const QString phone = QString::number(one->phone);
    if (!co_await ConfirmDialog::ask(
            this, &ListWarnings::deleteTitle, [phone] { return phone; }, &ListWarnings::deleteYes)
        || alive.expired())
        co_return;
    const qint64 id = one->id;
    const auto remove = [id] { return SubCompanies::remove(id); };
    if (!co_await CallToast::run(this, remove))
        co_return;
    // The row goes from the page shown; the pager keeps its counts until the next load.
    m_list->state().removeShown([id](const Company &c) { return c.id == id; });
}
