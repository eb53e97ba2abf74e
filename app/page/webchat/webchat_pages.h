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

// A list screen of the chat box over its stack, the list its base screen: pages read answers up to
// three minutes old, the pager has no refresh of its own, the last action is red, and the first
// load comes 300 ms after the screen opened. After a change of its own the list reads the
// back-end again rather than a cached answer, which would still show the list as it was.
template<typename T>
class WebchatListScreen : public SubScreenStack
{
public:
    ListPage<T> *list() const { return m_list; }
    QCoro::Task<> load(int cacheAge) { co_await m_list->state().loadData(cacheAge); }

protected:
    explicit WebchatListScreen(QWidget *parent)
        : SubScreenStack(parent)
    {
    }

    // Makes the list the base screen; called once, by the screen's constructor.
    void setList(typename ListPage<T>::Spec spec);
    // Shows a form over the list; once the form is done the list is read again, afresh after a
    // save and from answers up to `unsavedAge` seconds old otherwise.
    void openForm(WebchatFormPage *form, int unsavedAge);
    // Makes the call of a deletion, its answer told; the list is read afresh after a success.
    template<typename Call>
    QCoro::Task<> removeBy(Call call);

private:
    ListPage<T> *m_list = nullptr;
};

// The company's sites: copy a site's chat-script address, open its seats and its replies, create,
// change, delete. Changing, deleting and the seats are for the site's administrator only; the
// rule is checked where each call is made.
class WebsiteManagerPage : public WebchatListScreen<WebsiteModel>
{
    Q_OBJECT
public:
    explicit WebsiteManagerPage(QWidget *parent = nullptr);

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
};

// The seats of one site. Every call is refused for a user who does not administer the site.
class WebsiteUserManagerPage : public WebchatListScreen<WebsiteUserModel>
{
    Q_OBJECT
public:
    explicit WebsiteUserManagerPage(qint64 siteId, QWidget *parent = nullptr);

    void add();
    void change();
    QCoro::Task<> remove();

    // The account text as the seat's phone: a decimal whole number, 0 when it is none.
    static qint64 phoneOf(const QString &text);

private:
    bool allowed();

    qint64 m_siteId;
    WebchatState *m_state;
};

// The keyword replies of one site: list, add, delete.
class WebsiteReplayManagerPage : public WebchatListScreen<WebsiteReplayModel>
{
    Q_OBJECT
public:
    explicit WebsiteReplayManagerPage(qint64 siteId, QWidget *parent = nullptr);

    void add();
    QCoro::Task<> remove();

    // The reply the add form's value makes; nothing while the form is incomplete for its kind.
    static std::optional<WebsiteReplayModel> replyOf(qint64 siteId, const QJsonObject &form);

private:
    qint64 m_siteId;
    WebchatState *m_state;
};

// WebsiteManagerPage, WebsiteCreatePage and WebsiteUserManagerPage for their routes.
void registerWebchatScreens(ScreenRegistry &registry);
