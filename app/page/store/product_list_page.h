// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/fb_sku_model.h"

#include <memory>

class ProductImgs;

// The company's Marketplace catalogue: delete products, and list chosen ones on chosen accounts.
class ProductListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit ProductListPage(QWidget *parent = nullptr);

    ListPage<FbSkuModel> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge);
    // Deletes the ticked products, after a confirmation, and reads the list again.
    QCoro::Task<> remove();
    // Batch distribution of the ticked products (none ticked is allowed).
    void distribute();
    // The rows' photo carousels.
    ProductImgs *imgs() const { return m_imgs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rowsChanged();
    void paintImgs();

    ListPage<FbSkuModel> *m_list = nullptr;
    ProductImgs *m_imgs = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
