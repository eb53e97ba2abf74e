// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "product_list_page.h"

#include "api/bus_api_facebook.h"
#include "generated/l10n.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/list_fetch.h"
#include "kit/list/list_warnings.h"
#include "kit/theme/icon_fonts.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/tool_buttons.h"
#include "model/product_options.h"
#include "product_imgs.h"
#include "product_list_state.h"
#include "product_publish_page.h"

#include <generated/l10n.h>

#include <QEvent>
#include <QTableView>

namespace {

using Product = FbSkuModel;

// The data column of the photos.
constexpr int ImgColumn = 3;
// The catalogue changes seldom: opening the list and changing page take an answer up to this old.
constexpr int CatalogueAge = 90;

// A text cut with an ellipsis on one line; the whole text is its tool tip.
Column<Product> cutOnOneLine(Column<Product> column)
{
    column.oneLine = true;
    return column;
}

QList<Column<Product>> columns(ProductImgs *imgs)
{
    using W = ColumnWidth;
    // The photo cell paints the product's carousel on its card; a product without photos shows
    // the empty preview, "—" on the card.
    Column<Product> photos = Cols::text<Product>(
        &S::productImg,
        [](const Product &p) {
            const qsizetype count = ProductImgs::digests(p.imgs).size();
            return count == 0 ? QStringLiteral("—") : QString::number(count);
        },
        120);
    photos.look = [imgs](const Product &p, int role) -> QVariant {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return role == SysTableModel::PictureRole ? QVariant::fromValue(imgs->picture(p.imgs)) : QVariant();
    };
    photos.pressPicture = [imgs](const Product &p, CellPicture::State shown) { imgs->press(p.imgs, shown); };
    return {
        Cols::id(&Product::id),
        Cols::text(&S::title, &Product::title, 120),
        {.label = &S::price,
         .value = [](const Product &p) { return ProductOptions::priceText(p.price); },
         .width = W::fixedAt(120),
         .numeric = true},
        photos,
        Cols::text<Product>(
            &S::productCate, [](const Product &p) { return ProductOptions::categoryText(p.cate); }, 180),
        Cols::text<Product>(
            &S::productStatue, [](const Product &p) { return ProductOptions::conditionText(p.statue); }, 160),
        Cols::text<Product>(
            &S::productNum, [](const Product &p) { return ProductOptions::inventoryText(p.num); }, 150),
        cutOnOneLine(Cols::longText(&S::productDesc, &Product::desc, 120)),
        cutOnOneLine(Cols::longText(&S::productTag, &Product::tag, 120)),
        Cols::time(&S::update, &Product::updateAt),
        Cols::time(&S::create, &Product::createAt),
    };
}

} // namespace

ProductListPage::ProductListPage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("FbProductList"));
    m_imgs = new ProductImgs(this);
    ListPage<Product>::Spec spec;
    spec.title = &S::productList;
    spec.columns = columns(m_imgs);
    // The back-end answers the whole catalogue at once; the pager only counts it in pages.
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return BusApi::apiFbProductAll(p.cacheAge); }, this);
    // Delete stands in the tool bar, last and in red, beside Refresh; the pager only counts.
    spec.actions = {
        {&S::productBetchPublish, Icons::Fa::Sitemap, [this] { distribute(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(3); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<Product>(std::move(spec), this);
    // The carousels go with the list whose cells paint them, after its table.
    m_imgs->setParent(m_list);
    ToolButtons::paintDanger(m_list->actionButtons().value(2));
    m_list->pager()->setOnRefresh({});
    m_list->pager()->setOnPage([this](int page) {
        m_list->state().page = page;
        load(CatalogueAge);
    });
    m_list->state().pageSize = 50;
    m_list->table()->setRowHeight(80);
    addWidget(m_list);
    // The carousels start again whenever the rows change, and step only while the list is shown
    // (not under a screen pushed over it).
    SysTableModel *model = m_list->table()->model();
    connect(model, &QAbstractItemModel::modelReset, this, &ProductListPage::rowsChanged);
    connect(model, &QAbstractItemModel::layoutChanged, this, &ProductListPage::rowsChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ProductListPage::rowsChanged);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ProductListPage::rowsChanged);
    connect(m_imgs, &ProductImgs::changed, this, &ProductListPage::paintImgs);
    m_list->installEventFilter(this);
    m_list->state().openLater(std::chrono::milliseconds(300), CatalogueAge);
}

QCoro::Task<> ProductListPage::load(int cacheAge)
{
    co_await m_list->state().loadData(cacheAge);
}

QCoro::Task<> ProductListPage::remove()
{
    PageInterface<Product> &state = m_list->state();
    if (!state.getMutItem(this))
        co_return;
    const std::weak_ptr<int> alive = m_alive;
    const bool yes =
        co_await ConfirmDialog::ask(m_list, &ListWarnings::deleteTitle, &S::delete_, &ListWarnings::deleteYes);
    if (!yes || alive.expired())
        co_return;
    // A deleted product leaves the catalogue copy and the totals at once: the list is read again.
    const auto removeRows = [](QList<Product> rows) -> QCoro::Task<ChangeAnswer> {
        const ApiResult result = co_await ProductListState::remove(rows);
        co_return ChangeAnswer{result.ok, result.msg};
    };
    co_await state.deleteSelected(removeRows, this);
}

bool ProductListPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_imgs->setShown(event->type() == QEvent::Show);
    return SubScreenStack::eventFilter(watched, event);
}

void ProductListPage::rowsChanged()
{
    QList<QString> imgs;
    for (const Product &p : std::as_const(m_list->state().items))
        imgs << p.imgs;
    m_imgs->setRows(imgs);
}

void ProductListPage::paintImgs()
{
    // Only the photo column of the rows in sight is painted again.
    QTableView *view = m_list->table()->view();
    const int column = m_list->table()->model()->viewColumn(ImgColumn);
    view->viewport()->update(
        QRect(view->columnViewportPosition(column), 0, view->columnWidth(column), view->viewport()->height()));
}

void ProductListPage::distribute()
{
    QList<qint64> ids;
    for (const Product &p : std::as_const(m_list->state().items))
        if (p.selected)
            ids << p.id;
    push(new ProductPublishPage(ProductPublishPage::batch(ids)));
}
