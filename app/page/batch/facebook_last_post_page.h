// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "facebook_last_posts.h"
#include "kit/list/list_page.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class QToolButton;

// The latest post of each of the company's Facebook accounts, to take post addresses from: a list
// page of the posts (one per device, the first the back-end lists for it) with a tick each and a
// pager; "Select public homepage" adds the posts of public-page accounts to the ticks, "Sync"
// queues the recent-posts sync on every Facebook device, "Refresh" reads again, and "Copy" closes
// the screen answering the ticked posts' addresses (Tools::closePageRoute with a QStringList).
// Leaving it by the back arrow answers nothing.
class BrowserFacebookLastPostPage : public QWidget
{
    Q_OBJECT
public:
    // The pager counts pages of this many posts.
    static constexpr int PageRows = 50000;

    explicit BrowserFacebookLastPostPage(QWidget *parent = nullptr);

    ListPage<LastPostRow> *list() const { return m_list; }
    // The posts of the page shown, one per account, in the order the back-end gave them.
    QList<PostsModel> posts() const;
    // An answer of the back-end has arrived (the first load is 300 ms after opening).
    bool loaded() const { return m_loaded; }
    void setTicked(int row, bool on);
    QStringList tickedAddresses() const;
    // Ticks the posts of public-page accounts; the other ticks stay as they are.
    void selectPublicPages();
    // "Copy": closes the screen with the ticked addresses (none ticked: an empty list).
    void confirm();
    // Loads the posts; `cacheAge` is how old an answer may be (600 s at opening, 8 s on refresh,
    // 1200 s on a page choice).
    QCoro::Task<> load(qint64 cacheAge);
    // Queues the recent-posts sync on every Facebook device of the company, one after another, and
    // tells how many were queued and how many refused.
    QCoro::Task<> sync();

Q_SIGNALS:
    void postsLoaded();

private:
    void redraw();

    ListPage<LastPostRow> *m_list = nullptr;
    bool m_loaded = false;
};
