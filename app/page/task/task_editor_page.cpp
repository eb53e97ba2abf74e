// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_editor_page.h"

#include "api/task_api.h"
#include "generated/l10n.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/widgets/box_layouts.h"
#include "model/task_ext.h"
#include "task_common_config.h"
#include "util/log/logger.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QAction>
#include <QCalendarWidget>
#include <QDateTime>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

CompanyQueueTaskModel copyOf(const CompanyQueueTaskModel &task)
{
    // Through JSON, as the opener's list would see it after a save.
    CompanyQueueTaskModel copy = Record::fromJson<CompanyQueueTaskModel>(Record::toJson(task));
    copy.selected = false;
    return copy;
}

} // namespace

TaskEditorPage *TaskEditorPage::commonTask(const TaskModel &kind, qint64 uid, qint64 deviceId, qint64 target,
                                           const std::optional<QString> &config, QWidget *parent)
{
    CompanyQueueTaskModel task;
    task.config = config.value_or(QStringLiteral("{}"));
    task.deviceId = deviceId;
    task.target = target;
    task.taskCmd = kind.cmd;
    task.taskId = kind.id;
    task.uid = uid;
    task.gid = 0;
    QString error;
    const QList<TaskForm> items = TaskModelExt::getForm(kind, &error);
    if (!error.isEmpty())
        logger().error(QStringLiteral("task %1: %2").arg(kind.cmd, error));
    auto *page = new TaskEditorPage(Mode::Add, task, kind.name, kind.desc, items, parent);
    page->m_remark->setText(kind.name);
    return page;
}

TaskEditorPage *TaskEditorPage::changeCommonTask(const CompanyQueueTaskModel &task, QWidget *parent)
{
    auto *page = new TaskEditorPage(Mode::Change, copyOf(task), task.taskCmd, task.desc,
                                    CompanyQueueTaskExt::getForm(task), parent);
    page->m_remark->setText(task.remark);
    page->m_start->setText(Tools::timestampToStr(task.nextStartAt));
    return page;
}

TaskEditorPage::TaskEditorPage(Mode mode, CompanyQueueTaskModel task, QString title, QString desc,
                               QList<TaskForm> items, QWidget *parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_task(std::move(task))
{
    setObjectName(QStringLiteral("PageBackground"));
    setAttribute(Qt::WA_StyledBackground);
    auto *outer = BoxLayout::column(this, {}, 0);

    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("ListPage"));
    bar->setAttribute(Qt::WA_StyledBackground);
    auto *barRow = new QHBoxLayout(bar);
    auto *back = new QPushButton(bar);
    back->setObjectName(QStringLiteral("Link"));
    back->setIcon(Icons::faIcon(Icons::Fa::ArrowLeft, 16, Theme::Icon));
    Tr::toolTip(back, &S::cancel);
    connect(back, &QPushButton::clicked, this, [this] { Q_EMIT finished(false); });
    auto *heading = new QLabel(bar);
    heading->setObjectName(QStringLiteral("PageTitle"));
    heading->setTextFormat(Qt::PlainText); // the kind's name or command, as the back-end gives it
    heading->setText(title);
    auto *submitButton = new QPushButton(Icons::faIcon(Icons::Fa::Check, 14, Theme::Primary), QString(), bar);
    Tr::text(submitButton, &S::submit);
    submitButton->setObjectName(QStringLiteral("Link"));
    submitButton->setProperty("action", QStringLiteral("submit"));
    connect(submitButton, &QPushButton::clicked, this, [this] { submit(); });
    barRow->addWidget(back);
    barRow->addWidget(heading, 1);
    barRow->addWidget(submitButton);
    outer->addWidget(bar);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("PageBackground"));
    auto *centre = new QHBoxLayout(canvas);
    auto *body = new QWidget(canvas);
    body->setMaximumWidth(400);
    // The column's 400 are the fields' own: a picker field needs its least width beside the
    // widest caption, which side margins would cut off at the picker's end.
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    // Both fields are filled white; the remark's suffix stands inside its field.
    auto *remarkBox = new QWidget(body);
    remarkBox->setObjectName(QStringLiteral("remarkBox"));
    remarkBox->setAttribute(Qt::WA_StyledBackground);
    Theme::setLook(remarkBox, Theme::Look::WhitePad);
    auto *remarkRow = BoxLayout::row(remarkBox, {0, 0, 8, 0});
    m_remark = new QLineEdit(remarkBox);
    m_remark->setObjectName(QStringLiteral("remark"));
    Theme::setLook(m_remark, Theme::Look::SearchField);
    m_remark->addAction(Icons::faIcon(Icons::Fa::Tag, 14, Theme::Icon), QLineEdit::LeadingPosition);
    Tr::placeholder(m_remark, &S::remark);
    remarkRow->addWidget(m_remark, 1);
    auto *remarkSuffix = new QLabel(remarkBox);
    Tr::text(remarkSuffix, &S::remark);
    remarkSuffix->setObjectName(QStringLiteral("Muted"));
    remarkRow->addWidget(remarkSuffix);
    column->addWidget(remarkBox);

    m_start = new QLineEdit(body);
    m_start->setObjectName(QStringLiteral("start"));
    Theme::setLook(m_start, Theme::Look::SearchField);
    Tr::placeholder(m_start, &S::b51);
    Tr::toolTip(m_start, &S::b51);
    QAction *range =
        m_start->addAction(Icons::faIcon(Icons::Fa::CalendarDays, 14, Theme::Icon), QLineEdit::LeadingPosition);
    range->setObjectName(QStringLiteral("dateRange"));
    QAction *calendar =
        m_start->addAction(Icons::faIcon(Icons::Fa::Calendar, 14, Theme::Primary), QLineEdit::TrailingPosition);
    calendar->setObjectName(QStringLiteral("calendar"));
    // The calendar opens the date picker: a pointer over it, the text cursor over the rest.
    for (QObject *shown : calendar->associatedObjects())
        if (auto *button = qobject_cast<QToolButton *>(shown))
            button->setCursor(Qt::PointingHandCursor);
    connect(calendar, &QAction::triggered, this, [this] { pickDate(); });
    column->addWidget(m_start);

    m_form = new TaskCommonConfig(items, m_task.uid, m_task.config, body);
    connect(m_form, &TaskCommonConfig::changed, this, [this](const QString &config) { m_task.config = config; });
    column->addWidget(m_form);
    column->addStretch();

    centre->addStretch();
    centre->addWidget(body, 1);
    centre->addStretch();
    scroll->setWidget(canvas);
    outer->addWidget(scroll, 1);

    if (!desc.isEmpty()) {
        auto *strip = new QWidget(this);
        strip->setObjectName(QStringLiteral("ListPage"));
        strip->setAttribute(Qt::WA_StyledBackground);
        auto *row = new QHBoxLayout(strip);
        if (mode == Mode::Add) {
            auto *icon = new QLabel(strip);
            icon->setPixmap(Icons::faIcon(Icons::Fa::CircleInfo, 16, Theme::Primary).pixmap(16, 16));
            row->addWidget(icon);
        }
        auto *text = new QLabel(strip);
        text->setObjectName(QStringLiteral("description"));
        text->setTextFormat(Qt::PlainText); // the back-end's description, as written
        text->setText(desc);
        text->setWordWrap(true);
        row->addWidget(text, 1);
        outer->addWidget(strip);
    }
}

void TaskEditorPage::pickDate()
{
    auto *calendar = new QCalendarWidget;
    Tr::locale(calendar);
    calendar->setMinimumDate(QDate::currentDate());
    calendar->setMaximumDate(QDate(3030, 1, 1));
    calendar->setSelectedDate(QDate::currentDate());
    QPointer<PopupDialog> dialog = PopupDialog::open(this, calendar, QSize(360, 300));
    if (!dialog)
        return;
    connect(calendar, &QCalendarWidget::activated, this, [this, dialog](QDate day) {
        const qint64 midnight = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
        QString text = Tools::timestampToStr(midnight);
        if (m_mode == Mode::Change)
            text += QStringLiteral(".000");
        m_start->setText(text);
        if (dialog)
            dialog->close();
    });
}

QCoro::Task<> TaskEditorPage::submit()
{
    m_task.remark = m_remark->text();
    const QString start = m_start->text().trimmed();
    m_task.nextStartAt = start == QLatin1String("--") ? 0 : Tools::dateToTimestamp(start);
    const CompanyQueueTaskModel sent = m_task;
    const bool add = m_mode == Mode::Add;
    if (co_await TaskScreens::callThenToast(
            this, [add, sent] { return add ? TaskApi::apiQueueTaskAdd(sent) : TaskApi::apiQueueTaskMod(sent); }))
        Q_EMIT finished(true);
}
