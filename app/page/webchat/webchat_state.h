// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/website_model.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <optional>

// What the chat-box administration does without a window: the saves of its forms, sites, seats of
// one site and its keyword replies, each from the form's value, with the administrator rule
// checked where the call is made, since the stored user may change while a form is open. A call
// reads what it needs of the object before it waits and touches nothing of it after, so deleting
// the object while a call waits changes nothing and the call still ends.
class WebchatState : public QObject
{
    Q_OBJECT
public:
    // The site whose seats and replies are handled; 0 for the list of sites.
    explicit WebchatState(qint64 siteId = 0, QObject *parent = nullptr);
    ~WebchatState() override;

    qint64 siteId() const { return m_siteId; }

    // The signed-in user administers the site when its admin_id is the user's id; with no stored
    // user nobody does.
    static bool isAdmin(const WebsiteModel &site);
    // The user administers this state's site, as the stored sites hold it.
    bool administers() const;

    // The md5 of a form's chosen cloud file ({"md5", "name"}), empty while none is chosen.
    static QString md5Of(const QJsonObject &form, const char *key);
    static bool fileChosen(const QJsonObject &form, const char *key);
    // The account text as the seat's phone: a decimal whole number, 0 when it is none.
    static qint64 phoneOf(const QString &text);
    // The reply the add form's value makes; nothing while the form is incomplete for its kind.
    static std::optional<WebsiteReplayModel> replyOf(qint64 siteId, const QJsonObject &form);

    // A new site from the create form; it needs no site of its own.
    static QCoro::Task<ApiResult> createSite(QJsonObject form);
    // The site changed by the change form: refused unless the user administers it.
    static QCoro::Task<ApiResult> changeSite(WebsiteModel site, QJsonObject form);
    // A seat added to this state's site, or one changed.
    QCoro::Task<ApiResult> addSeat(QJsonObject form);
    QCoro::Task<ApiResult> changeSeat(WebsiteUserModel seat, QJsonObject form);
    // A reply added to this state's site: "Please enter complete information!" while the form
    // makes none.
    QCoro::Task<ApiResult> addReply(QJsonObject form);
    // A seat's stored avatar as the change form's chosen file, once the file store names it.
    static QCoro::Task<std::optional<QJsonObject>> avatarOf(QString key);

private:
    qint64 m_siteId = 0;
};
