// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/facebook_asset_model.h"

#include <QWidget>

#include <QCoro/QCoroTask>

class QLabel;
class QTableWidget;
class QToolButton;

// The latest post of each of the company's Facebook accounts, to take post addresses from: a
// table of the posts with a tick each, "Select public homepage" ticking the posts of public-page
// accounts, a refresh, and "Copy", which closes the screen answering the ticked posts' addresses
// (Tools::closePageRoute with a QStringList). Leaving it by the back arrow answers nothing.
class BrowserFacebookLastPostPage : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserFacebookLastPostPage(QWidget *parent = nullptr);

    // The posts listed, one per account, in the order the back-end gave them.
    const QList<PostsModel> &posts() const { return m_posts; }
    bool loaded() const { return m_loaded; }
    void setTicked(int row, bool on);
    QStringList tickedAddresses() const;
    void selectPublicPages();
    // "Copy": closes the screen with the ticked addresses.
    void confirm();
    // Loads the posts; `cacheAge` is how old an answer may be (600 s at opening, 8 s on refresh).
    QCoro::Task<> load(qint64 cacheAge);
    // Queues the recent-posts sync on every Facebook device of the company, one after another, and
    // tells how many were queued and how many refused.
    QCoro::Task<> sync();

Q_SIGNALS:
    void postsLoaded();

private:
    void redraw();
    void retranslate();

    QList<PostsModel> m_posts;
    bool m_loaded = false;
    QLabel *m_title = nullptr;
    QToolButton *m_publicPages = nullptr;
    QToolButton *m_sync = nullptr;
    QToolButton *m_refresh = nullptr;
    QToolButton *m_copy = nullptr;
    QTableWidget *m_table = nullptr;
};
