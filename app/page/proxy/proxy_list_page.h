// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/proxy_model.h"

#include <memory>

class ProxyDelayTest;

// How a measured delay is drawn: grey for 0, then green, orange and red as it grows.
namespace ProxyDelayBadge {

enum class Tone { Idle, Fast, Slow, Bad };
Tone toneOf(qint64 ms);

} // namespace ProxyDelayBadge

// The company's proxy pool, 50 to a page: add, change, delete, file into a group, delay test,
// bulk import and a group filter over the shown page. The editor and the import open over the list
// and go when they close.
class ProxyListPage : public SubScreenStack
{
    Q_OBJECT

public:
    // The delay test is shared by every pool screen of the application unless one is given, so
    // that two screens cannot run test cores at once.
    explicit ProxyListPage(QWidget *parent = nullptr, std::shared_ptr<ProxyDelayTest> delayTest = {});
    ~ProxyListPage() override;

    ListPage<ProxyModel> *list() const { return m_list; }
    qint64 groupFilter() const { return m_group; }

    QCoro::Task<> load(int cacheSeconds = 5);
    // Sets the filter (0: all) and loads.
    void setGroupFilter(qint64 groupId);
    void add();
    void change();
    QCoro::Task<> remove();
    QCoro::Task<> modifyGroup();
    QCoro::Task<> delayCheck();
    void openImport();

    // The process-wide delay test.
    static std::shared_ptr<ProxyDelayTest> sharedDelayTest();

private:
    void showGroupMenu();
    void updateFilterMark();

    ListPage<ProxyModel> *m_list = nullptr;
    class QToolButton *m_filterButton = nullptr;
    qint64 m_group = 0;
    std::shared_ptr<ProxyDelayTest> m_delayTest;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
