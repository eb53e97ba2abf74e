// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QJsonArray>
#include <QJsonDocument>

// The demo rows of the web and map searches, the YouTube contact kinds and the WhatsApp number
// checks, and the map kinds' export query.
namespace Standin {

using namespace Rows;

QJsonObject collectSearchRowOf(const QString &kind, qint64 n, QJsonObject row)
{
    const auto set = [&row](const char *key, const QJsonValue &value) { row.insert(QLatin1String(key), value); };
    if (kind == QLatin1String("google") || kind == QLatin1String("yandex")) {
        set("search", QStringLiteral("bakery supplies kuala lumpur"));
        set("title", QStringLiteral("KL Bakery Supplies %1").arg(n));
        set("desc", QStringLiteral("Flour, moulds and packaging"));
        set("website", QStringLiteral("https://bakery%1.example.com/").arg(n));
        set("wa_group_link", n % 2 ? QStringLiteral("https://chat.whatsapp.com/Bakers%1").arg(n) : QString());
        set("fb_link", QStringLiteral("https://www.facebook.com/bakery%1").arg(n));
        set("ins_link", n % 3 ? QStringLiteral("https://www.instagram.com/bakery%1").arg(n) : QString());
        set("x_link", QString());
    }
    if (kind == QLatin1String("gmap") || kind == QLatin1String("ymap")) {
        set("search", QStringLiteral("coffee"));
        set("title", QStringLiteral("Kopi Corner %1").arg(n));
        set("desc", n % 2 ? QStringLiteral("https://maps.example.com/place/%1").arg(n) : QStringLiteral("Cafe"));
        set("location", QStringLiteral("%1 Jalan Bukit Bintang, Kuala Lumpur").arg(n));
        set("website", n % 4 ? QStringLiteral("https://kopi%1.example.com").arg(n) : QString());
        set("chat", n % 2 == 0);
    }
    if (kind == QLatin1String("youtube_comment_user")) {
        set("search", QStringLiteral("https://www.youtube.com/watch?v=demo%1").arg(n % 4));
        set("website", QStringLiteral("/@viewer%1").arg(n));
    }
    if (kind == QLatin1String("youtube_user_link") || kind == QLatin1String("youtube_account")) {
        QJsonArray links;
        const int count = int(n % 4) * 3; // none, three, six or nine links
        for (int k = 1; k <= count; ++k)
            links.append(QJsonArray{QStringLiteral("Link %1").arg(k), QStringLiteral("https://links.example.com/%1/%2").arg(n).arg(k)});
        set("links", QString::fromUtf8(QJsonDocument(links).toJson(QJsonDocument::Compact)));
        set("search", kind == QLatin1String("youtube_account") ? QStringLiteral("helmet review")
                                                                : QStringLiteral("/@creator%1").arg(n));
        set("website", QStringLiteral("https://www.youtube.com/@creator%1").arg(n));
        set("name", QStringLiteral("Creator %1").arg(n));
        set("follows", 1000 + n * 7);
        set("has_email", n % 2 == 1);
    }
    if (kind == QLatin1String("whatsapp_user_detect") || kind == QLatin1String("whatsapp_user_reg")) {
        set("search", QStringLiteral("+6012555%1").arg(3000 + n));
        set("avatar", n % 4 ? QStringLiteral("https://avatars.example.com/%1.jpg").arg(n) : QString());
    }
    return row;
}

void addCollectMapExportRoutes(Router &r)
{
    // Collected rows of a map kind and device created within [start, end], for export.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/export/query/<kind>/<device>/<phone>/<start>/<end>/<page>/<size>"),
          Access::Token, [](RouteContext &c) {
              QList<QJsonObject> rows;
              for (const QJsonObject &row :
                   owned(c, QStringLiteral("collected_rows"), QStringLiteral("device_id"), c.intArg(1))) {
                  const qint64 at = row.value(QStringLiteral("create_at")).toInteger();
                  if (row.value(QStringLiteral("kind")).toString() == c.args.at(0) && at >= c.intArg(3)
                      && at <= c.intArg(4))
                      rows << row;
              }
              return Reply::ok(page(rows, c.intArg(5), c.intArg(6)));
          });
}

} // namespace Standin
