// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

namespace Standin {
namespace {

using namespace Rows;


// One asset kind: its table, and the path words of its routes.
struct Asset
{
    const char *table;
    const char *word;    // "facebook_group": the per-device list and the label change
    const char *allPage; // the whole-collection pages (bare arrays)
    const char *page2;   // the counted pages; null for none
    const char *del;     // the delete route; null for none
};

const Asset Assets[] = {
    {"fb_groups", "facebook_group", "facebook_group_all_page", "facebook_group_all_page2", "facebook_group_del"},
    {"fb_group_chats", "facebook_group_chat", "facebook_group_chat_all_page", "facebook_group_chat_all_page2",
     "facebook_group_chat_del"},
    {"fb_pages", "facebook_page", "facebook_page_all_page", "facebook_page_all_page2", "facebook_page_del"},
    {"fb_friends", "facebook_friend", "facebook_friend_all_page", "facebook_friend_all_page_total",
     "facebook_friend_del"},
};

QString op(const char *word)
{
    return QStringLiteral("/robot_browser_op/") + QLatin1String(word);
}

} // namespace

void addFacebookAssetRoutes(Router &r)
{
    for (const Asset &a : Assets) {
        const QString name = QLatin1String(a.table);
        r.api(Get, op(a.allPage) + QStringLiteral("/<page>/<size>"), Access::Token,
              [name](RouteContext &c) { return Reply::ok(slice(owned(c, name), c.intArg(0), c.intArg(1))); });
        r.api(Get, op(a.page2) + QStringLiteral("/<page>/<size>"), Access::Token,
              [name](RouteContext &c) { return Reply::ok(page(owned(c, name), c.intArg(0), c.intArg(1))); });
        r.api(Get, op(a.word) + QStringLiteral("/<browser>"), Access::Token, [name](RouteContext &c) {
            return Reply::ok(array(owned(c, name, QStringLiteral("device_id"), c.intArg(0))));
        });
        r.api(Post, op(a.word) + QStringLiteral("/tag"), Access::Token, [name](RouteContext &c) {
            const QString tag = c.textMember(c.body(), QStringLiteral("tag"));
            for (qint64 id : ids(c))
                if (QJsonObject *row = find(c, name, id))
                    row->insert(QStringLiteral("tag"), tag);
            return Reply::ok();
        });
        if (a.del)
            r.api(Post, op(a.del), Access::Token, [name](RouteContext &c) {
                remove(c, name, ids(c));
                return Reply::ok();
            });
    }

    r.api(Get, op("facebook_marketplace/<browser>/<page>/<num>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(page(owned(c, QStringLiteral("fb_marketplace"), QStringLiteral("device_id"), c.intArg(0)),
                              c.intArg(1), c.intArg(2)));
    });
    r.api(Post, op("facebook_marketplace/del"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("fb_marketplace"), ids(c));
        return Reply::ok();
    });
    r.api(Get, op("posts/<browser>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("posts"), QStringLiteral("browser_id"), c.intArg(0))));
    });
    r.api(Get, op("facebook_posts_all"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, QStringLiteral("posts")))); });

    r.api(Get, QStringLiteral("/bus/fb_product/list"), Access::Token,
          [](RouteContext &c) { return Reply::ok(array(owned(c, QStringLiteral("fb_products")))); });
    r.api(Post, QStringLiteral("/bus/fb_product/create"), Access::Token, [](RouteContext &c) {
        QJsonObject product = c.body();
        c.textMember(product, QStringLiteral("title"));
        c.realMember(product, QStringLiteral("price"));
        product.insert(QStringLiteral("create_at"), State::now());
        product.insert(QStringLiteral("update_at"), State::now());
        insert(c, QStringLiteral("fb_products"), product);
        return Reply::ok();
    });
    // The back-end reads the ids from the body of a GET.
    r.api(Get, QStringLiteral("/bus/fb_product/del"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("fb_products"), ids(c));
        return Reply::ok();
    });
}

} // namespace Standin
