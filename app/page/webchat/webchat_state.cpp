// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "webchat_state.h"

#include "api/bus_api_website.h"
#include "api/file_api.h"
#include "generated/l10n.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <utility>

namespace {

QString textOf(const QJsonObject &form, const char *key)
{
    return form.value(QLatin1String(key)).toString();
}

} // namespace

WebchatState::WebchatState(qint64 siteId, QObject *parent)
    : QObject(parent)
    , m_siteId(siteId)
{
}

WebchatState::~WebchatState() = default;

bool WebchatState::isAdmin(const WebsiteModel &site)
{
    if (!Settings::isOpen())
        return false;
    const std::optional<LoginModel> me = Settings::user.find();
    return me && me->id == site.adminId;
}

bool WebchatState::administers() const
{
    const std::optional<WebsiteModel> site = Boxes::websites().find(m_siteId);
    return site && isAdmin(*site);
}

QString WebchatState::md5Of(const QJsonObject &form, const char *key)
{
    return form.value(QLatin1String(key)).toObject().value(QStringLiteral("md5")).toString();
}

bool WebchatState::fileChosen(const QJsonObject &form, const char *key)
{
    return form.value(QLatin1String(key)).isObject();
}

qint64 WebchatState::phoneOf(const QString &text)
{
    bool ok = false;
    const qint64 phone = text.trimmed().toLongLong(&ok, 10);
    return ok ? phone : 0;
}

std::optional<WebsiteReplayModel> WebchatState::replyOf(qint64 siteId, const QJsonObject &form)
{
    const QString kind = form.value(QStringLiteral("rtype")).toString(QStringLiteral("text"));
    const QString keyword = textOf(form, "keyword");
    WebsiteReplayModel reply;
    reply.websiteId = siteId;
    reply.keyword = keyword;
    reply.matchAll = form.value(QStringLiteral("match_all")).toBool();
    if (kind == QStringLiteral("img")) {
        reply.rtype = kind;
        reply.replay = md5Of(form, "image");
        if (!fileChosen(form, "image") || keyword.isEmpty() || reply.replay.isEmpty())
            return std::nullopt;
        return reply;
    }
    reply.rtype = QStringLiteral("text");
    reply.replay = textOf(form, "content");
    if (keyword.isEmpty() || reply.replay.isEmpty())
        return std::nullopt;
    return reply;
}

QCoro::Task<ApiResult> WebchatState::createSite(QJsonObject form)
{
    co_return co_await BusApi::apiWebsiteCreate(textOf(form, "website"), textOf(form, "nick"), md5Of(form, "avatar"),
                                                textOf(form, "bio"), textOf(form, "title"), textOf(form, "whatsapp"),
                                                textOf(form, "email"));
}

QCoro::Task<ApiResult> WebchatState::changeSite(WebsiteModel site, QJsonObject form)
{
    if (!isAdmin(site))
        co_return ApiResult{false, S::websiteNoManager()};
    co_return co_await BusApi::apiWebsiteChange(site.id, textOf(form, "website"), textOf(form, "title"),
                                                textOf(form, "whatsapp"), textOf(form, "email"));
}

QCoro::Task<ApiResult> WebchatState::addSeat(QJsonObject form)
{
    // The site is read before the wait: nothing of the state is touched after it.
    co_return co_await BusApi::apiWebsiteUserAddPost(m_siteId, phoneOf(textOf(form, "phone")), textOf(form, "nick"),
                                                     md5Of(form, "avatar"), textOf(form, "bio"));
}

QCoro::Task<ApiResult> WebchatState::changeSeat(WebsiteUserModel seat, QJsonObject form)
{
    co_return co_await BusApi::apiWebsiteUserChangePost(seat.webId, seat.id, textOf(form, "nick"),
                                                        md5Of(form, "avatar"), textOf(form, "bio"));
}

QCoro::Task<ApiResult> WebchatState::addReply(QJsonObject form)
{
    const std::optional<WebsiteReplayModel> reply = replyOf(m_siteId, form);
    if (!reply)
        co_return ApiResult{false, S::pifm()};
    co_return co_await BusApi::apiWebsiteReplayAdd(*reply);
}

QCoro::Task<std::optional<QJsonObject>> WebchatState::avatarOf(QString key)
{
    const auto found = co_await FileApi::apiFileByMd5s(std::move(key));
    if (!found.ok || found.value.isEmpty())
        co_return std::nullopt;
    co_return QJsonObject{{QStringLiteral("md5"), found.value.first().md5},
                          {QStringLiteral("name"), found.value.first().name}};
}
