// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_pages.h"

#include "generated/l10n.h"
#include "kit/ask/ask.h"
#include "kit/chat/cell_pictures.h"
#include "kit/chat/media_rules.h"
#include "kit/collect/collect_export.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/dialogs/popup_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/list/sub_screen_stack.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/call_then_toast.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/entry_menu.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/robot_process.h"
#include "kit/widgets/spinners.h"
#include "kit/widgets/tool_buttons.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/task_ext.h"
#include "page/routes/navigation.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "util/log/logger.h"
#include "util/net/web_links.h"
#include "util/store/boxes.h"
#include "util/text/time_format.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

CollectTaskHooks &taskHooks()
{
    static CollectTaskHooks hooks;
    return hooks;
}

// Queues one task through the installed editor; nothing without one.
void addTask(QWidget *element, const QString &command, qint64 deviceId, const QString &settings)
{
    if (taskHooks().addTask)
        taskHooks().addTask(element, command, deviceId, settings);
}

} // namespace

void CollectTaskHooks::install(CollectTaskHooks hooks)
{
    taskHooks() = std::move(hooks);
}

bool CollectTaskHooks::installed()
{
    return taskHooks().form && taskHooks().addTask;
}

namespace {

// The task kind's description under its settings: an information button, which shows the whole
// text for 6 s, and the text on one line, cut with an ellipsis where the row is too narrow.
class ElidedLabel : public QLabel
{
public:
    ElidedLabel(QString text, QWidget *parent)
        : QLabel(parent)
        , m_full(std::move(text))
    {
        setTextFormat(Qt::PlainText); // the back-end's text, never markup
        setToolTip(PlainTip::of(m_full));
    }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(m_full) + 4, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {40, QLabel::sizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(m_full, Qt::ElideRight, width()));
    }

private:
    QString m_full;
};

// A deleted device leaves the company's list read again with answers up to this old.
constexpr qint64 DeletedCacheSeconds = 10;

// A line of the job's log: its message as the title and, below it in grey, its time; each row
// LogRowHeight high. The message is the item's text, the time its LogTimeRole.
constexpr int LogTimeRole = Qt::UserRole + 1;

class LogLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), CollectJobPage::LogRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem ground(option);
        initStyleOption(&ground, index);
        const QString title = ground.text;
        ground.text.clear();
        const QWidget *view = option.widget;
        (view ? view->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &ground, painter, view);
        QRect r = option.rect.adjusted(8, 0, -8, 0);
        // A line is cut where the list's visible width ends, not where its row does.
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(view))
            r.setRight(qMin(r.right(), area->viewport()->width() - 9));
        const QFontMetrics metrics(option.font);
        const int top = r.center().y() - metrics.height() - 1;
        painter->save();
        painter->setFont(option.font);
        painter->setPen(Theme::Text);
        painter->drawText(QRect(r.left(), top, r.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(title, Qt::ElideRight, r.width()));
        painter->setPen(Theme::Muted);
        painter->drawText(QRect(r.left(), top + metrics.height() + 2, r.width(), metrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data(LogTimeRole).toString());
        painter->restore();
    }
};

// The job page's tab selector: each segment its mark, its label and, where one is set, a badge
// (the Log tab's number of lines), drawn together in the middle of the segment.
class JobTabs : public QTabBar
{
public:
    using QTabBar::QTabBar;

    static constexpr int Gap = 6;

    void setBadge(int index, const QString &text)
    {
        if (badge(index) == text)
            return;
        setTabData(index, text);
        setTabText(index, tabText(index)); // the segments are laid out again, the badge's room counted
        update();
    }
    QString badge(int index) const { return tabData(index).toString(); }

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        if (const QString shown = badge(index); !shown.isEmpty())
            size.rwidth() += Gap + badgeSize(shown).width();
        return size;
    }

    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        for (int i = 0; i < count(); ++i) {
            QStyleOptionTab option;
            initStyleOption(&option, i);
            painter.drawControl(QStyle::CE_TabBarTabShape, option);
            const QFontMetrics metrics(font());
            const QSize mark = option.icon.isNull() ? QSize() : iconSize();
            const QString shown = badge(i);
            const QSize pill = shown.isEmpty() ? QSize() : badgeSize(shown);
            const int textWidth = metrics.horizontalAdvance(option.text);
            const int width =
                (mark.isEmpty() ? 0 : mark.width() + Gap) + textWidth + (pill.isEmpty() ? 0 : Gap + pill.width());
            const QRect r = option.rect;
            int x = r.left() + qMax(4, (r.width() - width) / 2);
            const int middle = r.center().y();
            if (!mark.isEmpty()) {
                painter.drawPixmap(x, middle - mark.height() / 2, option.icon.pixmap(mark, devicePixelRatioF()));
                x += mark.width() + Gap;
            }
            const int room = qMax(0, r.right() - 4 - x - (pill.isEmpty() ? 0 : Gap + pill.width()));
            painter.setPen(option.palette.color(QPalette::WindowText));
            painter.drawText(QRect(x, r.top(), qMin(textWidth, room), r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(option.text, Qt::ElideRight, room));
            if (pill.isEmpty())
                continue;
            x += qMin(textWidth, room) + Gap;
            const QRect place(x, middle - pill.height() / 2, pill.width(), pill.height());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::Danger);
            painter.drawRoundedRect(place, pill.height() / 2.0, pill.height() / 2.0);
            QFont small = font();
            small.setPixelSize(11);
            painter.setFont(small);
            painter.setPen(Qt::white);
            painter.drawText(place, Qt::AlignCenter, shown);
            painter.setFont(font());
        }
    }

private:
    QSize badgeSize(const QString &text) const
    {
        QFont small = font();
        small.setPixelSize(11);
        const QFontMetrics metrics(small);
        const int height = metrics.height() + 2;
        return {qMax(height, metrics.horizontalAdvance(text) + 10), height};
    }
};

QWidget *descriptionRow(const QString &desc, bool withLine, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("kindDescription"));
    auto *line = BoxLayout::row(row, {0, 10, 0, 0});
    line->addStretch(1);
    auto *info = new QToolButton(row);
    info->setObjectName(QStringLiteral("descInfo"));
    info->setIcon(Icons::faIcon(Icons::Fa::CircleInfo, 14, Theme::Primary));
    info->setAutoRaise(true);
    info->setCursor(Qt::PointingHandCursor);
    QObject::connect(info, &QToolButton::clicked, row, [row, desc] {
        Tools::showInfoToast(desc, {.context = row, .toastDuration = std::chrono::seconds(6)});
    });
    line->addWidget(info);
    if (!withLine)
        return row;
    auto *text = new ElidedLabel(desc, row);
    text->setObjectName(QStringLiteral("Muted"));
    line->addWidget(text, 0);
    return row;
}

// The settings of a one-off task, written by a JSON writer: the address is data.
QString taskSettings(const QString &key, const QString &address)
{
    return QString::fromUtf8(QJsonDocument(QJsonObject{{key, address}}).toJson(QJsonDocument::Compact));
}

QList<Column<CollectRow>> collectColumnsOf(const CollectKind &kind, qint64 deviceId, CollectListPage *host,
                                           const std::shared_ptr<CellPictures> &pictures)
{
    Column<CollectRow> id = Cols::id<CollectRow>([](const CollectRow &row) { return row.id(); }, kind.idWidth);
    id.numeric = false;
    // The row's delete button (a cancel mark behind a divider) sits at the right of the cell, the
    // number at its left.
    id.look = [](const CollectRow &, int role) {
        return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter)) : QVariant();
    };
    id.buttons = {Column<CollectRow>::Button{.press = [host](const CollectRow &row) { host->removeRow(row.id()); },
                                             .mark = Icons::Fa::CircleXmark,
                                             .tip = &S::delete_,
                                             .danger = true}};
    QList<Column<CollectRow>> out{id};
    QList<Column<CollectRow>> own = kind.columns;
    // A task button behind a cell's text, after the cell's copy button when it has one.
    for (const Collect::CellTask &task : kind.cellTasks) {
        if (task.column < 0 || task.column >= own.size())
            continue;
        own[task.column].buttons << Column<CollectRow>::Button{
            .press =
                [host, deviceId, task](const CollectRow &row) {
                    // The task's form opens over the list's window.
                    addTask(host, task.command, deviceId, taskSettings(task.configKey, task.address(row)));
                },
            .label = task.label,
            .mark = task.label ? char32_t(0) : Icons::Fa::Envelope,
            .tip = task.label ? nullptr : &S::message};
    }
    // A picture cell shows the picture of the library file its member names, framed and centred;
    // a tap on it opens the kept copy, the download button fetches one that could not be had.
    for (Column<CollectRow> &column : own) {
        if (column.kind != CellKind::Icon)
            continue;
        column.look = [pictures, shown = column.value](const CollectRow &row, int role) -> QVariant {
            const QString key = shown(row).toString();
            if (role != SysTableModel::PictureRole || key.isEmpty())
                return {};
            return QVariant::fromValue(pictures->picture(key));
        };
        column.pressPicture = [pictures, shown = column.value](const CollectRow &row, CellPicture::State state) {
            const QString key = shown(row).toString();
            if (state == CellPicture::State::Failed) {
                pictures->fetchAgain(key);
                return;
            }
            const QString path = pictures->file(key);
            // A picture is never a program; a name that says otherwise is not run.
            if (!path.isEmpty() && !ChatMedia::isExecutable(path))
                QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        };
    }
    if (kind.rowMessage) {
        const Collect::RowMessage message = *kind.rowMessage;
        const auto offered = [message](const CollectRow &row) { return !message.offered || message.offered(row); };
        // A column of its own holding the message button alone, centred, in the offered rows' cells.
        Column<CollectRow> column{.label = message.label,
                                  .value = [](const CollectRow &) { return QVariant(QString()); },
                                  .width = ColumnWidth::fixedAt(110)};
        column.buttons << Column<CollectRow>::Button{
            .press =
                [message, deviceId, host](const CollectRow &row) {
                    // The task's form opens over the list's window.
                    addTask(host, message.command, deviceId, taskSettings(QStringLiteral("host"), message.address(row)));
                },
            .mark = Icons::Fa::Envelope,
            .tip = &S::message,
            .shown = offered,
            .centred = true};
        if (message.column >= 0 && message.column <= own.size())
            own.insert(message.column, column);
        else
            own << column;
    }
    out += own;
    return out;
}

// The box the pictures of the kind's first picture column are fitted to: the cell's width and the
// row's height, less the frame's margins, at most 180 wide.
QSize collectPictureFit(const CollectKind &kind)
{
    for (const Column<CollectRow> &column : kind.columns)
        if (column.kind == CellKind::Icon)
            return {qMin(column.width.fixed.value_or(130) - 12, 180), kind.rowHeight - 12};
    return {1, 1};
}

QString collectTimeField(qint64 time)
{
    return Tools::timestampToStr(time, {.showTodayYear = true});
}

const QDate CollectFirstDay(2023, 1, 1);
const QDate CollectLastDay(3030, 1, 1);

} // namespace

JobClock JobClock::timers()
{
    return {[](int ms, QObject *owner, std::function<void()> what) { QTimer::singleShot(ms, owner, std::move(what)); },
            [](int ms, QObject *owner, std::function<void()> what) {
                auto *timer = new QTimer(owner);
                QObject::connect(timer, &QTimer::timeout, owner, std::move(what));
                timer->start(ms);
            }};
}

CollectListPage::CollectListPage(const CollectKind &kind, qint64 deviceId, QWidget *parent)
    : CollectListPage(kind, deviceId, false, parent)
{
}

CollectListPage::CollectListPage(const CollectKind &kind, qint64 deviceId, bool forPhone, QWidget *parent)
    : CollectListPage(kind, deviceId, forPhone,
                      std::make_shared<CellPictures>(QStringLiteral("static"), collectPictureFit(kind)), parent)
{
}

CollectListPage::CollectListPage(const CollectKind &kind, qint64 deviceId, bool forPhone,
                                 std::shared_ptr<CellPictures> pictures, QWidget *parent)
    : ListPage<CollectRow>({.title = nullptr,
                            .fetch = ListFetch::of([code = kind.code, schema = kind.schema, deviceId,
                                                    type = Collect::deviceType(kind, forPhone)](ListFetch::Page p) {
                                return CollectApi::query(code, schema, deviceId, p.page, p.cacheAge, type);
                            }),
                            .columns = collectColumnsOf(kind, deviceId, this, pictures),
                            .remove = [code = kind.code](QList<CollectRow> rows) -> QCoro::Task<ChangeAnswer> {
                                QList<qint64> ids;
                                for (const CollectRow &row : rows)
                                    ids << row.id();
                                const ApiResult result = co_await CollectJobState::removeRows(code, ids);
                                co_return ChangeAnswer{result.ok, result.msg};
                            }},
                           parent)
    , m_kind(kind)
    , m_pictures(std::move(pictures))
{
    table()->setRowHeight(kind.rowHeight);
    state().pageSize = int(CollectApi::ListPageSize);
    QObject::connect(m_pictures.get(), &CellPictures::arrived, table()->view()->viewport(),
                     qOverload<>(&QWidget::update));
    state().openLater();
}

CollectListPage::~CollectListPage()
{
    // The table's view may ask the model for its cells as the window goes, and the model reads
    // the rows, which go before it: the table goes first.
    delete table();
}

QCoro::Task<> CollectListPage::removeRow(qint64 id)
{
    const std::weak_ptr<int> alive = m_alive;
    Tools::showLoading({.context = this});
    const QString code = m_kind.code;
    const QList<qint64> ids{id};
    const ApiResult result = co_await CollectJobState::removeRows(code, ids);
    Tools::dismissLoading();
    Q_UNUSED(result) // the page read again shows what the back-end holds
    if (alive.expired())
        co_return;
    co_await state().loadData(0);
}

CollectJobPage::CollectJobPage(const CollectKind &kind, qint64 deviceId, JobClock clock, QWidget *parent)
    : CollectJobPage(kind, deviceId, false, std::move(clock), parent)
{
}

CollectJobPage::CollectJobPage(const CollectKind &kind, qint64 deviceId, bool forPhone, JobClock clock,
                               QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_id(deviceId)
    , m_forPhone(forPhone)
    , m_clock(std::move(clock))
    , m_state(new CollectJobState(kind, deviceId, forPhone, this))
{
    askPath = [this](const QString &proposed) {
        return Ask::saveFile(this, {S::export_(), proposed, QStringLiteral("Excel (*.xlsx)"), QStringLiteral("xlsx")});
    };
    auto *outer = BoxLayout::column(this, {});
    m_stack = new SubScreenStack(this);
    outer->addWidget(m_stack);
    auto *base = new QWidget;
    m_stack->addWidget(base);
    auto *root = new QVBoxLayout(base);
    // Until the job has loaded, a turning ring in the middle of the page; it goes with the first load.
    m_spinner = new InkDropSpinner(36, Theme::Primary, Theme::Line, base);
    m_spinner->setObjectName(QStringLiteral("collectLoading"));
    root->addWidget(m_spinner, 1, Qt::AlignCenter);

    m_body = new QWidget(base);
    root->addWidget(m_body, 1);
    auto *body = new QVBoxLayout(m_body);
    auto *head = new QFrame(m_body);
    head->setObjectName(QStringLiteral("collectHead"));
    head->setFrameShape(QFrame::StyledPanel);
    auto *headRow = new QHBoxLayout(head);
    m_start = new QToolButton(head);
    m_start->setObjectName(QStringLiteral("collectStart"));
    m_start->setFixedSize(56, 56);
    m_start->setIconSize(QSize(36, 36)); // the mark alone shows; its text names it
    auto *lift = new QGraphicsDropShadowEffect(m_start);
    lift->setBlurRadius(10);
    lift->setOffset(0, 1);
    lift->setColor(QColor(0, 0, 0, 60));
    m_start->setGraphicsEffect(lift);
    connect(m_start, &QToolButton::clicked, this, [this] { startStop(); });
    // What a press does shows in the shared tip, 20 below the button; each redraw words it.
    m_startTip = new SysTip(m_start, QString(), SysTip::Options{.verticalOffset = 20}, head);
    headRow->addWidget(m_startTip);
    auto *statusCol = new QVBoxLayout;
    m_status = new QLabel(head);
    m_status->setObjectName(QStringLiteral("TaskState")); // large: the style sheet's size beats a font's
    m_progress = CompanyQueueTaskExt::getRobotProcess(CompanyQueueTaskModel(), head);
    statusCol->addWidget(m_status);
    statusCol->addWidget(m_progress);
    headRow->addLayout(statusCol);
    headRow->addStretch(1);
    auto *settings = new QToolButton(head);
    settings->setObjectName(QStringLiteral("collectSettings"));
    settings->setIcon(Icons::materialIcon(Icons::Md::Settings, 20, Theme::Primary));
    settings->setIconSize(QSize(20, 20));
    settings->setAutoRaise(true);
    Tr::toolTip(settings, &S::setting);
    connect(settings, &QToolButton::clicked, this, [this] { selectTab(0); });
    headRow->addWidget(settings);
    m_times = new QLabel(head);
    m_times->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Theme::setLook(m_times, Theme::Look::GreyText);
    headRow->addWidget(m_times);
    body->addWidget(head);

    m_tabs = new JobTabs(m_body);
    // A narrow window cuts the labels, never widens the page.
    m_tabs->setElideMode(Qt::ElideRight);
    // Each tab is its mark and its label, the label following the language; the extra tab has no
    // mark of its own.
    const QList<std::pair<Tr::Make, char32_t>> labels{
        {&S::setting, Icons::Md::Settings},
        {&S::data, Icons::Md::Analytics},
        {&S::log, Icons::Md::Troubleshoot},
        {kind.exportTab ? (kind.exportTabLabel ? Tr::Make(kind.exportTabLabel) : Tr::Make(&S::betchDeal)) : Tr::Make(),
         Icons::Md::Save},
        {kind.extraTab || kind.freshTab
             ? (kind.extraTabLabel ? Tr::Make(kind.extraTabLabel) : Tr::Make([] { return QString(); }))
             : Tr::Make(),
         char32_t(0)}};
    for (const auto &[label, mark] : labels) {
        if (!label)
            continue;
        const int index = m_tabs->addTab(QString());
        Tr::tab(m_tabs, index, label);
        if (mark)
            m_tabs->setTabIcon(index, Icons::materialIcon(mark, 16, Theme::Primary));
    }

    m_tabs->setCurrentIndex(m_tab);
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { selectTab(index); });
    body->addWidget(m_tabs);
    m_pages = new QStackedWidget(m_body);
    body->addWidget(m_pages, 1);
    // The settings form scrolls within its tab: a task kind's form may hold more fields than the
    // window has room for, and would otherwise stretch the page past it.
    auto *settingScroll = new QScrollArea;
    settingScroll->setObjectName(QStringLiteral("collectSettingScroll"));
    settingScroll->setWidgetResizable(true);
    settingScroll->setFrameShape(QFrame::NoFrame);
    m_settingPage = new QWidget;
    // The form's column, at most 650 wide, stands in the middle of the tab.
    auto *settingRow = new QHBoxLayout(m_settingPage);
    settingRow->addStretch(1);
    settingRow->addStretch(1);
    settingScroll->setWidget(m_settingPage);
    m_pages->addWidget(settingScroll);
    auto *dataPage = new QWidget;
    new QVBoxLayout(dataPage);
    dataPage->layout()->setContentsMargins(0, 0, 0, 0);
    m_pages->addWidget(dataPage);
    m_log = new QListWidget;
    m_log->setObjectName(QStringLiteral("jobLog"));
    m_log->setAlternatingRowColors(true);
    m_log->setUniformItemSizes(true);
    m_log->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // a long line is cut, never scrolled to
    m_log->setItemDelegate(new LogLineDelegate(m_log));
    m_pages->addWidget(m_log);
    if (kind.exportTab)
        m_pages->addWidget(exportForm());
    if (kind.extraTab)
        m_pages->addWidget(kind.extraTab(deviceId));
    if (kind.freshTab) {
        auto *freshPage = new QWidget;
        new QVBoxLayout(freshPage);
        freshPage->layout()->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(freshPage);
    }
    m_body->hide();

    // At once from what the client stored within a week, then fresh within 5 s, then every 5 s.
    loadQueueData(604800);
    if (kind.prepare)
        kind.prepare();
    m_clock.once(300, this, [this] { loadQueueData(5); });
    m_clock.every(kind.pollMs ? kind.pollMs : PollMs, this, [this] { loadQueueData(0); });
}

QCoro::Task<> CollectJobPage::loadQueueData(qint64 cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const CollectJobState::Load outcome = co_await m_state->load(cacheAge);
    if (alive.expired())
        co_return;
    if (outcome.kind == CollectJobState::Load::Failed) {
        // Once per outage, not every 5 s.
        if (outcome.firstFailure)
            Tools::showFailToast(outcome.msg);
        co_return;
    }
    if (outcome.kind == CollectJobState::Load::Stale)
        co_return;
    const CompanyQueueTaskModel &task = *m_state->task();
    if (m_startField && m_startField->text().isEmpty())
        m_startField->setText(collectTimeField(task.startAt));
    if (m_endField && m_endField->text().isEmpty())
        m_endField->setText(task.stopAt ? collectTimeField(task.stopAt + 1) : QStringLiteral("--"));
    redraw();
}

void CollectJobPage::redraw()
{
    m_body->setVisible(loaded());
    if (!loaded())
        return;
    // Once loaded, a page stays loaded: the ring and its frames are not needed again.
    delete std::exchange(m_spinner, nullptr);
    const bool run = running();
    m_start->setText(run ? QStringLiteral("■") : QStringLiteral("▶"));
    m_start->setIcon(run ? Icons::faIcon(Icons::Fa::CircleStop, 36, Theme::Danger)
                         : Icons::faIcon(Icons::Fa::CirclePlay, 36, Theme::Go));
    m_startTip->bindMessage(run ? &S::ctsp : &S::ctst);
    Theme::setLook(m_start, run ? Theme::Look::CollectStop : Theme::Look::CollectStart);
    const CompanyQueueTaskModel &task = *m_state->task();
    Tr::text(m_status, [task] { return CompanyQueueTaskExt::getStatue(task); });
    // An empty bar until the robot reports a total.
    CompanyQueueTaskExt::setRobotProcess(m_progress, task);
    const Tools::TimeText head{.showTodayYear = false};
    Tr::text(m_times, [head, startAt = task.startAt, stopAt = task.stopAt] {
        return QStringLiteral("%1 : %2\n%3 : %4")
            .arg(S::sat(), Tools::timestampToStr(startAt, head), S::eat(), Tools::timestampToStr(stopAt, head));
    });
    const QList<TaskLogModel> &logs = m_state->logs();
    if (m_kind.logCount)
        showLogCount(logs.size());
    showLog(logs);
    showTab();
}

void CollectJobPage::showLogCount(qsizetype lines)
{
    static_cast<JobTabs *>(m_tabs)->setBadge(2, lines == 0 ? QString() : QString::number(lines));
}

QString CollectJobPage::logBadge() const
{
    return static_cast<JobTabs *>(m_tabs)->badge(2);
}

void CollectJobPage::showLog(const QList<TaskLogModel> &logs)
{
    // Every refresh answers the whole log: the list is built again only when it changed, so a
    // line being read stays where it is.
    QStringList shown;
    shown.reserve(logs.size() * 2);
    for (const TaskLogModel &line : logs)
        shown << line.msg << Tools::timestampToStr(line.createAt);
    if (shown == m_logShown)
        return;
    m_logShown = shown;
    const int at = m_log->verticalScrollBar()->value();
    m_log->clear();
    for (qsizetype i = 0; i + 1 < shown.size(); i += 2) {
        auto *item = new QListWidgetItem(shown.at(i));
        item->setData(LogTimeRole, shown.at(i + 1));
        item->setToolTip(PlainTip::of(shown.at(i)));
        m_log->addItem(item);
    }
    m_log->verticalScrollBar()->setValue(at);
}

void CollectJobPage::selectTab(int index)
{
    m_tab = index < 0 ? 0 : index;
    // Any value past the last tab shows the last one.
    if (m_tab >= m_tabs->count())
        m_tab = m_tabs->count() - 1;
    if (m_tabs->currentIndex() != m_tab)
        m_tabs->setCurrentIndex(m_tab);
    showTab();
}

void CollectJobPage::showTab()
{
    if (!loaded())
        return;
    m_pages->setCurrentIndex(m_tab);
    if (m_tab != 0 && m_form) {
        // Coming back shows the settings as last stored.
        m_form->deleteLater();
        m_form = nullptr;
    }
    if (m_tab == 0 && !m_form && taskHooks().form) {
        const QPointer<CollectJobPage> self(this);
        const TaskModel &origin = *m_state->origin();
        const CompanyQueueTaskModel &task = *m_state->task();
        QString formError;
        const QList<TaskForm> items = TaskModelExt::getForm(origin, &formError);
        if (!formError.isEmpty())
            logger().error(QStringLiteral("task %1: %2").arg(origin.cmd, formError));
        m_form = taskHooks().form(items, task.uid,
                                  task.config.isEmpty() ? std::nullopt : std::optional<QString>(task.config),
                                  [self](const QString &config) {
                                      if (self)
                                          self->settingsChanged(config);
                                  });
        m_form->setMaximumWidth(650);
        // Between the row's two stretches, the form taking its width first.
        static_cast<QHBoxLayout *>(m_settingPage->layout())->insertWidget(1, m_form, 100);
        auto *formColumn = static_cast<QVBoxLayout *>(m_form->layout());
        if (!origin.desc.isEmpty())
            formColumn->addWidget(descriptionRow(origin.desc, m_kind.descriptionLine, m_form));
        formColumn->addStretch(1); // the form and its description stay at the top
    }
    // The list is made on each entry into the Data tab, and goes when another tab is chosen.
    QWidget *dataPage = m_pages->widget(1);
    if (m_kind.dataTab) {
        if (m_tab == 1 && !m_data) {
            m_data = m_kind.dataTab();
            dataPage->layout()->addWidget(m_data);
        } else if (m_tab != 1 && m_data) {
            m_data->deleteLater();
            m_data = nullptr;
        }
    } else if (m_tab == 1 && !m_list) {
        m_list = new CollectListPage(m_kind, m_id, m_forPhone);
        dataPage->layout()->addWidget(m_list);
    } else if (m_tab != 1 && m_list) {
        m_list->deleteLater();
        m_list = nullptr;
    }
    // The kind's fresh tab is likewise made on each entry, so it starts from nothing every time.
    if (!m_kind.freshTab)
        return;
    const bool onFresh = m_tab >= 4;
    if (onFresh && !m_fresh) {
        m_fresh = m_kind.freshTab(m_id, this);
        m_pages->widget(4)->layout()->addWidget(m_fresh);
    } else if (!onFresh && m_fresh) {
        m_fresh->deleteLater();
        m_fresh = nullptr;
    }
}

namespace {

// Saves a queue task; the toast of a failure only while its page is open.
QCoro::Task<> collectSaveTask(CompanyQueueTaskModel task, QPointer<QWidget> page)
{
    const ApiResult result = co_await CollectJobState::save(std::move(task));
    if (!result.ok && page)
        Tools::showFailToast(result.msg, {.context = page.data()});
}

} // namespace

void CollectJobPage::settingsChanged(const QString &config)
{
    if (!m_state->task())
        return;
    // A form sends an edit per key stroke: the save waits until the edits rest.
    const qint64 edit = m_state->noteEdit(config);
    m_clock.once(SaveRestMs, this, [this, edit] {
        if (m_state->isLatestEdit(edit))
            saveSettings();
    });
}

void CollectJobPage::saveSettings()
{
    if (std::optional<CompanyQueueTaskModel> task = m_state->takeEdit())
        collectSaveTask(std::move(*task), this);
}

CollectJobPage::~CollectJobPage()
{
    // An edit still resting when the page closes is saved all the same.
    if (std::optional<CompanyQueueTaskModel> task = m_state->takeEdit())
        collectSaveTask(std::move(*task), nullptr);
}

QCoro::Task<> CollectJobPage::startStop()
{
    if (!m_state->queue())
        co_return;
    const bool stop = running();
    const std::weak_ptr<int> alive = m_alive;
    const ApiResult result = co_await m_state->setRunning(!stop);
    if (alive.expired())
        co_return;
    if (!result.ok) {
        Tools::showFailToast(result.msg, {.context = this});
        co_return;
    }
    Tools::showOkToast(result.msg.isEmpty() ? S::success() : result.msg, {.context = this});
    if (stop)
        loadQueueData(0);
    else
        m_clock.once(800, this, [this] { loadQueueData(0); });
}

QWidget *CollectJobPage::exportForm()
{
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const auto field = [this, form, column](MessageText label, MessageText hint, QLineEdit *&edit) {
        auto *heading = new QLabel(form);
        Tr::text(heading, label);
        column->addWidget(heading);
        edit = new QLineEdit(form);
        Tr::placeholder(edit, hint);
        edit->setFixedWidth(380);
        edit->addAction(Icons::faIcon(Icons::Fa::Calendar, 14, Theme::FieldGlyph), QLineEdit::LeadingPosition);
        QAction *calendar =
            edit->addAction(Icons::faIcon(Icons::Fa::CalendarDays, 14, Theme::Primary), QLineEdit::TrailingPosition);
        calendar->setObjectName(QStringLiteral("collectPickDate"));
        Tr::toolTip(calendar, label);
        QLineEdit *picked = edit;
        connect(calendar, &QAction::triggered, this, [this, picked] { pickDate(picked); });
        column->addWidget(edit);
    };
    // Both fields carry the hint "Start".
    field(&S::sat, &S::start, m_startField);
    field(&S::eat, &S::start, m_endField);
    auto *row = new QHBoxLayout;
    // The download arrow of the style: the fonts of many systems lack a download glyph.
    auto *exportButton = new QPushButton(form->style()->standardIcon(QStyle::SP_ArrowDown), QString(), form);
    exportButton->setObjectName(QStringLiteral("collectExport"));
    if (!m_kind.exportIconOnly)
        Tr::text(exportButton, &S::export_);
    // The batch screens take the rows of a held device only. Messages need a kind they can read;
    // the follow-up comments open for any kind that offers them (a kind they cannot read hands
    // over no target).
    const bool canHandOff = m_kind.source && m_id != 0;
    const bool canComment = m_id != 0;
    const bool messageBeside = canHandOff && std::any_of(m_kind.batch.cbegin(), m_kind.batch.cend(), [](const auto &b) {
                                   return b.screen == Collect::BatchButton::Message;
                               });
    if (m_kind.exportIconOnly) {
        Tr::toolTip(exportButton, &S::export_);
        exportButton->setIconSize(QSize(38, 38));
        // Alone in its row the icon stands in a box 200 wide; beside the message button it keeps
        // to its own size, so that button's label is not cut.
        if (!messageBeside)
            exportButton->setFixedWidth(200);
    }
    connect(exportButton, &QPushButton::clicked, this, [this] { askExport(); });
    row->addWidget(exportButton);
    for (const Collect::BatchButton &button : m_kind.batch) {
        if (!canHandOff)
            break;
        if (button.screen == Collect::BatchButton::Message) {
            row->addStretch(1);
            auto *message = new QPushButton(form);
            Tr::text(message, [] { return QStringLiteral("✉ ") + S::betchMessage(); });
            connect(message, &QPushButton::clicked, this, [this, button] { handOff(button); });
            row->addWidget(message);
        }
    }
    auto *rowHost = new QWidget(form);
    rowHost->setFixedWidth(380);
    rowHost->setLayout(row);
    column->addWidget(rowHost);
    for (const Collect::BatchButton &button : m_kind.batch) {
        if (!canComment || button.screen != Collect::BatchButton::Comment)
            continue;
        auto *trace = new QPushButton(form);
        Tr::text(trace, [button] { return button.traceLabel(); });
        trace->setFixedWidth(380);
        connect(trace, &QPushButton::clicked, this, [this, button] { handOff(button); });
        column->addWidget(trace);
    }
    return form;
}

void CollectJobPage::pickDate(QLineEdit *field)
{
    // From the field's own day when it holds one within the picker's range, else from today; a
    // text that is no date opens nothing.
    const QString text = field->text().trimmed();
    QDate day = QDate::currentDate();
    if (!text.isEmpty() && text != QLatin1String("--")) {
        const qint64 at = Tools::dateToTimestamp(text);
        if (at == 0)
            return;
        const QDate given = QDateTime::fromSecsSinceEpoch(at).date();
        if (given.isValid() && given >= CollectFirstDay && given <= CollectLastDay)
            day = given;
    }
    auto *calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("collectCalendar"));
    Tr::locale(calendar);
    calendar->setMinimumDate(CollectFirstDay);
    calendar->setMaximumDate(CollectLastDay);
    calendar->setSelectedDate(day);
    QPointer<PopupDialog> dialog = PopupDialog::open(this, calendar, QSize(360, 300));
    if (!dialog)
        return;
    QPointer<QLineEdit> target = field;
    connect(calendar, &QCalendarWidget::activated, this, [target, dialog](QDate picked) {
        if (target)
            target->setText(collectTimeField(QDateTime(picked, QTime(0, 0)).toSecsSinceEpoch()));
        if (dialog)
            dialog->close();
    });
}

QCoro::Task<> CollectJobPage::askExport()
{
    const QString proposed = CollectExport::proposedName(m_kind, m_state->task() ? m_state->task()->taskCmd : QString(),
                                                         m_state->task().has_value(), m_startField->text());
    const QPointer<CollectJobPage> self(this);
    const auto ask = askPath;
    const QString path = co_await ask(proposed);
    if (self && !path.isEmpty())
        exportExcel(path);
}

std::optional<CollectJobPage::TimeSpan> CollectJobPage::chosenSpan()
{
    const qint64 start = Tools::dateToTimestamp(m_startField->text());
    const qint64 end = Tools::dateToTimestamp(m_endField->text());
    if (start >= end) {
        Tools::showWarnToast(S::dataNoData(), {.context = this});
        return std::nullopt;
    }
    return TimeSpan{start, end};
}

QCoro::Task<> CollectJobPage::exportExcel(QString chosen)
{
    const QString path = CollectExport::withExtension(chosen);
    const std::optional<TimeSpan> span = chosenSpan();
    if (!span)
        co_return;
    const auto [start, end] = *span;
    const std::weak_ptr<int> alive = m_alive;
    auto control = std::make_shared<CollectExport::Control>();
    // The progress shows over the window in our own panel: a modal QProgressDialog would run the
    // event loop inside every progress step. Closing the panel cancels the export, as its button does.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("collectExportProgress"));
    content->setMinimumWidth(360);
    auto *column = new QVBoxLayout(content);
    auto *label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    Tr::text(label, &S::export_);
    auto *bar = new QProgressBar(content);
    bar->setRange(0, 0);
    auto *cancel = new QPushButton(content);
    Tr::text(cancel, &S::cancel);
    column->addWidget(label);
    column->addWidget(bar);
    column->addWidget(cancel, 0, Qt::AlignRight);
    QPointer<PopupDialog> dialog = PopupDialog::open(this, content, QSize(480, 200));
    connect(cancel, &QPushButton::clicked, dialog, &PopupDialog::closeDialog);
    connect(dialog, &PopupDialog::dialogClosed, dialog, [control] { control->cancel = true; });
    control->progress = [dialog, label, bar](qint64 rows, qint64 total) {
        if (!dialog)
            return;
        bar->setMaximum(int(qMin<qint64>(total, INT_MAX)));
        bar->setValue(int(qMin<qint64>(rows, INT_MAX)));
        Tr::text(label, [rows, total] { return QStringLiteral("%1  %2 / %3").arg(S::export_()).arg(rows).arg(total); });
    };
    const CollectExport::Outcome outcome = co_await CollectExport::run(
        m_kind, CollectExport::exportQuery(m_kind, m_id, start, end, m_forPhone), path, control);
    if (dialog)
        dialog->closeDialog();
    switch (outcome.state) {
    case CollectExport::Outcome::Written:
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        if (!alive.expired())
            Tools::showOkToast(S::success(), {.context = this});
        break;
    case CollectExport::Outcome::Empty:
        // Nothing to write: said only on the page that asked.
        if (!alive.expired())
            Tools::showWarnToast(S::dataNoData(), {.context = this});
        break;
    case CollectExport::Outcome::Failed: Tools::showFailToast(outcome.msg); break;
    case CollectExport::Outcome::Cancelled: break;
    }
}

QCoro::Task<> CollectJobPage::handOff(Collect::BatchButton button)
{
    const std::optional<TimeSpan> span = chosenSpan();
    if (!span)
        co_return;
    // The rows are not counted here: the batch screen counts its targets itself, and one of a
    // span without rows shows 0 of them.
    const auto [start, end] = *span;
    RouteState state;
    state.arguments = {{QStringLiteral("start"), start},
                       {QStringLiteral("end"), end},
                       {QStringLiteral("deviceId"), m_id},
                       {QStringLiteral("sourceCmd"), m_state->origin() ? m_state->origin()->cmd : QString()},
                       {QStringLiteral("taskCmd"), button.taskCmd}};
    if (m_kind.isAndroid) {
        // A phone's leads: the batch screen reads them from this kind and does not look the phone's
        // id up among the browser devices.
        state.arguments.insert(QStringLiteral("sourcePhone"), true);
        state.arguments.insert(QStringLiteral("sourceKind"), m_kind.code);
    }
    const QString screen = button.screen == Collect::BatchButton::Message ? QStringLiteral("BrowserBetchMessagePage")
                                                                         : QStringLiteral("BrowserBetchCommentPage");
    state.location = QStringLiteral("/%1/%2/%3")
                         .arg(m_kind.isAndroid ? QStringLiteral("android") : QStringLiteral("browser"))
                         .arg(m_id)
                         .arg(screen);
    m_stack->push(ScreenRegistry::instance().build(screen, state));
}

CollectShellPage::CollectShellPage(const CollectKind &kind, qint64 deviceId, JobClock clock, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_id(deviceId)
    , m_clock(std::move(clock))
{
    auto *root = new QVBoxLayout(this);
    m_bar = new QWidget(this);
    auto *bar = BoxLayout::row(m_bar, {});
    // The shared page title: bold and larger than the body text. A device's name stands in it as
    // typed. It gives way first where the bar runs short: cut with an ellipsis down to a few
    // letters, its whole text in the tool tip, while the actions keep their marks and texts.
    m_title = new TitleLabel(m_bar);
    m_title->setRoom(0);
    if (!kind.deviceShell)
        setTitle([title = kind.title, code = kind.code] { return title ? title() : code; });
    bar->addWidget(m_title);
    bar->addStretch(1);
    // The title bar's actions: each its mark beside its text, as a device page's are.
    m_task = ToolButtons::titleBar(QString(), Icons::Fa::ListCheck, m_bar);
    m_task->setObjectName(QStringLiteral("collectTask"));
    Tr::text(m_task, &S::task);
    // A phone's task list and settings live under the phone's route.
    const bool phone = kind.isAndroid;
    connect(m_task, &QToolButton::clicked, this, [this, phone] {
        Navigation::go(phone ? QStringLiteral("/android/%1/deze_tasks").arg(linkedId())
                             : QStringLiteral("/browser/%1/browser_deze_tasks").arg(linkedId()));
    });
    bar->addWidget(m_task);
    if (kind.deviceShell) {
        m_settings = ToolButtons::titleBar(QString(), Icons::Fa::Gear, m_bar);
        m_settings->setObjectName(QStringLiteral("collectDeviceSettings"));
        Tr::text(m_settings, &S::setting);
        connect(m_settings, &QToolButton::clicked, this, [this, phone] {
            Navigation::go(phone ? QStringLiteral("/android/%1/setting").arg(linkedId())
                                 : QStringLiteral("/browser/%1/config").arg(linkedId()));
        });
        bar->addWidget(m_settings);
    }
    m_clear = ToolButtons::titleBar(QString(), 0, m_bar);
    m_clear->setObjectName(QStringLiteral("collectClear"));
    m_clear->setIcon(Icons::materialIcon(Icons::Md::ClearAll, 16, Theme::Primary));
    Tr::text(m_clear, &S::cleanData);
    connect(m_clear, &QToolButton::clicked, this, [this] { clearAll(); });
    bar->addWidget(m_clear);
    if (kind.deleteDeviceMenu) {
        m_deviceMenu = new QToolButton(m_bar);
        m_deviceMenu->setObjectName(QStringLiteral("collectDeviceMenu"));
        m_deviceMenu->setText(QStringLiteral("⋮"));
        m_deviceMenu->setPopupMode(QToolButton::InstantPopup);
        Theme::setLook(m_deviceMenu, Theme::Look::NoMenuIndicator);
        auto *menu = new EntryMenu(m_deviceMenu);
        // Destroys the device: in red, its mark and its text.
        QAction *remove = menu->addAction(Icons::faIcon(Icons::Fa::Trash, 14, Theme::Danger), QString());
        EntryMenu::setLook(remove, EntryMenu::Look::Danger);
        Tr::text(remove, &S::delete_);
        remove->setObjectName(QStringLiteral("collectDeleteDevice"));
        connect(remove, &QAction::triggered, this, [this] { deleteDevice(); });
        Ask::buttonMenu(m_deviceMenu, menu);
        bar->addWidget(m_deviceMenu);
    }
    root->addWidget(m_bar);
    if (kind.deviceShell) {
        m_empty = new QWidget(this);
        auto *column = new QVBoxLayout(m_empty);
        column->addStretch(1);
        auto *leaf = new QLabel(m_empty);
        leaf->setFixedSize(120, 120);
        leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")));
        leaf->setScaledContents(true);
        column->addWidget(leaf, 0, Qt::AlignHCenter);
        column->addSpacing(20);
        auto *text = new QLabel(m_empty);
        Tr::text(text, &S::selectOneItem);
        text->setObjectName(QStringLiteral("CollectEmptyNote")); // the style sheet sizes it
        column->addWidget(text, 0, Qt::AlignHCenter);
        column->addStretch(1);
        root->addWidget(m_empty, 1);
    } else {
        m_job = new CollectJobPage(kind, deviceId, m_clock, this);
        root->addWidget(m_job, 1);
    }
    followDevice();
    // The company queue's id 0 is a browser device's id like any other: the box may hold it.
    if (deviceId != 0 && kind.isAndroid)
        Boxes::phones().listen({deviceId}, this, [this] { followDevice(); });
    else if (!kind.isAndroid)
        Boxes::browsers().listen({deviceId}, this, [this] { followDevice(); });
}

void CollectShellPage::followDevice()
{
    const std::optional<BrowserModel> device = !m_kind.isAndroid ? Boxes::browsers().find(m_id) : std::nullopt;
    // A phone's kind looks its id up among the phones, a browser kind among the browser devices.
    m_device = device;
    const std::optional<AndroidModel> phone = m_id != 0 && m_kind.isAndroid ? Boxes::phones().find(m_id) : std::nullopt;
    const bool held = device.has_value() || phone.has_value();
    m_task->setVisible(held);
    if (!m_kind.deviceShell)
        return;
    m_bar->setVisible(held);
    m_empty->setVisible(!held);
    if (device) // the device's name is its own, in no language
        setTitle([name = device->name] { return name; });
    if (phone) // the phone's name and the page's title, "-" between them
        setTitle([name = phone->name, title = m_kind.title, code = m_kind.code] {
            return name + QLatin1Char('-') + (title ? title() : code);
        });
    if (held && !m_job) {
        m_job = new CollectJobPage(m_kind, m_id, m_clock, this);
        static_cast<QVBoxLayout *>(layout())->addWidget(m_job, 1);
    }
    if (m_job)
        m_job->setVisible(held);
}

qint64 CollectShellPage::linkedId() const
{
    // A device-titled page is the device's own: its links follow the record it shows.
    return m_kind.deviceShell && m_device ? m_device->id : m_id;
}

void CollectShellPage::setTitle(Tr::Make make)
{
    // A new text at the same width may be cut where the old one was not, or the other way round.
    Tr::bind(m_title, "text", [title = m_title, make = std::move(make)] {
        title->setText(make());
        title->updateTip();
    });
}

QCoro::Task<> CollectShellPage::deleteDevice()
{
    QPointer<CollectShellPage> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, &S::notice, &S::deviceDeal, &S::delete_);
    // The device the page showed when the menu was used; the company queue (id 0) has none.
    if (!yes || !self || !m_device)
        co_return;
    const BrowserModel removed = *m_device;
    const auto remove = [removed] { return BrowserExt::deleteDeviceNoTip(removed); };
    const auto answered = co_await CallToast::answer(this, remove, {.okText = &S::success});
    // As every device delete: told first, then the company's devices are read again, which drops
    // the device from the box (whether or not the page is still there).
    if (answered.answer.ok)
        co_await Sync::syncAllBrowserDevice(DeletedCacheSeconds);
}

QCoro::Task<> CollectShellPage::clearAll()
{
    // Every row the job collected goes at once, for good: asked first.
    QPointer<CollectShellPage> self(this);
    const bool yes = co_await ConfirmDialog::ask(this, &S::cleanData, &S::delnorep, &S::delete_);
    if (!yes || !self)
        co_return;
    Tools::showLoading({.context = this});
    const ApiResult result = co_await CollectJobState::clearRows(m_kind.code, m_id);
    Tools::dismissLoading();
    if (result.ok)
        Tools::showOkToast(S::success());
    else
        Tools::showFailToast(result.msg);
}
