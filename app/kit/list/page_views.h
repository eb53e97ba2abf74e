// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "page_interface.h"
#include "sys_page.h"
#include "sys_table_model.h"

#include <QPointer>

// Wires a list screen's paging state to its table model and pager the usual way: the pager's page
// buttons change page (cache age 15 s), refresh reloads (5 s), and every load redraws both. The
// state, model and pager belong to the same screen.
template<Selectable T>
void bindPageViews(PageInterface<T> &state, SysRowsModel<T> *model, SysPage *pager)
{
    QPointer<SysRowsModel<T>> table = model;
    QPointer<SysPage> bar = pager;
    pager->setOnPage([&state](int page) { state.changePage(page); });
    pager->setOnRefresh([&state] { state.refresh(); });
    state.setRedraw([&state, table, bar] {
        if (table)
            table->reload();
        if (bar)
            bar->setPaging(state.page, state.pageCount, state.total);
    });
    pager->setPaging(state.page, state.pageCount, state.total);
}
