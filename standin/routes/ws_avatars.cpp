// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "png_bytes.h"
#include "router.h"
#include "routes.h"
#include "table_rows.h"

#include <QCryptographicHash>
#include <QJsonObject>
#include <QSet>

namespace Standin {
namespace {

using Rows::indexOf;

constexpr int Side = 96;

// The values of one field (as text) over the rows whose `avatar` says there is a picture.
template<QString (*field)(const QJsonObject &), bool (*pictured)(const QJsonObject &)>
QSet<QString> withPicture(const QList<QJsonObject> &rows)
{
    QSet<QString> out;
    for (const QJsonObject &row : rows)
        if (pictured(row))
            out.insert(field(row));
    return out;
}

QString account(const QJsonObject &row) { return row.value(QStringLiteral("account")).toString(); }
QString number(const QJsonObject &row) { return QString::number(row.value(QStringLiteral("number")).toInteger()); }
QString avatarPath(const QJsonObject &row) { return row.value(QStringLiteral("avatar")).toString(); }
QString id(const QJsonObject &row) { return QString::number(row.value(QStringLiteral("id")).toInteger()); }
bool avatarNamed(const QJsonObject &row) { return !row.value(QStringLiteral("avatar")).toString().isEmpty(); }
bool avatarOn(const QJsonObject &row) { return row.value(QStringLiteral("avatar")).toBool(); }

bool pictured(State &state, const QString &table, QSet<QString> (*build)(const QList<QJsonObject> &),
              const QString &value)
{
    return indexOf(Rows::table(state, table), table + QStringLiteral("\navatar"), build).contains(value);
}

// Whether a WhatsApp picture of the name (a number, or a group id) exists: a device account,
// a device contact of that number whose `avatar` flag is on, a direct-message partner whose
// `avatar` names the picture's path, or a group whose `avatar` flag is on.
bool hasPicture(State &state, const QString &name, bool *group)
{
    if (pictured(state, QStringLiteral("browsers"), &withPicture<account, avatarNamed>, name))
        return true;
    if (name.isEmpty())
        return false;
    if (pictured(state, QStringLiteral("device_contacts"), &withPicture<number, avatarOn>, name)
        || pictured(state, QStringLiteral("im_users"), &withPicture<avatarPath, avatarNamed>,
                    QStringLiteral("/static/avatar/%1.png").arg(name)))
        return true;
    if (pictured(state, QStringLiteral("chat_groups"), &withPicture<id, avatarOn>, name)) {
        *group = true;
        return true;
    }
    return false;
}

bool inCircle(int x, int y, double cx, double cy, double r)
{
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// A person (or three, for a group) in a light shade on a ground coloured from the name.
QByteArray picture(const QString &name, bool group)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    const Rgb ground{quint8(60 + quint8(hash.at(0)) % 140), quint8(60 + quint8(hash.at(1)) % 140),
                     quint8(60 + quint8(hash.at(2)) % 140)};
    const Rgb figure{quint8(255 - (255 - ground.r) / 5), quint8(255 - (255 - ground.g) / 5),
                     quint8(255 - (255 - ground.b) / 5)};
    return rgbPng(Side, Side, [&](int x, int y) {
        const auto person = [&](double cx, double scale) {
            return inCircle(x, y, cx, 38 * scale + (1 - scale) * 46, 15 * scale)
                   || (inCircle(x, y, cx, 96, 32 * scale) && y > 60);
        };
        const bool on = group ? person(26, 0.7) || person(70, 0.7) || person(48, 0.85) : person(48, 1.0);
        return on ? figure : ground;
    });
}

} // namespace

QByteArray personPicture(const QString &name)
{
    return picture(name, false);
}

// The WhatsApp pictures of the demo's accounts, contacts and groups, under the account's static
// address ("/static/avatar/<number or group id>.png").
void addWsAvatarRoutes(Router &r)
{
    r.peer(QStringLiteral("GET"), QStringLiteral("/static/avatar/<file>"), [](RouteContext &c) {
        const QString file = c.args.value(0);
        bool group = false;
        if (!file.endsWith(QLatin1String(".png")) || !hasPicture(c.state, file.chopped(4), &group))
            return Reply::fail(404, QStringLiteral("no such picture"));
        return Reply{200, picture(file.chopped(4), group), "image/png"};
    });
}

} // namespace Standin
