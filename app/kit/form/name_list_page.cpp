// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "name_list_page.h"

#include "kit/list/delete_ticked.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/tool_buttons.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using N = NameRecord;

// Lists the records of one kind and opens a form over the list to add or change one, with the
// titles and calls taken from the kind. A submitted form saves through its NameFormState; when
// that says the form closes, added is emitted and the list page closes it. The id found here
// becomes the owner of a new record, 0 when no user is stored.
qint64 signedInId()
{
    const std::optional<LoginModel> user = Settings::user.find();
    return user ? user->id : 0;
}

} // namespace

// The base class is built before m_state, so the record's name is read before the record is moved
// away. A kind without a suffix shows the general label text in the field.
NameFormPage::NameFormPage(const NameListKind &kind, std::optional<NameRecord> record, qint64 uid, QWidget *parent)
    : NameForm(record ? &S::setting : kind.addTitle, kind.form.suffix ? kind.form.suffix : &S::label,
               record ? record->name : QString(), parent)
    , m_state(kind, std::move(record), uid)
{
    setObjectName(QStringLiteral("NameFormPage"));
    connect(this, &NameForm::submitted, this, [this] { submit(); });
}

QCoro::Task<> NameFormPage::submit()
{
    // A second Submit during a save does nothing; in add mode it would add the record twice.
    if (m_state.sending())
        co_return;
    const QString name = nameField()->text(); // as typed: the back-end decides
    // Asked before the call so that a refusal shows as a warning and no save starts; save() asks
    // the same again for other callers.
    if (const std::optional<QString> refused = m_state.refusal(name)) {
        Tools::showWarnToast(*refused, {.context = this});
        co_return;
    }
    // The state lives as long as the form, and the call starts before the form can go.
    NameFormState *state = &m_state;
    const auto outcome = co_await CallToast::answer(this, [state, name] { return state->save(name); });
    // screenAlive has to be tested first, since m_state went with the form if that was closed
    // during the wait. A change, a failed add or a kind that stays open emits nothing.
    if (outcome.screenAlive && m_state.closesAfter(outcome.answer))
        Q_EMIT added();
}

NameListPage::NameListPage(NameListKind kind, QWidget *parent)
    : SubScreenStack(parent)
    , m_kind(std::move(kind))
{
    setObjectName(m_kind.screen);
    ListPage<N>::Spec spec;
    spec.title = m_kind.title;
    spec.columns = {Cols::id(&N::id), Cols::text(&S::name, &N::name), Cols::time(&S::time, &N::createAt)};
    spec.fetch = [this](int page, int pageSize, int cacheAge) -> QCoro::Task<PageAnswer<N>> {
        Tools::showLoading({.context = this});
        // A copy in the coroutine's own frame keeps the call alive through the wait. Nothing of
        // the page is touched after it, so the page may go meanwhile.
        const auto list = m_kind.list;
        const ApiPage<N> answer = co_await list(page, pageSize, cacheAge);
        Tools::dismissLoading();
        co_return PageAnswer<N>{answer.ok, answer.msg, answer.list, int(answer.total)};
    };
    // The order counts: the delete button is found by its position below. The lambdas read m_list
    // when clicked, by which time it is set.
    spec.actions = {
        {&S::add, Icons::Fa::Plus, [this] { add(); }},
        {&S::change, Icons::Fa::PenToSquare, [this] { change(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { m_list->state().loadData(3); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<N>(std::move(spec), this);
    m_list->state().pageSize = PageSize;
    m_list->pager()->setOnRefresh({});
    // The page number is stored before the load is started, so that the load asks for the new
    // page.
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        m_list->state().loadData(5);
    });
    // Index 3 is the delete action, the fourth in the list above; an action put before it shifts
    // this index.
    ToolButtons::paintDanger(m_list->actionButtons().value(3));
    addWidget(m_list);
    // After an add the list is read afresh, so the new record shows.
    setReload([this] { m_list->state().loadData(CacheAge::OwnChange); });
    m_list->state().openLater(std::chrono::milliseconds(300), m_kind.openingAge);
}

void NameListPage::add()
{
    auto *page = new NameFormPage(m_kind, std::nullopt, signedInId());
    push(page);
    // A kind with staysOpenAfterAdd never emits added, so its form is not closed from here.
    connect(page, &NameFormPage::added, this, [this, page] { close(page, true); });
}

void NameListPage::change()
{
    const std::optional<N> one = m_list->state().getOneItem(this);
    if (!one)
        return;
    // The form gets a copy of the row. The user id passed here is not used, as a given record
    // keeps its own owner, and added is left unconnected because a change never emits it.
    push(new NameFormPage(m_kind, *one, signedInId()));
}

QCoro::Task<> NameListPage::remove()
{
    // The kind's own remove call is handed over, so one deletion path serves whichever kind the
    // page shows.
    co_await ListActions::deleteTicked(this, m_list->state(), &N::id, m_kind.remove);
}
