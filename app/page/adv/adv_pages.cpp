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

#include <QAbstractListModel>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

// The agent centre's sub-accounts, in the centre's order: "+" and the phone number, the id, and
// whether the sub-account is the chosen one. Two thousand of them are rows of one view.
class AdvSubListModel : public QAbstractListModel
{
public:
    AdvSubListModel(const QList<CompanyModel> *subs, const qint64 *chosen, QObject *parent)
        : QAbstractListModel(parent)
        , m_subs(subs)
        , m_chosen(chosen)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_subs->size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_subs->size())
            return {};
        const CompanyModel &sub = m_subs->at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return QStringLiteral("+%1").arg(sub.phone);
        case AdvAdminPage::SubIdRole:
            return sub.id;
        case AdvAdminPage::SubChosenRole:
            return sub.id == *m_chosen;
        default:
            return {};
        }
    }

    void listChanged()
    {
        beginResetModel();
        endResetModel();
    }

    void choiceChanged()
    {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {AdvAdminPage::SubChosenRole});
    }

private:
    const QList<CompanyModel> *m_subs;
    const qint64 *m_chosen;
};

// A sub-account's row as a button: filled when chosen, outlined otherwise.
class AdvSubDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int Gap = 6;     // between two buttons
    static constexpr int Padding = 6; // inside a button

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), option.fontMetrics.height() + 2 * Padding + 2 + Gap};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool chosen = index.data(AdvAdminPage::SubChosenRole).toBool();
        const QRectF button = QRectF(option.rect).adjusted(0.5, Gap / 2.0 + 0.5, -0.5, -Gap / 2.0 - 0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(Theme::Primary, 1));
        painter->setBrush(chosen ? Theme::Primary : Theme::Surface);
        painter->drawRoundedRect(button, 4, 4);
        painter->setPen(chosen ? Theme::OnDark : Theme::Primary);
        painter->setFont(option.font);
        const QString text =
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, int(button.width()) - 2 * Padding);
        painter->drawText(button, Qt::AlignCenter, text);
        painter->restore();
    }
};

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
    m_subView = new QListView(this);
    m_subView->setObjectName(QStringLiteral("advSubs"));
    m_subView->setFixedWidth(180);
    m_subView->setFrameShape(QFrame::NoFrame);
    Theme::setLook(m_subView, Theme::Look::Transparent);
    m_subView->setSelectionMode(QAbstractItemView::NoSelection);
    m_subView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_subView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_subView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_subView->setUniformItemSizes(true);
    m_subView->viewport()->setCursor(Qt::PointingHandCursor);
    m_subModel = new AdvSubListModel(&m_subs, &m_chosen, m_subView);
    m_subView->setModel(m_subModel);
    m_subView->setItemDelegate(new AdvSubDelegate(m_subView));
    connect(m_subView, &QListView::clicked, this,
            [this](const QModelIndex &index) { choose(index.data(AdvAdminPage::SubIdRole).toLongLong()); });
    body->addWidget(m_subView);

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
    m_subModel->listChanged();
}

void AdvAdminPage::choose(qint64 subId)
{
    if (subId == m_chosen)
        return;
    m_chosen = subId;
    m_subModel->choiceChanged();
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
