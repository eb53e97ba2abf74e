// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_log_page.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/list/list_fetch.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"

#include <generated/l10n.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

namespace {

constexpr int ContentColumn = 1; // of the columns below
constexpr int ContentWidth = 450;

ListPage<TaskLogModel>::Spec specFor(const CompanyQueueTaskModel &task)
{
    ListPage<TaskLogModel>::Spec spec;
    const qint64 id = task.id;
    spec.fetch = ListFetch::of([id](ListFetch::Page p) { return TaskApi::apiQueueTaskLogList(id, p.page); });
    spec.columns = {
        Cols::id(&TaskLogModel::id, 200),
        {.label = &S::content,
         .value = [](const TaskLogModel &l) { return l.msg; },
         // The text is drawn by the box over the cell (showContents): the cell's own stays unseen.
         .look = [](const TaskLogModel &,
                    int role) { return role == Qt::ForegroundRole ? QVariant(QColor(Qt::transparent)) : QVariant(); }},
        Cols::time(&S::createAt, &TaskLogModel::createAt),
    };
    return spec;
}

} // namespace

TaskLogPage::TaskLogPage(const CompanyQueueTaskModel &task, QWidget *parent)
    : ListPage<TaskLogModel>(specFor(task), parent)
{
    setObjectName(QStringLiteral("TaskLogPage"));
    state().pageSize = int(TaskApi::LogPageSize);
    auto *back = new QPushButton(this);
    back->setObjectName(QStringLiteral("Link"));
    back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    back->setToolTip(S::cancel());
    connect(back, &QPushButton::clicked, this, &TaskLogPage::closed);
    addLeading(back);
    setActions({{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { state().loadData(0); }}});
    title()->setText(task.taskCmd); // the command, in no language
    connect(model(), &QAbstractItemModel::modelReset, this, &TaskLogPage::showContents);
    state().openLater();
}

// A line's text wraps within a box of its own that scrolls when the text is taller than the row.
void TaskLogPage::showContents()
{
    QTableView *view = table()->view();
    const int column = model()->viewColumn(ContentColumn);
    const QList<TaskLogModel> &lines = state().items;
    for (int row = 0; row < lines.size(); ++row) {
        auto *box = new QPlainTextEdit(lines[row].msg);
        box->setObjectName(QStringLiteral("logContent"));
        box->setReadOnly(true);
        box->setFrameShape(QFrame::NoFrame);
        box->setMaximumWidth(ContentWidth);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        box->viewport()->setAutoFillBackground(false);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        box->setPalette(palette);
        view->setIndexWidget(model()->index(row, column), box);
    }
}
