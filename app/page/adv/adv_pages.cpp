// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_pages.h"

#include "adv_chart_list_page.h"
#include "adv_kinds.h"
#include "adv_screen_state.h"
#include "adv_segments.h"
#include "generated/l10n.h"
#include "kit/chat/media_views.h"
#include "kit/list/list_bar.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QList<AdvSegments::Segment> materialTabs()
{
    return {{QStringLiteral("text"), &S::advText},
            {QStringLiteral("media"), &S::advFile},
            {QStringLiteral("people"), &S::advPeople},
            {QStringLiteral("ws"), &S::wsPlatformMessage}};
}

// One kind's list by its tab key; a sub-account's, read only, when one is given.
QWidget *materialList(const QString &tab, qint64 sub)
{
    if (tab == QLatin1String("text"))
        return new AdvTextListPage(AdvKinds::text(), sub);
    if (tab == QLatin1String("media"))
        return new AdvMediaListPage(AdvKinds::media(), sub);
    if (tab == QLatin1String("people"))
        return new AdvTargetListPage(AdvKinds::target(), sub);
    return new AdvWsListPage(AdvKinds::ws(), sub);
}

void replace(QVBoxLayout *column, QWidget *&current, QWidget *next)
{
    if (current) {
        column->removeWidget(current);
        current->deleteLater();
    }
    current = next;
    column->addWidget(next, 1);
}

} // namespace

AdvResourcePage::AdvResourcePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AdvResourcePage"));
    m_column = BoxLayout::column(this, {}, 0);
    m_bar = new ListBar(this);
    m_tabs = new AdvSegments(materialTabs(), m_tab, m_bar);
    m_bar->addLeading(m_tabs);
    m_bar->setActions({{&S::tagManager, Icons::Fa::Tag, [] { Navigation::go(QStringLiteral("/adv/resource/tags")); }}});
    connect(m_tabs, &AdvSegments::changed, this, [this](const QString &key) { chooseTab(key); });
    auto *head = new QWidget(this);
    auto *headRow = BoxLayout::column(head, {12, 8, 12, 0});
    headRow->addWidget(m_bar);
    m_column->addWidget(head);
    showTab();
}

void AdvResourcePage::chooseTab(const QString &key)
{
    m_tab = key.isEmpty() ? QStringLiteral("text") : key;
    if (m_tabs->chosen() != m_tab)
        m_tabs->choose(m_tab);
    showTab();
}

void AdvResourcePage::showTab()
{
    replace(m_column, m_body, materialList(m_tab, 0));
}

AdvInsPage::AdvInsPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new AdvInsState(this))
{
    setObjectName(QStringLiteral("AdvInsPage"));
    auto *column = BoxLayout::column(this, {12, 8, 12, 8});
    auto *bar = new ListBar(this);
    bar->setTitle(&S::advIns);
    bar->setActions({{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { initAdv(10); }}});
    column->addWidget(bar);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_wall = new QWidget(scroll);
    m_grid = new QGridLayout(m_wall);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(4);
    m_grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    scroll->setWidget(m_wall);
    column->addWidget(scroll, 1);
    initAdv(3600);
}

QCoro::Task<> AdvInsPage::initAdv(qint64 sec)
{
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<QStringList> got = co_await m_state->keys(sec);
    if (alive.expired() || !got)
        co_return;
    m_keys = *got;
    redraw();
}

void AdvInsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (std::abs(width() - m_drawnWidth) > 40)
        redraw();
}

void AdvInsPage::redraw()
{
    m_drawnWidth = width();
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int tile = std::max(120, (m_wall->width() > 0 ? m_wall->width() : width() - 24) / 2 - 4);
    for (int i = 0; i < m_keys.size(); ++i) {
        ChatMedia::Source source;
        source.folder = QStringLiteral("static");
        source.key = m_keys.at(i);
        m_grid->addWidget(new ImageView(source, tile, m_wall), i / 2, i % 2, Qt::AlignTop | Qt::AlignLeft);
    }
}

AdvAdminPage::AdvAdminPage(QWidget *parent)
    : QWidget(parent)
    , m_state(new AdvAdminState(this))
{
    setObjectName(QStringLiteral("AdvAdminPage"));
    auto *column = BoxLayout::column(this, {12, 8, 12, 8});
    auto *bar = new ListBar(this);
    bar->setTitle([] { return QStringLiteral("代理中心"); });
    bar->setActions({{&S::advIns, Icons::Fa::Briefcase, [] { Navigation::go(QStringLiteral("/adv/admin/ins")); }},
                     {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { syncSubs(10); }}});
    column->addWidget(bar);

    auto *body = new QHBoxLayout;
    auto *scroll = new QScrollArea(this);
    scroll->setFixedWidth(180);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *subs = new QWidget(scroll);
    m_subColumn = new QVBoxLayout(subs);
    m_subColumn->setAlignment(Qt::AlignTop);
    scroll->setWidget(subs);
    body->addWidget(scroll);

    auto *right = new QWidget(this);
    m_right = BoxLayout::column(right, {});
    QList<AdvSegments::Segment> tabs = {{QStringLiteral("chart"), [] { return QStringLiteral("投放数据"); }}};
    tabs += materialTabs();
    m_tabs = new AdvSegments(tabs, m_tab, right);
    connect(m_tabs, &AdvSegments::changed, this, [this](const QString &key) { chooseTab(key); });
    m_right->addWidget(m_tabs);
    body->addWidget(right, 1);
    column->addLayout(body, 1);
    freshData();
    syncSubs(3600);
}

QCoro::Task<> AdvAdminPage::syncSubs(qint64 sec)
{
    const std::weak_ptr<int> alive = m_alive;
    std::optional<QList<CompanyModel>> got = co_await m_state->subs(sec);
    if (alive.expired() || !got)
        co_return;
    m_subs = std::move(*got);
    drawSubs();
}

void AdvAdminPage::drawSubs()
{
    for (QPushButton *b : std::as_const(m_buttons))
        b->deleteLater();
    m_buttons.clear();
    for (const CompanyModel &sub : std::as_const(m_subs)) {
        auto *b = new QPushButton(QStringLiteral("+%1").arg(sub.phone));
        b->setObjectName(QStringLiteral("sub_%1").arg(sub.id));
        Theme::setLook(b, sub.id == m_chosen ? Theme::Look::AdvSubChosen : Theme::Look::AdvSub);
        const qint64 id = sub.id;
        connect(b, &QPushButton::clicked, this, [this, id] { choose(id); });
        m_subColumn->addWidget(b);
        m_buttons << b;
    }
}

void AdvAdminPage::choose(qint64 subId)
{
    if (subId == m_chosen)
        return;
    m_chosen = subId;
    drawSubs();
    freshData();
}

void AdvAdminPage::chooseTab(const QString &key)
{
    m_tab = key.isEmpty() ? QStringLiteral("chart") : key;
    if (m_tabs->chosen() != m_tab)
        m_tabs->choose(m_tab);
    freshData();
}

void AdvAdminPage::freshData()
{
    QWidget *next = nullptr;
    if (m_chosen == 0) {
        next = new QWidget;
        auto *row = new QHBoxLayout(next);
        row->addStretch(1);
        auto *leaf = new QLabel(next);
        leaf->setPixmap(QPixmap(QStringLiteral(":/assets/img/leaf.png")).scaled(80, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        row->addWidget(leaf);
        auto *hint = new QLabel(next);
        Tr::text(hint, &S::psaccount);
        row->addWidget(hint);
        row->addStretch(1);
    } else if (m_tab == QLatin1String("chart")) {
        next = new AdvChartListProxyPage(m_chosen);
    } else {
        next = materialList(m_tab, m_chosen);
    }
    replace(m_right, m_main, next);
}
