// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_dir_rules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>

namespace AndroidDir {

std::optional<QString> inside(const QString &path)
{
    const QStringList root = Root.split(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() < root.size())
        return std::nullopt;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i < root.size()) {
            if (parts.at(i) != root.at(i))
                return std::nullopt;
            continue;
        }
        const QString &name = parts.at(i);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            return std::nullopt;
    }
    return path;
}

QString parent(const QString &path)
{
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    return cut > 0 ? path.left(cut) : Root;
}

std::optional<QList<AndroidDirEntry>> parseListing(const QString &reply)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(reply.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return std::nullopt;
    QList<AndroidDirEntry> out;
    for (const QJsonValue &item : doc.array()) {
        if (!item.isString())
            return std::nullopt;
        const QStringList fields = item.toString().split(QStringLiteral("||"));
        if (fields.size() < 3 || !inside(fields.at(1)))
            continue;
        out.append({fields.at(0) == QLatin1String("1"), fields.at(1), fields.at(2)});
    }
    std::stable_sort(out.begin(), out.end(), [](const AndroidDirEntry &a, const AndroidDirEntry &b) {
        if (a.folder != b.folder)
            return a.folder;
        return a.path < b.path;
    });
    return out;
}

QList<Crumb> breadcrumb(const QString &folder)
{
    QList<Crumb> out{{QString(), Root}};
    if (!inside(folder))
        return out;
    QString path = Root;
    for (const QString &name : folder.mid(Root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + name;
        out.append({name, path});
    }
    return out;
}

QString pushData(const QString &md5, const QString &folder, const QString &fileName, const QString &url)
{
    // Written by hand to keep the key order the robot reads.
    const auto quoted = [](const QString &text) {
        const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(json.mid(1, json.size() - 2));
    };
    return QStringLiteral("{\"md5\":%1,\"path\":%2,\"url\":%3}")
        .arg(quoted(md5), quoted(folder + QLatin1Char('/') + fileName), quoted(url));
}

} // namespace AndroidDir
