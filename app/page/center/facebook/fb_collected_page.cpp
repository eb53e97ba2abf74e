// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fb_collected_page.h"

#include "kit/ask/ask.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/delete_ticked.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/tool_buttons.h"
#include "page/routes/navigation.h"
#include "page/routes/page_route.h"

#include <generated/l10n.h>

#include <QDesktopServices>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

using Act = FbCollectedKind::Act;

QCoro::Task<QString> askSavePath(QWidget *context, const QString &proposed)
{
    // The dialog starts in the documents folder (the home folder without one).
    return Ask::saveFile(context, {S::export_(), proposed, QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx")});
}

FbCollectedPage::SavePath &savePath()
{
    static FbCollectedPage::SavePath choose = askSavePath;
    return choose;
}

FbCollectedPage::OpenFile &openFile()
{
    static FbCollectedPage::OpenFile open = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return open;
}

QCoro::Task<std::optional<QString>> askLabelDialog(QWidget *context)
{
    // The title follows a change of language while the dialog is open.
    return PromptDialog::ask(context, Prompts::rpaTextInput(&S::label, Icons::Fa::Tag, false));
}

FbCollectedPage::AskLabel &askLabel()
{
    static FbCollectedPage::AskLabel ask = askLabelDialog;
    return ask;
}

struct ActLook
{
    MessageText text;
    char32_t glyph;
    const char *name;
};

ActLook lookOf(Act act)
{
    switch (act) {
    case Act::Export:
        return {&S::export_, Icons::Fa::FileExcel, "export"};
    case Act::ManageAll:
        return {&S::manageAll, Icons::Fa::ListUl, "manageAll"};
    case Act::Label:
        return {&S::labelChange, Icons::Fa::Tag, "labelChange"};
    case Act::Sync:
        return {&S::sync, Icons::Fa::RightLeft, "sync"};
    case Act::Refresh:
        return {&S::settingFresh, Icons::Fa::ArrowsRotate, "refresh"};
    case Act::Delete:
        break;
    }
    return {&S::delete_, Icons::Fa::Trash, "danger"};
}

} // namespace

void FbCollectedPage::setSavePath(SavePath choose)
{
    savePath() = choose ? std::move(choose) : askSavePath;
}

void FbCollectedPage::setOpenFile(OpenFile open)
{
    openFile() = std::move(open);
}

void FbCollectedPage::setAskLabel(AskLabel ask)
{
    askLabel() = ask ? std::move(ask) : askLabelDialog;
}

QString FbCollectedPage::withXlsx(const QString &path)
{
    return FbCollectedState::withXlsx(path);
}

FbCollectedPage::FbCollectedPage(FbCollectedKind of, qint64 device, QWidget *parent)
    : QWidget(parent)
    , m_state(new FbCollectedState(std::move(of), device, this))
    , m_device(device)
{
    setObjectName(kind().screen);
    auto *column = BoxLayout::column(this, {});

    ListPage<CollectRow>::Spec spec;
    spec.title = kind().title;
    spec.columns = kind().columns;
    spec.fetch = m_state->pageFetch();
    for (const Act act : kind().actions) {
        const ActLook look = lookOf(act);
        std::function<void()> run;
        switch (act) {
        case Act::Export:
            run = [this] { exportRows(); };
            break;
        case Act::ManageAll:
            run = [this] { Navigation::go(kind().manageAll); };
            break;
        case Act::Label:
            run = [this] { changeLabel(); };
            break;
        case Act::Sync:
            run = [this] { sync(); };
            break;
        case Act::Refresh:
            run = [this] { m_list->state().loadData(kind().refreshSec); };
            break;
        case Act::Delete:
            run = [this] { remove(); };
            break;
        }
        spec.actions << ListAction{look.text, look.glyph, run};
        m_acts << act;
    }
    m_list = new ListPage<CollectRow>(std::move(spec), this);
    column->addWidget(m_list);
    for (int i = 0; i < m_acts.size(); ++i) {
        QToolButton *button = m_list->actionButtons().value(i);
        if (!button)
            continue;
        button->setObjectName(QLatin1String(lookOf(m_acts.at(i)).name));
        if (m_acts.at(i) == Act::Delete)
            ToolButtons::paintDanger(button);
    }

    PageInterface<CollectRow> &state = m_list->state();
    state.pageSize = kind().pageSize;
    state.setRedraw([this] { redraw(); });
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        m_list->state().loadData(kind().pageSec);
    });
    // The rows' avatars paint once they are read.
    connect(&AvatarPictures::instance(), &AvatarPictures::arrived, m_list->table()->view()->viewport(),
            qOverload<>(&QWidget::update));
    const QPointer<FbCollectedPage> self(this);
    QTimer::singleShot(300, this, [self] {
        if (self)
            self->m_list->state().loadData(self->kind().openSec);
    });
}

QToolButton *FbCollectedPage::actionButton(Act act) const
{
    const qsizetype at = m_acts.indexOf(act);
    return at < 0 ? nullptr : m_list->actionButtons().value(at);
}

void FbCollectedPage::redraw()
{
    PageInterface<CollectRow> &state = m_list->state();
    m_list->model()->reload();
    m_list->pager()->setPaging(state.page, state.pageCount, state.total);
}

QCoro::Task<> FbCollectedPage::changeLabel()
{
    const std::optional<QList<CollectRow>> ticked = m_list->state().getMutItem(this);
    if (!ticked)
        co_return;
    const QList<qint64> ids = FbCollectedState::idsOf(*ticked);
    const QPointer<FbCollectedPage> self(this);
    const AskLabel ask = askLabel();
    const std::optional<QString> typed = co_await ask(this);
    if (!self || !typed || typed->isEmpty())
        co_return;
    const QString tag = *typed; // as typed: blanks too
    const auto call = [state = m_state, ids, tag] { return state->label(ids, tag); };
    if (!co_await CallToast::run(this, call, {.okText = &S::success, .overlay = false}) || !self)
        co_return;
    m_list->state().loadData(CacheAge::OwnChange);
}

QCoro::Task<> FbCollectedPage::remove()
{
    const auto remove = [state = m_state](QList<qint64> ids) { return state->remove(std::move(ids)); };
    co_await ListActions::deleteTicked(this, m_list->state(), &CollectRow::id, remove);
}

QCoro::Task<> FbCollectedPage::sync()
{
    const auto call = [state = m_state] { return state->sync(); };
    if (m_state->syncsCompany())
        co_await CallToast::run(this, call, {.okText = &S::success});
    else
        co_await CallToast::run(this, call, {.okText = &S::c11, .overlay = false});
}

QCoro::Task<> FbCollectedPage::exportRows()
{
    if (!kind().exportSpec)
        co_return;
    const QPointer<FbCollectedPage> self(this);
    const SavePath choose = savePath();
    const QString chosen = co_await choose(this, m_state->proposedName());
    if (!self || chosen.isEmpty())
        co_return;
    const FbCollectedState::ExportEnd end = co_await m_state->exportTo(chosen, m_list->state().items);
    if (end.written)
        openFile()(end.path);
    if (!self)
        co_return;
    if (end.written)
        Tools::showOkToast(S::success(), {.context = self});
    else if (end.warning)
        Tools::showWarnToast(end.text, {.context = self});
    else
        Tools::showFailToast(end.text, {.context = self});
    Q_EMIT exported(end.written);
}
