// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "tiktok_account_chart.h"

#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/charts/chart_views.h"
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

#include <generated/l10n.h>

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The accounts the chart names, the ones with the most followers first.
constexpr int ChartAccounts = 20;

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
    connect(m_dayList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { choose(item->data(Qt::UserRole).toLongLong()); });
    body->addWidget(m_dayList);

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
            grid->addWidget(new QLabel(pair[line] ? pair[line]() : QString(), card), line, 0);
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

    m_chart = ChartViews::barsView(this);
    m_chart->setObjectName(QStringLiteral("accountChart"));
    m_chart->setMinimumHeight(240);
    right->addWidget(m_chart, 1);

    m_videoTable = new QTableWidget(0, 6, this);
    m_videoTable->setObjectName(QStringLiteral("videoTable"));
    m_videoTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    setVideoHeaders();
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this,
            &TikTokAccountChart::setVideoHeaders);
    // The legend names the bars in the interface language.
    Tr::onSwitch(this, [this] { drawChart(); });
    m_videoTable->verticalHeader()->hide();
    m_videoTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_videoTable, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (row < 0 || row >= videos().size())
            return;
        if (col == 0)
            Tools::launchWebURL(videos().at(row).url);
        else if (col == 1)
            Tools::launchWebURL(BrowserMessageHost::tiktok(videos().at(row).name));
    });
    right->addWidget(m_videoTable, 1);
    body->addLayout(right, 1);
    column->addLayout(body, 1);

    drawChart();
    const std::weak_ptr<int> alive = m_alive;
    QTimer::singleShot(200, this, [this, alive] {
        if (!alive.expired())
            initDay();
    });
}

void TikTokAccountChart::setVideoHeaders()
{
    m_videoTable->setHorizontalHeaderLabels(
        {QStringLiteral("URL"), S::account(), S::playNum(), S::likeNum(), S::comment(), S::collectNum()});
    // Each column at least as wide as its header, in the language now shown.
    for (int col = 1; col < m_videoTable->columnCount(); ++col)
        m_videoTable->resizeColumnToContents(col);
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
        item->setSizeHint(QSize(0, 32));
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
    const std::optional<ChartDay::Loaded> day = co_await m_state->choose(dayStart, cacheAge);
    // Only the latest choice is shown: a slower answer for another day never replaces it.
    if (!self || !day)
        co_return;
    if (!day->ok) {
        Tools::showFailToast(day->message, {.context = this});
        co_return;
    }
    apply(*day);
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

    m_videoTable->setUpdatesEnabled(false);
    m_videoTable->setRowCount(int(videos().size()));
    for (int row = 0; row < videos().size(); ++row) {
        const TiktokAccountVideoInfoModel &v = videos().at(row);
        const QStringList cells = {v.url,
                                   v.name,
                                   QString::number(v.plays),
                                   QString::number(v.like),
                                   QString::number(v.comment),
                                   QString::number(v.collect)};
        for (int col = 0; col < cells.size(); ++col) {
            auto *item = new QTableWidgetItem(cells.at(col));
            if (col < 2) {
                item->setForeground(Theme::Primary);
                item->setToolTip(PlainTip::of(cells.at(col)));
            } else {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            m_videoTable->setItem(row, col, item);
        }
    }
    // Sized once when filled: sizing to the contents on every cell costs the square of the rows.
    for (int col = 1; col < m_videoTable->columnCount(); ++col)
        m_videoTable->resizeColumnToContents(col);
    m_videoTable->setUpdatesEnabled(true);
    drawChart();
}

void TikTokAccountChart::drawChart()
{
    QList<TiktokAccountInfoModel> top = accounts();
    std::stable_sort(top.begin(), top.end(), [](const auto &a, const auto &b) { return a.followers > b.followers; });
    if (top.size() > ChartAccounts)
        top.resize(ChartAccounts);
    ChartViews::Bars bars;
    ChartViews::BarSet followers{S::followNum(), Theme::Primary, {}};
    ChartViews::BarSet following{S::followerNum(), Theme::Online, {}};
    qint64 highest = 0;
    for (const TiktokAccountInfoModel &a : std::as_const(top)) {
        followers.values << double(a.followers);
        following.values << double(a.following);
        bars.categories << a.name;
        highest = std::max({highest, a.followers, a.following});
    }
    bars.sets = {followers, following};
    bars.yTop = double(std::max<qint64>(highest, 1));
    bars.yFormat = QStringLiteral("%d");
    ChartViews::showBars(m_chart, bars);
}
