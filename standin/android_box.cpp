// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_box.h"

#include <QHttpServer>
#include <QJsonDocument>
#include <QMetaEnum>

namespace Standin {

AndroidBox::AndroidBox(QObject *parent)
    : QObject(parent)
    , m_http(new QHttpServer(this))
{
    m_http->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        responder.write(QJsonDocument(answer(request)), QHttpServerResponder::StatusCode::Ok);
    });
}

AndroidBox::~AndroidBox() = default;

quint16 AndroidBox::listen(const QHostAddress &address, quint16 port)
{
    // Never anything but the loopback range.
    if (!address.isLoopback())
        return 0;
    return m_http->listen(address, port);
}

QJsonObject AndroidBox::answer(const QHttpServerRequest &request)
{
    const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    const QString path = request.url().path(QUrl::FullyEncoded);
    requests.append({QString::fromLatin1(method).toUpper() + QLatin1Char(' ') + path, request.url().query(),
                     QJsonDocument::fromJson(request.body()).object()});
    if (code != 200)
        return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), QStringLiteral("refused")}};
    if (path.startsWith(QLatin1String("/get/")))
        return {{QStringLiteral("code"), 200}, {QStringLiteral("msg"), containers}};
    return {{QStringLiteral("code"), 200}, {QStringLiteral("msg"), QString()}};
}

} // namespace Standin
