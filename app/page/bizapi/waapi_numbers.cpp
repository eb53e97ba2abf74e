// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waapi_numbers.h"

#include "kit/dialogs/confirm_dialog.h"
#include "waapi_contacts.h"
#include "waapi_manage_looks.h"

#include "api/bus_api_wa.h"
#include "generated/l10n.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "util/store/settings.h"
#include "websocket/sync.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace WaapiPhone {

std::optional<qint64> digits(const QString &text)
{
    QStringView shown = QStringView(text).trimmed();
    if (shown.startsWith(u'+'))
        shown = shown.mid(1);
    // A phone number in international form has at most 15 digits.
    if (shown.isEmpty() || shown.size() > 15)
        return std::nullopt;
    for (const QChar c : shown)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 number = shown.toLongLong();
    if (number <= 0)
        return std::nullopt;
    return number;
}

} // namespace WaapiPhone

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
    , m_account(accountId)
{
    setObjectName(QStringLiteral("WaNumberListPage"));
    ListPage<WaNumber>::Spec spec;
    spec.title = &S::waBusNumberManager;
    spec.columns = numberColumns();
    // The back-end lists every number of the account at once: the page asked for changes nothing.
    spec.fetch = [this](int, int, int) -> QCoro::Task<PageAnswer<WaNumber>> {
        const qint64 account = m_account;
        Tools::showLoading({.context = this});
        const ApiPage<WaNumber> answer = co_await BusApi::apiWaNumberList(account, 0);
        Tools::dismissLoading();
        co_return PageAnswer<WaNumber>{answer.ok, answer.msg, answer.list, int(answer.list.size())};
    };
    spec.actions = {
        {&S::contact, 0xF2B9, [this] { openContacts(); }},
        {&S::add, 0xF067, [this] { add(); }},
        {&S::settingFresh, 0xF021, [this] { load(); }},
        {&S::delete_, 0xF1F8, [this] { removeTicked(); }},
    };
    m_list = new ListPage<WaNumber>(std::move(spec), this);
    m_list->pager()->setOnRefresh({}); // Refresh stands in the tool bar
    WaapiManage::paintDanger(m_list->actionButtons().value(3));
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
    auto *form = new WaNumberAdd(m_account);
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
    if (!co_await ConfirmDialog::ask(this, S::notice(), S::bizDelAsk(), S::delete_()) || alive.expired())
        co_return;
    const auto call = [id] { return BusApi::apiWaNumberDel(id); };
    if (!co_await CallToast::run(this, call) || alive.expired())
        co_return;
    co_await load();
    // The inbox lists the stored numbers of every account: the deleted one leaves them too.
    Sync::syncWsBusinessApiData(0);
}

WaNumberAdd::WaNumberAdd(qint64 accountId, QWidget *parent)
    : QWidget(parent)
    , m_account(accountId)
{
    setObjectName(QStringLiteral("WaNumberAdd"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    m_submit = WaapiManage::submitButton(this);
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    column->addLayout(WaapiManage::head(&S::waBusNUmberReg, m_submit, this));
    const QList<FieldSpec> rows = {
        {.id = QStringLiteral("number"), .placeholder = &S::phone, .span = true,
         .decorate = WaapiManage::fieldLooks(0xF095, nullptr, Qt::ImhDialableCharactersOnly)},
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
    if (m_sending)
        co_return;
    const std::optional<qint64> number = WaapiPhone::digits(m_form.value().value(QStringLiteral("number")).toString());
    if (!number) {
        Tools::showWarnToast(S::phoneFormat(), {.context = this});
        co_return;
    }
    WaNumber sent;
    sent.uid = Settings::isOpen() ? Settings::userId() : 0;
    sent.waId = m_account;
    sent.from = *number;
    m_sending = true;
    const QPointer<WaNumberAdd> self(this);
    const auto call = [sent] { return BusApi::apiWaNumberAdd(sent); };
    const bool done = co_await CallToast::run(this, call);
    if (!self)
        co_return;
    m_sending = false;
    if (!done)
        co_return;
    // Read afresh: an answer cached just before the registration would leave the new number out.
    Sync::syncWsBusinessApiData(0);
    Q_EMIT closed();
}
