// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model_sync.h"

#include "api/ai_client.h"
#include "model/ai_model.h"
#include "util/log/logger.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

namespace Sync {
namespace {

// "2025-03-01T10:20:30.123456789+01:00" in whole seconds since 1970; 0 when unreadable. The
// server writes up to nine decimals of a second, more than the date reader takes.
qint64 secondsOf(const QString &stamp)
{
    static const QRegularExpression fraction(QStringLiteral("\\.\\d+"));
    QString text = stamp.trimmed();
    text.remove(fraction);
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

AiModel modelOf(const QJsonObject &entry)
{
    AiModel model;
    model.name = entry.value(QStringLiteral("model")).toString();
    model.fullName = model.name;
    model.size = modelSizeText(entry.value(QStringLiteral("size")).toDouble());
    model.last = secondsOf(entry.value(QStringLiteral("modified_at")).toString());
    return model;
}

} // namespace

QString modelSizeText(double bytes)
{
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    int unit = 0;
    while (bytes >= 1024 && unit < 8) {
        bytes /= 1024;
        ++unit;
    }
    return QString::number(bytes, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QCoro::Task<ApiResult> syncModels()
{
    const ApiValue<QJsonObject> answer = co_await Tools::aiClient().listModels();
    if (!answer.ok)
        co_return ApiResult{false, answer.msg};
    const QJsonValue models = answer.value.value(QStringLiteral("models"));
    if (!models.isArray()) {
        logger().warning(QStringLiteral("local model server: the model list has no models; nothing stored"));
        co_return ApiResult{true, QString()};
    }
    QList<AiModel> list;
    for (const QJsonValue &entry : models.toArray())
        list.append(modelOf(entry.toObject()));
    Settings::aiModels.set(list);
    co_return ApiResult{true, QString()};
}

} // namespace Sync
