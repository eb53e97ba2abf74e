// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "derr_ext.h"

#include "generated/l10n.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Api {

QString kindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::ConnectionTimeout:
        return QStringLiteral("connection timeout");
    case FailureKind::SendTimeout:
        return QStringLiteral("send timeout");
    case FailureKind::ReceiveTimeout:
        return QStringLiteral("receive timeout");
    case FailureKind::BadCertificate:
        return QStringLiteral("bad certificate");
    case FailureKind::BadResponse:
        return QStringLiteral("bad response");
    case FailureKind::Cancelled:
        return QStringLiteral("request cancelled");
    case FailureKind::ConnectionError:
        return QStringLiteral("connection error");
    case FailureKind::TooLarge:
        return QStringLiteral("answer too large");
    case FailureKind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

} // namespace Api

namespace DerrExt {

QString errMessage(const Api::Failure &failure)
{
    if (failure.status) {
        const QJsonDocument doc = QJsonDocument::fromJson(failure.body);
        const QJsonValue msg = doc.object().value(QStringLiteral("msg"));
        if (doc.isObject() && msg.isString())
            return SecretMask::apply(msg.toString());
        return S::serverErr();
    }
    switch (failure.kind) {
    case Api::FailureKind::ConnectionTimeout:
    case Api::FailureKind::SendTimeout:
    case Api::FailureKind::ReceiveTimeout:
        return S::netTimeout();
    case Api::FailureKind::ConnectionError:
        return S::netUnreachable();
    case Api::FailureKind::BadCertificate:
        return S::netBadCertificate();
    case Api::FailureKind::Cancelled:
        return S::netCancelled();
    case Api::FailureKind::TooLarge:
        return S::netTooLarge();
    case Api::FailureKind::BadResponse:
    case Api::FailureKind::Unknown:
        break;
    }
    return S::netBadAnswer();
}

std::function<QString()> remade(const QString &message)
{
    // Every sentence errMessage() and unreadable() give.
    using Text = QString (*)();
    static constexpr Text own[] = {&S::serverErr,    &S::netTimeout,  &S::netUnreachable, &S::netBadCertificate,
                                   &S::netCancelled, &S::netTooLarge, &S::netBadAnswer};
    for (Text text : own)
        if (!message.isEmpty() && text() == message)
            return text;
    return [message] { return message; };
}

QString description(const Api::Failure &failure)
{
    QString text = QStringLiteral("ApiFailure [%1]: %2").arg(Api::kindName(failure.kind), failure.message);
    if (!failure.error.isEmpty())
        text += QStringLiteral("\nError: ") + failure.error;
    return SecretMask::apply(text);
}

} // namespace DerrExt

namespace Api {

QString unreadable(const std::exception &e)
{
    logger().warning(SecretMask::apply(QStringLiteral("an answer cannot be read: %1").arg(QString::fromUtf8(e.what()))));
    return S::netBadAnswer();
}

} // namespace Api
