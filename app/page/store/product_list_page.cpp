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

#include <QTableView>
#include <QTimer>

namespace {

using Product = FbSkuModel;

// The data column of the photos.
constexpr int ImgColumn = 3;

QList<Column<Product>> columns()
{
    using W = ColumnWidth;
    return {
        Cols::id(&Product::id),
        Cols::text(&S::title, &Product::title, 120),
        {.label = &S::price,
         .value = [](const Product &p) { return ProductOptions::priceText(p.price); },
         .width = W::fixedAt(120),
         .numeric = true},
        Cols::text<Product>(
            &S::productImg,
            [](const Product &p) { return QString::number(p.imgs.split(QLatin1Char(','), Qt::SkipEmptyParts).size()); },
            120),
        Cols::text<Product>(&S::productCate, [](const Product &p) { return ProductOptions::categoryText(p.cate); }, 180),
        Cols::text<Product>(&S::productStatue, [](const Product &p) { return ProductOptions::conditionText(p.statue); },
                            160),
        Cols::text<Product>(&S::productNum, [](const Product &p) { return ProductOptions::inventoryText(p.num); }, 150),
        Cols::longText(&S::productDesc, &Product::desc, 120),
        Cols::longText(&S::productTag, &Product::tag, 120),
        Cols::time(&S::update, &Product::updateAt),
        Cols::time(&S::create, &Product::createAt),
    };
}

} // namespace

ProductListPage::ProductListPage(QWidget *parent)
    : SubScreenStack(parent)
{
    setObjectName(QStringLiteral("FbProductList"));
    ListPage<Product>::Spec spec;
    spec.title = &S::productList;
    spec.columns = columns();
    // The back-end answers the whole catalogue at once; the pager only counts it in pages.
    spec.fetch = ListFetch::of([](ListFetch::Page p) { return BusApi::apiFbProductAll(p.cacheAge); }, this);
    // Delete stands in the tool bar, last and in red, beside Refresh; the pager only counts.
    spec.actions = {
        {&S::productBetchPublish, Icons::Fa::Sitemap, [this] { distribute(); }},
        {&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { load(3); }},
        {&S::delete_, Icons::Fa::Trash, [this] { remove(); }},
    };
    m_list = new ListPage<Product>(std::move(spec), this);
    ToolButtons::paintDanger(m_list->actionButtons().value(2));
    m_list->pager()->setOnRefresh({});
    m_list->state().pageSize = 50;
    m_list->table()->setRowHeight(80);
    addWidget(m_list);
    // The photo carousels sit over their cells; they are laid again whenever the rows change.
    SysTableModel *model = m_list->table()->model();
    connect(model, &QAbstractItemModel::modelReset, this, [this] { placeImgsSoon(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { placeImgsSoon(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { placeImgsSoon(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { placeImgsSoon(); });
    m_list->state().openLater();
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
        co_await ConfirmDialog::ask(m_list, ListWarnings::deleteTitle(), S::delete_(), ListWarnings::deleteYes());
    if (!yes || alive.expired())
        co_return;
    // A deleted product leaves the catalogue copy and the totals at once: the list is read again.
    const auto removeRows = [](QList<Product> rows) -> QCoro::Task<ChangeAnswer> {
        const ApiResult result = co_await ProductListState::remove(rows);
        co_return ChangeAnswer{result.ok, result.msg};
    };
    co_await state.deleteSelected(removeRows, this);
}

void ProductListPage::placeImgsSoon()
{
    if (m_placing)
        return;
    m_placing = true;
    QTimer::singleShot(0, this, [this] {
        m_placing = false;
        placeImgs();
    });
}

void ProductListPage::placeImgs()
{
    SysTableModel *model = m_list->table()->model();
    QTableView *view = m_list->table()->view();
    const int column = model->viewColumn(ImgColumn);
    const QList<Product> &rows = m_list->state().items;
    for (int row = 0; row < model->rowCount() && row < rows.size(); ++row)
        view->setIndexWidget(model->index(row, column), new ProductImgs(rows.at(row).imgs));
}

ProductImgs *ProductListPage::imgs(int row) const
{
    SysTableModel *model = m_list->table()->model();
    return qobject_cast<ProductImgs *>(
        m_list->table()->view()->indexWidget(model->index(row, model->viewColumn(ImgColumn))));
}

void ProductListPage::distribute()
{
    QList<qint64> ids;
    for (const Product &p : std::as_const(m_list->state().items))
        if (p.selected)
            ids << p.id;
    push(new ProductPublishPage(ProductPublishPage::batch(ids)));
}
