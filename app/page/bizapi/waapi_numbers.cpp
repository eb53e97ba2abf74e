// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_numbers.h"

#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "waapi_contacts.h"
#include "waapi_manage_looks.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QList<Column<WaNumber>> numberColumns()
{
    return {
        Cols::id(&WaNumber::id),
        Cols::text<WaNumber>(&S::phone, [](const WaNumber &n) { return QStringLiteral("+%1").arg(n.from); }),
        Cols::time(&S::regAt, &WaNumber::at),
    };
}

} // namespace

WaNumberListPage::WaNumberListPage(qint64 accountId, QWidget *parent)
    : SubScreenStack(parent)
    , m_book(accountId)
{
    setObjectName(QStringLiteral("WaNumberListPage"));
    ListPage<WaNumber>::Spec spec;
    spec.title = &S::waBusNumberManager;
    spec.columns = numberColumns();
    // The back-end lists every number of the account at once: the page asked for changes nothing.
    spec.fetch = ListFetch::of([this](ListFetch::Page) { return m_book.fetch(); }, this);
    spec.actions = {
        {&S::contact, Icons::Fa::AddressBook, [this] { openContacts(); }},
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(); }},
        {&S::delete_, Icons::Fa::Trash, [this] { removeTicked(); }},
    };
    m_list = new ListPage<WaNumber>(std::move(spec), this);
    m_list->pager()->setOnRefresh({}); // Refresh stands in the tool bar
    ToolButtons::paintDanger(m_list->actionButtons().value(3));
    addWidget(m_list);
    m_list->state().openLater(std::chrono::milliseconds(200));
}

QCoro::Task<> WaNumberListPage::load()
{
    co_await m_list->state().loadData(CacheAge::OwnChange);
}

void WaNumberListPage::openContacts()
{
    const std::optional<WaNumber> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    push(new WaContactListPage(one->id, one->waId));
}

void WaNumberListPage::add()
{
    auto *form = new WaNumberAdd(m_book.accountId());
    push(form, [this] { load(); });
    connect(form, &WaNumberAdd::closed, this, [this, form] { close(form); });
}

QCoro::Task<> WaNumberListPage::removeTicked()
{
    const std::optional<WaNumber> one = m_list->state().getOneItem(this);
    if (!one)
        co_return;
    const qint64 id = one->id;
    const std::weak_ptr<int> alive = m_alive;
    if (!co_await ConfirmDialog::ask(this, &S::notice, &S::bizDelAsk, &S::delete_) || alive.expired())
        co_return;
    const auto call = [this, id] { return m_book.remove(id); };
    if (!co_await CallToast::run(this, call) || alive.expired())
        co_return;
    co_await load();
}

WaNumberAdd::WaNumberAdd(qint64 accountId, QWidget *parent)
    : QWidget(parent)
    , m_draft(accountId)
{
    setObjectName(QStringLiteral("WaNumberAdd"));
    auto *column = BoxLayout::column(this, {16, 12, 16, 12});
    m_submit = WaapiManage::submitButton(this);
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    column->addLayout(WaapiManage::head(&S::waBusNUmberReg, m_submit, this));
    const QList<FieldSpec> rows = {
        {.id = QStringLiteral("number"),
         .placeholder = &S::phone,
         .span = true,
         .decorate = WaapiManage::fieldLooks(Icons::Fa::Phone, nullptr, Qt::ImhDialableCharactersOnly)},
    };
    auto *body = new QWidget(this);
    m_form = FormBuilder::build(rows, {}, body);
    column->addLayout(WaapiManage::centred(body, m_form.widget), 1);
}

QLineEdit *WaNumberAdd::numberField() const
{
    return m_form.widget->findChild<QLineEdit *>(QStringLiteral("number"));
}

QCoro::Task<> WaNumberAdd::submit()
{
    if (m_draft.sending())
        co_return;
    const std::optional<WaNumber> sent = m_draft.record(m_form.value().value(QStringLiteral("number")).toString());
    if (!sent) {
        Tools::showWarnToast(S::phoneFormat(), {.context = this});
        co_return;
    }
    const QPointer<WaNumberAdd> self(this);
    const auto call = [this, number = *sent] { return m_draft.send(number); };
    if (!co_await CallToast::run(this, call) || !self)
        co_return;
    Q_EMIT closed();
}
