// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/website_model.h"

#include <QCoro/QCoroTask>

class ScreenRegistry;
class WebchatFormPage;
class WebchatState;

// The company's sites: copy a site's chat-script address, open its seats and its replies, create,
// change, delete. Changing, deleting and the seats are for the site's administrator only; the
// rule is checked where each call is made.
class WebsiteManagerPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit WebsiteManagerPage(QWidget *parent = nullptr);

    ListPage<WebsiteModel> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge);

    void copyAddress();
    void openSeats();
    void openReplies();
    void create();
    void change();
    QCoro::Task<> remove();

    static WebchatFormPage *createForm();

private:
    // The one ticked site, if the user administers it (said so when not).
    std::optional<WebsiteModel> administered();

    ListPage<WebsiteModel> *m_list;
};

// The seats of one site. Every call is refused for a user who does not administer the site.
class WebsiteUserManagerPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit WebsiteUserManagerPage(qint64 siteId, QWidget *parent = nullptr);

    ListPage<WebsiteUserModel> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge);
    void add();
    void change();
    QCoro::Task<> remove();

    // The account text as the seat's phone: a decimal whole number, 0 when it is none.
    static qint64 phoneOf(const QString &text);

private:
    bool allowed();

    qint64 m_siteId;
    WebchatState *m_state;
    ListPage<WebsiteUserModel> *m_list;
};

// The keyword replies of one site: list, add, delete.
class WebsiteReplayManagerPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit WebsiteReplayManagerPage(qint64 siteId, QWidget *parent = nullptr);

    ListPage<WebsiteReplayModel> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge);
    void add();
    QCoro::Task<> remove();

    // The reply the add form's value makes; nothing while the form is incomplete for its kind.
    static std::optional<WebsiteReplayModel> replyOf(qint64 siteId, const QJsonObject &form);

private:
    qint64 m_siteId;
    WebchatState *m_state;
    ListPage<WebsiteReplayModel> *m_list;
};

// WebsiteManagerPage, WebsiteCreatePage and WebsiteUserManagerPage for their routes.
void registerWebchatScreens(ScreenRegistry &registry);
