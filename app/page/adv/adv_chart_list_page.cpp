// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_chart_list_page.h"

#include "adv_chart_columns.h"
#include "adv_chart_import.h"
#include "adv_files.h"
#include "adv_import_progress.h"
#include "adv_list_rules.h"
#include "adv_screen_state.h"
#include "api/adv_api.h"
#include "generated/l10n.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/toasts.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Shows one sub-account's rows and runs the work behind the tool bar. The constructor joins the
// inherited list state to the API call, the pager and the buttons. An import goes from the file
// dialog to a reader on a worker thread, then its rows pass through an AdvChartImportState while a
// progress box counts them and can ask for a stop. The page may close while a coroutine waits, so
// after a wait its members are used only behind a check of self or m_alive.
ListPage<AdvChartModel>::Spec specFor()
{
    ListPage<AdvChartModel>::Spec spec;
    spec.title = [] { return QStringLiteral("投放数据"); };
    spec.columns = AdvChartColumns::rows();
    return spec;
}

} // namespace

AdvChartListProxyPage::AdvChartListProxyPage(qint64 owner, QWidget *parent)
    : ListPage<AdvChartModel>(specFor(), parent)
    , m_owner(owner)
    , m_import(new AdvChartImportState(this))
{
    setObjectName(QStringLiteral("AdvChartListProxyPage"));
    // A page loads under the loading overlay, shown only while the screen is open.
    state().setFetch(ListFetch::of(
        [owner](ListFetch::Page p) { return AdvChartApi::apiAdvChartListProxy(owner, p.page, p.cacheAge); }, this));
    state().pageSize = int(AdvChartApi::ProxyPageSize);
    // Refresh stands in the tool bar; the pager only pages, each page with a 5 s cache.
    pager()->setOnRefresh({});
    // The page number must be in the state before the load, which is given nothing but the cache
    // age.
    pager()->setOnPage([this](int page) {
        state().page = page;
        state().loadData(5);
    });
    setActions({
        {&S::excelTaskTemplate, Icons::Fa::Download, [this] { download(); }},
        {&S::execlImport, Icons::Fa::Upload, [this] { importWorkbook(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { state().loadData(3); }},
        {&S::delete_, Icons::Fa::Trash, [this] { removeTicked(); }},
    });
    // The danger style goes to whichever button stands last, so delete has to stay the last entry
    // of the list above.
    if (!actionButtons().isEmpty())
        Theme::setTextStyle(actionButtons().last(), Theme::TextStyle::Danger);
    // m_alive is a member of this class and expires as soon as its own part is destroyed, while a
    // QPointer stays set until the QWidget part beneath goes.
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(300, this, [this, alive] {
        if (!alive.expired())
            state().loadData(600);
    });
}

QCoro::Task<> AdvChartListProxyPage::removeTicked()
{
    co_await AdvLists::deleteTicked<AdvChartModel>(state(), this, [](QList<qint64> ids) { return AdvChartApi::apiAdvChartDel(ids); });
}

int AdvChartListProxyPage::lastImported() const
{
    return m_import->lastImported();
}

QCoro::Task<> AdvChartListProxyPage::importWorkbook()
{
    const QPointer<QWidget> self(this);
    const std::weak_ptr<int> alive = m_alive;
    // A copy in the coroutine's frame, so a setDesktop() while the dialog is open does not destroy
    // the function that is running.
    const auto pickWorkbook = AdvFiles::desktop().pickWorkbook;
    const QString path = co_await pickWorkbook(this);
    if (!self)
        co_return;
    if (path.isEmpty()) {
        Tools::showInfoToast(S::b12(), {.context = this});
        co_return;
    }
    // Copied while the page is known to exist; the worker thread must not reach into the page.
    const qint64 owner = m_owner;
    // Reading a workbook may take a while: off the event loop.
    QFuture<AdvChartImport::Read> reading = QtConcurrent::run([path, owner] { return AdvChartImport::readWorkbook(path, owner); });
    const AdvChartImport::Read read = co_await reading;
    if (!read.ok) {
        if (self)
            Tools::showFailToast(read.error.isEmpty() ? S::fail() : read.error, {.context = self.data()});
        co_return;
    }
    // The rows carry their owner, so an import runs to its end even when the screen closes.
    const int total = int(read.rows.size());
    // The box can go away with its window during the import, hence the QPointer and the tests in
    // both callbacks.
    const QPointer<AdvImportProgress> progress = AdvImportProgress::showOver(self.data(), total);
    // A screen closed while the workbook was read still imports it, through a state of its own.
    std::unique_ptr<AdvChartImportState> orphan;
    // m_import is a child of the page; the orphan lives in this coroutine's frame and so lasts
    // until the rows are through.
    AdvChartImportState *importer = self ? m_import : (orphan = std::make_unique<AdvChartImportState>()).get();
    const std::optional<AdvChartImportState::Outcome> outcome = co_await importer->addRows(
        read.rows, [progress] { return progress && progress->stopAsked(); },
        [progress](int sent) {
            if (progress)
                progress->setDone(sent);
        });
    // Before the checks below, so that the box is removed even when the page is gone or there is
    // no outcome.
    if (progress)
        progress->finish();
    if (!self || alive.expired() || !outcome)
        co_return;
    const int added = outcome->added;
    const int sent = outcome->sent;
    // Rows sent and rows added are separate counts: with 40 rows, 12 sent and 11 added, the text
    // names 11 as added and ends in 12/40.
    const bool stopped = sent < total;
    QString text = QStringLiteral("成功添加：%1 条").arg(added);
    if (stopped)
        text += QStringLiteral("  %1 %2/%3").arg(S::stoped()).arg(sent).arg(total);
    if (!read.unreadable.isEmpty())
        text += QLatin1Char('\n') + AdvChartImport::unreadableText(read.unreadable, S::batchSkipped(read.unreadable.size()));
    Tools::showInfoToast(text, {.context = this});
}

void AdvChartListProxyPage::download()
{
    const QString path = AdvChartImport::templatePath();
    QString error;
    // The file is written anew on every click, and nothing is opened when that fails.
    if (!AdvChartImport::writeTemplate(path, &error)) {
        Tools::showFailToast(error.isEmpty() ? S::fail() : error, {.context = this});
        return;
    }
    AdvFiles::desktop().openFile(path);
    Tools::showOkToast(S::success(), {.context = this});
}
