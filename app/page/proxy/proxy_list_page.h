// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/proxy_model.h"

#include <memory>

class ProxyDelayCheck;
class ProxyListState;

// How a measured delay is drawn: grey for 0, then green, orange and red as it grows.
namespace ProxyDelayBadge {

enum class Tone { Idle, Fast, Slow, Bad };
Tone toneOf(qint64 ms);

} // namespace ProxyDelayBadge

// The company's proxy pool, 50 to a page: add, change, delete, file into a group, delay check,
// bulk import and a group filter over the shown page. The editor and the import open over the list
// and go when they close.
class ProxyListPage : public SubScreenStack
{
    Q_OBJECT

public:
    // The delay check is shared by every pool screen of the application unless one is given, so
    // that two screens cannot run check cores at once.
    explicit ProxyListPage(QWidget *parent = nullptr, std::shared_ptr<ProxyDelayCheck> check = {});
    ~ProxyListPage() override;

    ListPage<ProxyModel> *list() const { return m_list; }
    qint64 groupFilter() const;

    QCoro::Task<> load(int cacheSeconds = 5);
    // Sets the filter (0: all) and loads.
    void setGroupFilter(qint64 groupId);
    void add();
    void change();
    QCoro::Task<> remove();
    QCoro::Task<> modifyGroup();
    QCoro::Task<> delayCheck();
    void openImport();

    // The process-wide delay check.
    static std::shared_ptr<ProxyDelayCheck> sharedDelayCheck();

private:
    void showGroupMenu();
    void updateFilterMark();

    ListPage<ProxyModel> *m_list = nullptr;
    class QToolButton *m_filterButton = nullptr;
    std::shared_ptr<ProxyDelayCheck> m_delayCheck;
    ProxyListState *m_state = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
