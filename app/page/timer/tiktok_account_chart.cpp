// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tiktok_account_chart.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/bold_label.h"
#include "kit/widgets/box_layouts.h"
#include "kit/widgets/plain_tip.h"
#include "kit/widgets/tool_buttons.h"
#include "model/browser_message_data.h"
#include "page/routes/navigation.h"
#include "util/net/web_links.h"
#include "video_card_delegate.h"

#include <generated/l10n.h>

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

qint64 nowSeconds()
{
    return qint64(std::ceil(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
}

} // namespace

TikTokAccountChart::TikTokAccountChart(QWidget *parent)
    : QWidget(parent)
    , m_state(new TikTokChartState(nowSeconds(), this))
{
    setObjectName(QStringLiteral("TikTokAccountChart"));
    auto *column = BoxLayout::column(this, {}, 0);
    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(16, 8, 16, 8);
    QLabel *title = boldLabel(QString(), Theme::Px::PageTitle, this);
    Tr::text(title, &S::tkaccountChat);
    const QFont bold = title->font(); // the cards' values too
    bar->addWidget(title);
    bar->addStretch();
    QToolButton *settings = ToolButtons::titleBar(S::taskChange(), Icons::Fa::Gear, this);
    Tr::text(settings, &S::taskChange);
    connect(settings, &QToolButton::clicked, this,
            [] { Navigation::go(QStringLiteral("/timerTask/DEZE_TIKTOK_CHART_ACCOUNT")); });
    QToolButton *fresh = ToolButtons::titleBar(S::settingFresh(), Icons::Fa::ArrowsRotate, this);
    Tr::text(fresh, &S::settingFresh);
    connect(fresh, &QToolButton::clicked, this, [this] { refresh(); });
    bar->addWidget(settings);
    bar->addWidget(fresh);
    column->addLayout(bar);

    auto *body = new QHBoxLayout;
    body->setSpacing(0);
    m_dayList = new QListWidget(this);
    m_dayList->setObjectName(QStringLiteral("chartDays"));
    m_dayList->setFixedWidth(140);
    m_dayList->setFrameShape(QFrame::NoFrame);
    m_dayList->setMouseTracking(true);
    m_dayList->setSelectionMode(QAbstractItemView::NoSelection);
    m_dayList->setItemDelegate(new DayButtonDelegate([this] { return chosen(); }, m_dayList));
    connect(m_dayList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { choose(item->data(Qt::UserRole).toLongLong()); });
    body->addWidget(m_dayList);
    auto *edge = new QFrame(this);
    edge->setFrameShape(QFrame::VLine);
    edge->setFixedWidth(1);
    body->addWidget(edge);

    auto *right = new QVBoxLayout;
    right->setContentsMargins(12, 12, 12, 12);
    auto *cards = new QHBoxLayout;
    using Text = QString (*)();
    const Text labels[4][2] = {{&S::playNum, &S::likeNum},
                                      {&S::followNum, &S::followerNum},
                                      {&S::commentNum, &S::collectNum},
                                      {&S::accountNum, nullptr}};
    for (const auto &pair : labels) {
        auto *card = new QFrame(this);
        card->setFrameShape(QFrame::StyledPanel);
        auto *grid = new QGridLayout(card);
        for (int line = 0; line < 2; ++line) {
            auto *label = new QLabel(card);
            if (pair[line])
                Tr::text(label, pair[line]);
            grid->addWidget(label, line, 0);
            auto *value = new QLabel(pair[line] ? QStringLiteral("0") : QString(), card);
            value->setFont(bold);
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(value, line, 1);
            if (pair[line])
                m_values << value;
        }
        cards->addWidget(card);
    }
    right->addLayout(cards);

    m_videos = new CardList<TiktokAccountVideoInfoModel>(
        [](const TiktokAccountVideoInfoModel &v) { return QString::number(v.id); }, new VideoCardDelegate, this);
    m_videos->setObjectName(QStringLiteral("videoCards"));
    m_videos->view()->setSpacing(0);
    connect(m_videos, &CardListBase::tapped, this, [this](const QModelIndex &index, const QPoint &pos) {
        if (const TiktokAccountVideoInfoModel *video = m_videos->recordAt(index))
            openPart(*video, VideoCardLayout::of(m_videos->view()->visualRect(index), *video).at(pos));
    });
    // The hand over the parts that open a page.
    m_videos->view()->viewport()->installEventFilter(this);
    m_videos->view()->viewport()->setMouseTracking(true);
    right->addWidget(m_videos, 1);
    // The cards' labels are painted in the interface language.
    Tr::onSwitch(this, [this] { m_videos->redraw(); });
    body->addLayout(right, 1);
    column->addLayout(body, 1);

    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(200, this, [this, alive] {
        if (!alive.expired())
            initDay();
    });
}

void TikTokAccountChart::initDay()
{
    m_state->listDays(nowSeconds());
    QSignalBlocker block(m_dayList);
    m_dayList->clear();
    for (const ChartDay::Day &day : days()) {
        auto *item = new QListWidgetItem(day.text, m_dayList);
        item->setData(Qt::UserRole, day.start);
        item->setTextAlignment(Qt::AlignCenter);
        if (day.start == chosen())
            m_dayList->setCurrentItem(item);
    }
}

QCoro::Task<> TikTokAccountChart::choose(qint64 dayStart, int cacheAge)
{
    for (int i = 0; i < m_dayList->count(); ++i)
        if (m_dayList->item(i)->data(Qt::UserRole).toLongLong() == dayStart)
            m_dayList->setCurrentRow(i);
    const QPointer<TikTokAccountChart> self(this);
    auto load = m_state->choose(dayStart, cacheAge);
    m_dayList->viewport()->update(); // the chosen day's button fills at once
    const std::optional<ChartDay::Loaded> day = co_await std::move(load);
    // Only the latest choice is shown: a slower answer for another day never replaces it.
    if (!self || !day)
        co_return;
    // The figures are always the chosen day's; a list that could not be read counts as empty, and
    // the failure is told.
    apply(*day);
    if (!day->ok)
        Tools::showFailToast(day->message, {.context = this});
}

QCoro::Task<> TikTokAccountChart::refresh()
{
    initDay();
    co_await choose(chosen(), 10);
}

void TikTokAccountChart::apply(const ChartDay::Loaded &day)
{
    m_state->take(day);
    const ChartDay::Totals &sum = totals();
    const qint64 values[] = {sum.plays, sum.likes, sum.followers, sum.following, sum.comments, sum.collects, sum.accounts};
    for (int i = 0; i < m_values.size(); ++i)
        m_values.at(i)->setText(QString::number(values[i]));

    m_videos->setRows(videos());
    m_dayList->viewport()->update();
}

void TikTokAccountChart::openPart(const TiktokAccountVideoInfoModel &video, VideoCardPart part)
{
    if (part == VideoCardPart::Open)
        Tools::launchWebURL(video.url);
    else if (part == VideoCardPart::Account)
        Tools::launchWebURL(BrowserMessageHost::tiktok(video.name));
}

VideoCardPart TikTokAccountChart::partAt(const QPoint &pos) const
{
    const QModelIndex index = m_videos->view()->indexAt(pos);
    const TiktokAccountVideoInfoModel *video = m_videos->recordAt(index);
    return video ? VideoCardLayout::of(m_videos->view()->visualRect(index), *video).at(pos) : VideoCardPart::None;
}

bool TikTokAccountChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_videos->view()->viewport() && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        if (partAt(move->position().toPoint()) == VideoCardPart::None)
            m_videos->view()->viewport()->unsetCursor();
        else
            m_videos->view()->viewport()->setCursor(Qt::PointingHandCursor);
    }
    return QWidget::eventFilter(watched, event);
}
