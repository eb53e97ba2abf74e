// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_card_pages.h"

#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/form_builder.h"
#include "kit/list/delete_ticked.h"
#include "kit/list/list_bar.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "page/center/center_lists.h"
#include "ws_cards.h"

#include <generated/l10n.h>

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Shows the company's cards as a paged list and, pushed over it, a form that adds a card or
// changes a copy of a listed one. The list reads through WsCards::fetch, and its actions open the
// form, reload or delete. Submit in the form has WsCards::cardOf check the three texts, then sends
// the card through WsCards::save. The pages share no state, and nothing here reloads the list
// after a save.
constexpr int CardPageRows = 50;

} // namespace

WsCardChangePage::WsCardChangePage(std::optional<WhatsappCardModel> card, QWidget *parent)
    : QWidget(parent)
    , m_card(std::move(card))
{
    setObjectName(QStringLiteral("WsCardChangePage"));
    auto *column = BoxLayout::column(this, {});
    auto *bar = new ListBar(this);
    bar->setContentsMargins(24, 12, 24, 0);
    bar->setTitle(&S::a43);
    bar->setActions({{&S::submit, Icons::Fa::Check, [this] { submit(); }}});
    // first() must not be called on an empty list; with one action set, the first button is
    // Submit.
    if (!bar->actionButtons().isEmpty())
        bar->actionButtons().first()->setObjectName(QStringLiteral("submit"));
    column->addWidget(bar);
    // The ids also serve as the keys of the applied values below and as the names submit looks up,
    // so all three places must change together.
    const QList<FieldSpec> fields = {
        {.id = QStringLiteral("org"), .labelKey = &S::org},
        {.id = QStringLiteral("nickname"), .labelKey = &S::nickname},
        {.id = QStringLiteral("number"), .labelKey = &S::mNumber, .placeholder = &S::a44},
    };
    // Stays empty when adding. A stored number is filled in as bare digits, a form that cardOf
    // accepts again.
    QJsonObject applied;
    if (m_card)
        applied = {{QStringLiteral("org"), m_card->org},
                   {QStringLiteral("nickname"), m_card->nickname},
                   {QStringLiteral("number"), QString::number(m_card->number)}};
    m_form = std::make_unique<Form>(FormBuilder::build(fields, applied, this));
    m_form->widget->setMaximumWidth(400);
    column->addSpacing(24);
    column->addWidget(m_form->widget, 0, Qt::AlignHCenter);
    column->addStretch();
}

// Defined here because the header only declares Form, and unique_ptr needs the complete type to
// delete it.
WsCardChangePage::~WsCardChangePage() = default;

QLineEdit *WsCardChangePage::field(const QString &id) const
{
    // Gives null when no line edit has that object name; submit uses the result unchecked, so its
    // ids must exist in the form.
    return m_form->widget->findChild<QLineEdit *>(id);
}

QCoro::Task<> WsCardChangePage::submit()
{
    const auto checked = WsCards::cardOf(m_card, field(QStringLiteral("org"))->text(),
                                         field(QStringLiteral("nickname"))->text(), field(QStringLiteral("number"))->text());
    // get_if gives null when the variant holds a card, so only a warning ends the submit here.
    if (const QString *warning = std::get_if<QString>(&checked)) {
        Tools::showWarnToast(*warning, {.context = this});
        co_return;
    }
    const bool adding = !m_card;
    // The lambda owns a copy of the checked card, so typing during the call does not alter what is
    // sent.
    const auto call = [adding, card = std::get<WhatsappCardModel>(checked)] { return WsCards::save(card, adding); };
    co_await CallToast::run(this, call);
}

WsCardListPage::WsCardListPage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("WsCardListPage"));
    using C = WhatsappCardModel;
    ListPage<C>::Spec spec;
    spec.title = &S::card;
    // Every column but the id shares the width, the time included.
    Column<C> createdAt = Cols::time(&S::createAt, &C::createAt);
    createdAt.width = ColumnWidth::stretch();
    spec.columns = {Cols::id(&C::id), Cols::text(&S::company, &C::org), Cols::text(&S::nickname, &C::nickname),
                    Cols::text<C>(&S::mNumber, [](const C &c) { return QString::number(c.number); }), createdAt};
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return WsCards::fetch(p.page, p.pageSize); }, this);
    // The callbacks read m_list only when an action is triggered, by which time it is set below.
    spec.actions = {
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::change, Icons::Fa::PenToSquare, [this] { change(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<C>(std::move(spec), this);
    // Set before the list is opened, so that the first read already asks for 50 rows.
    m_list->state().pageSize = CardPageRows;
    m_list->pager()->setOnRefresh({});
    // In the order of spec.actions: a moved or added action needs its name moved or added here
    // too.
    const QStringList names = {QStringLiteral("add"), QStringLiteral("change"), QStringLiteral("refresh"),
                               QStringLiteral("danger")};
    CenterLists::nameActions(m_list, names);
    addWidget(m_list);
    m_list->state().openLater();
}

void WsCardListPage::add()
{
    // Not waited for: a new card is listed after Refresh.
    push(new WsCardChangePage(std::nullopt));
}

void WsCardListPage::change()
{
    // Without a single card to work on there is nothing to change, and no form opens.
    const std::optional<WhatsappCardModel> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    push(new WsCardChangePage(*one));
}

QCoro::Task<> WsCardListPage::remove()
{
    // The helper gets the member that holds a card's id and the call that takes a list of ids.
    co_await ListActions::deleteTicked(this, m_list->state(), &WhatsappCardModel::id, &WsCards::remove);
}
