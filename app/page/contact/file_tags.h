// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/ftag_model.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"

#include <QCoro/QCoroTask>

#include <memory>

// The file tags of the resource library ("Category"), 1000 a page: add, change, refresh and
// delete. A delete takes the rows off the table at once; the box follows at the next list.
class TagListPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit TagListPage(QWidget *parent = nullptr);

    ListPage<FtagModel> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge);
    QCoro::Task<> removeTicked();
    void add();
    void change();

private:
    ListPage<FtagModel> *m_list = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
