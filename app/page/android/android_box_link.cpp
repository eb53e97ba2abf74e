// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_box_link.h"

#include "android_setting_state.h"

#include "api/api_path.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <QCoro/QCoroNetworkReply>

#include <memory>

namespace {

int g_port = 83;

struct BoxAnswer
{
    bool ok = false;
    QString msg;
    QJsonValue data; // the answer's msg as it came
};

class HttpBoxLink : public AndroidBoxLink
{
public:
    QCoro::Task<ApiValue<QList<AndroidBoxContainer>>> list(QString box) override
    {
        const QString path = Api::path("/get", box);
        const QUrlQuery none;
        const std::optional<QJsonObject> noBody;
        const BoxAnswer a = co_await call(box, path, none, noBody);
        if (!a.ok)
            co_return ApiValue<QList<AndroidBoxContainer>>{false, a.msg, {}};
        QList<AndroidBoxContainer> out;
        for (const QJsonValue &v : a.data.toArray()) {
            const QJsonObject o = v.toObject();
            const QJsonValue number = o.value(QStringLiteral("number"));
            out.append({o.value(QStringLiteral("name")).toString(), o.value(QStringLiteral("fname")).toString(),
                        number.isDouble() ? QString::number(number.toInteger()) : number.toString(),
                        o.value(QStringLiteral("open")).toBool(), o.value(QStringLiteral("ip")).toString()});
        }
        std::stable_sort(out.begin(), out.end(), [](const AndroidBoxContainer &a, const AndroidBoxContainer &b) {
            return a.number < b.number;
        });
        co_return ApiValue<QList<AndroidBoxContainer>>{true, {}, out};
    }

    QCoro::Task<ApiResult> upload(QString box, QString fname, QString url, QString remoteFolder) override
    {
        const QJsonObject body{{QStringLiteral("remote_path"), remoteFolder}, {QStringLiteral("url"), url}};
        const QString path = Api::path("/upload2_file", box, fname);
        const QUrlQuery none;
        const std::optional<QJsonObject> withBody = body;
        co_return plain(co_await call(box, path, none, withBody));
    }

    QCoro::Task<ApiResult> setCamera(QString box, QString fname, QString address, int type) override
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("resolution"), QStringLiteral("1"));
        const std::optional<QJsonObject> body = QJsonObject{{QStringLiteral("addr"), address}};
        const QString path = Api::path("/set_cam_stream", box, fname, type);
        co_return plain(co_await call(box, path, query, body));
    }

    QCoro::Task<ApiResult> setCameraRot(QString box, QString fname) override
    {
        const QString path = Api::path("/set_cam_rot", box, fname, 0, 1);
        const QUrlQuery none;
        const std::optional<QJsonObject> noBody;
        co_return plain(co_await call(box, path, none, noBody));
    }

    QCoro::Task<ApiResult> grantAll(QString box, QString fname, QString package) override
    {
        const QString path = Api::path("/set_app_permissions", box, fname, package);
        const QUrlQuery none;
        const std::optional<QJsonObject> noBody;
        co_return plain(co_await call(box, path, none, noBody));
    }

private:
    static ApiResult plain(const BoxAnswer &a) { return {a.ok, a.ok ? QString() : a.msg}; }

    // GET without a body, POST with one.
    QCoro::Task<BoxAnswer> call(QString box, QString path, QUrlQuery query, std::optional<QJsonObject> body)
    {
        if (!AndroidBoxAddresses::valid(box))
            co_return BoxAnswer{false, QStringLiteral("invalid box address"), {}};
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(box);
        url.setPort(g_port);
        url.setPath(path, QUrl::StrictMode);
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setTransferTimeout(20000);
        std::unique_ptr<QNetworkReply> reply;
        if (body) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            reply.reset(m_network.post(request, QJsonDocument(*body).toJson(QJsonDocument::Compact)));
        } else {
            reply.reset(m_network.get(request));
        }
        co_await qCoro(reply.get()).waitForFinished();
        if (reply->error() != QNetworkReply::NoError)
            co_return BoxAnswer{false, reply->errorString(), {}};
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const QJsonValue msg = answer.value(QStringLiteral("msg"));
        if (answer.value(QStringLiteral("code")).toInt() != 200)
            co_return BoxAnswer{false, msg.isString() ? msg.toString() : QStringLiteral("error"), msg};
        co_return BoxAnswer{true, {}, msg};
    }

    QNetworkAccessManager m_network;
};

} // namespace

AndroidBoxLink &AndroidBoxLink::http()
{
    static auto *link = new HttpBoxLink; // lives as long as the process
    return *link;
}

void AndroidBoxLink::setPort(int port)
{
    g_port = port;
}

int AndroidBoxLink::port()
{
    return g_port;
}
