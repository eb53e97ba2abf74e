// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_pages.h"

#include "adv_cells.h"
#include "adv_chart_list_page.h"
#include "adv_files.h"
#include "adv_kinds.h"
#include "adv_screen_state.h"
#include "adv_segments.h"
#include "generated/l10n.h"
#include "kit/chat/media_rules.h"
#include "kit/chat/media_views.h"
#include "kit/list/list_bar.h"
#include "kit/list/sys_row_delegate.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/widgets/box_layouts.h"
#include "page/routes/navigation.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// The agent centre's sub-accounts, in the centre's order: "+" and the phone number, the id, and
// whether the sub-account is the chosen one. Two thousand of them are rows of one view.
class AdvSubListModel : public QAbstractListModel
{
public:
    // Both pointers are borrowed from the page and read live at every call. The page changes its
    // list or its chosen id first and calls listChanged or choiceChanged afterwards; the model
    // keeps no copy that could lag behind.
    AdvSubListModel(const QList<CompanyModel> *subs, const qint64 *chosen, QObject *parent)
        : QAbstractListModel(parent)
        , m_subs(subs)
        , m_chosen(chosen)
    {
    }

    // A valid parent is a row, and rows have no children here, so only the root reports the list's
    // size.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_subs->size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row is checked against the list as it is now, because an index made before the list
        // shrank could otherwise reach past its end.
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
        // Nothing stands between the two calls because the page has already replaced the list. The
        // reset makes the view forget its old rows and read the new ones.
        beginResetModel();
        endResetModel();
    }

    void choiceChanged()
    {
        // An empty list has no first or last row to name. Otherwise the whole range is announced,
        // since the model does not know which row was chosen before; the role tells views that
        // only the fill changed.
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
        // The 2 is the border, one pixel above and one below. With a font 16 high a row is 16 + 12
        // + 2 + 6 = 36. Only the width and the font count, never the row's content, which the
        // view's uniform item sizes rely on.
        return {option.rect.width(), option.fontMetrics.height() + 2 * Padding + 2 + Gap};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool chosen = index.data(AdvAdminPage::SubChosenRole).toBool();
        // Half the gap goes above and half below, so two neighbours stand 6 apart. The extra half
        // pixel puts the one-pixel pen on pixel centres, which keeps the border sharp: in a row 36
        // high the outline runs from 3.5 to 32.5.
        const QRectF button = QRectF(option.rect).adjusted(0.5, Gap / 2.0 + 0.5, -0.5, -Gap / 2.0 - 0.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(Theme::Primary, 1));
        painter->setBrush(chosen ? Theme::Primary : Theme::Surface);
        painter->drawRoundedRect(button, 4, 4);
        painter->setPen(chosen ? Theme::OnDark : Theme::Primary);
        painter->setFont(option.font);
        // The text is measured with the metrics of the same font the painter was just given, so
        // what is cut to fit here also fits when drawn. A button 179 wide leaves 179 - 12 = 167
        // for it.
        const QString text =
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, int(button.width()) - 2 * Padding);
        painter->drawText(button, Qt::AlignCenter, text);
        painter->restore();
    }
};

// The case images of the wall, by their keys.
class AdvInsWallModel : public QAbstractListModel
{
public:
    static constexpr int KeyRole = Qt::UserRole + 1;

    // The keys stay the page's own list; listChanged must follow each change of it.
    AdvInsWallModel(const QStringList *keys, QObject *parent)
        : QAbstractListModel(parent)
        , m_keys(keys)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_keys->size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only KeyRole is answered. The delegate and the page's event filter both turn the key
        // into a picture themselves, so the model holds no image.
        if (!index.isValid() || index.row() >= m_keys->size() || role != KeyRole)
            return {};
        return m_keys->at(index.row());
    }

    void listChanged()
    {
        beginResetModel();
        endResetModel();
    }

    void picturesChanged()
    {
        // The keys and their order are unchanged, only the tiles' heights are not. A layout change
        // makes the view measure the tiles again without the reset that listChanged does.
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
    }

private:
    const QStringList *m_keys;
};

// A tile of the wall: the picture at the tile's width (never wider than it is), at its top left;
// without it, the box with the turning mark or the download button.
class AdvInsWallDelegate : public QStyledItemDelegate
{
public:
    static constexpr int Gap = 4; // between tiles and rows

    AdvInsWallDelegate(AdvCells::CellPictures *pictures, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_pictures(pictures)
    {
    }

    // The height limit is four times the width, so the width decides the scale for all but very
    // tall pictures: a tile of 393 allows 393 by 1572.
    static QSize fitFor(int tile) { return {tile, 4 * tile}; }
    static QSize boxFor(int tile)
    {
        // The box gives way in width on a narrow tile but keeps its height.
        return {std::min(tile, ImageView::PlaceholderSize.width()), ImageView::PlaceholderSize.height()};
    }
    // Where the picture (or its box) stands in the tile.
    static QRect tileOf(const QRect &tile, const CellPicture &picture)
    {
        // A picture marked as shown but without pixels falls back to its box. The size is in
        // logical pixels: a pixmap 800 wide at a device ratio of 2 takes 400. The size hint, the
        // painting and the page's hit test all use this rectangle, so a click lands on what is
        // drawn.
        const QSize size = picture.state == CellPicture::State::Shown && !picture.pixmap.isNull()
                               ? picture.pixmap.deviceIndependentSize().toSize()
                               : picture.box;
        return {tile.topLeft(), size};
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // The width is the full tile even for a narrower picture, which keeps two tiles a row.
        // Only the height follows the picture, so the empty rectangle passed to tileOf is enough.
        const CellPicture picture = m_pictures->picture(index.data(AdvInsWallModel::KeyRole).toString());
        return {m_pictures->fit().width(), tileOf({}, picture).height()};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const CellPicture picture = m_pictures->picture(index.data(AdvInsWallModel::KeyRole).toString());
        SysRowDelegate::paintPicture(painter, tileOf(option.rect, picture), picture);
    }

private:
    AdvCells::CellPictures *m_pictures;
};

namespace {

QList<AdvSegments::Segment> materialTabs()
{
    // Both pages with material tabs share this list. A key added here needs its own branch in
    // materialList, or it ends in that function's last case.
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
    // No test guards this case: "ws" and any unknown key both end here. The "chart" tab of the
    // agent centre therefore has to be handled before this function is called.
    return new AdvWsListPage(AdvKinds::ws(), sub);
}

void replace(QVBoxLayout *column, QWidget *&current, QWidget *next)
{
    // The old widget leaves the layout at once but is deleted only when control is back in the
    // event loop, so a signal it is still sending can finish. The reference lets the caller's
    // member follow to the new widget, which the layout gives a parent and all spare height.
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
    // This comes after the head is in the column, because the body is appended below whatever the
    // column already holds.
    showTab();
}

void AdvResourcePage::chooseTab(const QString &key)
{
    // An empty key means the first tab. The segments are moved only when they stand elsewhere,
    // which is the case when the call comes from code and not from a click on them.
    m_tab = key.isEmpty() ? QStringLiteral("text") : key;
    if (m_tabs->chosen() != m_tab)
        m_tabs->choose(m_tab);
    showTab();
}

void AdvResourcePage::showTab()
{
    // The sub-account 0 means the user's own material. The list is built anew at each call, even
    // for the tab already shown.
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
    m_wall = new QListView(this);
    m_wall->setObjectName(QStringLiteral("advInsWall"));
    m_wall->setViewMode(QListView::IconMode);
    m_wall->setFlow(QListView::LeftToRight);
    m_wall->setWrapping(true);
    m_wall->setResizeMode(QListView::Adjust);
    m_wall->setMovement(QListView::Static);
    m_wall->setSpacing(AdvInsWallDelegate::Gap);
    m_wall->setFrameShape(QFrame::NoFrame);
    Theme::setLook(m_wall, Theme::Look::Transparent);
    m_wall->setSelectionMode(QAbstractItemView::NoSelection);
    m_wall->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_wall->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_wall->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_wall->setMouseTracking(true);
    // The view has no width yet, so tileWidth(0) works with 800 and gives 393. The first redraw
    // puts in the fit for the real width.
    m_pictures = new AdvCells::CellPictures(QStringLiteral("static"), AdvInsWallDelegate::fitFor(tileWidth(0)),
                                            AdvInsWallDelegate::boxFor(tileWidth(0)), this);
    m_model = new AdvInsWallModel(&m_keys, m_wall);
    m_wall->setModel(m_model);
    m_wall->setItemDelegate(new AdvInsWallDelegate(m_pictures, m_wall));
    // Mouse events of a scroll area go to its viewport, so the filter sits there and not on the
    // view. The mouse tracking set above also reports moves without a pressed button, which the
    // hand cursor needs.
    m_wall->viewport()->installEventFilter(this);
    // A picture that arrives changes its tile's height: the wall is laid out again.
    connect(m_pictures, &AdvCells::CellPictures::arrived, m_model, &AdvInsWallModel::picturesChanged);
    column->addWidget(m_wall, 1);
    m_refit = new QTimer(this);
    m_refit->setSingleShot(true);
    m_refit->setInterval(RefitMs);
    connect(m_refit, &QTimer::timeout, this, &AdvInsPage::redraw);
    // This stays last: the coroutine starts running at the call, and if the keys are there without
    // a wait it goes straight on to redraw, which uses the wall, the pictures and the model.
    initAdv(3600);
}

// A view of 800 gives 400 - 6 - 1 = 393: two tiles of 393 and three gaps of 4 take 798, and the
// view still fits both in one row. A width of 0 or less counts as 800, and no tile is narrower
// than 120.
int AdvInsPage::tileWidth(int viewWidth)
{
    // QListView keeps the spacing around every tile: 4 before, between and after two tiles.
    return std::max(120, (viewWidth > 0 ? viewWidth : 800) / 2 - 3 * AdvInsWallDelegate::Gap / 2 - 1);
}

QCoro::Task<> AdvInsPage::initAdv(qint64 sec)
{
    // The page may be deleted during the wait, and m_alive goes with it. The weak pointer lives in
    // the coroutine, so it can be asked afterwards, before any member is touched. Without an
    // answer the wall keeps what it shows.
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
    // While the window is being resized, the pictures are fitted again once it rests.
    m_refit->start();
}

void AdvInsPage::redraw()
{
    // The view keeps room for its scroll bar while it lays the tiles out.
    const int tile = tileWidth(m_wall->viewport()->width()
                               - m_wall->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_wall));
    // The new fit is set before the reset, because the reset makes the view ask for size hints,
    // which read the fit.
    m_pictures->setFit(AdvInsWallDelegate::fitFor(tile), AdvInsWallDelegate::boxFor(tile));
    m_model->listChanged();
}

bool AdvInsPage::eventFilter(QObject *watched, QEvent *event)
{
    // The type first: only mouse events need the wall, which may be going with the screen.
    if ((event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove)
        || watched != m_wall->viewport())
        return QWidget::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->position().toPoint();
    // Between tiles the index is invalid and the key comes out empty. No picture is then looked
    // up, and the point counts as off target.
    const QModelIndex index = m_wall->indexAt(at);
    const QString key = index.data(AdvInsWallModel::KeyRole).toString();
    const CellPicture picture = key.isEmpty() ? CellPicture{} : m_pictures->picture(key);
    const bool onTarget =
        !key.isEmpty()
        && SysRowDelegate::pictureTarget(AdvInsWallDelegate::tileOf(m_wall->visualRect(index), picture), picture)
               .contains(at);
    if (event->type() == QEvent::MouseMove) {
        if (onTarget)
            m_wall->viewport()->setCursor(Qt::PointingHandCursor);
        else
            m_wall->viewport()->unsetCursor();
        // Moves only set the cursor; the view still gets them.
        return false;
    }
    if (!onTarget || mouse->button() != Qt::LeftButton)
        return false;
    // A click on a failed picture asks for it again instead of opening anything.
    if (picture.state == CellPicture::State::Failed) {
        m_pictures->fetchAgain(key);
        return true;
    }
    // A picture is never a program; a name that says otherwise is not run.
    const QString path = m_pictures->file(key);
    if (!path.isEmpty() && !ChatMedia::isExecutable(path))
        AdvFiles::desktop().openFile(path);
    // The click counts as handled even when there was no file to open, so the view does not see
    // this release.
    return true;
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
    // The view measures one row and takes its height for all, which keeps a long list quick. It
    // holds only while every row has the same height.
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
    // The chart comes first, as m_tab starts with it. The tabs after it are the same as in the
    // material library.
    QList<AdvSegments::Segment> tabs = {{QStringLiteral("chart"), [] { return QStringLiteral("投放数据"); }}};
    tabs += materialTabs();
    m_tabs = new AdvSegments(tabs, m_tab, right);
    connect(m_tabs, &AdvSegments::changed, this, [this](const QString &key) { chooseTab(key); });
    m_right->addWidget(m_tabs);
    body->addWidget(right, 1);
    column->addLayout(body, 1);
    // Nothing is chosen yet, so this shows the hint on the right while the sub-accounts are being
    // fetched.
    freshData();
    syncSubs(3600);
}

QCoro::Task<> AdvAdminPage::syncSubs(qint64 sec)
{
    // The same guard as in AdvInsPage::initAdv: checked after the wait and before any member is
    // used.
    const std::weak_ptr<int> alive = m_alive;
    std::optional<QList<CompanyModel>> got = co_await m_state->subs(sec);
    if (alive.expired() || !got)
        co_return;
    // The chosen id is left alone, so a refresh of the list does not rebuild the right side.
    m_subs = std::move(*got);
    drawSubs();
}

void AdvAdminPage::drawSubs()
{
    m_subModel->listChanged();
}

void AdvAdminPage::choose(qint64 subId)
{
    // A click on the chosen row changes nothing, so the right side keeps its state and is not
    // built again.
    if (subId == m_chosen)
        return;
    m_chosen = subId;
    // The model compares through its pointer to m_chosen, so the new id has to be stored before
    // the rows are told to repaint.
    m_subModel->choiceChanged();
    freshData();
}

QWidget *AdvAdminPage::tabs() const
{
    return m_tabs;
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
    // The hint wins over every tab while no sub-account is chosen. A tab picked meanwhile is kept
    // in m_tab and shown with the first choice.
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
        // The statistics stand flush under the segments, their left edges in one line.
        const QMargins margins = next->layout()->contentsMargins();
        // This needs the proxy page to have set its layout in its constructor.
        next->layout()->setContentsMargins(0, margins.top(), 0, margins.bottom());
    } else {
        next = materialList(m_tab, m_chosen);
    }
    // The widget built above may have no parent yet; putting it into the column gives it one.
    replace(m_right, m_main, next);
}
