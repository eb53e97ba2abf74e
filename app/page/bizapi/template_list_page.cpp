// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "template_list_page.h"

#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/list/sys_page.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "page/routes/page_route.h"
#include "template_builder_page.h"

#include <QPointer>
#include <QToolButton>

QColor WaTemplateExt::getStatueColor(const QString &status)
{
    if (status == QLatin1String("PENDING"))
        return Theme::StatusInfo;
    if (status == QLatin1String("APPROVED"))
        return Theme::StatusSuccess;
    if (status == QLatin1String("REJECTED"))
        return Theme::StatusDanger;
    if (status == QLatin1String("DISABLED"))
        return Theme::StatusNeutral;
    return Theme::Plain;
}

namespace {

ListPage<WaTemplateRow>::Spec tlSpecOf()
{
    using Row = WaTemplateRow;
    ListPage<Row>::Spec spec;
    spec.title = &S::waBusTempManager;
    Column<Row> status = Cols::status<Row>(&S::statue, [](const Row &r) { return r.templ.status; });
    status.look = [](const Row &r, int role) {
        return role == Qt::ForegroundRole ? QVariant(WaTemplateExt::getStatueColor(r.templ.status)) : QVariant();
    };
    spec.columns = {
        Cols::id<Row>([](const Row &r) { return r.templ.id; }),
        Cols::text<Row>(&S::templateId, [](const Row &r) { return r.templ.tid; }),
        Cols::text<Row>(&S::name, [](const Row &r) { return r.templ.name; }),
        Cols::text<Row>(&S::language, [](const Row &r) { return r.templ.lang; }, 110),
        status,
        Cols::text<Row>(&S::cate, [](const Row &r) { return r.templ.category; }, 130),
        Cols::time<Row>(&S::regAt, [](const Row &r) { return r.templ.at; }),
    };
    return spec;
}

} // namespace

WaTemplateListPage::WaTemplateListPage(WaAccount account, QWidget *parent)
    : ListPage<WaTemplateRow>(tlSpecOf(), parent)
    , m_account(std::move(account))
    , m_state(new WaTemplateListState(m_account.id, this))
{
    setObjectName(QStringLiteral("WaTemplateListPage"));
    // Under the loading overlay; the pager counts 50 a page.
    state().setFetch(ListFetch::of([this](ListFetch::Page) { return m_state->fetch(); }, this));
    setActions({
        {&S::sync, Icons::Fa::RightLeft, [this] { sync(); }},
        {&S::marktingTemplate, Icons::Fa::Bullhorn, [this] { create(QStringLiteral("MARKETING")); }},
        {&S::orderTemplate, Icons::Fa::CartShopping, [this] { create(QStringLiteral("UTILITY")); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { state().loadData(0); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    });
    if (QToolButton *remove = actionButtons().value(4))
        Theme::setLook(remove, Theme::Look::DangerText);
    pager()->setOnRefresh({}); // Refresh stands in the tool bar
    state().openLater(std::chrono::milliseconds(200));
}

QCoro::Task<> WaTemplateListPage::sync()
{
    const QPointer<WaTemplateListPage> self(this);
    const ApiResult answer = co_await m_state->sync();
    if (!self)
        co_return;
    if (!answer.ok) {
        Tools::showFailToast(answer.msg, {.context = this});
        co_return;
    }
    co_await state().loadData(0);
    if (self)
        Tools::showOkToast(S::success(), {.context = self.data()});
}

QCoro::Task<> WaTemplateListPage::remove()
{
    const std::optional<WaTemplateRow> one = state().getOneItem(this);
    if (!one)
        co_return;
    const QPointer<WaTemplateListPage> self(this);
    if (!co_await ConfirmDialog::ask(this, &S::notice, &S::bizDelAsk, &S::delete_) || !self)
        co_return;
    const auto call = [listState = m_state, id = one->templ.id] { return listState->remove(id); };
    if (co_await CallToast::run(this, call))
        co_await state().loadData(0);
}

QCoro::Task<> WaTemplateListPage::create(QString category)
{
    const QPointer<WaTemplateListPage> self(this);
    auto *builder = new WaTemplateMarktingAdd(m_account, category);
    QCoro::Task<QVariant> route = Tools::defaultPageRoute(this, builder);
    Q_EMIT builderOpened(builder);
    co_await std::move(route);
    // Closed with or without a new template: the list is read again.
    if (self)
        co_await state().loadData(0);
}
