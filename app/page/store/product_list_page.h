// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/fb_sku_model.h"
#include "page/timer/sub_screen_stack.h"
#include "util/view/list_page.h"

// The company's Marketplace catalogue: delete products, and list chosen ones on chosen accounts.
class ProductListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit ProductListPage(QWidget *parent = nullptr);

    ListPage<FbSkuModel> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge);
    // Batch distribution of the ticked products (none ticked is allowed).
    void distribute();

private:
    ListPage<FbSkuModel> *m_list = nullptr;
};
