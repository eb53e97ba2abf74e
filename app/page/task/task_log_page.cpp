// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_log_page.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"

#include <generated/l10n.h>

#include <QLabel>
#include <QPushButton>

namespace {

// A line's text wraps within a box this wide that scrolls when the text is taller than the row.
constexpr int LogContentWidth = 450;

ListPage<TaskLogModel>::Spec specFor()
{
    ListPage<TaskLogModel>::Spec spec;
    spec.columns = {
        Cols::id(&TaskLogModel::id, 200),
        Cols::boxedText(&S::content, &TaskLogModel::msg, LogContentWidth),
        Cols::time(&S::createAt, &TaskLogModel::createAt),
    };
    return spec;
}

} // namespace

TaskLogPage::TaskLogPage(const CompanyQueueTaskModel &task, QWidget *parent)
    : ListPage<TaskLogModel>(specFor(), parent)
{
    setObjectName(QStringLiteral("TaskLogPage"));
    const qint64 id = task.id;
    // Every load waits under the loading overlay. The call names no page: every page of the bar
    // reads the same answer again.
    state().setFetch(ListFetch::of([id](ListFetch::Page) { return TaskApi::apiQueueTaskLogList(id); }, this));
    state().pageSize = int(TaskApi::LogPageSize);
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("Link"));
    back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    Tr::toolTip(back, &S::cancel);
    connect(back, &QPushButton::clicked, this, &TaskLogPage::closed);
    addLeading(back);
    setActions({{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { state().loadData(0); }}});
    pager()->setOnRefresh({});  // Refresh stands in the tool bar
    setTitleText(task.taskCmd); // the command, in no language and as the back-end wrote it
    state().openLater();
}
